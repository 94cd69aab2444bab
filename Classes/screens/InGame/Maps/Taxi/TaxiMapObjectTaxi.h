#pragma once
// The taxi of the taxi map: it stands on a square, carries up to two passenger pieces in the
// order they got in, and drives around the board as one action sequence (tag 1): a driving
// animation per board side, a start and honk on long rides, a drift at the first corner, bounces
// and sweeps of the squares it passes, and the stop. It shows its passengers' faces in a bubble.
#include <functional>
#include <vector>

#include "screens/Common/CStateMachine.h"

class CCZqSpriteACT;
class CCZqResizablePopupEx;
class TaxiMapBlock;

class TaxiMapObjectTaxi : public CStateMachine {
public:
    static constexpr float kWidth = 1280.0f, kHeight = 825.0f;
    static constexpr int kEffectZ = 5;
    static constexpr int kTagActivity = 3, kTagRide = 1, kTagActivityEnd = 2;
    static constexpr int kTagDrift = 0, kTagDriftBubble = 4, kTagBubble = 3, kTagBubbleFaces = 2;
    static constexpr int kBoardSquares = 32;
    static constexpr int kSeMove = 68, kSeSlowMove = 69, kSeStop = 70, kSeSlowStop = 71;
    static constexpr int kTagOpeningEffect = 5977;
    static constexpr const char* kSprFile = "spr/taxi.zqspr";

    // Activity states.
    enum {
        kStateIdle = 0,
        kStateIdleLoop = 1,
        kStateStart = 2,
        kStateMove = 3,
        kStateSlowMove = 4,
        kStateStop = 5,
        kStateSlowStop = 6,
        kStateChange = 7,
        kStateDrift = 8,
        kStateSlowDrift = 9,
    };

    static TaxiMapObjectTaxi* node();
    // node() then initTaxi(square); null when either fails.
    static TaxiMapObjectTaxi* createTaxi(int square);
    // Stands on the square's standing point and reads its timings from the sprite file; hidden
    // until the opening shows it, unless this client reconnected or watches another player's game.
    bool initTaxi(int square);

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel*) override {}

    // ---- the ride ----
    // Drives to the destination (backwards to lower numbers); the mover's move ends at the
    // end, or the last passenger gets out; waits for the driver's pop-up first when asked.
    void Move(int destination, bool backwards, int mover, bool getOut, bool waitDriver);
    // At the end of a ride a waiting pick-up gets in.
    void MoveEnd();
    // ---- passengers ----
    // A piece gets in; without together a carried passenger gets out first.
    void GetIn(int slot, bool together);
    // The last passenger gets out and ends its move.
    void GetOut();
    bool IsPassenger(int slot) const;
    bool hasPassengers() const { return !m_passengers.empty(); }
    // Runs once, the next time a player gets in (replaces the one set before).
    void setGetInCallback(std::function<void()> callback) { m_getInCallback = std::move(callback); }

    // ---- looks ----
    void ChangeActivity(int state);
    void UpdatePassengerIcon();
    // The z-order for the taxi on the board; -1 when a neighbouring square is missing.
    int GetTaxiZOrder(bool unused) const;
    void RefreshZOrder();
    void ShowAlarm(int alarm, int milliseconds);
    void delAlarmMessage();
    // The end of the board's taxi arrival of the opening: the taxi shows itself.
    void PlayEndOpeningEffect(engine::Node* sender);
    CCZqSpriteACT* getActivitySprite() const { return m_activity; }

    // ---- state ----
    int getCurrentSquare() const { return m_curSquare; }
    int getDestination() const { return m_destination; }
    void setPickUp(int slot) { m_pickUp = slot; }
    void setCalled(bool on) { m_called = on; }
    void setDriverShown(bool on) { m_driverShown = on; }

protected:
    TaxiMapObjectTaxi() = default;
    void playOnce(engine::Node* parent, const char* scene, int z);
    int sideOfCurrentSquare() const;
    int moveState() const;
    int stopState() const { return m_accelerated ? kStateStop : kStateSlowStop; }
    void onActivityEnd(engine::Node* sender);
    void onDriftBubbleEnd(engine::Node* sender);
    void playMoveSound();
    void stopMoveSound();
    // After each square: side changes, lap effects on the start square, the arrival mark and
    // the bounce of an accelerated ride.
    void ProcessMoveStep();
    void endRide(bool getOut);

    CCZqSpriteACT* m_activity = nullptr;
    CCZqResizablePopupEx* m_alarm = nullptr;
    int m_mover = -1;
    int m_pickUp = -1;
    int m_curSquare = 0;
    int m_destination = 0;
    int m_sidesPassed = 0;
    bool m_accelerated = false;
    bool m_backwards = false;
    bool m_called = false;
    bool m_driverShown = false;
    std::vector<int> m_passengers;
    float m_slowDriftTime = 0, m_driftTime = 0, m_startTime = 0, m_driverPopTime = 0;
    int m_accelCriterion = 0;
    float m_moveTimeBySide[4] = {};
    std::function<void()> m_getInCallback;
    int m_moveSound = -1;
    std::vector<int> m_startSounds;
};
