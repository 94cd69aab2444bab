#pragma once
// A layer that places the Java side's native web view over a rectangle of the game screen. While
// it is up the soft keyboard is kept closed, so that it never opens over the game.
#include <string>

#include "ui/CCZqNode.h"
#include "engine/IMEDispatcher.h"

class cVkWebView : public CCZqLayer, public engine::IMEDelegate {
public:
    static cVkWebView* create();
    ~cVkWebView() override;

    // The rectangle of parent's space in screen coordinates (top-left corner, size) and the
    // view id; a null parent changes nothing.
    void initialize(engine::Node* parent, const engine::Rect& rect, int id);
    // Opens the view on url (the flag is not used) and keeps the address. An address that is
    // not "http://" or "https://" gets one log line and opens and keeps nothing.
    void show(const char* url, bool flag);
    // Loads another address in the open view; a non-web address as for show.
    void updateURL(const char* url);
    // Closes the open view and the soft keyboard; nothing while the id is negative or no view
    // is open (a popup's close and its layers leaving the scene may both ask).
    void remove();
    // Shows the view again on the kept address, or removes it.
    void setVisible(bool visible) override;
    // Taken out of the running scene (a popup closing, a lost connection clearing the web
    // views): the native view closes with it.
    void onExit() override;
    void touchBackButton() {}

    bool isOpen() const { return m_bOpen; }
    const std::string& getURL() const { return m_strURL; }
    float getX() const { return m_fX; }
    const engine::Size& getSize() const { return m_size; }

protected:
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;

private:
    cVkWebView() = default;
    static void closeKeyboard();

    std::string m_strURL;
    float m_fX = 0;
    float m_fY = 0;
    engine::Size m_size;
    int32_t m_nViewID = -1;
    bool m_bOpen = false;
};
