#pragma once
// The control map's board. Beside the voodoo dolls of the control centres it gives the
// dice-button area its control modes (the control dice that moves the selected pieces, the
// odd/even item that restricts it, the magic-build gauge), plays the control dice, the magic
// build and the forced-move marks, opens the control popups, and holds the common decision
// popups back while serialized telegrams still run.
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ControlRecords.h"

class cControlBlock;
class CCZqSprite;

class cControlBoard : public CObjectBoard {
public:
    static constexpr int TEL_CONTROL_VISIBLE_DICE_BTN = 353;
    static constexpr int TEL_CONTROL_POSSIOBLE_EFFECT = 354;
    static constexpr int TEL_CONTROL_CREATE_SELECT_POPUP = 355;
    static constexpr int TEL_CONTROL_UPDATE_SELECT_POPUP = 356;
    static constexpr int TEL_CONTROL_CHANGE_DICE_THROW_DONE = 358;
    static constexpr int TEL_CONTROL_FORCE_MOVE_ARRIVAL_MARK = 360;
    static constexpr int TEL_CONTROL_UPDATE_BUDOO_EFFECT = 361;
    static constexpr int TEL_CONTROL_BUILD_BLOCK_EFFECT_START = 362;
    static constexpr int TEL_CONTROL_VISIBLE_RAND_BUILD_BTN = 364;
    static constexpr int TEL_CONTROL_FORCE_MOVE_ARRIVAL_POSITION = 378;

    static constexpr int tagSTICK_MARK = 5973;
    static constexpr int tagARRIVAL_NUMBERS = 5974;
    static constexpr int tagLINE_FRONT = 5975;
    static constexpr int tagLINE_BACK = 5976;
    static constexpr int tagBUILD_READY = 5977;
    static constexpr int tagBUILD_START = 5978;
    static constexpr int ZORDER_BUILD_EFFECT = 101;
    static constexpr int ZORDER_ARRIVAL_NUMBERS = 3102;
    static constexpr int LAYER_SELECT = 0x8000;
    static constexpr int kSelectChooser = 80;   // the selection popup of the choosing client
    static constexpr int kSelectWatcher = 74;   // the selection popup of every other client
    static constexpr int kNoticePassMoneyX2 = 78;
    static constexpr float kDefaultGaugeSeconds = 3.0f;
    static constexpr const char* kControlDiceFile = "spr/m9/GameBtnDiceAttack.zqspr";
    static constexpr const char* kBuildEffectFile = "spr/GameEffectBlockSelect.zqspr";
    static constexpr const char* kArrivalFile = "spr/DiceInfoForceMove.zqspr";
    static constexpr const char* kDollFile = "spr/Budoodoll.zqspr";

    static cControlBoard* node();
    static CObjectBoard* createBoard(int mapKind);
    ~cControlBoard() override;
    // Square index as a control square, or null.
    static cControlBlock* getControlBlock(int index);

