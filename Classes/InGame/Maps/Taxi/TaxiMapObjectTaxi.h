#pragma once
// The taxi of the taxi map: it stands on a square and carries up to two passenger pieces, in
// the order they got in. It holds what the board and the pieces read of it: its square, its
// passengers and who leaves at the end of a ride; pieces get in and out. It plays no ride,
// activities or passenger bubble of its own.
#include <functional>
#include <vector>

#include "Util/CStateMachine.h"

class TaxiMapObjectTaxi : public CStateMachine {
public:
    static constexpr float kWidth = 1280.0f, kHeight = 825.0f;
    static constexpr int kEffectZ = 5;
    static constexpr const char* kSprFile = "spr/taxi.zqspr";

    static TaxiMapObjectTaxi* node();
    // node() then initTaxi(square); null when either fails.
    static TaxiMapObjectTaxi* createTaxi(int square);
    // Stands on the square's standing point; hidden until the opening shows it, unless this
    // client reconnected or watches another player's game.
    bool initTaxi(int square);

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel*) override {}

    // ---- passengers ----
    // A piece gets in; without together a carried passenger gets out first.
    void GetIn(int slot, bool together);
    // The last passenger gets out and ends its move.
    void GetOut();
    // At the end of a ride a waiting pick-up gets in.
    void MoveEnd();
    bool IsPassenger(int slot) const;
    bool hasPassengers() const { return !m_passengers.empty(); }
    const std::vector<int>& getPassengers() const { return m_passengers; }
    const std::vector<int>& getGetOutList() const { return m_getOutList; }
    // Runs once, the next time a player gets in (replaces the one set before).
    void setGetInCallback(std::function<void()> callback) { m_getInCallback = std::move(callback); }

    // ---- where it stands ----
    int getCurrentSquare() const { return m_curSquare; }
    int getDestination() const { return m_destination; }
    int getMover() const { return m_mover; }
    int getPickUp() const { return m_pickUp; }
    void setPickUp(int slot) { m_pickUp = slot; }
    bool isCalled() const { return m_called; }
    void setCalled(bool on) { m_called = on; }
    bool isDriverShown() const { return m_driverShown; }
    void setDriverShown(bool on) { m_driverShown = on; }

protected:
    TaxiMapObjectTaxi() = default;
    void playOnce(engine::Node* parent, const char* scene, int z);
    int sideOfCurrentSquare() const;

    int m_mover = -1;
    int m_pickUp = -1;
    int m_curSquare = 0;
    int m_destination = 0;
    bool m_called = false;
    bool m_driverShown = false;
    std::vector<int> m_passengers;
    std::vector<int> m_getOutList;
    std::function<void()> m_getInCallback;
};
