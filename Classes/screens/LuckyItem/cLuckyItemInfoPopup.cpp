/*
 * Picks a layout for a received lucky item from the box type, the open shop tab and the current
 * scene, then fills it and handles buying again, sharing and closing. The owned record has to be
 * set before setItemTypeAndCreatePopup(), because the face's level and the sub description are
 * read from m_owned. While the script system's out-game layer is up, presses go to CScriptMgr and
 * not to the popup's own branches. Leaving the stage refreshes the item list and the mileage
 * gauge, whichever way the popup was closed.
 */
#include "cLuckyItemInfoPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyMileageSystem.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
// Option index of the mileage limit; at or above that value the popup uses a different pair of
// info texts.
constexpr int kMaxMileageOption = 114;
constexpr int kGoldStore = 23;
constexpr int kCoinStore = 24;
constexpr int kGoldShop = 5;
constexpr int kCoinShop = 2;
constexpr int kPieceShopTab = 3;
constexpr int kHighGrade = 3;
constexpr int kSPlusGrade = 5;
constexpr int kFaceTag = 1;
constexpr int kBackdropTag = 2;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// Types that share the gold price and layout. The coin types have their own test below, and no
// type is in both.
bool goldBox(int type) { return type == 1 || type == 22 || type == 23; }

bool coinBox(int type) { return type == 2 || type == 24; }

bool shopGacha(int type) { return type >= 87 && type <= 89; }

// The item shop popup's tab while it is open on the current scene, else -1.
int shopTab() {
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    return shop ? shop->getTabInfo().first : -1;
}

using uilayout::setLabel;

using uilayout::show;

}  // namespace

cLuckyItemInfoPopup* cLuckyItemInfoPopup::node() {
    auto* popup = new cLuckyItemInfoPopup();
    // A failed popup is deleted directly, since it has not yet been handed to the autorelease
    // pool.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyItemInfoPopup::init() {
    if (!CCZqPopupEx::init()) return false;
    // The other methods use cGlobal without testing it, so its absence is turned into a failed
    // creation here.
    return cGlobal::sharedClass() != nullptr;
}

// The second layout needs three things: an open shop tab, a tab other than the piece tab, and a
// store row with an itemCount of at most 1. Tab 0 with itemCount 1 gives "ItemGet_pop_full2"; tab
// 3, no open shop (-1) or a missing row gives "ItemGet_pop_full".
std::string cLuckyItemInfoPopup::initMultiSceneItemGetPopupFull(SkillManager* skills, int type) const {
    const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(type) : nullptr;
    const int tab = shopTab();
    if (tab >= 0 && tab != kPieceShopTab && store && store->itemCount <= 1) return "ItemGet_pop_full2";
    return "ItemGet_pop_full";
}

