/*
 * Keeps the typed text apart from what the label shows: m_inputText holds the input, and
 * updateShownText puts either it or the placeholder into the Label base. Edits through insertText,
 * deleteBackward and setText are first offered to the delegate, which returns true to stop them;
 * accepted ones update m_inputText and m_charCount and then refresh the label. Attaching and
 * detaching also open and close the view's keyboard.
 */
#include "engine/TextFieldTTF.h"

#include <cstring>

#include "engine/Director.h"
#include "engine/GLView.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontFile,
                                                     float fontSize) {
    auto* f = new TextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, fontFile, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontFile,
                                                     float fontSize) {
    auto* f = new TextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, dimensions, alignment, fontFile, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

TextFieldTTF::~TextFieldTTF() {
    // Only the attached field closes the keyboard, so destroying another field leaves it open.
    if (isAttachedWithIME()) {
        // Closing the keyboard must not call back into a half-destroyed field.
        m_delegate = nullptr;
        if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
    }
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    return initWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontFile, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontFile, float fontSize) {
    // The label must exist before updateShownText sets its colour and string; it starts empty and
    // gets the placeholder there.
    if (!initWithTTF("", fontFile, fontSize, dimensions, alignment, TextVAlignment::TOP)) return false;
    m_placeHolder = placeholder;
    updateShownText();
    return true;
}

bool TextFieldTTF::attachWithIME() {
    // The keyboard opens only after the base class accepts the attachment. The result reports the
    // attachment alone, so it is true even when there is no view.
    bool ok = IMEDelegate::attachWithIME();
    if (ok) {
        if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(true);
    }
    return ok;
}

bool TextFieldTTF::detachWithIME() {
    bool ok = IMEDelegate::detachWithIME();
    if (ok) {
        if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
    }
    return ok;
}

// The delegate refuses by returning true; without a delegate, attaching is allowed.
bool TextFieldTTF::canAttachWithIME() { return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this)); }

bool TextFieldTTF::canDetachWithIME() { return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this)); }

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    if (!text || length == 0) return;
    std::string insert(text, length);
    std::size_t lineFeed = insert.find('\n');
    // Without a line feed, find gives npos and substr takes the whole input. For "ab\n", "ab" is
    // inserted first and the line feed is handled on its own below.
    std::string before = insert.substr(0, lineFeed);
    if (!before.empty()) {
        // A refusal ends the whole call, so a line feed in the same input is not handled either.
        if (m_delegate && m_delegate->onTextFieldInsertText(this, before.c_str(), before.size())) return;
        m_inputText += before;
        // Counts characters, not bytes, over the whole text.
        m_charCount = static_cast<int>(utf8Length(m_inputText));
        updateShownText();
    }
    if (lineFeed == std::string::npos) return;
    // The return key: the delegate may take it as text, else it closes the keyboard.
    if (m_delegate && m_delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    // Besides having nothing to delete, an empty text would make size() - 1 wrap around.
    if (m_inputText.empty()) return;
    // Back to the start of the last UTF-8 character.
    std::size_t cut = m_inputText.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_inputText[cut]) & 0xC0) == 0x80) --cut;
    // For "a" followed by the two bytes C3 A9, cut starts at 2, steps back over A9 and stops at 1,
    // so both bytes go together.
    std::string deleted = m_inputText.substr(cut);
    // The delegate is asked before the erase, so during the call the field still holds the old
    // text.
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    m_inputText.erase(cut);
    m_charCount = static_cast<int>(utf8Length(m_inputText));
    updateShownText();
}

void TextFieldTTF::setText(const char* text, std::size_t length) {
    // Null counts as empty whatever the length. Unlike in insertText, empty input goes on and
    // clears the field.
    std::string value(text ? text : "", text ? length : 0);
    if (m_delegate && m_delegate->onTextFieldSetText(this, value.c_str(), value.size())) return;
    setString(value);
}

// Replaces the input without asking the delegate; setText is the variant that asks.
void TextFieldTTF::setString(const std::string& text) {
    m_inputText = text;
    m_charCount = static_cast<int>(utf8Length(m_inputText));
    updateShownText();
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    updateShownText();
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
    m_colorSpaceHolder = color;
    updateShownText();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
    m_colorText = color;
    updateShownText();
}

// Must run after each change to the input, placeholder or either colour. A colour set for the text
// not on show is kept until that text appears.
void TextFieldTTF::updateShownText() {
    if (m_inputText.empty()) {
        Label::setTextColor(m_colorSpaceHolder);
        // The Label:: prefix is essential: this class's own setString would store the placeholder
        // as input and call back here without end.
        Label::setString(m_placeHolder);
    } else {
        Label::setTextColor(m_colorText);
        Label::setString(m_inputText);
    }
}

}  // namespace engine
