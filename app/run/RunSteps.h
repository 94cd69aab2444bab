#pragma once
// The run as data: the steps file (app/content/run/main.steps) lists, in order, the player's
// taps, the wait for the room's start effect, the match's replays and the frames kept between
// them. One step a line; "#" starts a comment:
//
//   tap <scene> <control>   a press of the control ("<btn>...", "<dice>roll" for the match's roll
//                           button, "<key>back" for the back key) once that scene is shown and
//                           has rested
//   hold start-effect       the steps after it wait until the room's start effect has played
//   replay <frame> <file>   the replay file (beside the steps file) played in the match, then
//                           the frame kept under that name ("-": no frame)
//   frame <name>            the frame kept under that name once the scene has rested
//   wait <scene>            the steps after it wait until that scene is shown and has rested
//   await <scene> <control> the steps after it wait until the control is on screen and has
//                           rested (nothing is pressed)
//   rest <frames>           that many frames pass
//   type <scene> <line>     once that scene is shown with a field attached to the keyboard (a
//                           tap on the field opens it), the line (the rest of the step's line,
//                           printable characters) is typed on the keyboard
//   enter <scene>           the same wait, then the keyboard's return key is pressed
//   server <action>         the game server does one of its scripted actions (BootRun.cpp
//                           names them: "seat-guests" seats the room's three guests, who get
//                           ready; the lobby script's actions send what the lobby is given)
//
// The steps run one after the other: a tap waits for its control, a replay for the match scene.
// A bad line stops the reading with its line number; replay files are plain names (letters,
// digits, '-', '_', '.'; no folders) so that the steps never reach outside their folder.
#include <cstddef>
#include <string>
#include <vector>

#include "PlayerTaps.h"

namespace apprun {

struct RunReplay {
    std::string frame;  // the frame kept after it ("" for none)
    std::string file;   // the replay file's name
    std::string text;   // its text, read from beside the steps file
};

struct RunStep {
    enum Kind { TapStep, HoldStep, ReplayStep, FrameStep, WaitStep, AwaitStep, RestStep, ServerStep, TypeStep };
    Kind kind = TapStep;
    int line = 0;
    std::string text;   // the line as written, without its comment (a failing step is named by it)
    Tap tap;            // TapStep, AwaitStep
    int scene = 0;      // WaitStep, TypeStep
    int frames = 0;     // RestStep
    RunReplay replay;   // ReplayStep
    std::string frame;  // FrameStep
    std::string action; // ServerStep
    std::string typed;  // TypeStep
};

struct RunSteps {
    std::vector<RunStep> steps;
    std::string error;  // empty when every line read
    int errorLine = 0;

    // The index of the hold step, or steps.size() without one.
    size_t HoldIndex() const;
    size_t Count(RunStep::Kind kind) const;

    // The steps of a text; replay files are read from folder (with a trailing slash).
    static RunSteps Parse(const std::string& text, const std::string& folder);
    // The steps of a file; error "cannot read <path>" when it cannot be read.
    static RunSteps Load(const std::string& path);
};

}  // namespace apprun
