#pragma once
// What the square-choice and move-choice notices share: their build (a scene of the notice or
// lucky-item file, no dimmed backdrop, the default open action, taps passing through to the
// board), the return of the squares to their normal state, and the command tests.
class CUIPopUp;
class cPlayer;

namespace choicenotice {

constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr const char* kLuckyFile = "spr/pop_luckyitem.zqspr";
constexpr int kAdventureMapKind = 5;

// Builds the popup from the scene (the match's variant of the file unless plain), sets no
// touch claim and, when pivot, places the UI on its pivot. False when the scene is missing.
bool build(CUIPopUp* popup, const char* file, const char* scene, bool pivot, bool plain = false);
// A step of the exchange or transfer notice: built from the notice file on its pivot, shown at
// once without an open action, the step's text and check marks set, taps passing through.
bool buildStep(CUIPopUp* popup, const char* scene, int step);
// Every square of the map data's square count back to state 1.
void squaresToNormal();
// The board's SetAllBlockState(1).
void allSquaresToNormal();
bool matchScene();
bool mapData();
bool tutorial();
// Case-blind and exact command tests.
bool is(const void* command, const char* name);
bool exactly(const void* command, const char* name);
// The player whose turn this client controls, or null.
cPlayer* turnPlayer();
int turnServerPnum();
int userNumber(const cPlayer* player);

}  // namespace choicenotice
