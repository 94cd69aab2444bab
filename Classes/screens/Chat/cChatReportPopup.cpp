/*
 * Runs the chat report from picking a user to the confirmation box. The popup shows one of two
 * lists at a time, switched by changeMode; makeTargetUserList fills both, so it has to run after
 * init and before the player can pick anything. A tapped target slot stores the user's id and name
 * in the chat window and turns to the reasons; a tapped reason slot adds the report kind, hangs
 * the question on the window and closes the popup. The choice thus lives in the chat window, which
 * outlasts the popup and receives the box's answer.
 */
#include "cChatReportPopup.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "cChatField.h"
#include "cChatUiPopup.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
constexpr const char* kSlotScene = "pop_112slot";

// False for a null name, so a command without a name matches no button.
bool is(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }
using uitext::text;

// Puts the shared slot layout into a slot and gives the slot the layout's size, so the scroll list
// can place it. The layout becomes the slot's first child, which the target slot relies on when it
// reads its label back.
CCZqUILayer* slotUI(CCZqUILayerEx* slot) {
    CCZqUILayer* ui = CCZqUILayer::simpleUI(cChatUiPopup::kFile, kSlotScene);
    if (!ui) return nullptr;
    slot->setContentSize(ui->getUIRect().size);
    slot->addChild(ui);
    return ui;
}

}  // namespace

// The kinds do not follow the order of the reasons, so each pair is written out: 2350 gives 6,
// while 2351 gives 8 and 2364 gives 1.
int cChatReportPopup::kindOf(int reason) {
    switch (reason) {
        case REASON_2350: return 6;
        case REASON_2351: return 8;
        case REASON_2352: return 4;
        case REASON_2353: return 7;
        case REASON_2354: return 5;
        case REASON_2362: return 2;
        case REASON_2363: return 3;
        case REASON_2364: return 1;
        default: return 0;
    }
}

cChatReportPopup* cChatReportPopup::node() {
    auto* popup = new cChatReportPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChatReportPopup::init() {
    // Building the layout initialises the node again: that pass is the plain one.
    if (m_building) return CCZqPopupEx::init();
    // m_building is still false here, so this is the outer pass; the flag is up only while the
    // layout loads and is cleared before the result is tested, so a failed load does not leave it
    // set.
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(cChatUiPopup::kFile, "pop_112", false, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cChatReportPopup::OnCommand);
    adjustUINodeToPivot(true);
    refreshTitle(true);
    changeMode(MODE_TARGET);
    return true;
}

void cChatReportPopup::refreshTitle(bool first) {
    if (CCZqFont* title = getControlAsCCZqFont("<text>title")) title->setText(text(first ? "s2239" : "s2349").c_str());
}

// Only visibility and title change. Both lists stay filled, so switching needs no rebuild.
void cChatReportPopup::changeMode(MODE mode) {
    refreshTitle(mode == MODE_TARGET);
    if (engine::Node* targets = getControl("<scroll>targetList")) targets->setVisible(mode == MODE_TARGET);
    if (engine::Node* reasons = getControl("<scroll>reasonList")) reasons->setVisible(mode == MODE_REASON);
}

void cChatReportPopup::makeTargetUserList(cChatUiPopup* window) {
    m_window = window;
    std::vector<_ReportTargeInfo>* targets = cGlobal::sharedClass()->getReportTargetList(eCHAT_MSG_TYPE_FIRST);
    // With nobody to report, both lists stay as they are and the reasons are not built either; the
    // window pointer is already stored by then.
    if (!targets || targets->empty()) return;
    if (CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>targetList")) {
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (const _ReportTargeInfo& target : *targets) {
            cChatReportTargetSlot* slot = cChatReportTargetSlot::node();
            // The first slot that cannot be built ends the filling; the slots added before it stay
            // in the list.
            if (!slot || !slot->InitChatReportTargetSlot(target.name, target.snsUID, window, this)) break;
            list->addItem(slot);
        }
    }
    if (CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>reasonList")) {
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (reportReason reason : kReasons) {
            cChatReportReasonSlot* slot = cChatReportReasonSlot::node();
            if (!slot || !slot->InitChatReportReasonSlot(reason, window, this)) break;
            list->addItem(slot);
        }
    }
}

void cChatReportPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // The close button sits inside the popup, so the popup has to outlive the running command;
    // closeLater sees to that.
    if (is(static_cast<const char*>(data), "<btn>close")) cChatUiPopup::closeLater(this);
}

