#pragma once
// The run's player: presses named buttons by touches on the window, as a player's finger
// would, one after the other. A press waits until its scene is shown (no transition running,
// no popup still closing over it), the button is on screen, visible and enabled, and the
// screen has rested a few frames.
#include <string>
#include <vector>

namespace host {
class Host;
}
namespace engine {
class Node;
struct Vec2;
}

namespace apprun {

struct Tap {
    int scene = 0;
    std::string control;  // "<btn>...", or kBackKey for the device's back key
};

class PlayerTaps {
public:
    // The device's back key, pressed and released, in place of a button.
    static constexpr const char* kBackKey = "<key>back";
    // The match's roll button (the board's dice menu has no layout name of its own).
    static constexpr const char* kRollButton = "<dice>roll";
    explicit PlayerTaps(std::vector<Tap> taps, int restFrames = 20) : m_taps(std::move(taps)), m_rest(restFrames) {}
    // Only looks: a "press" is the control found on screen and rested, nothing is touched.
    void LookOnly() { m_lookOnly = true; }
    // One frame's look: presses the next button when it can. True when a press was made.
    bool Step(host::Host& hostLoop, int currentScene, int windowHeight);
    bool Done() const { return m_next >= m_taps.size(); }
    size_t Pressed() const { return m_next; }
    const std::vector<Tap>& Taps() const { return m_taps; }
    // The visible, enabled button of that name on the running scene, or null. A name followed by
    // "@fx,fy" (fractions of the control's width and height from its lower left corner) names
    // any shown control, an area the scene reads touches on, touched at that point. Names joined
    // by "|" are alternatives: the first one there is pressed.
    static engine::Node* FindButton(const std::string& name);
    // The running scene's tree in the log (BOOT_DEBUG set: a press waited long).
    static void Dump();

private:
    std::vector<Tap> m_taps;
    size_t m_next = 0;
    int m_rest = 20;
    int m_waited = 0;
    int m_missing = 0;
    bool m_lookOnly = false;
};

}  // namespace apprun
