#pragma once
// The chat, greeting and time-line inputs: an entry node with its own blinking cursor and send
// callback (CTextFieldTTFExt), a layer that follows the soft keyboard and slides its parent up
// above it (KeyboardNotificationLayer), and the keyboard layer that owns one entry node and
// answers its text events (CTextField). This stack is apart from the program's text fields.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/IMEDispatcher.h"
#include "engine/Layer.h"
#include "engine/TextFieldTTF.h"

// Handed to the resize callback: whether the keyboard shows (1) or not (0) and its height.
struct RESIZE_INFO {
    int32_t show = 0;
    float height = 0;
};

// A logging stand-in: formats and discards.
class cLog {
public:
    static cLog* GetInstance();
    void LogA(const char* format, ...);
    // The last formatted message (the 1,024-byte buffer), for tests.
    const char* lastMessage() const { return m_buffer; }

private:
    char m_buffer[1024] = {};
};

class CTextFieldTTFExt : public engine::TextFieldTTF {
public:
    static constexpr int kCharLimit = 20;

    static CTextFieldTTFExt* textFieldWithPlaceHolder(const char* placeholder, const engine::Size& size,
                                                      engine::TextHAlignment alignment, const char* fontFile,
                                                      float fontSize);
    static CTextFieldTTFExt* textFieldWithPlaceHolder(const char* placeholder, const char* fontFile, float fontSize);

    bool getIsActive() const { return m_isActive; }
    void setIsActive(bool on) { m_isActive = on; }
    bool getbClicked() const { return m_bClicked; }
    void setbClicked(bool on) { m_bClicked = on; }
    const std::string& getChattingMessage() const { return m_chattingMessage; }
    void setChattingMessage(const std::string& text) { m_chattingMessage = text; }
    const std::string& getSavedPlaceHolder() const { return m_savedPlaceHolder; }
    bool getIsCursorShown() const { return m_cursorShown; }
    void setDetachOnEnter(bool on) { m_detachOnEnter = on; }
    void setSendChatCallback(std::function<void()> fn) { m_sendChat = std::move(fn); }
    void setOnInputCallback(std::function<void()> fn) { m_onInput = std::move(fn); }
    // Characters setString keeps (kCharLimit unless set).
    void setInputLimit(int characters) { m_charLimit = characters > 0 ? characters : kCharLimit; }
    int getInputLimit() const { return m_charLimit; }

    void setString(const std::string& text) override;
    void insertText(const char* text, std::size_t length) override;
    void setText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    // The label shows the typed text, or the placeholder while it is empty.
    void refreshLabel() { updateShownText(); }

    void onEnter() override;
    void onExit() override;
    void updateTicker(float dt);

private:
    CTextFieldTTFExt() = default;
    void runSendChat();

    bool m_isActive = false;
    bool m_bClicked = false;
    std::string m_chattingMessage;
    std::string m_savedPlaceHolder;
    bool m_cursorShown = true;
    bool m_skipNextTick = false;
    bool m_detachOnEnter = true;
    bool m_barShown = false;  // the label shows the bar; the typed text never holds it
    int m_charLimit = kCharLimit;
    std::function<void()> m_sendChat;
    std::function<void()> m_onInput;
};

class KeyboardNotificationLayer : public engine::Layer, public engine::IMEDelegate {
public:
    static constexpr float kMoveDuration = 0.2f;
    static constexpr float kMeasureDelay = 0.3f;

    bool init() override;
    void onEnter() override;

