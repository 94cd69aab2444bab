// The family form of the chat window: the online list, the notice bubble and the greeting to
// an online member.
#include <string>

#include "wire/NetText.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqAnimationUILayer.h"
#include "cChatField.h"
#include "cChatUiPopup.h"
#include "cConnectUserSlot.h"
#include "screens/Family/cFamilyManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr float kShowListDelay = 0.2f;
}  // namespace

// The holder is looked up afresh on each call and is null when the keyboard layer or its control
// is missing, so callers here test it before use instead of keeping the pointer.
engine::Node* cChatUiPopup::onlineHolder() const {
    CCZqUILayer* keyboard = GetKeyBoardLayerUI();
    return keyboard ? keyboard->getControl("<layer>connection_bg") : nullptr;
}

// Opens the list in steps: the old child goes, the new popup is attached under kTagOnlineList, its
// rows are built while the scroll layer is hidden, and ShowList reveals them 0.2 seconds later.
void cChatUiPopup::showOnlineFamily() {
    engine::Node* holder = onlineHolder();
    if (!holder) return;
    // The open list and its closing animation share this tag, so one removal clears whichever is
    // still there before the tag is used again.
    holder->removeChildByTag(kTagOnlineList, true);
    CCZqPopupEx* list = CCZqPopupEx::simplePopup(kFile, "connection_bg_list_open", false, kPopupOpenActionType_None);
    if (!list) return;
    list->adjustUINodeToPivot(true);
    list->setIsKeypad_closePopupEnabled(true);
    list->setOnDestroyTarget(this, &cChatUiPopup::callbackDestroyOnlineUI);
    holder->addChild(list, 0, kTagOnlineList);
    UpdateOnlineFamily(false);
    scheduleOnce(&cChatUiPopup::ShowList, kShowListDelay);
}

// Rebuilds the rows from the member map. The list must already hang on the holder under its tag;
// with no list or no map the function returns before it touches a row.
void cChatUiPopup::UpdateOnlineFamily(bool visible) {
    engine::Node* holder = onlineHolder();
    auto* list = holder ? dynamic_cast<CCZqPopupEx*>(holder->getChildByTag(kTagOnlineList)) : nullptr;
    CCZqScrollLayer* scroll = list ? list->getControlAsCCZqScrollLayer("<_scroll>list") : nullptr;
    cFamilyManager::MemberMap* members = cFamilyManager::sharedClass()->getMemberList();
    if (!scroll || !members) return;
    // The lock lives until the function returns, so it spans both the clearing and every addItem
    // below.
    CCZqScrollLock lock(scroll);
    scroll->removeAllItems();
    scroll->setVisible(visible);
    for (const auto& entry : *members) {
        const stFAMILY_MEMBER_INFO member = entry.second.getFamilyMemberInfo();
        if (member.isOnline == 0) continue;
        cConnectUserSlot* slot = cConnectUserSlot::node();
        // A slot that cannot be built skips only that member; the loop goes on with the others.
        if (!slot || !slot->InitSlot(&member)) continue;
        CCZqLayer* cell = CCZqLayer::create();
        if (!cell) continue;
        CCZqUILayer* ui = slot->getSlotUI();
        const engine::Size size = ui ? ui->getUIRect().size : engine::Size();
        // The cell takes the layout's size and the slot sits at half of it, which matches the 0.5
        // anchor InitSlot gives the layout: a 300 by 60 layout puts the slot at 150, 30.
        cell->setContentSize(size);
        slot->setPosition(size.width / 2, size.height / 2);
        cell->addChild(slot);
        scroll->addItem(cell);
    }
}

void cChatUiPopup::ShowList(float) {
    unschedule(&cChatUiPopup::ShowList);
    // The list may have been closed during the delay, so it is searched for again by tag and a
    // miss does nothing.
    engine::Node* holder = onlineHolder();
    auto* list = holder ? dynamic_cast<CCZqPopupEx*>(holder->getChildByTag(kTagOnlineList)) : nullptr;
    if (engine::Node* scroll = list ? list->getControl("<_scroll>list") : nullptr) scroll->setVisible(true);
}

void cChatUiPopup::RemoveFamilyOnlineUI() {
    removeChildLater(onlineHolder(), kTagOnlineList);
}

void cChatUiPopup::callbackDestroyOnlineUI(engine::Node*) {
    // Cancels a reveal that is still pending, since the list it was meant for is going away.
    unschedule(&cChatUiPopup::ShowList);
    engine::Node* holder = onlineHolder();
    if (!holder) return;
    CCZqAnimationUILayer* closing = CCZqAnimationUILayer::simpleUI(kFile, "connection_bg_list_end", true);
    if (!closing) return;
    // With looping off the animation plays once; its end calls callbackEndOnlineUIClose, which
    // removes it by tag.
    closing->aniSetPlayLoop(false);
    closing->playEndTarget(this, &cChatUiPopup::callbackEndOnlineUIClose);
    // The list removes itself once this callback returns; the closing animation takes its tag.
    holder->addChild(closing, 0, kTagOnlineList);
}

void cChatUiPopup::callbackEndOnlineUIClose(engine::Node*) { RemoveFamilyOnlineUI(); }

void cChatUiPopup::addOnlineUserNmae(const std::string& name) {
    std::string text = cStringTable::sharedClass()->getText("v64_1370").c_str();
    STRINGUTIL::replace(text, "##UserName##", name.c_str());
    CTextField* field = GetTextField();
    if (!field) return;
    field->setTitle(text);
    if (!field->getShowKeyboard()) field->onClickTrackMode(true);
}

void cChatUiPopup::showFaimilyNotice(engine::Node*) {
    const stFAMILY_INFO& family = cFamilyManager::sharedClass()->getFamilyInfo();
    const std::string notice = nettext::FieldString(family.FamNotice, sizeof family.FamNotice);
    // A single space counts as no notice, just like an empty one.
    if (notice.empty() || notice == " ") return;
    CCZqResizablePopupEx* bubble = CCZqResizablePopupEx::simplePopup(kFile, "family_bubble", false,
                                                                     kPopupOpenActionType_VerticalScaleIn);
    if (!bubble) return;
    // The layout's own maxsize layer supplies the limit, which is set before resizeWithText fits
    // the bubble to the notice.
    if (engine::Node* most = bubble->getControl("<layer>maxsize")) bubble->setMaxPopupSize(most->getContentSize());
    bubble->resizeWithText(cChatField::literalText(notice).c_str(), nullptr);
    bubble->adjustUINodeToPivot(true);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The earlier bubble is closed before the new one takes the same tag; in the other order the
    // close would hit the new one.
    popups->instantPopupCloseByTag(kTagNoticeBubble, true);
    popups->instantPopupCurSceneAddChild(bubble, kTagNoticeBubble, true);
}
