#pragma once
// What the match engine's framework asks of the running match scene. The match scene
// implements it and registers itself with the in-game registry; until it exists, nothing is
// registered and telegrams are not accepted.
class CInGameSceneLink {
public:
    virtual ~CInGameSceneLink() = default;
    // True while the scene replays a reconnect without showing it (its invisible process).
    virtual bool getInVisibleProcess() const = 0;
    // The seconds of the server's last turn-state message (its timer value); in-game popups
    // show their countdown during the last seconds of it.
    float getTurnStateTime() const { return m_turnStateTime; }
    void setTurnStateTime(float seconds) { m_turnStateTime = seconds; }

private:
    float m_turnStateTime = 0.0f;
};
