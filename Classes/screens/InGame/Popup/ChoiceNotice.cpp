/*
 * Builds the notices shown while squares or moves are chosen, and wraps the match queries and
 * command tests that go with them. build sets up one scene; buildStep runs build and then strips
 * the opening, so that consecutive steps swap without animation. No state is kept here: the
 * functions act on the popup passed in, the board and the helper singletons.
 */
#include "ChoiceNotice.h"

#include <strings.h>

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CUIPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"

namespace choicenotice {
namespace {
constexpr int kDefaultOpenAction = 1;
constexpr int kStateNormal = 1;
}  // namespace

bool build(CUIPopUp* popup, const char* file, const char* scene, bool pivot, bool plain) {
    if (!popup || !scene || !*scene) return false;
    const auto open = static_cast<ePopupOpenActionType>(kDefaultOpenAction);
    const bool built = plain ? popup->initWithMultiSceneOfFile(file, scene, false, open)
                             : popup->initWithMultiSceneOfFileForIngame(file, scene, false, open);
    if (!built) return false;
    if (pivot) popup->adjustUINodeToPivot(true);
    // Taps on the highlighted squares pass through the notice to the board.
    popup->preventTouchInside(false);
    return true;
}

bool buildStep(CUIPopUp* popup, const char* scene, int step) {
    if (!build(popup, kNoticeFile, scene, true)) return false;
    // The next step replaces the notice at once: its open action is cut short.
    popup->setPopupOpenActionType(kPopupOpenActionType_None);
    // Exactly one of the two variants of the second text is hidden: step 0 keeps the dark one,
    // later steps the normal one.
    popup->setSceneCtrlisVisible(step == 0 ? "<text>popText_2" : "<text>popText_2_Dark", false);
    // Stopping an action midway would leave the body at whatever scale and opacity it had reached,
    // so both are set to their full values afterwards.
    if (engine::Node* body = popup->getUINode()) {
        body->stopAllActions();
        body->setScale(1.0f);
        body->setOpacity(255);
    }
    popup->setTouchEnabled(false);
    // The check marks add up with the steps: step 0 hides both, step 1 hides only check2, and step
    // 2 hides neither.
    if (step == 0 || step == 1) popup->setSceneCtrlisVisible("<scene>check2", false);
    if (step == 0) popup->setSceneCtrlisVisible("<scene>check1", false);
    return true;
}

// Walks the map's squares one by one through the helper and skips an index without a square;
// allSquaresToNormal leaves the work to the board instead and needs no map data.
void squaresToNormal() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < map->i64BlockCount; ++i)
        if (CObjectBlock* square = helper->GetBlock(i)) square->changeState(kStateNormal);
}

void allSquaresToNormal() {
    if (g_pObjBoard) g_pObjBoard->SetAllBlockState(kStateNormal);
}

bool matchScene() { return popupquery::matchSceneRuns(); }
bool mapData() { return CInGameData::getMapData() != nullptr; }
bool tutorial() { return popupquery::scriptRuns(); }

// A null command matches no name; any other pointer is cast unchecked, so it must be a
// zero-terminated string.
bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}
bool exactly(const void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

cPlayer* turnPlayer() { return cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn(); }
int turnServerPnum() { return cInGameHelper::sharedClass()->GetMyControlPlayerServerPnumByNowTurn(); }
int userNumber(const cPlayer* player) { return player ? player->GetUserInfo()->UNum : 0; }

}  // namespace choicenotice
