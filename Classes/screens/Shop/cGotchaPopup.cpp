/*
 * Shows a popup with three draw buttons, their prices and a lucky-mileage gauge, and turns a
 * confirmed tap into a purchase request to the server. Creation plays a start animation with the
 * buttons hidden, and its end reveals them and starts a looping statue. A tap goes from OnCommand
 * to askDraw, which checks the balance and opens a confirmation box, and the answer arrives in
 * buyMessageBox. The chosen store id waits in m_itemType between those two steps. The draw buttons
 * are disabled from the question on; a refusal or OnReconnectAfterProcess enables them again.
 */
#include "cGotchaPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kEventBannerKind = 7;
constexpr int kLuckyItemScene = 15;
constexpr int kLobbyMusic = 3;
constexpr int kConfirmBoxType = 5;
// These two numbers are passed to CheckSPointExpEnable and also index SEND_SPOINT_EXP, so they
// must stay valid for both.
constexpr int kFirstPremiumWay = 7;
constexpr int kSecondPremiumWay = 13;
constexpr const char* kDrawButtons[] = {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"};

// Gives null when the skill manager or the row is missing, so callers must test the result.
const _SKILL_STORE_INFO* storeRow(int id) {
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    return skills ? skills->GetSkillStoreInfo(id) : nullptr;
}

bool outGameLayer() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// The confirmation text of a draw: plain on the review server or while the way gives no social
// points, else with the points the draw earns.
std::string confirmText(int storeId) {
    cGlobal* g = cGlobal::sharedClass();
    cStringTable* strings = cStringTable::sharedClass();
    // The normal box shares the first premium way; only the second premium box has its own.
    const int way = storeId == cGotchaPopup::kPremiumBox2 ? kSecondPremiumWay : kFirstPremiumWay;
    const bool plain = g->isDeliberationServer() || !g->CheckSPointExpEnable(way);
    if (storeId == cGotchaPopup::kPremiumBox2) {
        if (plain) return strings->getText("s5409").c_str();
        std::string text = strings->getText("s5396").c_str();
        // This text carries a named marker to replace, while the two texts below take the points
        // as an integer format argument.
        STRINGUTIL::replace(text, "##SPPOINT##", SEND_SPOINT_EXP[way]);
        return text;
    }
    if (plain) return strings->getText(storeId == cGotchaPopup::kNormalBox ? "s3255" : "s3256").c_str();
    std::string text;
    SafeFormat::format(text, strings->getText(storeId == cGotchaPopup::kNormalBox ? "s3361" : "s3362").c_str(), "i",
                       SEND_SPOINT_EXP[way]);
    return text;
}
}  // namespace

// Returns an autoreleased popup that the caller must add or retain, or null when the layout fails.
// A failed popup is deleted directly because it has not yet entered the autorelease pool.
cGotchaPopup* cGotchaPopup::node() {
    auto* popup = new cGotchaPopup();
    if (!popup->CCZqPopupEx::init() || !popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cGotchaPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "Gacha_pop_UI", true, kPopupOpenActionType_None)) return false;
    setCommandTarget(this, &cGotchaPopup::OnCommand);
    adjustUINodeToPivot(true);
    // The buttons stay hidden until endStartAni shows them, so no draw can be started during the
    // animation.
    showButtons(false);
    CCZqSprite* start = nullptr;
    if (engine::Node* background = getControl("<layer>bgAni")) {
        start = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gacha_pop_start");
        if (start) {
            background->addChild(start);
            // The end handler is set before playing, so the end of the animation cannot be missed.
            start->playEndTarget(this, &cGotchaPopup::endStartAni);
            start->playAnimation();
        }
    }
    setBuyPriceButton();
    ShowTimeOutBox();
    AddLuckyMileageGauge();
    CheckLuckyMileageBonus();
    cUtil::ZqUILayerSetVisiableTrack(this);
    // Without the start animation the popup is ready at once.
    if (!start) endStartAni(nullptr);
    return true;
}

// Gets the finished start sprite, which it removes, or null when build calls it directly because
// there was no animation.
void cGotchaPopup::endStartAni(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    showButtons(true);
    engine::Node* background = getControl("<layer>bgAni");
    // A statue that already exists is kept, so a repeated call does not stack a second one.
    if (!background || m_statue) return;
    if (CCZqSprite* statue = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gacha_pop")) {
        background->addChild(statue);
        statue->aniSetPlayLoop(true);
        statue->playAnimation();
        m_statue = statue;
    }
}

void cGotchaPopup::showButtons(bool show) {
    for (const char* name : {"<scene>bg", "<btn>close", kDrawButtons[0], kDrawButtons[1], kDrawButtons[2], "<scene>Btn_bg"})
        if (engine::Node* control = getControl(name)) control->setVisible(show);
}

// Writes each row's price as plain digits, so 1500 becomes "1500". A label whose row is missing
// keeps the text from the layout.
void cGotchaPopup::setBuyPriceButton() {
    const struct {
        const char* label;
        int store;
    } prices[] = {{"<_text>price1", kNormalBox}, {"<_text>price2", kPremiumBox}, {"<_text>price3", kPremiumBox2}};
    for (const auto& p : prices)
        if (const _SKILL_STORE_INFO* row = storeRow(p.store))
            if (CCZqFont* label = getControlAsCCZqFont(p.label)) label->setText(std::to_string(row->sellPrice).c_str());
}

void cGotchaPopup::ShowTimeOutBox() { cGlobal::sharedClass()->getEventDataDisplay(this, kEventBannerKind); }

