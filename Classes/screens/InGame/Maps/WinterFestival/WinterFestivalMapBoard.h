#pragma once
// The board of the winter festival map: its squares and pieces are the map's, it owns the
// bobsleigh (z-order 2052) and the vehicle arrival mark (child 5984), and builds the levers.
#include <cstdint>

#include "screens/InGame/Board/CObjectBoard.h"

class WinterFestivalMapVehicleObject;

// Telegram ids of the board's own operations.
enum WinterFestivalBoardTel {
    TEL_BOARD_MAP_OPENING = 363,
    TEL_BOARD_MAP_OPENING_VEHICLE = 364,
    TEL_BOARD_MAP_OPENING_END = 365,
    TEL_BOARD_VISIBLE_VEHICLE_DICE_BTN = 366,
    TEL_BOARD_VEHICLE_DICE_THROW = 367,
    TEL_BOARD_VEHICLE_DICE_THROW_DONE = 368,
    TEL_BOARD_VEHICLE_ON_ARRIVAL_MARK = 369,
    TEL_BOARD_POP_DELETE_CHOICE_TARGET_PLAYER = 370,
};
class CCityInfoPopUp;

#pragma pack(push, 1)
// The arguments of telegram 367.
struct VehicleThrowArgs {
    int32_t player;
    int32_t first;
    int32_t second;
    uint8_t cardLook;
};
#pragma pack(pop)
static_assert(sizeof(VehicleThrowArgs) == 13, "the vehicle throw arguments are 13 bytes");
class WinterFestivalMapUIHud;
class CCZqSpriteACT;

class WinterFestivalMapBoard : public CObjectBoard {
public:
    static constexpr int kVehicleZ = 2052;
    static constexpr int kTagArrivalMark = 5984;
    static constexpr int kOpeningZ = 2054;
    static constexpr int kOpeningBackZ = 2052;
    static constexpr int kPopupZ = 0x400000;
    static constexpr float kPieceFadeSeconds = 0.3f;
    static constexpr int kTagDiceHint = 5986;
    static constexpr int kTagTargetPopup = 75;
    static constexpr int kArrivalMarkZ = 2055;
    static constexpr int kDiceModeVehicle = 3;
    static constexpr const char* kVehicleDiceBtnFile = "spr/GameBtnDiceBobsleigh.zqspr";

    static WinterFestivalMapBoard* createBoard(int kind);
    ~WinterFestivalMapBoard() override;

    bool initBoard(int mapKind) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CUIHud* createUIHudByMap() override;
    void OnMessage(defaulTel* tel) override;
    CCityInfoPopUp* createCityInfoPopUp() override;

    // ---- the vehicle dice ----
    // The gauge button and the odd and even buttons of the bobsleigh's file, and the hint.
    void BOARD_VISIBLE_VEHICLE_DICE_BTN(int delayMs, CStateMachine* sender, int player);
    // The dice roll for the driver; the sum shows when they land.
    void BOARD_VEHICLE_DICE_THROW(int delayMs, CStateMachine* sender, int player, int first, int second, bool cardLook);
    // The number and the dice go.
    void BOARD_VEHICLE_DICE_THROW_DONE(int delayMs, CStateMachine* sender);
    // The vehicle arrival mark fades in on the square.
    void BOARD_VEHICLE_ON_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square);
    // The base mark; a hiding call (delay 0, value 0) also fades the vehicle arrival mark out.
    using CObjectBoard::BOARD_ARRIVAL_MARK;
    virtual void BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int value, int player);
    // The snowball target choice ends: the HUDs untinted and touchable again, the popup gone.
    void BOARD_POP_DELETE_CHOICE_TARGET_PLAYER(int delayMs, CStateMachine* sender);
    // A tap on an opponent's HUD during the target choice names the target (request 21023).
    void BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int serverPnum, int clientPnum) override;

    void pressVehicleDiceButton(engine::Ref* sender);
    void pressVehicleOddButton(engine::Ref* sender);
    void pressVehicleEvenButton(engine::Ref* sender);
    // Takes one odd/even use of the controlled player (never below 0) or gives it back (never
    // above the player's total).
    void UseVehicleDiceOddEvenProcess(bool use);
    void throwVehicleDiceEnd(engine::Node* node);
    // While the vehicle dice buttons are up: the odd and even buttons buyable again with the
    // vehicle handlers.
    void restoreVehicleOddEvenButtons();
    // 0 none, 1 odd, 2 even.

    // The ice opening: ice on every square one after another, then the sled's opening run.
    void BOARD_MAP_OPENING(int delayMs, CStateMachine* sender);
    // The opening run in the players' colours; the ice breaks and the structures and pieces fade
    // while it passes.
    void BOARD_MAP_OPENING_VEHICLE(int delayMs, CStateMachine* sender);
    // The pieces back on their z-orders, the special function notice and the levers' effects.
    void BOARD_MAP_OPENING_END(int delayMs, CStateMachine* sender);

    WinterFestivalMapVehicleObject* getVehicle() const { return m_vehicle; }
    // Child 5984, or null.
    CCZqSpriteACT* getVehicleArrivalMark() const;

protected:
    WinterFestivalMapBoard() = default;
    void pressVehicleOddEven(bool even);
    void applyVehicleOddEven();
    void skinVehicleRollButton(const char* normal, const char* selected, const char* disabled);

    WinterFestivalMapVehicleObject* m_vehicle = nullptr;
};
