#pragma once
// What the two rock-paper-scissors popups share: the card and result values and the board's
// dimming while either is up. A plain base without virtual operations.
class CRPSPopUp {
public:
    // Also the answer values on the wire.
    enum eCardSeq { RPS_CARD_NONE = 0, RPS_CARD_SCISSORS = 1, RPS_CARD_ROCK = 2, RPS_CARD_PAPER = 3 };
    enum eResultState { RPS_RESULT_WIN = 0, RPS_RESULT_LOSE = 1, RPS_RESULT_DRAW = 2 };

    static constexpr int kSkillType = 184;
    static constexpr int kBackdropTag = -98;
    static constexpr int kDimmedState = 20;
    static constexpr int kNormalState = 1;
    static constexpr int kLayer = 0x100000;
    static constexpr const char* kFile = "spr/GameRPS.zqspr";

    // The board's centre backdrop (when not already there) and every square dimmed.
    static void EnableDimmed();
    // The backdrop removed; the squares back to normal only when all are still dimmed.
    static void DisableDimmed();
};