// Touches only the three draw buttons, so close and mileage stay usable while a draw is pending.
void cGotchaPopup::setGotchaButtonState(bool enabled) {
    for (const char* name : kDrawButtons)
        if (CCZqMenuItemSpriteEx* button = getControlAsCCZqMenuItemSpriteEx(name)) button->setEnabled(enabled);
}

void cGotchaPopup::AddLuckyMileageGauge() {
    engine::Node* place = getControl("<layer>mileage");
    if (!place) return;
    // Any earlier gauge goes first, so calling this again replaces the gauge instead of adding
    // another with the same tag.
    place->removeChildByTag(kMileageTag);
    if (CCZqUILayerEx* gauge = CCZqUILayerEx::simpleUI(kMileageFile, "mileage_btn_gacha")) {
        gauge->setCommandTarget(this, &cGotchaPopup::OnCommand);
        place->addChild(gauge, 0, kMileageTag);
    }
    UpdateLuckyMileageGauge(false);
}

// Either plays the gauge or just sets it to the current state. Does nothing if
// AddLuckyMileageGauge could not create one.
void cGotchaPopup::UpdateLuckyMileageGauge(bool play) {
    engine::Node* place = getControl("<layer>mileage");
    auto* gauge = dynamic_cast<CCZqUILayer*>(place ? place->getChildByTag(kMileageTag) : nullptr);
    if (!gauge) return;
    cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
    if (play) mileage->PlayGauge(gauge);
    else mileage->UpdateGauge(gauge);
}

void cGotchaPopup::CheckLuckyMileageBonus() { cLuckyMileageSystem::sharedClass()->CheckBonus(this, 1, "s4747", false); }

// Refreshes what may have changed meanwhile and enables the draw buttons, which a confirmed
// purchase leaves disabled.
void cGotchaPopup::OnReconnectAfterProcess() {
    ShowTimeOutBox();
    setBuyPriceButton();
    setGotchaButtonState(true);
    UpdateLuckyMileageGauge(false);
    CheckLuckyMileageBonus();
}

void cGotchaPopup::askDraw(int storeId) {
    const _SKILL_STORE_INFO* row = storeRow(storeId);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without the store row nothing could be bought: the buttons stay as they are.
    if (!row || !me) return;
    const int64_t price = row->sellPrice;
    const bool gold = storeId == kNormalBox;
    // The normal box is paid in gold, the premium boxes in coins. An exact balance is enough: at a
    // price of 300, holding 300 goes on and 299 opens the shop.
    const int64_t held = gold ? me->GetUserInfo()->Gold : me->GetHaveCurrency(CURRENCY_COIN);
    if (held < price) {
        cSceneManager::sharedClass()->BuildGotoShop(gold ? 5 : 2, false);
        return;
    }
    // Disabled before the box appears, so a second tap cannot ask again or change m_itemType under
    // the open question.
    setGotchaButtonState(false);
    m_itemType = storeId;
    const std::string text = confirmText(storeId);
    // The box comes back unattached. It is added below under kConfirmTag, the tag buyMessageBox
    // uses to remove it.
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
        kConfirmBoxType, ZqString(text.c_str()), ZqString(""), CCZqUILayer::CommandCallback(this, &cGotchaPopup::buyMessageBox));
    if (!box) {
        setGotchaButtonState(true);
        return;
    }
    box->SetBtnText("s2686", "s2687");
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kConfirmTag, false);
}

void cGotchaPopup::buyMessageBox(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Keeps this popup alive until the end of the handler, even if removing the box drops other
    // references; the release below must balance it on every path.
    retain();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
    if (command && std::strcmp(command, "<btn>yesBtn") == 0) {
        // After a yes the draw buttons stay disabled, so the same draw cannot be requested again
        // while the answer is awaited.
        if (cNet* net = cNet::sharedClass()) net->SendCS_BUY_SKILL_BOX(m_itemType, false);
    } else if (command && std::strcmp(command, "<btn>noBtn") == 0) {
        setGotchaButtonState(true);
    }
    release();
}

void cGotchaPopup::OnCommand(engine::Node* node, void* name) {
    const char* command = static_cast<const char*>(name);
    cGlobal* g = cGlobal::sharedClass();
    // Without a lobby player or an inventory every command is ignored, including close.
    if (!command || !g->GetMyPlayerInfoInLobby() || !g->getInventory()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // While the script system holds the out-of-game layer, the command goes to the script manager
    // alone and none of the actions below run.
    if (outGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, command, static_cast<int>(std::strlen(command)));
        return;
    }
    if (std::strcmp(command, kDrawButtons[0]) == 0) askDraw(kNormalBox);
    else if (std::strcmp(command, kDrawButtons[1]) == 0) askDraw(kPremiumBox);
    else if (std::strcmp(command, kDrawButtons[2]) == 0) askDraw(kPremiumBox2);
    else if (std::strcmp(command, "<btn>mileage") == 0) cLuckyMileageSystem::sharedClass()->ShowPopup(true);
    else if (std::strcmp(command, "<btn>close") == 0) {
        closePopup(nullptr);
        cSoundManager::sharedClass()->PlayBGM(kLobbyMusic, true, false);
        // The item list is sorted again only when the lucky item scene is the one behind the
        // popup, since a draw may have added items to it.
        if (cSceneManager::sharedClass()->getCurSceneID() == kLuckyItemScene)
            if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) scene->SortLuckyItemList();
    }
}

// Keeps the Back key from reaching listeners behind the popup; closing goes through the close
// button.
void cGotchaPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK && event) event->stopPropagation();
}
