#pragma once
// The theme-park map's parade car: a figure the board puts on a square and drives square by
// square when the server says so. It decides nothing; it animates its drive, its braking and
// its turn at a corner.
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/Common/CStateMachine.h"

class CParadeCar : public CStateMachine {
public:
    enum aniState : int { ANI_IDLE = 0, ANI_CORNER = 2, ANI_TURN = 3 };
    static constexpr int tagFIGURE = 0;
    static constexpr float kDriveSeconds = 1.0f;
    static constexpr const char* kSprFile = "spr/GameEffectParadecar.zqspr";

    static CParadeCar* node();
    // node() then initParadeCar(square); null when the square is missing.
    static CParadeCar* createParadeCar(int square);
    ~CParadeCar() override;
    bool init() override;
    bool initParadeCar(int square);

    void update(float dt) override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnMessage(defaulTel* tel) override { (void)tel; }

    virtual int getRgnNum() const { return RgnNum; }
    virtual void setRgnNum(int square) { RgnNum = square; }
    virtual aniState getAniState() const { return AniState; }
    virtual void setAniState(aniState state) { AniState = state; }

    // Drives to a square in 1.0 s, then brakes (and turns first on a corner).
    void move(int square);
    // Re-inserts the car at its square's piece z-order.
    void calcZOrder(engine::Node* node);
    void moveEnd(engine::Node* node);
    void changeAni(engine::Node* node);

protected:
    CParadeCar() = default;
    // The figure plays a side's scene of a kind ("go", "stop", …), once or looping.
    void playFigure(const char* kind, int side, bool loop, bool callback);
    int sideOfSquare() const;

    int RgnNum = 0;
    aniState AniState = ANI_IDLE;
};
