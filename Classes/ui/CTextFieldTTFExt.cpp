// The chat input's entry node and the logging stand-in.
#include <cstdarg>
#include <cstdio>

#include "CTextField.h"
#include "engine/ActionInstant.h"
#include "engine/FontFreeType.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqStringUtil.h"

namespace {

// Chat is personal text: only event names and lengths, only in developer builds.
void logChatEvent(const char* event, std::size_t length) {
#ifdef GAME_DEVELOPER_BUILD
    engine::log("%s LEN : %zu", event, length);
#else
    (void)event, (void)length;
#endif
}

// The limit counts characters while substr counts bytes, so Utf8CharIndex supplies the byte offset
// to cut at. A limit of zero or less gives an empty string.
std::string firstChars(const std::string& text, int count) {
    if (count <= 0) return std::string();
    return text.substr(0, static_cast<std::size_t>(ZqStringConvert::Utf8CharIndex(text.c_str(), count)));
}

}  // namespace

cLog* cLog::GetInstance() {
    static cLog log;
    return &log;
}

// Each call overwrites m_buffer; vsnprintf cuts longer text to fit and still terminates it. A null
// format leaves the earlier text in place.
void cLog::LogA(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_buffer, sizeof(m_buffer), format, args);
    va_end(args);
}

// Returns an autoreleased node, so the caller has to add it to a parent or retain it. When
// initialisation fails, the reference from new is released and null is returned.
CTextFieldTTFExt* CTextFieldTTFExt::textFieldWithPlaceHolder(const char* placeholder, const engine::Size& size,
                                                             engine::TextHAlignment alignment, const char* fontFile,
                                                             float fontSize) {
    auto* field = new CTextFieldTTFExt();
    const std::string font = ZqFileUtils::FindFileBySearchPath(fontFile ? fontFile : "", true);
    if (!field->initWithPlaceHolder("", size, alignment, font, fontSize)) {
        field->release();
        return nullptr;
    }
    if (placeholder) {
        field->setPlaceHolder(placeholder);
        field->m_savedPlaceHolder = placeholder;
    }
    field->autorelease();
    return field;
}

CTextFieldTTFExt* CTextFieldTTFExt::textFieldWithPlaceHolder(const char* placeholder, const char* fontFile,
                                                             float fontSize) {
    return textFieldWithPlaceHolder(placeholder, engine::Size::ZERO, engine::TextHAlignment::LEFT, fontFile, fontSize);
}

void CTextFieldTTFExt::onEnter() {
    engine::TextFieldTTF::onEnter();
    setString("");
    // setString has just set this flag; clearing it afterwards lets the first tick, half a second
    // from now, already work the cursor.
    m_skipNextTick = false;
    m_bClicked = false;
    schedule(&CTextFieldTTFExt::updateTicker, 0.5f);
}

void CTextFieldTTFExt::onExit() {
    m_savedPlaceHolder.clear();
    m_bClicked = false;
    m_detachOnEnter = true;
    unscheduleAllCallbacks();
    engine::TextFieldTTF::onExit();
}

// Runs every half second. After an edit one tick is skipped: with an active empty field, the first
// tick clears m_skipNextTick, the second shows the bar and the third hides it again. The bar is
// only label text, so m_inputText stays empty while it shows.
void CTextFieldTTFExt::updateTicker(float dt) {
    (void)dt;
    if (m_cursorShown || m_isActive) {
        if (m_skipNextTick) {
            m_skipNextTick = false;
            return;
        }
        m_cursorShown = !m_cursorShown;
        if (m_inputText.empty() && m_isActive) {
            if (m_cursorShown) {
                showLabelText("|");
                m_barShown = true;
            } else {
                m_barShown = false;
                updateShownText();
            }
        }
        return;
    }
    // Reached once the field is inactive and the cursor is off. A field that loses focus with its
    // bar showing first has m_cursorShown switched off by one tick, then the next tick removes the
    // bar here.
    if (m_barShown) {
        m_barShown = false;
        updateShownText();
    }
}

void CTextFieldTTFExt::setString(const std::string& text) {
    engine::TextFieldTTF::setString(firstChars(text, m_charLimit));
    m_barShown = false;
    m_cursorShown = false;
    m_skipNextTick = true;
}

// Both callers fill m_chattingMessage first, and the callback should read the message there:
// setText empties the field right after this call.
void CTextFieldTTFExt::runSendChat() {
    if (!m_sendChat) return;
    std::function<void()> fn = m_sendChat;
    runAction(engine::CallFunc::create(fn));
}

void CTextFieldTTFExt::insertText(const char* text, std::size_t length) {
    if (!text || length == 0) return;
    m_barShown = false;
    // Only a line feed in the last byte counts as the return key. The text is then cut at its
    // first line feed: "hi\nyo\n" adds "hi" and drops "yo".
    if (text[length - 1] == '\n') {
        // The line is taken before the return key closes the keyboard: an owner's detach
        // handler may empty the field.
        const std::string before(text, std::string(text, length).find('\n'));
        if (!before.empty()) engine::TextFieldTTF::insertText(before.c_str(), before.size());
        m_chattingMessage = m_inputText;
        engine::TextFieldTTF::insertText("\n", 1);
        m_cursorShown = false;
        m_skipNextTick = true;
        detachWithIME();
        runSendChat();
        return;
    }
    engine::TextFieldTTF::insertText(text, length);
    m_cursorShown = false;
}

// Replaces the whole content, where insertText adds to it. For "hello\n" the delegate is offered
// "hello" first and, if it returns false, the field takes that text; only then is the delegate
// offered the line feed.
void CTextFieldTTFExt::setText(const char* text, std::size_t length) {
    std::string value(text ? text : "", text ? length : 0);
    logChatEvent("CTextFieldTTFExt::setText", value.size());
    m_barShown = false;
    if (!value.empty() && value.back() == '\n') {
        const std::size_t lineFeed = value.find('\n');
        value.erase(lineFeed);
        if (m_delegate && m_delegate->onTextFieldSetText(this, value.c_str(), value.size())) return;
        engine::TextFieldTTF::setString(value);
        // The field already holds the new line here. A delegate that returns true keeps it there,
        // with nothing detached or sent by this method.
        if (m_delegate && m_delegate->onTextFieldInsertText(this, "\n", 1)) return;
        if (m_detachOnEnter) {
            m_cursorShown = false;
            detachWithIME();
        }
        if (m_sendChat) {
            m_chattingMessage = m_inputText;
            runSendChat();
            engine::TextFieldTTF::setString("");
        }
        return;
    }
    // The whole text as typed, past the node's own setString cut: the delegate's limit holds.
    if (m_delegate && m_delegate->onTextFieldSetText(this, value.c_str(), value.size())) return;
    engine::TextFieldTTF::setString(value);
    m_cursorShown = false;
    m_skipNextTick = true;
    // Called last, so the handler sees the new text and the reset cursor state. The return key
    // path above does not call it.
    if (m_onInput) m_onInput();
}

void CTextFieldTTFExt::deleteBackward() {
    engine::TextFieldTTF::deleteBackward();
    m_barShown = false;
    m_cursorShown = false;
    m_skipNextTick = true;
    if (m_onInput) m_onInput();
}
