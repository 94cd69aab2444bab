#pragma once
// The frozen map's hook of a scripted match: the tap on the square the player was asked to tap
// installs ice (kind 39, button 110), breaks it (kind 40, button 111) or asks the remote build
// (kind 38, button 11), and closes the matching notice. Its telegrams are the script system's.
#include "engine/Node.h"

struct defaulTel;
class CStateMachine;

class cScriptFrozenMap : public engine::Node {
public:
    static constexpr int kTapRemoteBuild = 38;
    static constexpr int kTapInstallIce = 39;
    static constexpr int kTapBreakIce = 40;

    // The map's telegrams need nothing of this hook.
    void OnMessage(const defaulTel*) {}
    void ClickBlock(CStateMachine* sender, int tapKind, int square);
};
