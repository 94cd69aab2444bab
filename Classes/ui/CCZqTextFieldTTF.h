#pragma once
// The program's text-entry node. The engine text field keeps the typed text; a child font
// node draws it. Every field of the scene shares one soft keyboard through CCZqIMEDelegate, a
// hidden engine field that alone is attached to the input method and hands typed text, the
// keyboard's show and hide and the keyboard itself from one field to the next.
#include <list>
#include <string>

#include "ZqString.h"
#include "engine/Callback.h"
#include "engine/EventListener.h"
#include "engine/TextFieldTTF.h"

class CCZqFont;

// Told when a field gets or loses the keyboard; does nothing unless overridden.
class CCZqCustomIMEDelegate {
public:
    virtual ~CCZqCustomIMEDelegate() = default;
    virtual void TextFieldAttachWithIME() {}
    virtual void TextFieldDetachWithIME() {}
};

// What the resize-chat-area callback gets as data: whether the keyboard shows and its height.
// The record belongs to the action that delivers it and lives for the call only.
struct CCZqKeyboardResizeInfo {
    bool shown = false;
    float height = 0;
};

class CCZqTextFieldTTF : public engine::TextFieldTTF, public engine::TextFieldDelegate {
public:
    // Tag of the parent's slide above the keyboard.
    static constexpr int kMoveActionTag = 123456789;
    static constexpr float kMoveDuration = 0.2f;
    static constexpr float kTickerInterval = 0.5f;
    static constexpr float kReattachDelay = 0.2f;

    class CCZqIMEDelegate : public engine::TextFieldTTF {
    public:
        static CCZqIMEDelegate* getInstance();
        // Drops the instance (and the fields it holds); the next getInstance makes a new one.
        static void destroyInstance();

        void addCCZqTextFieldTTF(CCZqTextFieldTTF* field);
        void removeCCZqTextFieldTTF(CCZqTextFieldTTF* field);
        bool isRegistered(const CCZqTextFieldTTF* field) const;
        std::size_t getRegisteredCount() const { return m_fields.size(); }
        CCZqTextFieldTTF* getCurrentTextFieldTTF() const;

        using engine::TextFieldTTF::attachWithIME;
        using engine::TextFieldTTF::detachWithIME;
        void attachWithIME(CCZqTextFieldTTF* field);
        void detachWithIME(CCZqTextFieldTTF* field);
        void detachWithIME(CCZqTextFieldTTF* field, engine::Touch* touch, engine::Event* event);
        void runAfterTextFieldTTF();

        void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
        void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
        void keyboardWillShowAndroid(float height);
        void keyboardWillHideAndroid(float height);

        float getKeyboardHeight() const { return m_keyboardHeight; }
        bool getHaveAfterTextFieldTTF() const { return m_pending != nullptr; }
        bool getIsShowKeyboard(const CCZqTextFieldTTF* field) const;
        bool getIsShowKeyboard() const { return m_keyboardShown; }

        const std::string& getContentText() override;
        void insertText(const char* text, std::size_t length) override;
        void setText(const char* text, std::size_t length) override;
        void deleteBackward() override;

        ~CCZqIMEDelegate() override;

    protected:
        bool canAttachWithIME() override;
        bool canDetachWithIME() override;

    private:
        CCZqIMEDelegate() = default;
        std::list<CCZqTextFieldTTF*> m_fields;  // each retained while registered
        CCZqTextFieldTTF* m_pending = nullptr;  // registered, so held by the list
        float m_keyboardHeight = 0;
        bool m_keyboardShown = false;
        float m_androidHeight = 0;  // last height the Android side reported, device pixels
    };

