#pragma once
// The water cannon map's betting game on the popup frame: the player picks one of three water
// lines ("<btn>choice1"-"<btn>choice3" of the button layer) with a stake, or stops after a win;
// the server decides each line, the game plays "Line%d_success_%02d" or "Line%d_fail_%02d",
// doubles the prize on a win ("Num4", "Num8") and ends after a loss, a stop or the third win
// with the piece's return and a shrinking close. A countdown ticks every 2 s and the timer bar
// runs over the last 9 s of the playing piece's turn. Only the client that controls the piece
// gets working buttons and sends.
#include "screens/InGame/Bonus/cMiniGameBase.h"

namespace engine {
class Scene;
}

class CWaterCannonMiniGame : public cMiniGameBase {
public:
    static constexpr int kTagButtons = 108;
    static constexpr int kTagUserName = 102;
    static constexpr int kTagResultWinYou = 103;
    static constexpr int kTagResultSuccess = 104;
    static constexpr int kTagResultLoseScene = 105;
    static constexpr int kTagScene = 5000;
    static constexpr float kTickSeconds = 2.0f;
    static constexpr int kStageCountdown = 10;
    static constexpr const char* kUserGame = "UserGame";

    static CWaterCannonMiniGame* node();
    // A scene holding a new game tagged 5000.
    static engine::Scene* scene();
    ~CWaterCannonMiniGame() override;

    bool initMiniGame() override;
    void setMiniGameData(const SScBettingMacau* record) override;
    void UpdateSmallCard() override;
    CCZqLayer* getAniPlayLayer() override;
    ZqString getStrResultMultiScene(int outcome, bool success, int count) override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void EndBettingUserStop(engine::Node* node) override;
    void EnableSelectBtn(engine::Node* popup, bool on) override;

    void OnCommand(engine::Node* node, void* name);
    void SetBettingResult(const SScBettingMacauResult* result);
    void GameEndThrowEnd(float dt);
    void SetBettingUserStop();
    // Waits 0.5 s, grows to 1.2 and shrinks to nothing in 0.1 s each, hides and leaves its
    // parent; clears the board's bonus-game flag; once.
    void SetHideAction();
    void EndResultWinYou(engine::Node* node);
    void timerTick(float dt);
    void approchTimer(float dt);
    CCZqAnimationUILayerEx* getUserNameLayer();
    CCZqAnimationUILayerEx* getResultWinYouSprite();
    // The line the last result was played on: its bet kind when 1-3, else 1.
    static int lineOf(const SScBettingMacauResult& result);


protected:
    CWaterCannonMiniGame() = default;

private:
    void restartCountdown();
    void showResultSuccess();
    // The piece's exit effect after the result animation of that length (s), with the flag.
    void pieceOut(float seconds, int flag);

    bool m_stopped = false;
    int m_userNum = -1;
    int m_serverPnum = -1;
};
