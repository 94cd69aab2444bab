/*
 * Puts up a banner during automatic play and turns that play off on a tap. The init loads and
 * places the scene, then registers onCommand, which sends the off value under this client's own
 * server player number and closes the banner.
 */
#include "CAutoPlayPopUp.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr char kAutoPlayOff = 0;
}  // namespace

CAutoPlayPopUp* CAutoPlayPopUp::node() {
    return finishNode(new CAutoPlayPopUp);
}

bool CAutoPlayPopUp::initAutoPlayPopUp() {
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, kScene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    adjustUINodeToPivot(false);
    // Centred horizontally at y 0: a window 1280 wide gives x 640.
    setPosition(engine::Vec2(m_WinSize.width / 2, 0));
    preventTouchInside(false);
    preventTouchOutside(false);
    setCommandTarget(this, &CAutoPlayPopUp::onCommand);
    return true;
}

void CAutoPlayPopUp::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    if (cMapBase* map = popupquery::mapProcess())
        map->NET_AUTOPLAY(0, nullptr, cInGameHelper::sharedClass()->GetMyPlayerInfoServerPnum(), kAutoPlayOff);
    closeUiPopUp();
}
