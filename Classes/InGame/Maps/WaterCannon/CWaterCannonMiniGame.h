#pragma once
// The water cannon map's betting game on the popup frame: the player picks one of three water
// lines ("<btn>choice1"-"<btn>choice3" of the button layer) or stops; the server decides each
// line, the game plays "Line%d_success_%02d" or "Line%d_fail_%02d" and waits in "Ready_%02d";
// every other step (stakes, prize doubling, the three-win limit, the end effects) is the frame's.
#include "InGame/Bonus/cMiniGameBase.h"

class CWaterCannonMiniGame : public cMiniGameBase {
public:
    static constexpr int kTagButtons = 108;

    static CWaterCannonMiniGame* node();
    ~CWaterCannonMiniGame() override;

    bool initMiniGame() override;
    CCZqLayer* getAniPlayLayer() override;
    ZqString getStrResultMultiScene(int outcome, bool success, int count) override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void EnableSelectBtn(engine::Node* popup, bool on) override;
    // The line buttons, then the frame's commands.
    void OnLineCommand(engine::Node* node, void* name);
    // The line the last result was played on: its bet kind when 1-3, else 1.
    static int lineOf(const SScBettingMacauResult& result);

protected:
    CWaterCannonMiniGame() = default;
};
