#pragma once
// The position-control map's hook of a scripted match: the tap on the target square 24
// reports button 116; its telegrams are the script system's.
#include "engine/Node.h"

struct defaulTel;
class CStateMachine;

class cScriptPosControlMap : public engine::Node {
public:
    static constexpr int kTargetSquare = 24;
    static constexpr int kTapKind = 38;
    static constexpr int kReportedButton = 116;

    cScriptPosControlMap() = default;
    // The map's telegrams need nothing of this hook.
    void OnMessage(const defaulTel*) {}
    void ClickBlock(CStateMachine* sender, int tapKind, int square);
};
