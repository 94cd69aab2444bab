/*
 * Records which map kind, page and flag the help popup was asked to show.
 */
#include "Scene/Lobby/cMapHelpExplainPopup.h"

#include "engine/Log.h"

cMapHelpExplainPopup* cMapHelpExplainPopup::node() {
    return finishNode(new cMapHelpExplainPopup);
}

bool cMapHelpExplainPopup::initMapHelpExplainPopup(int mapKind, int page, int flag) {
    m_PopupKind = kKind;
    // Kind 0 passes. A refusal leaves the three stored values as they were, with m_PopupKind
    // already set.
    if (mapKind < 0) {
        engine::log("cMapHelpExplainPopup: no help without a map kind (%d)", mapKind);
        return false;
    }
    m_mapKind = mapKind;
    m_page = page;
    m_flag = flag;
    return true;
}
