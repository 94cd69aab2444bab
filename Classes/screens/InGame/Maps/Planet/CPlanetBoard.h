#pragma once
// The planet map's board: it makes the planet squares, pieces and HUDs, gives every square its
// sub-orbit position from the background's tracks, drives the board gear (idle, opening,
// launch), the effect of each special square, the orbit changes, the disabled-square notice and
// marks, the squares offered for a remote build or an orbit change, the holes and magnets on
// the round board and the dice-number preview that skips squares on the sub orbit. Its decision
// popups wait for the serialized animations.
#include <vector>

#include "screens/InGame/Board/CPopupHoldingBoard.h"
#include "PlanetRecords.h"

class CPlanetBlock;

class CPlanetBoard : public CPopupHoldingBoard {
public:
    // Board telegrams of the planet.
    static constexpr int TEL_CHANGE_PLANET_ORBIT = 359;
    static constexpr int TEL_PLANET_OPENING_START = 360;
    static constexpr int TEL_PLANET_OPENING_BLOCK_MOVE = 361;
    static constexpr int TEL_PLANET_OPENING_BLOCK_EFFECT = 362;
    static constexpr float kScaleSubOrbit = 0.6f, kScaleMainOrbit = 0.65f;
    static constexpr float kHoleScale = 0.8f;
    static constexpr int kMaxEntries = 40;
    static constexpr int kBackgroundEffectZ = -100;

    // The four delays of a launch (ms): effect and move of squares returning to the main orbit
    // and of squares going to the sub orbit.
    struct LaunchDelays {
        int effectBack = 0;
        int moveBack = 0;
        int effectSub = 0;
        int moveSub = 0;
    };

    static CPlanetBoard* node();
    static CPlanetBoard* createBoard(int kind);
    ~CPlanetBoard() override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    bool initBoard(int mapKind) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) override;
    bool BuildUp(int back, int ahead, bool check) override;
    bool BuildUpBlockStateChange(int square, bool check) override;
    void BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool show, int square, bool reverse, bool twice,
                                 SKILL_TYPE skill) override;

    // ---- holes, magnets and money ----
    void AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) override;
    void AddBlackHoleEndEffect(int square) override;
    void AddWhiteHoleBlockEffect(CCZqSpriteACT* sprite, int square) override;
    void AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) override;
    void AddWhiteHoleEndEffect(int square) override;
    void GetBlackHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) override;
    void GetWhiteHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) override;
    void GetWhiteHoleBlockEffectSprInfo(int square, std::string& file, std::string& scene) override;
    void GetBlackHoleEndEffect(int square, std::string& file, std::string& scene) override;
    void GetWhiteHoleEndEffect(int square, std::string& file, std::string& scene) override;
    CCZqSpriteACT* GetMagnetBlockSpr(CObjectBlock* block, int skill) override;
    engine::Vec2 GetMagnetBlocPos(CObjectBlock* block, const engine::Vec2& at) override;
    void GetNowMoneyOffsetPos(int corner, float& scale, engine::Vec2& offset) override;
    float GetBlockHoleEffectScale() const { return kHoleScale; }

    // ---- the orbit ----
    void BOARD_CHANGE_PLANET_ORBIT(int delayMs, CStateMachine* sender, int svrPnum, const planet::stRGN_DISABLE_INFO* entries,
                                   int count);
    // 0.6 while a watched square (0, 1, 31) is on the sub orbit, else 0.65.
    void UpdateDefaultBoardScale();
    bool ChangeOrbitBlockUp(int back, int ahead);
    // Every square of a move of steps, a skipped one listed as -1 when mark is set.
    void GetPlayerMovableBlockByDiceNumOnlyMove(std::vector<int>* out, bool mark, int start, int steps, bool reverse);

    // ---- the gear and the special squares ----
    void BOARD_PLANET_OPENING_START(int delayMs, CStateMachine* sender);
    void BOARD_PLANET_OPENING_BLOCK_MOVE(int delayMs, CStateMachine* sender);
    void BOARD_PLANET_OPENING_BLOCK_EFFECT(int delayMs, CStateMachine* sender);
    void BoardSpecialEffectStateInit();
    void BoardSpecialEffectStateOpening();
    void BoardSpecialEffectStateTurnUpdate();
    void BoardSpecialEffectStateArrivalSpecialBlock(int square);
    LaunchDelays BoardSpecialEffectStateLaunch(int square, bool wide);
    void ChangeSpecialBoardEffectNormal();
    void ChangeSpecialBlockEffectState(int square, int state);
    int GetSpecialBlockEffectState(int square) const;
    int GetBoardEffectState() const;

    // ---- the disabled squares ----
    // With show: the 1.4 s notice (unless one is open) and the marks of the listed squares;
    // without: every mark hidden.
    void GameNoticeDisableBlock(const std::vector<int>* squares, bool show);

protected:
    CPlanetBoard();

private:
    // Replaces a gear child by the chain of scenes (the last loops), all carrying the state.
    void setGear(int z, int tag, const std::vector<std::string>& scenes, int state);
    std::vector<int> m_watchedSquares;
};
