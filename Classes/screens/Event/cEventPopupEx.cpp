/*
 * Shows one notice of the lobby and turns its buttons into a scene change, a shop popup or a match
 * request. The caller makes the popup with node and then calls showPopup, which picks the layout
 * from the kind and, for the losing streak, from an option value. The kind and the random row id
 * stored while showing are read again when a button is pressed, so the destination follows what
 * was displayed. Texts and rewards come from shared option, recommendation and inventory data, and
 * a missing entry leaves that part of the layout as built.
 */
#include "cEventPopupEx.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "screens/LuckyItem/cDicePsyTest.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RecommendItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kNoticeFile = "spr/lobby_notice.zqspr";
constexpr int kGoldCurrency = 5;
constexpr int kEventDiceItem = 60006;
constexpr int kLosingStreakMatchOrder = 7;

using uilayout::isCommand;
// Record fields are fixed-size arrays that may be filled to the last byte, so the length is
// bounded by the array size instead of relying on a terminator.
std::string field(const char* raw, size_t size) { return std::string(raw, strnlen(raw, size)); }
using uitext::text;
using uilayout::setLabel;
int64_t seedGold() {
    cGlobal* g = cGlobal::sharedClass();
    return g->GetOptionData(g->getSelectSeedType(), 61);
}
// The gold form: option group 10 index 8 is 1.
bool goldForm() { return cGlobal::sharedClass()->GetOptionGroupValue(10, 8) == 1; }
}  // namespace

cEventPopupEx* cEventPopupEx::node() {
    auto* popup = new cEventPopupEx();
    popup->autorelease();
    return popup;
}

// Sets the flag before loading, so that showPopup does not run the plain init over a popup whose
// layout failed to load.
bool cEventPopupEx::build(const char* scene) {
    m_built = true;
    // A failed build still leaves a made, empty popup (the layer is made before the layout).
    return initWithMultiSceneOfFile(kNoticeFile, scene, true, kPopupOpenActionType_Default);
}

// EVENT_DIAMOND passes the range check but matches no branch, so it ends up as a plain popup from
// init. Kinds such as -1 or 3 are logged and refused before any state changes.
bool cEventPopupEx::showPopup(int type) {
    if (type < EVENT_DICE || type > EVENT_LOSING_STREAK) {
        engine::logError("cEventPopupEx: no offer of kind %d", type);
        return false;
    }
    m_eventType = type;
    if (type == EVENT_DICE) {
        if (build("eventpop_2")) {
            const char* dice[4] = {"Dice_Yellow", "Dice_Star", "Dice_Rainbow", "Dice_Heart"};
            const char* goods[4] = {"<layer>goods", "<layer>goods2", "<layer>goods3", "<layer>goods4"};
            for (int i = 0; i < 4; ++i)
                if (auto* layer = dynamic_cast<CCZqLayer*>(getControl(goods[i]))) cUtil::AddItemIcon(layer, dice[i], 1, false);
            cInventory* inventory = cGlobal::sharedClass()->getInventory();
            if (cEventStoreInfo* store = inventory ? inventory->GetEventStoreInfo(kEventDiceItem) : nullptr) {
                // The count is the entry's tenth int (byte 36).
                int32_t words[10];
                std::memcpy(words, store->GetStoreInfoRef(), sizeof words);
                std::string line;
                const std::string format = text("s2215");
                // If the arguments do not fit the translated format, the unformatted text is shown
                // instead of an empty line.
                if (!SafeFormat::format(line, format.c_str(), "i", words[9])) line = format;
                setLabel(this, "<text>infor_4", line);
            }
        }
    } else if (type == EVENT_LOSING_STREAK) {
        // Cleared before either form is built, so the request to show this notice is used up even
        // when the layout cannot be loaded.
        cGlobal::sharedClass()->setShowLosingStreakPopup(false);
        if (goldForm()) showNewLosingStreakRewardPopup();
        else showLosingStreakRewardPopup();
    }
    // Reached unbuilt only by the kind without a layout, as the other two both go through build.
    if (!m_built) {
        m_built = true;
        init();
    }
    setTouchEnabled(true);
    // Actions still running on the popup and its backdrop are stopped first, otherwise a running
    // fade could overwrite the fixed opacity of 150.
    stopAllActions();
    if (engine::LayerColor* back = getBackColorLayer()) {
        back->stopAllActions();
        back->setOpacity(150);
    }
    setCommandTarget(this, &cEventPopupEx::OnCommand);
    return true;
}

