#include "Scene/Popup/cWebViewPopup.h"

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const std::string& url, int kind) {
    cWebViewPopup* popup = new cWebViewPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->m_url = url;
    popup->m_kind = kind;
    return popup;
}
