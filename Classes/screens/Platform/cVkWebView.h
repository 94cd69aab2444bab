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
    // Opens the view on url (the flag is not used) and keeps the address.
    void show(const char* url, bool flag);
    void updateURL(const char* url);
    // Closes the view (nothing while the id is negative) and the soft keyboard.
    void remove();
    // Shows the view again on the kept address, or removes it.
    void setVisible(bool visible) override;
    void touchBackButton() {}

    int getViewID() const { return m_nViewID; }
    const std::string& getURL() const { return m_strURL; }
    float getX() const { return m_fX; }
    float getY() const { return m_fY; }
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
};
