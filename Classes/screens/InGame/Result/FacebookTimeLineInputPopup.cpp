/*
 * Takes a short text from the player and hands it to the screen that opened the popup. init loads
 * the layout and makes the input from one of its labels, with this object as the keyboard
 * delegate. Closing the keyboard leads to TextFieldDetachWithIME, which checks the text and sends
 * the confirm command that onCommand acts on. The opener has to call setConfirmFunc before that,
 * or the popup closes with its text handed to nobody.
 */
#include "FacebookTimeLineInputPopup.h"

#include <cstring>

#include "TimeLineUI.h"
#include "ui/CCZqFont.h"
#include "ui/StyledInputField.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
constexpr const char* kFile = "spr/lobby_Luckyitem_UI.zqspr";
constexpr const char* kScene = "facebook_pop";
constexpr const char* kConfirm = "<btn>timelineConfirm";
constexpr int kBadWord = 2;
constexpr int kFieldZ = 2;
}  // namespace

FacebookTimeLineInputPopup* FacebookTimeLineInputPopup::node() {
    auto* popup = new FacebookTimeLineInputPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool FacebookTimeLineInputPopup::init() {
    // Building the layout initialises the node again: that pass is the plain one.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    // The flag is up only during the layout call, whose nested init would otherwise load the
    // layout again without end. It is lowered before the result is tested, so a failed load does
    // not leave it set.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, kScene, true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    CCZqFont* label = getControlAsCCZqFont("<text>info3");
    engine::Node* root = getUINode();
    if (!label || !root) {
        engine::logError("FacebookTimeLineInputPopup: the layout has no <text>info3");
        return false;
    }
    const StyledInputField input =
        StyledInputField::make(label, "in1352", CLocalizeManager::sharedClass()->getDefaultFontFilePath(),
                               engine::TextHAlignment::CENTER, "s1668", kInputLimit);
    m_entry = input.entry;
    m_TextField = input.field;
    if (!m_entry || !m_TextField) {
        engine::logError("FacebookTimeLineInputPopup: the input cannot be made");
        return false;
    }
    m_TextField->setCustomIMEDelegate(this);
    m_TextField->setParentPosMove(true, 0);
    engine::Color4B colour = cStringTable::sharedClass()->getFontColor("in1246");
    // The table supplies the colour, but the entry is always drawn at full opacity.
    colour.a = 255;
    m_entry->setTextColor(colour);
    root->addChild(m_entry);
    root->addChild(m_TextField, kFieldZ);
    return true;
}

std::string FacebookTimeLineInputPopup::getText() const {
    if (!m_TextField) return std::string();
    // The field's chat message wins; its plain content is used only when that is empty. A null
    // content becomes "", since a std::string must not be built from null.
    const std::string sent = m_TextField->getChattingMessage();
    if (!sent.empty()) return sent;
    return m_TextField->getContext() ? m_TextField->getContext() : std::string();
}

void FacebookTimeLineInputPopup::TextFieldDetachWithIME(engine::TextFieldTTF*) {
    const std::string text = getText();
    if (text.empty()) return;
    const cBadFilter* filter = cGlobal::sharedClass()->getBadFilter();
    // Without a filter the verdict is 0 and the text is confirmed as it stands. An empty text
    // never gets here and leaves the popup open, as does a verdict other than 0 or kBadWord.
    const int verdict = filter ? filter->CheckBadChat(ZqString(text.c_str()), false) : 0;
    if (verdict == 0) {
        sendCommand(kConfirm);
        return;
    }
    if (verdict != kBadWord) return;
    if (m_TextField) m_TextField->setTitle("");
    // Takes down a notice that is still up, so its retain is balanced before m_ErrorPopup is
    // overwritten.
    OnRetry(nullptr, nullptr);
    m_ErrorPopup = cMessageBox::ShowMessageBox(6, "", "s1974", this, &FacebookTimeLineInputPopup::OnRetry);
    if (m_ErrorPopup) m_ErrorPopup->retain();
}

void FacebookTimeLineInputPopup::OnRetry(engine::Node*, void*) {
    cMessageBox* box = m_ErrorPopup;
    // The member is cleared before the box is removed, so a nested call finds null and cannot
    // release the box twice. The release below matches the retain made when the notice was shown.
    m_ErrorPopup = nullptr;
    if (!box) return;
    box->removeFromParentAndCleanup(true);
    box->release();
}

void FacebookTimeLineInputPopup::onCommand(engine::Ref*, const char* name) {
    if (name && std::strcmp(name, kConfirm) == 0) {
        // The text is stored before the callback is scheduled, so the screen already has it when
        // the callback runs. Other commands skip this block but still close the popup.
        if (auto* screen = dynamic_cast<TimeLineUI*>(m_confirmTarget)) screen->setTimelineInputStr(getText());
        if (m_confirmCallback)
            engine::Director::getInstance()->getScheduler()->schedule(m_confirmCallback, 0, false);
    }
    // Kept to the end of the frame: the command may come from one of the popup's own buttons.
    retain();
    autorelease();
    closePopup(nullptr);
}
