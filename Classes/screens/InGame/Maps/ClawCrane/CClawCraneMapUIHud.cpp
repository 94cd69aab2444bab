/*
 * Extends the in-game HUD with a disturb counter, a purchase button, a countdown and shake
 * effects, and supplies the popups that go with them. A press on the purchase button asks the map
 * whether buying is possible: 0 opens the purchase popup, another code opens a refusal whose
 * layout is chosen by that code. The purchase popup asks again on confirmation, checks the
 * balance, picks the receiving player and sends the request. Popups are created through made() and
 * belong to the autorelease pool until they are added to the scene.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "CClawCraneMapUIHud.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CCShakeLayerAction.h"
#include "CClawCraneMap.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/Data/PosType.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

using namespace skillmsg;

namespace {

constexpr int kDecision = 0x4000;
constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

using uitext::text;

// The command name arrives as an untyped pointer to a C string. The comparison ignores case, and a
// null name matches nothing.
bool is(void* name, const char* wanted) {
    return name && ZqString(static_cast<const char*>(name)).CompareNoCase(wanted) == 0;
}

using uilayout::setLabel;

// Positions count from 0 but the layout names from 1, so position 0 turns
// "hud_watch_bubble_##POSITION##_Type_2" into "hud_watch_bubble_1_Type_2".
ZqString positioned(const char* pattern, int position) {
    std::string name = pattern;
    STRINGUTIL::replace(name, "##POSITION##", position + 1);
    return ZqString(name.c_str());
}

const _ITEM_INFO* disturbItem() {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->GetItemInfo(clawcrane::kDisturbItem) : nullptr;
}

// Finishes the creation of a popup. One whose init fails is deleted directly, as it is not yet in
// the autorelease pool. A successful one is autoreleased, so the caller has to add it to a parent
// to keep it beyond the current pool.
template <class T>
T* made(T* popup) {
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

}  // namespace

// ---- HUD ----

CClawCraneMapUIHud* CClawCraneMapUIHud::node() { return mapfactory::initialised(new (std::nothrow) CClawCraneMapUIHud()); }

CClawCraneMapUIHud::~CClawCraneMapUIHud() = default;

ZqString CClawCraneMapUIHud::getHudMSceneName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "hud_%d_clawcrane", position + 1);
    return ZqString(name);
}

ZqString CClawCraneMapUIHud::getPopularPointRecvEffect(int position) {
    return positioned("hud_watch_eft_##POSITION##_Type_2", position);
}

ZqString CClawCraneMapUIHud::getPopularPointBubble(int position) {
    return positioned("hud_watch_bubble_##POSITION##_Type_2", position);
}

void CClawCraneMapUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    // The base call comes first because the code below works on the HUD layout.
    CUIHud::doHud(card, serverPNum, position, noPopup);
    CCZqPopupX* layout = getHudPopup();
    if (getClientPNum() == 0 && layout) {
        if (engine::Node* guide = layout->getControl("<btn>blackhole")) {
            // Hidden first, so it stays hidden unless every condition below holds. A stored count
            // of 3 still shows the guide, 4 does not. While a script layer is running, the guide
            // stays hidden and no showing is counted.
            guide->setVisible(false);
            cOption* option = cGlobal::sharedClass()->getOption();
            const bool script = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
            if (option && option->getClawCraneMapGuideCount() <= 3 && !script) {
                guide->setVisible(true);
                option->addClawCraneMapGuideCount();
            }
        }
    }
    updateRemainBlockingCount();
}

void CClawCraneMapUIHud::updateRemainBlockingCount() {
    const cPlayer* player = helper()->GetPlayerInfo(getClientPNum());
    CCZqPopupX* layout = getHudPopup();
    if (!player || !cGlobal::sharedClass()->getRgnInfo() || !room() || !layout) return;
    std::string shown = text("cr_s1092");
    STRINGUTIL::replace(shown, "##interrupt##", CClawCraneMap::usedBlockingCount(player));
    setLabel(layout, "<_text>crane", shown);
    // Only the map's limit and bankruptcy decide whether the button is enabled. The full check
    // runs when it is pressed, in onCommand.
    enableBuyDisturbCountButton(CClawCraneMap::craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT) >= 1 && !player->IsBankrupt());
}

void CClawCraneMapUIHud::enableBuyDisturbCountButton(bool on) {
    CCZqPopupX* layout = getHudPopup();
    if (CCZqMenuItemSprite* button = layout ? layout->getControlAsCCZqMenuItemSprite(kBuyButton) : nullptr)
        button->setEnabled(on);
}

void CClawCraneMapUIHud::onCommand(engine::Node* sender, void* name) {
    CUIHud::onCommand(sender, name);
    if (!is(name, kBuyButton)) return;
    CStateMachine* stage = sceneNode();
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!stage || !map) return;
    if (map->checkPossibleBuyDisturbCountItem() != 0) {
        // A refusal still on screen is replaced, so a repeated press shows the current reason from
        // the start.
        stage->removeChildWithZorderTag(kDecision, CClawCraneCantBuyDisturbCountPopup::kTag);
        CClawCraneCantBuyDisturbCountPopup* refusal = CClawCraneCantBuyDisturbCountPopup::node();
        // If init fails, the popup is not added and the autorelease pool frees it.
        if (refusal && refusal->initClawCraneCantBuyDisturbCountPopup())
            stage->addChildWithZorderTag(refusal, kDecision, CClawCraneCantBuyDisturbCountPopup::kTag);
        return;
    }
    // An open purchase popup is kept, so repeated presses do not stack a second one.
    if (stage->getChildWithZorderTag(kDecision, CClawCraneBuyDisturbCountPopup::kTag)) return;
    CClawCraneBuyDisturbCountPopup* buy = CClawCraneBuyDisturbCountPopup::node();
    if (buy && buy->initClawCraneBuyDisturbCountPopup())
        stage->addChildWithZorderTag(buy, kDecision, CClawCraneBuyDisturbCountPopup::kTag);
}

void CClawCraneMapUIHud::showTimer(bool show) {
    // Cancels a countdown that is still waiting, both when hiding and before a new one is
    // scheduled.
    unschedule(&CClawCraneMapUIHud::appearTimer);
    if (show) {
        CInGameSceneLink* link = sceneLink();
        // The countdown covers the last three seconds: a turn time of 10 s makes it appear after 7
        // s. With 3 s or less, or without a scene link, none is scheduled.
        const float wait = link ? link->getTurnStateTime() - 3.0f : 0.0f;
        if (wait > 0) scheduleOnce(&CClawCraneMapUIHud::appearTimer, wait);
        return;
    }
    CCZqPopupX* layout = getHudPopup();
    if (engine::Node* layer = layout ? layout->getControl("<_layer>dTimer") : nullptr) layer->removeAllChildren();
}

void CClawCraneMapUIHud::appearTimer(float) {
    CCZqPopupX* layout = getHudPopup();
    engine::Node* layer = layout ? layout->getControl("<_layer>dTimer") : nullptr;
    if (!layer) return;
    // Clears the layer first so that two countdowns never overlap in it.
    layer->removeAllChildren();
    CClawCraneMap::addTimerUIInLayer(layer, 3);
}

void CClawCraneMapUIHud::shakeHUD(int amplitude, int times) {
    CCZqPopupX* layout = getHudPopup();
    engine::Node* back = layout ? layout->getControl("<btn>back") : nullptr;
    if (!back) return;
    if (engine::Sequence* shake = CCShakeLayerAction::action(back->getPosition(), amplitude, times)) back->runAction(shake);
}

void CClawCraneMapUIHud::showShakeUI(bool success) {
    CCZqPopupX* layout = getHudPopup();
    engine::Node* layer = layout ? layout->getControl("<layer>Shake") : nullptr;
    if (!layer) return;
    CCZqSpriteACT* shake = CCZqSpriteACT::spriteMultiSceneWithFile("spr/hud.zqspr", success ? "Shake_T" : "Shake_F");
    if (!shake) return;
    // Looping is off, so the shake animation runs once per call.
    shake->aniSetPlayLoop(false);
    shake->playAnimationVisible(true, false);
    layer->addChild(shake);
}

// ---- buying disturb counts ----

CClawCraneBuyDisturbCountPopup* CClawCraneBuyDisturbCountPopup::node() { return made(new (std::nothrow) CClawCraneBuyDisturbCountPopup()); }
CClawCraneBuyDisturbCountPopup::~CClawCraneBuyDisturbCountPopup() = default;

bool CClawCraneBuyDisturbCountPopup::initClawCraneBuyDisturbCountPopup() {
    const _ITEM_INFO* item = disturbItem();
    // The item is looked up before the layout is loaded, since the texts and the icon below are
    // filled from it.
    if (!item || !initWithMultiSceneOfFileForIngame(kNoticeFile, "popBuyDisturbCount", false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &CClawCraneBuyDisturbCountPopup::onCommand);
    setSwallowsTouches(false);
    std::string body = text("cr_s1341");
    STRINGUTIL::replace(body, "##DIACOUNT##", cUtil::NumToKorAccountMoney(item->duration, 4, false).c_str());
    setLabel(this, "<text>body", body);
    if (CCZqSprite* icon = getControlAsCCZqSprite("<_scene>icon_")) {
        // Currency types 2 and 5 are the same two that onCommand can charge. Another type leaves
        // the icon as the layout has it.
        if (item->currencyType == 2) icon->setMultiSceneWithName("icon_zam", true);
        else if (item->currencyType == 5) {
            icon->setMultiSceneWithName("icon_coin", true);
            icon->aniMakeContentToCenter();
        }
    }
    std::string price = text("cr_s1342");
    STRINGUTIL::replace(price, "##DIAPRICE##", static_cast<long long>(item->sellPrice));
    setLabel(this, "<_text>buy", price);
    return true;
}

void CClawCraneBuyDisturbCountPopup::onCommand(engine::Node*, void* name) {
    // Every control other than the buy button counts as a cancel and closes the popup.
    if (!is(name, "<btn>buy")) {
        cSoundManager::sharedClass()->PlaySE(static_cast<SE>(9), false);
        return closeUiPopUp();
    }
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    const _ITEM_INFO* item = disturbItem();
    if (!cGlobal::sharedClass()->getRondelItemManager() || !cGlobal::sharedClass()->getRgnInfo() || !room()) return;
    cPlayer* mine = helper()->GetMyPlayerInfoInGame();
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Asks the map again, because the state can have changed while the popup was open. The balance
    // is read from the lobby's player record, while the in-game record supplies the account number
    // for the request.
    if (map && item && map->checkPossibleBuyDisturbCountItem() == 0 && mine && lobby) {
        // Stays at -1 for a currency type not handled here, and the popup then closes without
        // sending anything.
        int64_t balance = -1;
        if (item->currencyType == 2) balance = lobby->GetHaveCoin();
        else if (item->currencyType == 5) balance = lobby->GetHaveGold();
        if (balance < 0) return closeUiPopUp();
        // A balance equal to the price is enough: 100 against a price of 100 goes on to the
        // purchase.
        if (static_cast<double>(balance) < item->sellPrice) {
            if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kDecision, 30);
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_NOTICE(0, nullptr, "popNoCoinByBuyDisturbCount");
        } else {
            const int limit = CClawCraneMap::craneOption(TYPE_LIMIT_ADD_BLOCKING_COUNT);
            // Collects the players on this device who have the lowest count, leaving out bankrupt
            // ones and those at the limit. With a limit of 3 and counts 2, 1, 1, 3, the first
            // player starts the list, the second replaces it, the third joins it and the fourth is
            // skipped.
            std::vector<cPlayer*> fewest;
            // Has a meaning only once the list holds a player, which is why the test below looks
            // at the empty list first.
            int least = 0;
            for (cPlayer* player : CClawCraneMap::devicePlayers()) {
                if (!player || player->IsBankrupt() || CClawCraneMap::availableBlocking(player) >= limit) continue;
                const int bought = CClawCraneMap::availableBlocking(player);
                if (fewest.empty() || bought < least) {
                    fewest = {player};
                    least = bought;
                } else if (bought == least) {
                    fewest.push_back(player);
                }
            }
            if (!fewest.empty()) {
                // A tie is settled at random; the remainder keeps the index inside the list.
                cPlayer* buyer = fewest[fewest.size() == 1 ? 0 : static_cast<size_t>(std::rand()) % fewest.size()];
                const int unum = mine->GetUserInfo()->UNum;
                // Only the request goes out here. Neither the balance nor the player's count is
                // changed locally.
                cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM_IN_GAME(unum, buyer->GetPlayerNum(), clawcrane::kDisturbItem);
            }
        }
    }
    closeUiPopUp();
}

// ---- the refusal ----

CClawCraneCantBuyDisturbCountPopup* CClawCraneCantBuyDisturbCountPopup::node() {
    return made(new (std::nothrow) CClawCraneCantBuyDisturbCountPopup());
}
CClawCraneCantBuyDisturbCountPopup::~CClawCraneCantBuyDisturbCountPopup() = default;

bool CClawCraneCantBuyDisturbCountPopup::initClawCraneCantBuyDisturbCountPopup() {
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    // The code is asked for again here and picks the layout; without a map it is 4, which loads
    // "popCantBuyDisturbCount_4".
    m_code = map ? map->checkPossibleBuyDisturbCountItem() : 4;
    char scene[40];
    std::snprintf(scene, sizeof scene, "popCantBuyDisturbCount_%d", m_code);
    if (!initWithMultiSceneOfFileForIngame(kNoticeFile, scene, false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &CClawCraneCantBuyDisturbCountPopup::onCommand);
    setSwallowsTouches(false);
    // The popup stays for exactly the length of its own animation and then closes itself, unless a
    // press closes it earlier.
    const float length = CCZqSpriteACT::getAniLengthZqUILayer(kNoticeFile, scene);
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(length), engine::CallFuncN::create(this, &CUIPopUp::autoClose)));
    return true;
}

void CClawCraneCantBuyDisturbCountPopup::onCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    closeUiPopUp();
}

// ---- the event goods won ----

CClawCraneMapGetEventGoodsNoticePopup* CClawCraneMapGetEventGoodsNoticePopup::node() {
    return made(new (std::nothrow) CClawCraneMapGetEventGoodsNoticePopup());
}
CClawCraneMapGetEventGoodsNoticePopup::~CClawCraneMapGetEventGoodsNoticePopup() = default;

bool CClawCraneMapGetEventGoodsNoticePopup::initClawCraneMapGetEventGoodsNoticePopup(const _EVENT_CRANE_SPACIAL_PULLOUT* row) {
    // The row only has to exist; none of its fields is read for the layout.
    if (!row || !initWithMultiSceneOfFileForIngame(kNoticeFile, "get_event_goods_pop", false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &CClawCraneMapGetEventGoodsNoticePopup::onCommand);
    setSwallowsTouches(false);
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(3.0f),
                                                     engine::CallFuncN::create(this, &CUIPopUp::autoClose)));
    return true;
}

void CClawCraneMapGetEventGoodsNoticePopup::onCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    // Other controls make the click sound but leave the popup open until the 3 s timer closes it.
    if (is(name, "<btn>btnOk")) closeUiPopUp();
}

// ---- the crane-centre city information ----

CClawCraneCityInfoPopUp* CClawCraneCityInfoPopUp::node() { return made(new (std::nothrow) CClawCraneCityInfoPopUp()); }
CClawCraneCityInfoPopUp::~CClawCraneCityInfoPopUp() = default;

bool CClawCraneCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    // Other square types report success without loading a layout, so true does not mean that a
    // layout is present.
    if (squareType != PosType_CraneCenter) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