// The order is fixed: the scene name is chosen first, the layout is loaded from it, and only then
// do the controls exist that the labels and icons go into. Without player, inventory or skill
// manager it returns with the fields unchanged.
void cLuckyItemInfoPopup::setItemTypeAndCreatePopup(int type, int skillId, bool inventoryFull) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    if (!player || !inventory || !skills) return;
    m_itemType = type;
    m_skillUID = skillId;
    m_full = inventoryFull;
    m_highGrade = false;
    const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(skillId);
    const bool luckyScene = cSceneManager::sharedClass()->getCurSceneID() == SCENE_LUCKYITEM;
    const int tab = shopTab();
    bool backdrop = true;
    // Gold and coin boxes use "ItemGet_pop" only in the lucky-item scene with no shop popup open.
    // The dimmed backdrop depends on the scene alone.
    if (goldBox(type) || coinBox(type)) {
        m_sceneName = luckyScene && tab < 0 ? "ItemGet_pop" : "ItemGet_pop2";
        backdrop = !luckyScene;
    } else if (tab == kPieceShopTab || !luckyScene) {
        // This branch needs the row, because the grade chooses the layout: grade 5 gets
        // "mix_success2_ss", or the full-inventory layout when there is no room. Other grades go
        // through the helper.
        if (!row) return;
        if (row->itemGrade == kSPlusGrade) m_sceneName = m_full ? "ItemGet_pop_full2" : "mix_success2_ss";
        else m_sceneName = initMultiSceneItemGetPopupFull(skills, type);
    } else {
        m_sceneName = initMultiSceneItemGetPopupFull(skills, type);
        backdrop = false;
    }
    if (!initWithMultiSceneOfFile(kUiFile, m_sceneName.c_str(), false, kPopupOpenActionType_Default)) return;
    setCommandTarget(this, &cLuckyItemInfoPopup::OnCommand);
    if (backdrop) {
        auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        if (dim) {
            // Placed at z -1, behind the layout, and faded from transparent to an opacity of 130
            // out of 255 in a tenth of a second.
            addChild(dim, -1, kBackdropTag);
            dim->runAction(engine::FadeTo::create(0.1f, 130));
        }
    }
    show(this, "<_scene>mileage", false);
    show(this, "<_text>mileage", false);
    if (row) {
        // With a row but a negative owned UID the popup stops here, showing the bare layout
        // without face or texts.
        if (m_owned.ownedSkillUID < 0) return;
        // True for grades 4 and 5. It decides below whether the share controls stay, and later
        // which share text is sent.
        m_highGrade = row->itemGrade > kHighGrade;
        addFace(false);
    }
    // An item without a dictionary entry keeps its face but skips all that follows, including the
    // price, the mileage bonus and the share controls.
    if (!luckyitemtext::HasDictionary(skillId)) return;
    std::string name = uitext::text("s2694");
    STRINGUTIL::replace(name, "##ITEMNAME##", luckyitemtext::Name(skillId).c_str());
    setLabel(this, "<text>itemname", name);
    setLabel(this, "<text>itemfuntion", cUtil::getSkillMainDescriptionByUID(skillId, 0, 0, false, nullptr));
    setLabel(this, "<text>itemfuntion2", cUtil::getSkillSubDescription(m_owned, nullptr));
    const char* infoKey;
    // Below the mileage limit the order is full inventory, then skillKind 1, then the general
    // text. At the limit only the full flag matters.
    if (player->GetUserInfo()->tLuckyMileage < g->GetOptionData(kMaxMileageOption))
        infoKey = m_full ? "s2443" : row && row->skillKind == 1 ? "s2438" : "v62_1062";
    else
        infoKey = m_full ? "s4770" : "s4769";
    setLabel(this, "<text>iteminfo", uitext::text(infoKey));
    if (type != 0) {
        // The price comes from the family's store row, not from the type itself: types 1, 22 and
        // 23 all show the price of store 23. A non-zero type outside both families, or a missing
        // row, shows 0.
        const _SKILL_STORE_INFO* store =
            coinBox(type) ? skills->GetSkillStoreInfo(kCoinStore) : goldBox(type) ? skills->GetSkillStoreInfo(kGoldStore) : nullptr;
        char price[16];
        std::snprintf(price, sizeof price, "%d", store ? store->sellPrice : 0);
        setLabel(this, "<_text>price", price);
    }
    // Each kind of box hides the other currency's icon.
    if (goldBox(type)) show(this, "<_scene>dia", false);
    if (coinBox(type)) show(this, "<_scene>coin", false);
    if (shopGacha(type)) show(this, "<btn>gacha", false);
    CheckLuckyMileageBonus();
    setTimeLineLayer(this);
    // Under the script layer the share controls are switched on without an event check. Otherwise
    // the event is checked first, and an item of grade 3 or lower then has both event and controls
    // turned off.
    if (scriptLayerUp()) {
        setTimeLineControls(true);
    } else {
        checkTimeLineEvent(kShareEventKind);
        if (getTimeLineEventActive() && !m_highGrade) {
            setTimeLineEventActive(false);
            setTimeLineControls(false);
        }
    }
}

// Emptying the holder first lets updatePaidCurrency() call this again and replace the face instead
// of adding a second one. A level below 1 shows no level mark, because SetItemLevel() ignores it.
void cLuckyItemInfoPopup::addFace(bool paidCurrency) {
    CCZqLayer* layer = getControlAsCCZqLayer("<layer>Luckitem");
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (CCZqUILayer* slot = CCZqUILayer::simpleUI("spr/LuckyItem.zqspr", "Slot")) layer->addChild(slot);
    cLuckyItemInfoScene* face =
        cUtil::AddSkillIcon(layer, m_skillUID, kFaceTag, engine::Callback<engine::Node*, void*>(), true, nullptr);
    if (!face) return;
    const int level = m_owned.enchantNum;
    face->SetEnhanceMode(true, level);
    if (cUtil::CheckOnEventItem(m_skillUID, -1)) face->SetEventItemTag(true);
    if (paidCurrency) face->updatePaidCurrency();
    face->UpdateSize(layer->getContentSize(), false);
}

void cLuckyItemInfoPopup::updatePaidCurrency() { addFace(true); }

void cLuckyItemInfoPopup::UpdateLuckyMileageGauge() {
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
        // The cast gives null both when no gacha popup is open and when the tag belongs to another
        // class; the scene's own gauge is updated then. Outside the lucky-item scene the gauge is
        // played on this popup.
        if (auto* gacha = dynamic_cast<cGotchaPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(cLuckyItemInvenScene::kGachaPopupTag)))
            gacha->UpdateLuckyMileageGauge(true);
        else
            scene->UpdateLuckyMileageGauge(true);
        return;
    }
    cLuckyMileageSystem::sharedClass()->PlayGauge(this);
}

void cLuckyItemInfoPopup::UpdateSkillItemList() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    // Skipped while the gacha popup is open over the scene.
    if (scene && !cPopUpManager::sharedClass()->getInstantPopupByTag(cLuckyItemInvenScene::kGachaPopupTag))
        scene->UpdateSkillItemList();
}

