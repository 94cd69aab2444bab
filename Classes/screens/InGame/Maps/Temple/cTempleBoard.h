#pragma once
// The temple board: it builds the temple squares, pieces and HUDs, marks the squares that may be
// raised or built on, plays the rule change (gargoyles, shake, message), the pointing hand that
// raises a square, the gargoyle effect, the temple notices and the Hermes-shoes popup, lays the
// arrival mark under the pieces when a path crosses a raised square, and holds the base board's
// decision popups back while a serialized animation is scheduled.
#include "screens/InGame/Board/CPopupHoldingBoard.h"

class cTempleBlock;

class cTempleBoard : public CPopupHoldingBoard {
public:
    static constexpr int kEffectZ = 5973;
    static constexpr const char* kFingerFile = "spr/GameTempleFinger.zqspr";
    static constexpr const char* kGodFile = "spr/GameGodEff.zqspr";
    static constexpr const char* kStatueFile = "spr/stonestatue.zqspr";
    static constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
    static constexpr const char* kArrivalFile = "spr/GameEffectArrivalMark.zqspr";

    static cTempleBoard* node();
    static CObjectBoard* createBoard(int mapKind);
    ~cTempleBoard() override;

    void OnMessage(defaulTel* tel) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    // The temple map has no dice gauge.
    void playingDiceGauge() override {}
    void stopDiceGauge() override {}
    void BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int show, int slot,
                            CCZqSpriteACT* mark) override;
    void AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) override;
    void AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) override;

    // ---- the temple's own telegram operations ----
    void BOARD_SELECT_LAND_UP_EFFECT(int delayMs, CStateMachine* sender, int square);
    void BOARD_SELECT_RGN_GARGOYLE_EFFECT(int delayMs, CStateMachine* sender, int slot, int square, int* lengthMs);
    void BOARD_LAND_UP_POSSIOBLE_UI_EFFECT(int delayMs, CStateMachine* sender, int kind);
    void BOARD_TEMPLE_NOTICE_POPUP(int delayMs, CStateMachine* sender, int kind);
    void BOARD_POP_LAND_PASS_USE_CARD(int delayMs, CStateMachine* sender, int serverPnum, int card, int square,
                                      int attackerCard);
    void BOARD_LAND_UP_SHAKE(int delayMs, CStateMachine* sender, int amplitude);
    void BOARD_LAND_UP_POSSIOBLE_EFFECT(int delayMs, CStateMachine* sender, int kind, int* delayOut);

    // ---- the square choices ----
    void LandUp(int forward, int backward);
    using CObjectBoard::BuildUp;
    void BuildUp(int forward, int backward, int remoteBuildWay);
    void BuildAvailableStateChange(int square, int remoteBuildWay);

    bool getLandUpPossible() const { return m_bLandUpPossible; }
    void setLandUpPossible(bool on) { m_bLandUpPossible = on; }

protected:
    cTempleBoard() = default;

private:
    // The squares walked from the piece's square: forward steps, then backward steps (each at
    // least one), wrapping round the board; visit gets each square.
    template <class Visit>
    void walkRange(int from, int forward, int backward, Visit visit);
    void handOnEvent(engine::Node* sprite, void* info);
    void placeHoleEffect(CCZqSpriteACT* sprite, int square);

    bool m_bLandUpPossible = false;
    int m_handSquare = -1;
};