    void OnMessage(defaulTel* tel) override;
    bool initBoard(int mapKind) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ResetMoveCamera() override;
    void playingDiceGauge() override;
    void stopDiceGauge() override {}
    void BOARD_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender) override;

    // ---- the decision popups, held back while serialized telegrams run ----
    void BOARD_POP_STRUCT_ASK(int delayMs, CStateMachine* sender, int a, int b, int c, int d) override;
    void BOARD_POP_TAKE_OVER(int delayMs, CStateMachine* sender, long long a, long long b, long long c, int d, int e,
                             int f, long long g) override;
    void BOARD_POP_ATTACK_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, int d) override;
    void BOARD_POP_TOLL_DEFENCE(int delayMs, CStateMachine* sender, int a, int b, int c, long long d) override;
    void BOARD_POP_SELECT_FREEBUILD_NOTICE(int delayMs, CStateMachine* sender) override;
    void BOARD_POP_BANKRUPTCY(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_BANKLOANS(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_ISLAND_CHARGE_CHOOSE(int delayMs, CStateMachine* sender) override;
    void BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) override;
    void BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(int delayMs, CStateMachine* sender, int a, int b) override;
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_SELECT_OLYMPIC_NOTICE(int delayMs, CStateMachine* sender, int a) override;
    void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine* sender, int a, long long b, int c) override;
    void BOARD_POP_CHANCECARD_OPEN(int delayMs, CStateMachine* sender, int a, int b, bool c) override;
    using CObjectBoard::BOARD_SELECT_TOUR_NOTICE;
    void BOARD_SELECT_TOUR_NOTICE(int delayMs, CStateMachine* sender);

    // ---- the dolls ----
    void BOARD_CONTROL_POSSIOBLE_EFFECT(int delayMs, CStateMachine* sender);
    void BOARD_CONTROL_UPDATE_BUDOO_EFFECT(int delayMs, CStateMachine* sender, int pnum, int kind);

    // ---- the button modes ----
    void BOARD_CONTROL_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int svrPNum);
    void BOARD_CONTROL_VISIBLE_RAND_BUILD_BTN(int delayMs, CStateMachine* sender);
    void BOARD_CONTROL_INVISIBLE_RAND_BUILD_BTN(int delayMs, CStateMachine* sender);
    void pressControlChangeDiceButton(engine::Ref* sender);
    void pressControlChangeOddButton(engine::Ref* sender);
    void pressControlChangeEvenButton(engine::Ref* sender);
    void pressRandBuildButton(engine::Ref* sender);
    void changeDiceGage(int mode);
    void callChangeDiceNormalGage(engine::Node* sender);
    // The magic-build gauge of a press t seconds into a gauge of T seconds: min(100, int(t / T x 100)).
    static int randBuildGauge(float t, float total);

    // ---- the control dice and the forced move ----
    void BOARD_CONTROL_CHANGE_DICE_THROW(int delayMs, CStateMachine* sender, const stSC_ATTACK_THROW_DICE_DONE& record);
    void throwControlChangeDiceEnd(engine::Node* sender);
    void BOARD_CONTROL_CHANGE_DICE_THROW_DONE(int delayMs, CStateMachine* sender);
    void onChangeDiceThrowDone();
    void renderOddBlocksControlMap(bool even);
    // The squares the odd (even) choice marks from start on a map of count squares: offsets 1, 3,
    // ..., 11 (2, 4, ..., 12) from start; from a gate square the count starts at its linked square
    // (link, the record's number) with the offsets one lower.
    static std::vector<int> oddEvenControlTargets(bool even, int start, bool gate, int link, int count);
    static bool checkForceMoveRange(int start, int target, int range);
    // The same on a map of count squares.
    static bool checkForceMoveRange(int start, int target, int range, int count);
    // The arrival layer ("<layer>num_%d") a total reaches from base on n squares: k = base + total,
    // k - n above n, k + n at or below 0; square 0 is layer n.
    static int arrivalLayer(int base, int total, int count);
    void BOARD_CONTROL_FORCE_MOVE_ARRIVAL_POSITION(int delayMs, CStateMachine* sender, bool show, int base);
    void forceMoveArrivalPositionEffect(int square, int total);
    void BOARD_CONTROL_FORCE_MOVE_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int on, int pnum);
    void showForceMoveArrivalMark(int square, int on);
    void changeModeTargetBlockEffect(engine::Node* square);

    // ---- the magic build ----
    void showEffectRandBuildBtnPress(bool on);
    float showEffectRandBuildBtnPressEnd(int gauge, int svrPNum);
    void BOARD_CONTROL_BUILD_BLOCK_LINE_EFFECT(int delayMs, CStateMachine* sender, int svrPNum);
    void BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(int delayMs, CStateMachine* sender, int square, int isFail, int gauge);
    // "slow", "normal" or "fast" for a gauge: slow when int(slow x h) >= gauge, normal when
    // int(normal x h) >= gauge, h = 100 / T (3 without the gauge scene).
    static std::string speedWord(int gauge, float slow, float normal, float h);
    // The magic-build variant: (random mod option) + 1, 1 when the option is not above 0.
    static int buildVariant(long random, int option);

    // ---- the control popups ----
    void BOARD_CONTROL_CREATE_SELECT_POPUP(int delayMs, CStateMachine* sender, int kind, int svrPNum);
    void BOARD_CONTROL_UPDATE_SELECT_POPUP(int delayMs, CStateMachine* sender, int kind, const int* svrPNums,
                                           int svrPNum, float value);
    void BOARD_CONTROL_NOTICE_POPUP(int delayMs, CStateMachine* sender, int kind);

    void setForceMoveBasePos(int square) { iForceMoveBasePos = square; }
    bool getRandBuildFail() const { return bRandBuildFail; }
    void setForceMoveMark(bool on) { bForceMoveMark = on; }
    // The magic-build effect last started, with its length in ms ("" none).
    // The magic-build gauge's length (s): its "max_gauge_time" entry, else 3 s.
    float randBuildGaugeSeconds() const;

protected:
    cControlBoard() = default;

private:
    // A decision popup: true when it was posted (delay above 0) or queued behind the serialized
    // telegrams; false when it opens now.
    template <class Args>
    bool holdPopup(int delayMs, CStateMachine* sender, int id, const Args& args);
    void resetControlFlags();
    void fadeDiceMenuIn();
    void controlDiceLook(CCZqMenuItemSprite* button);
    void pressControlOddEven(bool even);
    void addControlCountBadge(CCZqMenuItemSprite* button, bool even);
    void dollsFade(uint8_t opacity, bool stopFirst);
    void openPopupBacking();
    // The line (1-4) of the square under the piece of a server player, -1 without it.
    int lineOfPlayer(int svrPNum) const;

    int iForceMoveBasePos = -1;
    bool bRandBuildFail = false;
    bool bForceMoveMark = false;
    bool m_wasDragging = false;
};
