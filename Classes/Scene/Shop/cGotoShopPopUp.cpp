/*
 * Shows which currency is short, in two steps: node() builds the popup from its layout, and
 * InitGotoShopPopUp then puts in the icon and text of one currency kind. The close button comes
 * back through OnCommand.
 */
#include "Scene/Shop/cGotoShopPopUp.h"

#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqSprite.h"
#include "Util/cStringTable.h"

namespace {
constexpr const char* kLayoutFile = "spr/lobby_pop.zqspr";
}

cGotoShopPopUp* cGotoShopPopUp::node() {
    auto* popup = new cGotoShopPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cGotoShopPopUp::init() {
    // An init() call made while the layout is being built goes to the base class only; without the
    // flag it would start the layout load again and recurse.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile(kLayoutFile, "shopGoStore", true, kPopupOpenActionType_Default);
    m_building = false;
    setCommandTarget(this, &cGotoShopPopUp::OnCommand);
    return true;
}

void cGotoShopPopUp::InitGotoShopPopUp(int kind) {
    setCurrencyType(kind);
    const char* icon = nullptr;
    const char* text = nullptr;
    switch (kind) {
        case 1:
        case 2: icon = "itemicon_coin"; text = "s2026"; break;
        case 3:
        case 5: icon = "itemicon_money"; text = "s2028"; break;
        case 4: icon = "itemicon_social"; text = "s2027"; break;
        case 10: icon = "icon_Dust"; text = ""; break;
        // Another kind is already stored by now, but the icon and text stay as the layout has
        // them.
        default: return;
    }
    if (CCZqSprite* sprite = getControlAsCCZqSprite("<scene>icon")) sprite->setSceneWithName(icon, false);
    if (CCZqFont* label = getControlAsCCZqFont("<text>popInfor"))
        label->setText(*text ? cStringTable::sharedClass()->getText(text).c_str() : "");
}

void cGotoShopPopUp::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>closeBtn") == 0) destroyUI();
}
