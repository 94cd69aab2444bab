#pragma once
// The run as data: the steps file (app/content/run/main.steps) lists the player's taps, where
// they wait for the room's start effect, and the match's replays with the frame kept after
// each. One step a line; "#" starts a comment:
//
//   tap <scene> <control>   a press of the control ("<btn>..." or "<key>back") in that scene
//   hold start-effect       the taps after it wait until the room's start effect has played
//   replay <frame> <file>   the replay file (beside the steps file) played in the match, then
//                           the frame kept under that name
//
// A bad line stops the reading with its line number; replay files are plain names (letters,
// digits, '-', '_', '.'; no folders) so that the steps never reach outside their folder.
#include <cstddef>
#include <string>
#include <vector>

#include "PlayerTaps.h"

namespace apprun {

struct RunReplay {
    std::string frame;  // the frame kept after it
    std::string file;   // the replay file's name
    std::string text;   // its text, read from beside the steps file
};

struct RunSteps {
    std::vector<Tap> taps;
    size_t holdBefore = 0;  // the taps from this index on wait for the start effect
    bool hold = false;      // a "hold start-effect" step was given
    std::vector<RunReplay> replays;
    std::string error;      // empty when every line read
    int errorLine = 0;

    // The steps of a text; replay files are read from folder (with a trailing slash).
    static RunSteps Parse(const std::string& text, const std::string& folder);
    // The steps of a file; error "cannot read <path>" when it cannot be read.
    static RunSteps Load(const std::string& path);
};

}  // namespace apprun
