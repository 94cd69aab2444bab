#pragma once
// The frozen map's board: its squares, pieces and HUDs, the choice walks that mark squares for
// laying ice, breaking ice or building remotely, the decision popups held back while a slide's
// serializable telegram runs, the install notice of the other players, the shake of a sliding
// piece's hit, the frozen centre's function effects and the remote-build effect.
#include "screens/InGame/Board/CPopupHoldingBoard.h"

class CFrozenBlock;

class CFrozenBoard : public CPopupHoldingBoard {
public:
    static constexpr int TEL_FROZEN_SHAKE = 363;
    static constexpr int TEL_POP_INSTALL_ICE_NOTICE = 364;
    static constexpr int TEL_SPECIAL_FUNCTION_START = 365;
    static constexpr int TEL_SPECIAL_FUNCITON_FREEZE = 366;
    static constexpr int TEL_SPECIAL_FUNCITON_REMOTEBUILD = 367;
    static constexpr int TEL_SPECIAL_FUNCTION_DONE = 368;
    static constexpr int kShakeOffsets = 10;
    static constexpr float kShakeStepSeconds = 0.01f;

    enum FROZEN_BLOCKUP_MODE {
        FROZEN_BLOCKUP_NOT_FROZEN = 0,  // unfrozen squares, for ice (state 39)
        FROZEN_BLOCKUP_FROZEN = 1,      // frozen squares, for breaking (state 40)
        FROZEN_BLOCKUP_ALWAYS = 2,      // every square, for ice (state 39)
    };

    static CFrozenBoard* node();
    static CObjectBoard* createBoard(int mapKind);
    ~CFrozenBoard() override;

    void OnMessage(defaulTel* tel) override;
    bool initBoard(int mapKind) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) override;
    bool BuildUp(int forward, int backward, bool checkOnly) override;
    bool BuildUpBlockStateChange(int square, bool checkOnly) override;
    void AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) override;
    void AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) override;

    // ---- the map's own operations ----
    void BOARD_FROZEN_SHAKE(int delayMs, CStateMachine* sender, float x, float y, int strength);
    void BOARD_POP_INSTALL_ICE_NOTICE(int delayMs, CStateMachine* sender, int brokenFlag);
    void BOARD_FROZEN_SPECIAL_FUNCTION_START(int delayMs, CStateMachine* sender, int square);
    void BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(int delayMs, CStateMachine* sender);
    void BOARD_FROZEN_SPECIAL_FUNCITON_REMOTEBUILD(int delayMs, CStateMachine* sender);
    void BOARD_FROZEN_SPECIAL_FUNCTION_DONE(int delayMs, CStateMachine* sender);

    // Marks the squares within range of this device's piece for the mode; false when none.
    bool FrozenUp(int forward, int backward, FROZEN_BLOCKUP_MODE mode);
    bool FrozenUpBlockStateChange(int square, FROZEN_BLOCKUP_MODE mode);
    // The lowest-numbered frozen centre whose special function runs, or null.
    CFrozenBlock* firstActiveCentre() const;
    // The shake's ten offsets per axis for a strength (raised to 2 first): |dx| in [h, 2h),
    // |dy| in [s/4, s/4 + s/2), signs alternating after a random first one.
    static void shakeOffsets(int strength, int dx[kShakeOffsets], int dy[kShakeOffsets]);

protected:
    CFrozenBoard() = default;

private:
    // One step of a choice walk: the next square forward or backward, wrapping.
    int stepFrom(int square, bool backward) const;
    int boardSquares() const;
};
