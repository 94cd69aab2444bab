#pragma once
// What the frozen map's choice popups share: their notice file, the script-layer test, the
// button sound and the answers that go through the frozen map process when it runs.
#include "FrozenRecords.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "screens/InGame/Popup/ChoiceNotice.h"

class CFrozenMap;

namespace frozenpopup {

// Builds the popup from the notice file's multi-scene, taking no touches on its body and
// sending its buttons to the popup's command handler; pivot places the UI on its pivot.
template <class P>
bool build(P* popup, const char* scene, bool pivot) {
    if (!choicenotice::build(popup, frozen::kNoticeFile, scene, pivot)) return false;
    popup->setCommandTarget(popup, &P::onCommand);
    return true;
}
// True while the script UI layer is up.
bool scriptLayerUp();
// Sound effect 7 of a popup button.
void buttonSound();
// Every square back to state 1.
void squaresToNormal();
// The running frozen map process, or null.
CFrozenMap* map();
// The frozen board's end of the special function at once (nothing without the board).
void specialFunctionDone();

}  // namespace frozenpopup