void cLuckyItemInfoPopup::CheckLuckyMileageBonus() {
    // Relies on m_itemType, which setItemTypeAndCreatePopup() stores before calling this.
    if (coinBox(m_itemType)) cLuckyMileageSystem::sharedClass()->CheckBonus(this, 2, "s4745", false);
}

// The refresh comes before the base call, while the popup is still on stage, because the gauge may
// be played on the popup itself.
void cLuckyItemInfoPopup::onExit() {
    UpdateSkillItemList();
    UpdateLuckyMileageGauge();
    CCZqPopupEx::onExit();
}

void cLuckyItemInfoPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The key is consumed even when the popup then refuses to close, so listeners behind it do not
    // act on it.
    if (event) event->stopPropagation();
    if (getIsKeypad_closePopupEnabled() && !cCurrencyDirectNoticePopup::getIsDirectCurrency()) closePopup(nullptr);
}

void cLuckyItemInfoPopup::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (!player || !name) return;
    // Presses are ignored during a direct currency notice, unless the item type is -1.
    if (cCurrencyDirectNoticePopup::getIsDirectCurrency() && m_itemType != -1) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    if (is(name, "<btn>close") || is(name, "<btn>ok")) {
        cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
        cCollectionScene::CheckCollectAndShowMovePopup();
        closePopup(nullptr);
    } else if (is(name, "<btn>gacha")) {
        SkillManager* skills = g->getInventory() ? g->getInventory()->getSkillManager() : nullptr;
        // Narrower than goldBox(): type 22 shares the gold layout and price, but pressing this
        // button then only closes the popup.
        const bool gold = m_itemType == 1 || m_itemType == 23;
        const bool coin = coinBox(m_itemType);
        if (skills && (gold || coin)) {
            const int storeId = gold ? kGoldStore : kCoinStore;
            const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(storeId);
            const CURRENCY_TYPE currency = gold ? CURRENCY_GOLD : static_cast<CURRENCY_TYPE>(2);
            // Too little currency leads to the matching shop, 5 for gold or 2 for coin; otherwise
            // the purchase is sent. A missing store row does neither. The popup closes in all
            // three cases.
            if (store && !player->IsEnoughCurrency(currency, store->sellPrice))
                cSceneManager::sharedClass()->BuildGotoShop(gold ? kGoldShop : kCoinShop, false);
            else if (store)
                cNet::sharedClass()->SendCS_BUY_SKILL_BOX(storeId, false);
        }
        closePopup(nullptr);
    } else if (is(name, "<btn>timelineBonusOn") || is(name, "<btn>timelineBonusOff")) {
        showSharePopup(true);
        // The pressed button's name is kept so that scheduleConfirmFacebookTimeLine() can tell On
        // from Off and later hide that button.
        setInputCMD(name);
    } else if (is(name, "<_btn>facebookBtn")) {
        showSharePopup(false);
        scheduleConfirmFacebookTimeLine(0.0f);
    } else if (is(name, "<_btn>whatsappBtn")) {
        showSharePopup(false);
        cUtil::SendWhatsAppMessage(uitext::text(m_highGrade ? "v61_gs6010" : "v61_gs6009").c_str());
    }
}

void cLuckyItemInfoPopup::scheduleConfirmFacebookTimeLine(float) {
    // The share popup is removed before the scene is rendered below, so that it is not in the
    // picture. The stored command is copied because it is cleared at the end.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSharePopupTag);
    cGlobal* g = cGlobal::sharedClass();
    const std::string command = getInputCMD();
    if (command == "<btn>timelineBonusOn") {
        // Only the On button ties the request to the event's sequence number; any other command,
        // including an empty one, marks it as a plain post.
        g->setEventReq(getTimeLineEventSeq());
        g->setisTimeLineEvent(true);
    } else {
        g->setisTimeLineEvent(false);
    }
    g->setReqTimeLine(true);
    // The post carries the rendered screen and the player's own text only.
    engine::Node* scene = cSceneManager::sharedClass()->getCurScene();
    CCZqUILayer* frame = CCZqUILayer::simpleUI("spr/lobby_luckyitem.zqspr", "facebook_photo2");
    if (scene) cUtil::postFacebookPhotoUINode(scene, getTimelineInputStr().c_str(), frame);
    // Hidden after the picture was requested, so the same button cannot be pressed again on this
    // popup.
    if (engine::Node* pressed = command.empty() ? nullptr : getControl(command.c_str())) pressed->setVisible(false);
    if (const OWNED_TIMELINE_EVENT* event = g->GetTimeLineEvent(getTimeLineEventType())) {
        const int64_t seq = event->eventSeq;
        cNet::sharedClass()->SendCS_ASK_WEND_TIMELINE(seq, "", "");
    }
    cNet::sharedClass()->SendCS_USE_SNS(kShareSnsKind, "");
    // Text and command are cleared last, since the post and the button lookup above still read
    // them; the next share starts empty.
    setTimelineInputStr("");
    setInputCMD("");
}
