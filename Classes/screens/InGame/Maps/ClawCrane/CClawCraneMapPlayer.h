#pragma once
// A piece of the claw crane map: the money bomb that goes off while it moves, the bubbles of a
// disturbance and of event goods won, and its player's disturb presses in the pull-out.
#include <initializer_list>
#include <string>
#include <utility>

#include "screens/InGame/CObjectPlayer.h"

class CClawCraneMapPlayer : public CObjectPlayer {
public:
    static constexpr int TEL_CRANE_BLOCKING_SUCCESS = 378;
    static constexpr int TEL_CRANE_CONTROL_FAIL = 379;
    static constexpr int TEL_GET_EVENT_GOODS = 380;
    static constexpr int kBubbleZ = 3102;
    static constexpr const char* kTextFile = "spr/CraneText.zqspr";

    static CClawCraneMapPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CClawCraneMapPlayer() override;

    void OnMessage(defaulTel* tel) override;
    void move(int destination, bool reverse, int type, int extra) override;

    void PLAYER_CRANE_BLOCKING_SUCCESS(int delayMs, CStateMachine* sender);
    void PLAYER_CRANE_CONTROL_FAIL(int delayMs, CStateMachine* sender, int disturberSlot);
    void PLAYER_GET_EVENT_GOODS(int delayMs, CStateMachine* sender, int key);
    void bombExplosionEffect(engine::Node* sender);
    static int getAlarmRevisionYPosValue(const char* file, const char* multiScene);

    int getDisturbPresses() const { return m_disturbPresses; }
    void setDisturbPresses(int presses) { m_disturbPresses = presses; }

protected:
    CClawCraneMapPlayer() = default;

private:
    // The bubble's point on the board, false without board, square or effect point.
    bool bubblePoint(engine::Vec2* out);
    // A bubble from the text file on the board for 3 s, its texts set by control name.
    void showBubble(const char* name, std::initializer_list<std::pair<const char*, std::string>> texts = {});

    int m_disturbPresses = 0;
};
