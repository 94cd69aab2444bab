/*
 * Builds two notice popups from one sprite file, each through a node() that returns null when the
 * layout can't be loaded. The login popup leaves build() with its texts unset, so UpdateUI has to
 * follow node(), and its close callback asks for the intro scene. The guest popup fills in its
 * texts while it is built, and its button only closes it.
 */
#include "cQuillstarSLoginErrorPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "screens/Scene/cSceneManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/lobby_notice.zqspr";

using uilayout::setLabel;

using uitext::text;
}  // namespace

cQuillstarSLoginErrorPopup* cQuillstarSLoginErrorPopup::node() {
    auto* popup = new cQuillstarSLoginErrorPopup;
    // A failed build is deleted directly because the object is not in the autorelease pool yet.
    // After autorelease() the caller must add the popup to a parent or retain it, or the pool
    // frees it.
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cQuillstarSLoginErrorPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "server_notice2", true, kPopupOpenActionType_Default)) return false;
    setPopupCloseActionType(kPopupCloseActionType_Default);
    enableAutoCloseByTouch(false, false);
    setOnClosePopupTarget(this, &cQuillstarSLoginErrorPopup::OnTouchClosePopup);
    return true;
}

void cQuillstarSLoginErrorPopup::UpdateUI(long long code) {
    setLabel(this, "<text>notice1", text("v64_1326"));
    std::string second = text("v64_1327");
    if (code != -1) {
        // The longest 64-bit value takes 20 characters with its sign, so with the brackets and the
        // terminator 23 bytes are enough. A code of 1005 appends "(1005)".
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "(%lld)", code);
        second += suffix;
    }
    setLabel(this, "<text>notice2", second);
}

void cQuillstarSLoginErrorPopup::OnTouchClosePopup(engine::Node*) {
    cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
}

CQuillstarSGuestLoginErrorPopup* CQuillstarSGuestLoginErrorPopup::node() {
    auto* popup = new CQuillstarSGuestLoginErrorPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CQuillstarSGuestLoginErrorPopup::build() {
    if (!initWithMultiSceneOfFile(kFile, "server_notice5", true, kPopupOpenActionType_Default)) return false;
    setPopupCloseActionType(kPopupCloseActionType_None);
    enableAutoCloseByTouch(false, false);
    setCommandTarget(this, &CQuillstarSGuestLoginErrorPopup::OnCommand);
    setLabel(this, "<_text>notice1", text("s4763"));
    setLabel(this, "<text>index", text("v64_1211"));
    return true;
}

void CQuillstarSGuestLoginErrorPopup::OnCommand(engine::Node*, void* command) {
    // The null test must come first, as strcmp may not be given a null pointer.
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>notice1") == 0) closePopup(nullptr);
}