// Children go whenever the popup leaves the running scene, not just on destruction, so controls
// can no longer be found by name afterwards.
void cEventPopupEx::onExit() {
    removeAllChildren();
    CCZqPopupEx::onExit();
}

void cEventPopupEx::showNewLosingStreakRewardPopup() {
    if (!build("eventpop_3")) return;
    if (engine::Node* holder = getControl("<layer>buff"))
        if (CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile("spr/buff_item_UI.zqspr", "buff_icon_32")) {
            const engine::Size box = holder->getContentSize();
            const engine::Rect bounds = icon->getBoundingBox();
            // The smaller ratio keeps the whole icon inside the holder: a 32 by 64 icon in a 64 by
            // 64 box gets min(2, 1) = 1. The size check avoids dividing by zero.
            if (bounds.size.width > 0 && bounds.size.height > 0)
                icon->setScale(std::min(box.width / bounds.size.width, box.height / bounds.size.height));
            icon->setPosition(box.width / 2, box.height / 2);
            holder->addChild(icon);
        }
    SetGoldReward();
}

// Fills two separate amounts: the gold of the selected seed type for item1 and info1, and option
// group 10 index 1 for item2, info3 and info5. Each label initially holds a string key, which is
// translated, filled in and written back, so afterwards the label no longer holds its key.
void cEventPopupEx::SetGoldReward() {
    const int64_t gold = seedGold();
    if (auto* item1 = dynamic_cast<CCZqLayer*>(getControl("<layer>item1")))
        cUtil::AddIconImage(item1, 0, 0, -1, kGoldCurrency, gold, false, false);
    if (CCZqFont* info1 = getControlAsCCZqFont("<text>info1")) {
        std::string line = text(info1->getText().c_str());
        ReplaceAll(line, "##GOLD##", cUtil::NumToMoney(gold).str());
        info1->setText(line.c_str());
    }
    const int64_t second = cGlobal::sharedClass()->GetOptionGroupValue(10, 1);
    if (auto* item2 = dynamic_cast<CCZqLayer*>(getControl("<layer>item2")))
        cUtil::AddIconImage(item2, 0, 0, -1, kGoldCurrency, second, false, false);
    for (const char* name : {"<text>info3", "<text>info5"})
        if (CCZqFont* info = getControlAsCCZqFont(name)) {
            std::string line = text(info->getText().c_str());
            ReplaceAll(line, "##GOLD##", cUtil::NumToMoney(second).str());
            info->setText(line.c_str());
        }
}

// A nonzero match kind selects its own recommended row, while kind 0 draws a random one and keeps
// its id in m_randType for the later scene change. Key s3033 goes with the cases that lead to the
// dice inventory (kinds 3 and 4, random id 2), so it must stay in step with
// moveSceneByLosingStreakType.
void cEventPopupEx::showLosingStreakRewardPopup() {
    if (!build("eventpop_3_2")) return;
    cGlobal* g = cGlobal::sharedClass();
    RecommendItemManager* recommended = cDataFileManager::sharedClass()->getRecommendItemMgr();
    const int kind = g->getCCMInfo().CCMtype;  // the losing-streak kind: the last match's hint
    const RECOMMEND_ITEM_INFO* row = nullptr;
    const char* buttonKey = "s3030";
    if (kind != 0) {
        row = recommended ? recommended->GetRecommendItem1(kind) : nullptr;
        if (kind == 3 || kind == 4) buttonKey = "s3033";
    } else {
        row = recommended ? recommended->GetRecommendItem2(cUtil::getNewRandNum(1, 3)) : nullptr;
        m_randType = row ? row->id : 0;
        if (m_randType == 2) buttonKey = "s3033";
    }
    if (!row) return;
    std::string title;
    const std::string format = text("s2334");
    if (!SafeFormat::format(title, format.c_str(), "I", static_cast<long long>(seedGold()))) title = format;
    setLabel(this, "<text>title", title);
    if (auto* goods = dynamic_cast<CCZqLayer*>(getControl("<layer>goods"))) {
        goods->setScale(0.9f);
        cUtil::AddItemIcon(goods, field(row->goodsScene, sizeof row->goodsScene).c_str(), 1, false);
    }
    setLabel(this, "<text>subtitle", text(field(row->textKey1, sizeof row->textKey1)));
    setLabel(this, "<text>info", text(field(row->textKey2, sizeof row->textKey2)));
    setLabel(this, "<_text>ok", text(buttonKey));
}