    static CCZqTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontFile, float size);
    static CCZqTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const engine::Size& dimensions,
                                                      engine::TextHAlignment align, const char* fontFile, float size);
    bool initWithPlaceHolder(const char* placeholder, const char* fontFile, float size);
    bool initWithPlaceHolder(const char* placeholder, const engine::Size& dimensions, engine::TextHAlignment align,
                             const char* fontFile, float size);
    ~CCZqTextFieldTTF() override;

    // ----- the field's own keyboard notifications (the shared delegate handles the keyboard) -----
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override { (void)info; }
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override { (void)info; }
    virtual void keyboardWillShowAndroid(float height) { (void)height; }
    virtual void keyboardWillHideAndroid(float height) { (void)height; }

    // ----- delegate answers (true refuses) -----
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldSetText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    bool getIsInRect(engine::Touch* touch, engine::Event* event);

    virtual void customKeyboardWillShow();
    virtual void customKeyboardWillHide();
    virtual void showMovePosition();
    virtual void hideMovePosition();
    virtual void setPlaceHolder(const char* text);
    void setPlaceHolder(const std::string& text) override { setPlaceHolder(text.c_str()); }

    // ----- text -----
    void setString(const std::string& text) override;
    void alignText() override;
    void setText(const char* text, std::size_t length) override { (void)text, (void)length; }
    void insertText(const char* text, std::size_t length) override { (void)text, (void)length; }
    void deleteBackward() override {}
    void customInsertText(const char* text, std::size_t length);
    void customSetText(const char* text, std::size_t length);
    void customDeleteBackward();
    void refreshDrawFont();
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    void onEnter() override;
    void onExit() override;
    void updateTicker(float dt);

    // ----- settings -----
    void setExtendArea(int area) { m_extendArea = area; }
    void setCustomIMEDelegate(CCZqCustomIMEDelegate* delegate) { m_customIMEDelegate = delegate; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setIsMovePosition(bool on) { m_moveWithKeyboard = on; }
    void setMovePos(float x, float y) { m_moveOffset = engine::Vec2(x, y); }
    const engine::Vec2& getMovePos() const { return m_moveOffset; }
    const engine::Vec2& getHomePosition() const { return m_homePosition; }
    void setIsCurrent(bool on) { m_current = on; }
    bool getIsCurrent() const { return m_current; }
    bool getIsCursorShown() const { return m_cursorShown; }
    void setTextColor(const engine::Color4B& color);
    void setPlaceHolderColor(const engine::Color4B& color);
    const engine::Color4B& getPlaceHolderColor() const { return m_placeHolderColor; }
    void registerWithTouchDispatcher() {}
    engine::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }

    template <class T, class U>
    void setResizeChatAreaCallback(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_resizeChatArea = engine::Callback<engine::Node*, void*>(target, fn);
    }
    template <class T, class U>
    void setAddMacroCallback(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_addMacro = engine::Callback<engine::Node*, void*>(target, fn);
    }
    template <class T, class U>
    void setRefreshButton(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_refreshButton = engine::Callback<engine::Node*, void*>(target, fn);
    }
    template <class T, class U>
    void setSendChatCallback(T* target, void (U::*fn)()) {
        m_sendChat = engine::Callback<>(target, fn);
    }

protected:
    CCZqTextFieldTTF() = default;
    // Replaces the draw font (the old one removed with clean-up); null only removes.
    void setDrawFont(CCZqFont* font);
    // Replaces the touch listener: fixed priority -1, or scene-graph order when not fixed.
    void replaceTouchListener(bool fixedPriority);
    // Owner callbacks run on the next frame, as actions of this field.
    void runNodeDataCallback(const engine::Callback<engine::Node*, void*>& callback);
    void runResizeCallback(bool shown, float height);
    void runSendChatCallback();
    void runMoveOnParent(const engine::Vec2& target, bool easeOut);

    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained
    CCZqFont* m_drawFont = nullptr;                                  // a child
    engine::Color4B m_textColor = engine::Color4B(255, 255, 255, 255);
    engine::Color4B m_placeHolderColor = engine::Color4B(120, 120, 120, 200);
    ZqString m_savedPlaceHolder;
    bool m_clicked = false;
    bool m_current = false;
    bool m_cursorShown = false;
    bool m_skipBlink = false;
    bool m_touchEnabled = false;
    // The draw font shows the text followed by the bar; the typed text never holds it.
    bool m_barShown = false;
    engine::Node* m_cursorSprite = nullptr;  // never set: the bar cursor is used
    bool m_moveWithKeyboard = true;
    engine::Vec2 m_moveOffset;
    engine::Vec2 m_homePosition;
    int m_extendArea = 400;
    CCZqCustomIMEDelegate* m_customIMEDelegate = nullptr;  // not owned
    engine::Callback<engine::Node*, void*> m_resizeChatArea;
    engine::Callback<engine::Node*, void*> m_addMacro;
    engine::Callback<engine::Node*, void*> m_refreshButton;
    engine::Callback<> m_sendChat;
};
