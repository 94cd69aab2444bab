/*
 * Lets the player edit their own greeting in a popup and saves it. node() builds the layout,
 * InitGreetingInput lays a text entry and its input field over the layout's label, and entering
 * the scene fills in the current greeting and opens the keyboard after a delay. OnCommand then
 * filters and shortens the text, writes it into the player's record, sends it and refreshes the
 * detail popup. InitGreetingInput has to come after node(), which resets its values, and before
 * the popup enters the scene.
 */
#include "cGreetingInputPopup.h"

#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "cFriendDetail.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/GlobalTags.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableData.h"
#include "engine/Utf8Cut.h"

namespace {

constexpr const char* kFile = "spr/lobby_pop.zqspr";
constexpr const char* kScene = "greeting_pop";
constexpr int kButtonSound = 7;
constexpr int kBadWord = 2;
constexpr float kDefaultFontSize = 12.0f;
constexpr int kFieldZ = 2;

bool nameIs(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }

}  // namespace

cGreetingInputPopup* cGreetingInputPopup::node() {
    auto* popup = new cGreetingInputPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cGreetingInputPopup::init() {
    // Building the layout initialises the node again: that pass is the plain one.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    // Raised only around the layout call, so the nested init() stops after the base pass instead
    // of loading the layout again without end. It is lowered before the result is tested, so a
    // failed load does not leave it set.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, kScene, true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cGreetingInputPopup::OnCommand);
    m_greeting.clear();
    m_userNum = -1;
    m_detail = nullptr;
    return true;
}

// The limit counts characters, while the prefix length is in bytes: limit 2 on "aéb" keeps the
// three bytes of "aé". The early return also keeps a negative limit from turning into a huge
// size_t.
std::string cGreetingInputPopup::CutCharacters(const std::string& text, int limit) {
    if (limit <= 0) return std::string();
    // Whole characters only: a broken sequence ends the kept text.
    return text.substr(0, engine::utf8PrefixLength(text.data(), text.size(), static_cast<size_t>(limit),
                                                   engine::Utf8Broken::endsText));
}

// Here the limit is in bytes: "aé" takes three, so a maximum of 2 leaves just "a".
std::string cGreetingInputPopup::CutBytes(const std::string& text, size_t maxBytes) {
    return engine::utf8Cut(text, maxBytes);
}

void cGreetingInputPopup::InitGreetingInput(bool isChange, int userNum, cFriendDetail* detail) {
    m_isChange = isChange;
    m_userNum = userNum;
    m_detail = detail;
    CCZqFont* label = getControlAsCCZqFont("<text>input");
    if (!label) return;
    label->setText("");
    const _stringTableData* style = cStringTable::sharedClass()->getTableData("in1352");
    std::string font = CLocalizeManager::sharedClass()->getDefaultFontFilePath();
    float size = kDefaultFontSize;
    // Font and size are taken together: a style without a font name leaves both the default font
    // file and kDefaultFontSize in place.
    if (style && style->fontName) {
        font = style->fontName;
        size = style->fontSize;
    }
    const engine::Size box = label->getContentSize();
    const std::string placeholder = cStringTable::sharedClass()->getText("s1668").str();
    m_entry = CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), box, engine::TextHAlignment::CENTER,
                                                         font.c_str(), size);
    m_textField = CTextField::create();
    // The two objects are useful only as a pair, so if either is missing both are dropped, and the
    // null tests in the later handlers skip the input.
    if (!m_entry || !m_textField) {
        m_entry = nullptr;
        m_textField = nullptr;
        return;
    }
    m_textField->setPosition(label->getPosition());
    m_textField->setContentSize(box);
    m_textField->setTitle("");
    m_textField->setIsEnabled(true);
    m_textField->setCustomIMEDelegate(this);
    // The field opens and closes the keyboard through onClickTrackMode, while the text itself is
    // set on and read from m_entry.
    m_textField->setTrackNode(m_entry);
    // The same limit is applied again by CutCharacters when the text is saved.
    m_textField->UpdateInputLimit(kGreetingLimit);
    m_entry->setPosition(label->getPosition());
    engine::Color4B colour = cStringTable::sharedClass()->getFontColor("in1246");
    colour.a = 255;
    m_entry->setTextColor(colour);
    // The label's position is relative to its parent, so the entry and the field must join that
    // same parent to land on it.
    engine::Node* content = label->getParent() ? label->getParent() : this;
    content->addChild(m_entry);
    content->addChild(m_textField, kFieldZ);
}

