/*
 * Explains special squares with a scene picked by the room's map kind. The init chooses between
 * two build calls that differ in scene name and dimming, then registers onCommand, which closes
 * the popup on its close button alone.
 */
#include "CBlackHoleInfoPopUp.h"

#include <strings.h>

#include <cstdio>

#include "PopupQueries.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr int kBlackHoleMapKind = 1;
}  // namespace

CBlackHoleInfoPopUp* CBlackHoleInfoPopUp::node() {
    return finishNode(new CBlackHoleInfoPopUp);
}

bool CBlackHoleInfoPopUp::initBlackHoleInfoPopUp() {
    m_PopupKind = kKind;
    const int mapKind = popupquery::roomMapKind();
    const auto open = static_cast<ePopupOpenActionType>(kDefaultOpenAction);
    bool built = false;
    if (mapKind == kBlackHoleMapKind) {
        built = initWithMultiSceneOfFileForIngame(kFile, "mapinfo_1_BlackHole", false, open);
    } else {
        char scene[24];
        // Map kind 3 gives "mapinfo_3". Even the longest int needs 8 + 11 characters and a NUL, 20
        // bytes, so the name fits.
        std::snprintf(scene, sizeof(scene), "mapinfo_%d", mapKind);
        built = CCZqPopupEx::initWithMultiSceneOfFile(kFile, scene, true, open);
    }
    if (!built) return false;
    setCommandTarget(this, &CBlackHoleInfoPopUp::onCommand);
    if (engine::Node* tutorial = getControl("<btn>tuto")) tutorial->setVisible(false);
    return true;
}

void CBlackHoleInfoPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    if (strcasecmp(command, "<btn>close") == 0) closeUiPopUp();
}
