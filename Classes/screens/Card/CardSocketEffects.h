#pragma once
// What the enchant and socket extension animations share: the creation effect of a newly
// opened socket and the texts numbered into scene names.
#include <string>

class CCZqSprite;

namespace socketeffects {

// format with one int, e.g. "EFT_Socket_Create_%d_re".
std::string numbered(const char* format, int n);
// The hidden, stopped effect "EFT_Socket_Create_<socket>_re" of file whose "<scene>socketEFT"
// track shows "UI_SocketEFT_<state>"; null when the file lacks it. Autoreleased.
CCZqSprite* createSocketEffect(const char* file, int socket, int state);

}  // namespace socketeffects

class CCZqUILayer;

namespace socketeffects {

// The jewel effect scene of file (bind, failure or return) with the jewel's picture centred in
// its "<_layer>lobby_jewel_1" and "<_layer>lobby_jewel_3", both hidden, its sprites restarted;
// null when the scene or the jewel's item record is missing. Autoreleased.
CCZqUILayer* createJewelEffect(const char* file, const char* scene, int jewelId);
// Shows the two jewel layers of such an effect.
void showJewelLayers(CCZqUILayer* effect);
// The script delay name of the scene, or fallback when it is missing or not above 0.
float delayOr(const char* file, const char* scene, const char* name, float fallback);

}  // namespace socketeffects

#include <functional>

namespace engine {
class Node;
}

namespace socketeffects {

constexpr float kShowJewelDefault = 0.3f;
constexpr float kRemoveJewelDefault = 1.7f;
constexpr float kPlayEndDefault = 4.6f;

// Runs on owner the jewel steps of an effect scene: the jewel layers shown after "ShowJewel",
// the card face's socket n losing its jewel picture after "RemoveJewel" and end after "PlayEnd"
// (each with its default). The card face is looked up again at its step: a face gone by then
// is skipped.
void runJewelSteps(engine::Node* owner, CCZqUILayer* effect, const char* file, const char* scene,
                   std::function<engine::Node*()> card, int n, std::function<void()> end);

}  // namespace socketeffects

namespace socketeffects {

// The start of an effect popup's end: false when it already ran; else marks it, keeps the
// popup alive until the caller returns (closing may release it) and stops its steps.
bool beginEnd(engine::Node* popup, bool& ended);
// A touch on an effect popup: its steps and the sound effects stop.
void stopForTouch(engine::Node* popup);

}  // namespace socketeffects
