#pragma once
// The soft keyboard's side of text entry. Objects that take typed text are IME delegates;
// they register themselves on construction, and at most one of them is attached to the
// input method at a time. The host (the platform's keyboard) sends typed text, deletions,
// whole-text replacements and keyboard show and hide notifications through the dispatcher,
// which forwards text to the attached delegate and notifications to every delegate; the
// program sends the keyboard the text it should start editing from.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

struct IMEKeyboardNotificationInfo {
    Rect begin;  // keyboard rect before the change, design points
    Rect end;    // keyboard rect after the change
    float duration = 0;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();
    // Asks to become the attached delegate; false when refused (by this or the current one).
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

protected:
    friend class IMEDispatcher;
    IMEDelegate();

    // Answer false to refuse the change.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    virtual void insertText(const char* text, std::size_t length) { (void)text, (void)length; }
    virtual void deleteBackward() {}
    // The keyboard replaced the whole text (an edit box over the keyboard).
    virtual void setText(const char* text, std::size_t length) { (void)text, (void)length; }
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }
};

class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    // ----- from the keyboard -----
    // Text longer than kMaxInsert bytes is cut (the platform sends one character or a paste).
    static constexpr std::size_t kMaxInsert = 4096;
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();
    // The keyboard's own edit box replaced the whole text: the attached delegate's setText.
    void dispatchReplaceText(const char* text, std::size_t length);
    // The attached delegate's text, empty without one.
    const std::string& getContentText();

    // ----- to the keyboard -----
    // The program hands the keyboard the text to edit (after attaching a field); the host's
    // handler, when set, receives it, and getKeyboardText() keeps it.
    void dispatchSetText(const char* text, std::size_t length);
    const std::string& getKeyboardText() const { return m_keyboardText; }
    void setKeyboardTextHandler(std::function<void(const std::string&)> handler) {
        m_keyboardTextHandler = std::move(handler);
    }

    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    bool isAnyDelegateAttachedWithIME() const { return m_attached != nullptr; }
    IMEDelegate* getAttachedDelegate() const { return m_attached; }
    std::size_t getDelegateCount() const { return m_delegates.size(); }

private:
    friend class IMEDelegate;
    IMEDispatcher() = default;
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    bool hasDelegate(IMEDelegate* delegate) const;

    std::vector<IMEDelegate*> m_delegates;  // not owned
    IMEDelegate* m_attached = nullptr;
    std::string m_keyboardText;
    std::function<void(const std::string&)> m_keyboardTextHandler;
};

}  // namespace engine
