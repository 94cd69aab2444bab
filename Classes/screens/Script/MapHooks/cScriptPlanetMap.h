#pragma once
// The planet map's hook of a scripted match: a tap of kind 38 (remote build) or 39 (orbit)
// on the square the player was asked to tap reports button 11 (held), clears the arrival
// mark, returns every square to normal and closes the matching notice.
#include "engine/Node.h"

class CStateMachine;

class cScriptPlanetMap : public engine::Node {
public:
    static constexpr int kTapRemoteBuild = 38;
    static constexpr int kTapOrbit = 39;
    static constexpr int kNoticeRemoteBuild = 73;
    static constexpr int kNoticeOrbit = 74;

    void ClickBlock(CStateMachine* sender, int tapKind, int square);
};
