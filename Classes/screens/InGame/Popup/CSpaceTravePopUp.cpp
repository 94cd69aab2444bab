/*
 * Shows the space-tour notice with the text for its tour type, and sends the give-up through the
 * map process when its button is pressed.
 */
#include "CSpaceTravePopUp.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"

namespace {
constexpr int kTourType2 = 2;
}

CSpaceTravePopUp* CSpaceTravePopUp::node() { return finishNode(new CSpaceTravePopUp); }

bool CSpaceTravePopUp::initSpaceTravePopUp(int tourType) {
    m_PopupKind = kKind;
    m_travelKind = tourType;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popSpacetour", true)) return false;
    setCommandTarget(this, &CSpaceTravePopUp::onCommand);
    // Hides the text that does not apply: tour type 2 hides popText_2, other types hide popText_3.
    setSceneCtrlisVisible(tourType == kTourType2 ? "<text>popText_2" : "<text>popText_3", false);
    return true;
}

void CSpaceTravePopUp::onCommand(engine::Node*, void* command) {
    if (!command || !choicenotice::matchScene() || !choicenotice::mapData()) return;
    playCommandSound(command);
    // In the tutorial the button still makes its sound, but the notice stays open.
    if (!choicenotice::is(command, "<btn>taxOk") || choicenotice::tutorial()) return;
    if (cMapBase* map = popupquery::mapProcess()) map->NET_SPACE_TRAVEL(0, nullptr, 0, false);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
