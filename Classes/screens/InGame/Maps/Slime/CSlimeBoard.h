#pragma once
// The slime map's board: its squares, pieces, HUDs and city information, the throw targets
// marked by the item's rule, the squares dimmed beyond the king slime in a move preview, the
// launchers' art at set-up and their reset, their own black and white holes, the remote-build
// effect before a remotely built structure shows, the decision popups held back while
// serializable effects run, the cursor inside the throw range and the board shake.
#include "screens/InGame/Board/CPopupHoldingBoard.h"

class CSlimeBlock;

class CSlimeBoard : public CPopupHoldingBoard {
public:
    // The item rules of the throw targets.
    enum ThrowRule { RULE_NONE, RULE_DEFAULT, RULE_BUILD, RULE_LANDMARK, RULE_KINGSLIME, RULE_MAGNET, RULE_PAINT };
    static constexpr int kPreviewSteps = 12;
    static constexpr int kBoardSquares = 32;

    static CSlimeBoard* node();
    static CSlimeBoard* createBoard(int kind);
    ~CSlimeBoard() override;

    bool initBoard(int mapKind) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) override;
    void BOARD_SET_STARTINFO(int delayMs, CStateMachine* sender, bool start) override;
    void BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool on, int square, bool reverse, bool extended,
                                 SKILL_TYPE skill) override;
    void AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) override;
    void AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) override;

    // The item kind whose use effect is pending (the match engine sets 4).
    int getItemState() const { return m_itemState; }
    void setItemState(int state) { m_itemState = state; }

    // Marks the throw targets from start to end (wrapping) by the item's rule: state 38, the
    // rest 20. False without map data, and for a building item of a kind above 4, which marks
    // nothing.
    bool ThrowBlockUp(int start, int end, int launcherSquare, int svrPnum, int itemType, int value);
    static ThrowRule throwRule(int itemType, int value);
    void kingSlimeNextblockTint(int square);
    void BOARD_CHAGE_RULE_EFFECT();
    void updateTurnChange(int svrPnum);
    void deleteTourEffect();
    // Every launcher holding the item and still showing its equip layer plays its use effect.
    void deleteUseItemEffect(int itemType);
    // The structure level of a square: -1 off the board, 0 unowned, 5 a landmark, else the
    // count of land, villa, building and hotel built.
    int buildingCount(int square) const;
    // Moves the cursor one step inside the throw range and returns it (-1 without a launcher).
    int UpdateSelectRgnNo(int a, int b, int count);
    void shakeBoard();

    int getAimingLauncher() const { return m_aimingLauncher; }
    int getSelectedSquare() const { return m_selectedSquare; }
    int getRangeStart() const { return m_rangeStart; }
    int getRangeEnd() const { return m_rangeEnd; }

protected:
    CSlimeBoard() = default;

private:
    bool passesRule(ThrowRule rule, CObjectBlock* block) const;
    void resetRange();
    // Replaces a hole sprite on a launcher with the launcher's own art; false elsewhere.
    bool launcherHole(CCZqSpriteACT* sprite, int square, bool black);

    int m_aimingLauncher = -1;
    int m_selectedSquare = -1;
    int m_rangeStart = -1;
    int m_rangeEnd = -1;
    int m_itemState = 0;
};