void cGreetingInputPopup::onEnterTransitionDidFinish() {
    CCZqPopupEx::onEnterTransitionDidFinish();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (me && m_entry) {
        const char* own = me->GetUserInfo()->Greeting;
        const std::string greeting(own, strnlen(own, sizeof me->GetUserInfo()->Greeting));
        // An empty greeting is not set, so the entry keeps its placeholder.
        if (!greeting.empty()) m_entry->setString(greeting);
    }
    scheduleOnce(&cGreetingInputPopup::onScheduleKeyboardOpen, kKeyboardDelay);
}

void cGreetingInputPopup::onExit() {
    if (m_textField) {
        m_textField->stopAllActions();
        if (engine::Node* parent = m_textField->getParent()) parent->stopAllActions();
    }
    if (m_entry) m_entry->stopAllActions();
    CCZqPopupEx::onExit();
}

void cGreetingInputPopup::onScheduleKeyboardOpen(float) {
    unschedule(&cGreetingInputPopup::onScheduleKeyboardOpen);
    if (m_textField) m_textField->onClickTrackMode(true);
}

// Closes the bad-word message alone; the input popup stays open with its entry emptied, ready for
// another try.
void cGreetingInputPopup::OnRetry(engine::Node*, void*) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_cMessageBox_GreetingInput_Bad_Error, true);
}

void cGreetingInputPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (nameIs(name, "<btn>closeBtn")) {
        if (m_textField) m_textField->onClickTrackMode(false);
        closePopup(nullptr);
        return;
    }
    // Despite its name, this is the button that confirms and saves; the close button above
    // discards the typed text.
    if (!nameIs(name, "<btn>noBtn")) return;
    if (m_textField) m_textField->onClickTrackMode(false);
    const std::string typed = m_entry ? m_entry->getString() : std::string();
    cGlobal* g = cGlobal::sharedClass();
    // An empty entry skips both the filter and the save, so the popup closes and the stored
    // greeting stays as it was.
    if (!typed.empty()) {
        const cBadFilter* filter = g->getBadFilter();
        // With no filter loaded the text counts as accepted. Any nonzero verdict keeps the popup
        // open, but only kBadWord empties the entry and shows the message.
        const int verdict = filter ? filter->CheckBadChat(ZqString(typed.c_str()), false) : 0;
        if (verdict != 0) {
            if (verdict == kBadWord) {
                if (m_entry) m_entry->setString("");
                if (cMessageBox* box =
                        cMessageBox::ShowMessageBoxNotAddChild(6, "s1974", "", this, &cGreetingInputPopup::OnRetry))
                    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                        box, tagPOPMGR_instant_cMessageBox_GreetingInput_Bad_Error, true);
            }
            return;
        }
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        if (m_detail && me) {
            USERINFO* user = me->GetUserInfo();
            const std::string kept = CutCharacters(typed, kGreetingLimit);
            const std::string current(user->Greeting, strnlen(user->Greeting, sizeof user->Greeting));
            // The comparison uses the shortened text, so typing past the limit after an unchanged
            // greeting is no change: nothing is sent and the change time stays.
            if (kept != current) {
                // Clearing the whole array gives the copied bytes their terminator and removes the
                // old tail: without it, "hi" written over "hello" would read "hillo".
                std::memset(user->Greeting, 0, sizeof user->Greeting);
                // The record holds 512 bytes and its NUL; a longer text stops before a character.
                const std::string stored = CutBytes(kept, sizeof user->Greeting - 1);
                std::memcpy(user->Greeting, stored.data(), stored.size());
                // The record is written before this call, so what goes out is the stored,
                // byte-limited text and not the raw input.
                cNet::sharedClass()->SendCS_CHANGE_GREETING(user->Greeting);
                m_detail->setLastChangeGreetingTime(g->getServerTime());
                m_detail->UpdateGreeting(true);
            }
        }
    }
    closePopup(nullptr);
}
