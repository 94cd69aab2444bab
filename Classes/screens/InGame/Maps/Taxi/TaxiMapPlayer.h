#pragma once
// A player's piece on the taxi map. It gets into the taxi (hidden while it rides; the taxi
// carries it), is placed on the taxi's squares without walking, holds the racer flag for the
// next forced ride, and shows the final mission's failure on the start square.
#include <string>

#include "screens/InGame/CObjectPlayer.h"

class TaxiMapPlayer : public CObjectPlayer {
public:
    static constexpr int kTagFinalMission = 1021;
    static constexpr int kWarningZ = 0x400000, kTagWarningStart = 74, kTagWarningEnd = 75;
    static constexpr int kFinalMissionZ = 7;
    static constexpr int kSkillRacerFlag = 187, kSkillPoliceCar = 186;
    static constexpr int kTelRideTaxi = 360, kTelReverseSign = 361;
    static constexpr int kReverseSignZ = 4;
    static constexpr const char* kBackFile = "spr/GameEffectBack.zqspr";
    static constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

    static TaxiMapPlayer* node();
    // node() then initPlayer; null when initPlayer fails.
    static TaxiMapPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);

    void OnMessage(defaulTel* tel) override;
    // Nothing while the piece rides: the taxi carries it.
    void move(int destination, bool reverse, int type, int extra) override;
    void moveEnd(engine::Node* sender) override;

    // ---- the taxi ----
    bool isRiding() const { return m_riding; }
    // Riding on or off, with the ride icon of the player's HUD.
    void rideTaxi(bool on);
    // The HUD's lap count (and the team mate's with the flag) and the warnings one lap before
    // the win and half way, in a team room only on the player's turn.
    void updateLapCount(bool withMate, bool passStart);
    void moveZorder(engine::Node* sender) override;
    // At least 200 ms after a lap warning's end, 3000 ms while one shows, 4400 ms while the lap
    // still flies to a HUD that will warn, and the final-mission notice's remaining time.
    bool GetDoneMovePlayerDelay(int& delay) override;
    // Placed on the square at once (it rides hidden in the taxi).
    void teleportMove(int square);
    // The walks into and out of the taxi on the square the piece stands on. Getting out keeps
    // the turn waiting (the taxi move delay) until the piece stands and shows again.
    void showPlayerGetInEffect();
    void showPlayerGetOutEffect();
    // Telegram 361: the backwards sign of a taxi-map reverse (a drop, then the looping sign).
    void PLAYER_ADD_TAXI_MAP_MOVE_REVERSE_EFFECT(int delayMs, CStateMachine* sender);
    // Telegram 360: the taxi lets this piece in.
    void PLAYER_TAXI_MAP_RIDE_TAXI(int delayMs, CStateMachine* sender);
    // The salary waiting for the start square, shown by the taxi that carries the piece past it.
    void clearSalaryReady() { m_salaryReady = false; }
    int64_t getPendingSalary() const { return m_salaryState.tChangedPlayMoney; }
    // The racer flag waits on the piece until a player gets in the taxi.
    void setPendingRacerFlag(const ACTIVE_SKILL_INFO& skill) { m_pendingRacerFlag = skill; }
    // A waiting racer flag shows on the player's HUD and is held for the next forced ride.
    void LuckyItem_RacerFlag_Effect();
    // After a get-out: a kept police car is let go, and an owner standing on his own landmark
    // with the police car starts its stop effect.
    void LuckyItem_Question_PoliceCar_Effect();
    bool IsRacerFlagHud() const { return m_racerFlag; }
    void SetRacerFlagHud(bool on) { m_racerFlag = on; }

    // The base removal of the alarm bubble, then the final-mission notice (tag 1021) goes too.
    virtual void delAlarmMessage(bool force);
    // A charge scroll can aim at the piece only while it stands outside the taxi.
    virtual bool GetIsPossibleChargeScrollTargetEffect() const { return !m_riding; }

    // The failure notice in the colour of the square the piece stands on, its two texts placed
    // at the scene's text rectangles; played once over the piece.
    void ShowFinalMissionFailAlarm();

protected:
    TaxiMapPlayer() = default;
    // A walk layer of the taxi file with this piece in its character slot, on the board.
    engine::Node* addWalk(const std::string& scene);
    void endGetIn(engine::Node* sender);
    // On the owner's own landmark a police-car holder's stop effect starts (not in the tutorial).
    void startPoliceCarStop(CObjectBlock* square);
    void endGetOut(engine::Node* sender);

    bool m_riding = false;
    bool m_racerFlag = false;
    ACTIVE_SKILL_INFO m_pendingRacerFlag{};
};