void cEventPopupEx::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cGlobal* g = cGlobal::sharedClass();
    if (isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>ok")) {
        // Closing may drop the last reference to the popup, yet the calls below still read its
        // members, so it is kept alive until release.
        retain();
        closePopup(nullptr);
        if (!goldForm()) {
            moveSceneByLosingStreakType();
        } else {
            cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
            // While direct buff info exists the match is only reserved in the buff manager;
            // otherwise it is requested at once.
            if (buffs->GetIsExistBuffDirectInfo()) buffs->setIsReserveLosingStreakMatch(true);
            else MatchAILosingStreak();
        }
        release();
    } else if (isCommand(command, "<btn>gotest")) {
        // The dice personality test opens on the current scene and the notice closes.
        cDicePsyTestStartPopup::show();
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>SinglePlay")) {
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        ROOMINFO* room = g->getRoomInfo();
        // Leaving needs both the player and the room; without either, the popup just closes and
        // the computer-play flag stays untouched.
        if (me && room) {
            cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
            g->setAiPlayFlag(true);
        }
        closePopup(nullptr);
    }
}

// Must run before the scene changes, while the current id still names the scene being left,
// because that id is pushed as the previous scene.
void cEventPopupEx::roomMove() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_ROOM) cGlobal::sharedClass()->setIsRoomMove(true);
    cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 0);
}

void cEventPopupEx::moveSceneByLosingStreakType() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto change = [scenes](SCENE scene) {
        roomMove();
        scenes->ChangeScene(scene);
    };
    // The shop is a popup on the current scene rather than a scene of its own, so nothing opens if
    // that scene is not a cSceneBase.
    auto shop = [scenes] {
        roomMove();
        if (auto* base = dynamic_cast<cSceneBase*>(scenes->getCurScene())) base->showItemShopPopup(0, 4);
    };
    if (m_eventType == EVENT_DICE) {
        change(SCENE_INVENTORYDICE);
        return;
    }
    if (m_eventType != EVENT_LOSING_STREAK) return;
    // Kind 0 is decided by the random row: id 2 stored while showing opens the dice inventory, id
    // 3 the lucky items, id 1 the shop. An id of 0, meaning no row was found, goes nowhere.
    switch (cGlobal::sharedClass()->getCCMInfo().CCMtype) {
    case 0:
        if (m_randType == 2) change(SCENE_INVENTORYDICE);
        else if (m_randType == 3) change(SCENE_LUCKYITEM);
        else if (m_randType == 1) shop();
        break;
    case 1:
    case 2: shop(); break;
    case 3:
    case 4: change(SCENE_INVENTORYDICE); break;
    case 5:
    case 6:
    case 7: change(SCENE_LUCKYITEM); break;
    default: break;
    }
}

void cEventPopupEx::MatchAILosingStreak() {
    cGlobal* g = cGlobal::sharedClass();
    const int seed = g->getSelectSeedType();
    int map = cUtil::getMapKindToLosingStreak();
    if (map == -1) map = 0;
    // The seed type was read before the map lookup and is written back after it, so the selection
    // and the request agree whatever the lookup does. A map of -1 has become 0 by then.
    g->setSelectSeedType(seed);
    g->setIsAutoMatching(g->CheckAutoMatchOn());
    g->m_bIsAutoMatchFromLosingStreak = true;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The queued popup of this order is removed before endPopup finishes the current one, so it
    // cannot come up next.
    popups->removeByOrder(kLosingStreakMatchOrder);
    cNet::sharedClass()->SendCS_ASK_AUTO_MATCH(3, seed, map, 2, false);
    popups->endPopup();
}
