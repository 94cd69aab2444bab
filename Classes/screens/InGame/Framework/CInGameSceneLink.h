#pragma once
// What the match engine's framework asks of the running match scene. The match scene
// implements it and registers itself with the in-game registry; until it exists, nothing is
// registered and telegrams are not accepted.
class cMapBase;

class CInGameSceneLink {
public:
    virtual ~CInGameSceneLink() = default;
    // True while the scene replays a reconnect without showing it (its invisible process).
    virtual bool getInVisibleProcess() const = 0;
    // The match's map process (the pieces send their acknowledgements through it), or null.
    virtual cMapBase* getMapProcess() const { return nullptr; }
    // The seconds of the server's last turn-state message (its timer value); in-game popups
    // show their countdown during the last seconds of it.
    float getTurnStateTime() const { return m_turnStateTime; }
    void setTurnStateTime(float seconds) { m_turnStateTime = seconds; }
    // The end-of-match warnings each show once per match.
    bool getFewTurnsWarned() const { return m_fewTurnsWarned; }
    void setFewTurnsWarned(bool v) { m_fewTurnsWarned = v; }
    bool getLittleTimeWarned() const { return m_littleTimeWarned; }
    void setLittleTimeWarned(bool v) { m_littleTimeWarned = v; }
    // A counter of the running turn, cleared when the turn changes.
    int getTurnCounter() const { return m_turnCounter; }
    void setTurnCounter(int value) { m_turnCounter = value; }

private:
    float m_turnStateTime = 0.0f;
    bool m_fewTurnsWarned = false;
    bool m_littleTimeWarned = false;
    int m_turnCounter = 0;
};
