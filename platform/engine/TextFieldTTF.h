#pragma once
// A label that takes text from the soft keyboard. Tapping logic is the owner's: it calls
// attachWithIME() to open the keyboard for this field and detachWithIME() to close it. Typed
// text, deletions and whole-text replacements are first offered to the delegate, which may
// refuse each; a line feed closes the keyboard. While the text is empty the placeholder shows
// in the placeholder colour. The input limit (-1: none) and the extra-edit switch are kept for
// the keyboard, which reads them from the attached field.
#include <string>

#include "engine/IMEDispatcher.h"
#include "engine/Label.h"

namespace engine {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // Each answer true refuses the change.
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, std::size_t length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, std::size_t length) {
        (void)sender, (void)deleted, (void)length;
        return false;
    }
    virtual bool onTextFieldSetText(TextFieldTTF* sender, const char* text, std::size_t length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
};

class TextFieldTTF : public Label, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontFile,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontFile,
                                                  float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontFile, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontFile, float fontSize);

    // Opens or closes the keyboard for this field (through the GL view).
    bool attachWithIME() override;
    bool detachWithIME() override;

    TextFieldDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // The typed text (the label shows the placeholder while it is empty).
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_inputText; }
    int getCharCount() const { return m_charCount; }
    virtual void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setColorSpaceHolder(const Color4B& color);
    const Color4B& getColorSpaceHolder() const { return m_colorSpaceHolder; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_colorText; }

    void setInputLimit(int limit) { m_inputLimit = limit < 0 ? -1 : limit; }
    int getInputLimit() const { return m_inputLimit; }
    void setExtraEditUI(bool on) { m_extraEditUI = on; }
    bool isExtraEditUI() const { return m_extraEditUI; }

    // The keyboard's operations, public so that a shared field can forward to another.
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    void setText(const char* text, std::size_t length) override;
    const std::string& getContentText() override { return m_inputText; }

    ~TextFieldTTF() override;

protected:
    TextFieldTTF() = default;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void didAttachWithIME() override {}
    void didDetachWithIME() override {}
    // Shows the input text, or the placeholder in its colour.
    void updateShownText();
    // The label shows text (a cursor mark) while the input stays as it is.
    void showLabelText(const std::string& text) { Label::setString(text); }

    TextFieldDelegate* m_delegate = nullptr;  // not owned
    std::string m_inputText;
    std::string m_placeHolder;
    int m_charCount = 0;
    Color4B m_colorText = Color4B::WHITE;
    Color4B m_colorSpaceHolder = Color4B(127, 127, 127, 255);
    int m_inputLimit = -1;
    bool m_extraEditUI = false;
};

}  // namespace engine
