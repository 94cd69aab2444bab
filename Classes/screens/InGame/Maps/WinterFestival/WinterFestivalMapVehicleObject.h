#pragma once
// The winter festival map's bobsleigh: its riders (the driver and the pieces it picks up) with
// their seats and helmets, and the layer that draws it (child 10). While slow motion runs
// through the global scheduler, taking the bobsleigh away puts the time scale back to 1.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "screens/InGame/Framework/defaulTel.h"
#include "screens/Common/CStateMachine.h"

class VehicleAnimationLayer;

enum WINTER_FESTIVAL_MAP_VEHICLE_ADD_PASSENGER_TYPE {
    WFVAP_NEW_WAITING = 0,  // the record is reset first
    WFVAP_KEEP_STATE = 1,   // keeps the boarded flag and helmet state
    WFVAP_ABOARD = 2,       // already aboard with the helmet on (after a reconnection)
};

// Telegram ids of the bobsleigh.
enum WinterFestivalVehicleTel {
    TEL_VEHICLE_STAND_ON_START_LINE = 381,
    TEL_VEHICLE_BOARDING_DRIVER = 382,
    TEL_VEHICLE_READY = 383,
    TEL_VEHICLE_MOVE = 384,
    TEL_VEHICLE_END_MOVE = 385,
    TEL_VEHICLE_REMOVE = 386,
    TEL_VEHICLE_GET_OFF_PASSENGER = 387,
    TEL_VEHICLE_GET_IN_PASSENGER = 388,
    TEL_VEHICLE_SET_MOVE_SPEED = 389,
    TEL_VEHICLE_UPDATE_HELMET = 390,
    TEL_VEHICLE_REVISION_READY = 391,
};

struct WinterFestivalPassengerInfo {
    int32_t player = -1;  // client player number
    int32_t square = -1;  // where the rider waits
    int32_t colour = -1;  // 0..5
    uint8_t driver = 0;
    uint8_t boarded = 0;
    uint8_t seat = 127;  // 127: not sorted yet
    int32_t helmet = 0;  // 0 none, 1 being put on, 2 on
};

class WinterFestivalMapVehicleObject : public CStateMachine {
public:
    static constexpr int kLayerTag = 10;
    static constexpr int kEffectTag = 11;
    static constexpr int kSeats = 4;
    static constexpr int kBoardRunFrontTag = 5985;
    static constexpr int kWaitingZ = 2054;
    static constexpr int kNoticeZ = 0x4000;

    static WinterFestivalMapVehicleObject* node();
    static WinterFestivalMapVehicleObject* createVehicle();
    ~WinterFestivalMapVehicleObject() override;
    virtual bool initVehicle() { return true; }

    void OnMessage(defaulTel* tel) override;
    void onExit() override;
    void cleanup() override;

    void addPassenger(int player, int square, bool driver, WINTER_FESTIVAL_MAP_VEHICLE_ADD_PASSENGER_TYPE type);
    void updatePassengerSortInfo();
    static int getMoveStep(int from, int to);
    int getPassengerCount() const;
    int getDriverPnum() const;
    bool isGetInUser(int player) const;
    const WinterFestivalPassengerInfo* getPassenger(int player) const;
    void setDriverColour(int colour) { m_driverColour = colour; }
    void removePassenger(int player) { m_passengers.erase(player); }
    // Every piece loses its debuff effects; each rider is put down at once and its HUD loses the
    // boarding icon; no record is left.
    void forceGetOffPlayers();

    // The layer drawing the bobsleigh now (child 10), or null.
    VehicleAnimationLayer* getVehicleLayer() const;
    // Puts a layer in as child 10, replacing the one there.
    void setVehicleLayer(VehicleAnimationLayer* layer);

    // The sled appears on the start line at the driver's lever, which shows the driver's mark;
    // the driver boards when it has arrived.
    void VEHICLE_STAND_ON_START_LINE(int delayMs, CStateMachine* sender, int player);
    // The driver's boarding animation at the square; the driver becomes the sled's first rider.
    void VEHICLE_BOARDING_DRIVER(int delayMs, CStateMachine* sender, int player, int square);
    // The sled waits at the start square; for the controlling client the arrival positions and the
    // distance marks of the twelve squares ahead show.
    void VEHICLE_READY(int delayMs, CStateMachine* sender);
    // For the driver controlled here: the arrival positions (when the option is on) and the
    // distance marks of the twelve squares ahead, one after another.
    void showDriverAids(int driver, CStateMachine* sender);
    // The run from start to end: the run layer, the pick-ups on the way in slow motion, the ice
    // broken behind the sled, the passed structures faded, then the end of the run.
    void VEHICLE_MOVE(int delayMs, CStateMachine* sender, int player, int start, int end);
    // The pieces on the route take their z-orders again; the controlling client acknowledges the
    // run; the arrival mark goes.
    void VEHICLE_END_MOVE(int delayMs, CStateMachine* sender, int driver);
    // A waiting rider gets in: its square's mark goes, its pick-up animation plays, it is hidden.
    void VEHICLE_GET_IN_PASSENGER(int delayMs, CStateMachine* sender, int player);
    // The end picture at the end square, then no driver.
    void VEHICLE_REMOVE(int delayMs, CStateMachine* sender);
    // The rider's record goes; its get-off animation plays at the end square and puts the piece
    // down when it ends (at once without the animation). The last rider off takes the bobsleigh.
    void VEHICLE_GET_OFF_PASSENGER(int delayMs, CStateMachine* sender, int player);
    // After a reconnection: the bobsleigh stands where the driver's piece is, at the last frame of
    // the run from the nearest lever behind it.
    void VEHICLE_REVISION_READY(int delayMs, CStateMachine* sender, int player);
    // Slow motion: the global scheduler's time scale (when the map says so), else the speed of
    // the bobsleigh's layer and of the board's front track.
    void VEHICLE_SET_MOVE_SPEED(int delayMs, CStateMachine* sender, float speed);
    // Shows the helmets and colours of the boarded riders; player starts its helmet effect.
    void VEHICLE_UPDATE_HELMET(int delayMs, CStateMachine* sender, int player);

protected:
    WinterFestivalMapVehicleObject() = default;

    // The squares after the start up to the end square.
    std::vector<int> routeSquares() const;
    // The riders who are aboard, in seat order.
    std::vector<const WinterFestivalPassengerInfo*> boardedInSeatOrder() const;
    void trigger_stand_on_start_line_script(engine::Node* sprite, void* info);
    void trigger_get_in_effect_script(engine::Node* effect, void* name);
    void trigger_get_off_vehicle(engine::Node* layer);
    // Child 10 of the end square's parent playing the get-off of player; its length in ms, or 0.
    int playGetOff(int player);
    // The boarding notice of the driver (pilot) or a passenger, in the match scene.
    void showGetInNotice(int player, bool pilot);
    // Slow motion through the scheduler ends with the bobsleigh.
    void restoreTimeScale();
    template <class... A>
    void postArgs(int delayMs, CStateMachine* sender, int id, const A&... values);

    int m_driverColour = -1;
    std::unordered_map<int, WinterFestivalPassengerInfo> m_passengers;
    int m_startBlock = -1;
    int m_endBlock = -1;
    bool m_scaledScheduler = false;  // this bobsleigh changed the global time scale
};