// ---------------------------------------------------------------------------------------------
// slots

cChatReportTargetSlot* cChatReportTargetSlot::node() {
    auto* slot = new cChatReportTargetSlot;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cChatReportTargetSlot::InitChatReportTargetSlot(const std::string& name, const std::string& snsUID,
                                                     cChatUiPopup* window, cChatReportPopup* popup) {
    CCZqUILayer* ui = slotUI(this);
    if (!ui) return false;
    ui->setCommandTarget(this, &cChatReportTargetSlot::OnCommand);
    m_window = window;
    m_popup = popup;
    m_snsUID = snsUID;
    if (CCZqFont* id = ui->getControlAsCCZqFont("<text>id"))
        id->setTextCanonical(cChatField::literalText(name).c_str(), id->getContentSize().width, "...");
    return true;
}

void cChatReportTargetSlot::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // Both pointers are needed below, and a slot whose Init did not finish has neither.
    if (!is(static_cast<const char*>(data), "<btn>112slot") || !m_window || !m_popup) return;
    m_popup->changeMode(cChatReportPopup::MODE_REASON);
    m_window->setReportTargetID(m_snsUID);
    // Finds the layout that slotUI added as the first child; the count is tested first because
    // front() on an empty list is undefined.
    CCZqUILayer* ui = getChildrenCount() > 0 ? dynamic_cast<CCZqUILayer*>(getChildren().front()) : nullptr;
    CCZqFont* id = ui ? ui->getControlAsCCZqFont("<text>id") : nullptr;
    // The name is read back from the label, so it is the text as drawn, perhaps shortened with
    // "...". It serves the confirmation question; the user is identified by the id set above.
    m_window->setReportTargetName(id ? id->getText().c_str() : "");
}

cChatReportReasonSlot* cChatReportReasonSlot::node() {
    auto* slot = new cChatReportReasonSlot;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cChatReportReasonSlot::InitChatReportReasonSlot(cChatReportPopup::reportReason reason, cChatUiPopup* window,
                                                     cChatReportPopup* popup) {
    CCZqUILayer* ui = slotUI(this);
    if (!ui) return false;
    ui->setCommandTarget(this, &cChatReportReasonSlot::OnCommand);
    m_window = window;
    m_popup = popup;
    m_reason = reason;
    char key[16];
    // The enum value is the text number itself: REASON_2350 gives "s2350", five characters and the
    // terminator, well within the 16 bytes.
    std::snprintf(key, sizeof key, "s%d", static_cast<int>(reason));
    if (CCZqFont* id = ui->getControlAsCCZqFont("<text>id")) id->setText(text(key).c_str());
    return true;
}

void cChatReportReasonSlot::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (!is(static_cast<const char*>(data), "<btn>112slot") || !m_window || !m_popup) return;
    m_window->setReportKind(cChatReportPopup::kindOf(m_reason));
    // The name is the one "%s" of a checked format, never a format itself.
    std::string title;
    SafeFormat::format(title, text("s2172").c_str(), "s", m_window->getReportTargetName().c_str());
    // The box is created without being attached, because it must hang on the chat window: the
    // popup holding this slot closes a few lines below. The callback is bound to the window for
    // the same reason.
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
        1, cStringTable::sharedClass()->getText("s2171"), ZqString(title.c_str()),
        cMessageBox::CommandCallback(m_window, &cChatUiPopup::callbackChatReport));
    if (box) {
        box->SetBtnText("s2173", "s2174");
        // An earlier question still under this tag is removed first, so one report question stands
        // at a time.
        m_window->removeChildByTag(cChatUiPopup::kTagReportConfirm, true);
        m_window->addChild(box, 2, cChatUiPopup::kTagReportConfirm);
    }
    // Last step on purpose: this slot is a descendant of the popup being closed, so its members
    // should not be used afterwards.
    cChatUiPopup::closeLater(m_popup);
}