    virtual std::string title() = 0;
    virtual void onClickTrackMode(bool clicked) = 0;
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;

    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float size) { m_fontSize = size; }
    virtual engine::Node* getTrackNode() const { return m_trackNode; }
    virtual void setTrackNode(engine::Node* node) { m_trackNode = node; }
    virtual float getKeyboardHeight() const { return m_keyboardHeight; }
    virtual void setKeyboardHeight(float height) { m_keyboardHeight = height; }
    virtual bool getShowKeyboard() const { return m_showKeyboard; }
    virtual void setShowKeyboard(bool on) { m_showKeyboard = on; }
    virtual bool getIsClaculatingKeyboardHeight() const { return m_isCalculatingKeyboardHeight; }
    virtual void setIsClaculatingKeyboardHeight(bool on) { m_isCalculatingKeyboardHeight = on; }
    virtual bool getIsAdjustPositionY() const { return m_isAdjustPositionY; }
    virtual void setIsAdjustPositionY(bool on) { m_isAdjustPositionY = on; }
    virtual void setExtendArea(int area) { m_extendArea = area; }

    void setParentPosMove(bool on, int unused) { m_parentPosMove = on, (void)unused; }
    void setTextFieldAboveKeyBoard(bool flag, bool flag2, int ignored, const std::string& name1,
                                   const std::string& name2);
    void setUseMeasuredHeight(bool on) { m_useMeasuredHeight = on; }
    void setCursorNode(engine::Node* node) { m_cursorNode = node; }
    engine::Node* getCursorNode() const { return m_cursorNode; }
    void setResizeChatAreaCallback(std::function<void(RESIZE_INFO*)> fn) { m_resizeCallback = std::move(fn); }
    const engine::Vec2& getHomeParentPosition() const { return m_homeParentPosition; }

    // Asks the app's Java side to measure the keyboard while no height is known.
    void clacKeyboardHeight();
    void clacKeyboardHeightAfterDelay();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    bool isInTrackArea(engine::Touch* touch) const;
    // Places the cursor node after count characters of the entry node.
    void placeCursor(int count);
    void runResize(int32_t show, float height);
    CTextFieldTTFExt* entry() const;

    float m_fontSize = 0;
    engine::Node* m_trackNode = nullptr;  // not owned: a child placed by the owner
    float m_keyboardHeight = 0;
    bool m_showKeyboard = false;
    bool m_isCalculatingKeyboardHeight = false;
    bool m_isAdjustPositionY = true;
    int32_t m_extendArea = 400;
    bool m_parentPosMove = true;
    bool m_textFieldAboveKeyboard = false;
    bool m_textFieldAboveKeyboard2 = false;
    std::string m_aboveName1, m_aboveName2;
    bool m_useMeasuredHeight = false;
    engine::Node* m_cursorNode = nullptr;
    engine::Vec2 m_homeParentPosition;
    std::function<void(RESIZE_INFO*)> m_resizeCallback;
};

// What a text field tells its owner about its soft keyboard. Both slots do nothing unless
// overridden.
class CustomIMEDelegate {
public:
    virtual ~CustomIMEDelegate() = default;
    virtual void TextFieldAttachWithIME(engine::TextFieldTTF* field) { (void)field; }
    virtual void TextFieldDetachWithIME(engine::TextFieldTTF* field) { (void)field; }
};

class CTextField : public KeyboardNotificationLayer, public engine::TextFieldDelegate {
public:
    static constexpr int kBackKey = 6;

    static CTextField* create();
    bool init() override;

    std::string title() override { return m_title; }
    void setTitle(const std::string& text);
    void onClickTrackMode(bool clicked) override;
    void setTrackNode(engine::Node* node) override;
    void setIsEnabled(bool on);
    bool getIsEnabled() const { return m_enabled; }

    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldSetText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;

    bool getIsOutTouch() const { return m_isOutTouch; }
    void setIsOutTouch(bool on) { m_isOutTouch = on; }
    int getInputLimit() const { return m_inputLimit; }
    void setInputLimit(int limit) { m_inputLimit = limit; }
    // The limit is kept doubled: n characters are allowed.
    void UpdateInputLimit(int n) { m_inputLimit = 2 * n; }
    CustomIMEDelegate* getCustomIMEDelegate() const { return m_customIMEDelegate; }
    void setCustomIMEDelegate(CustomIMEDelegate* delegate) { m_customIMEDelegate = delegate; }
    void setAddMacroCallback(std::function<void()> fn) { m_addMacro = std::move(fn); }
    void setRefreshButton(std::function<void()> fn) { m_refreshButton = std::move(fn); }

    const char* getContext() const;
    std::string getChattingMessage() const;
    void clearChattingMessage();

    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

private:
    CTextField() = default;
    // Refuses a text over the limit, handing its allowed part back to the keyboard.
    bool refuseOverLimit(const std::string& newText);
    void runOwnerCallback(const std::function<void()>& fn);

    bool m_enabled = true;
    std::string m_title;
    int32_t m_inputLimit = 20;
    std::function<void()> m_addMacro;
    std::function<void()> m_refreshButton;
    bool m_isOutTouch = false;
    CustomIMEDelegate* m_customIMEDelegate = nullptr;  // not owned
};
