/*
 * Counts down to the hidden shop's end and closes the popup once that has passed. Each
 * UpdateRemainTime works the time out afresh from the server clock, so nothing drifts between
 * calls. The countdown and the close button share one closing path.
 */
#include "Scene/Shop/cHiddenShopPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "Util/Account/cGlobal.h"
#include "Util/StringUtil.h"
#include "Util/cStringTable.h"

cHiddenShopPopup* cHiddenShopPopup::node() {
    auto* popup = new cHiddenShopPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "hiddenshop_bg_scroll", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cHiddenShopPopup::OnCommand);
    // This first refresh can already start the close when the end has passed; the popup is
    // returned all the same.
    popup->UpdateRemainTime();
    return popup;
}

void cHiddenShopPopup::UpdateRemainTime() {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t remaining = g->getHiddenShopEndTime() - g->getServerTime();
    if (remaining < 0) {
        CloseHiddenShopPopup();
        return;
    }
    CCZqFont* text = getControlAsCCZqFont("<_text>time");
    if (!text) return;
    if (remaining == 0) {
        text->setText("");
        return;
    }
    // Days and whole hours are dropped: 3725 seconds leave 125, shown as 02 and 05.
    const int64_t inHour = remaining % 86400 % 3600;
    char minutes[24];
    char seconds[24];
    std::snprintf(minutes, sizeof minutes, "%02d", static_cast<int>(inHour / 60));
    std::snprintf(seconds, sizeof seconds, "%02d", static_cast<int>(inHour % 60));
    std::string line = cStringTable::sharedClass()->getText("v68_1250").c_str();
    STRINGUTIL::replace(line, "##Min##", minutes);
    STRINGUTIL::replace(line, "##Sec##", seconds);
    text->setText(line.c_str());
}

void cHiddenShopPopup::CloseHiddenShopPopup() {
    // A refresh or a press can come again during the close; the flag lets closePopup run once.
    if (m_closing) return;
    m_closing = true;
    closePopup(nullptr);
}

void cHiddenShopPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (command && std::strcmp(command, "<btn>close") == 0) CloseHiddenShopPopup();
}
