#pragma once
// The temple map's hook of a scripted match: the tap on the square the player was asked to tap
// reports button 11 (held), returns every square to normal and closes the matching notice;
// kinds 41 and 38 raise the square when it is not raised yet. Its telegrams are the script
// system's.
#include "engine/Node.h"

struct defaulTel;
class CStateMachine;

class cScriptTempleMap : public engine::Node {
public:
    static constexpr int kTapSelect = 38;
    static constexpr int kTapChoice = 39;
    static constexpr int kTapRaise = 41;

    // The map's telegrams need nothing of this hook.
    void OnMessage(const defaulTel*) {}
    void ClickBlock(CStateMachine* sender, int tapKind, int square);
};
