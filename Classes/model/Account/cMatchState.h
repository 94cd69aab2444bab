#pragma once
// What the account model asks of the running match. The match engine implements it; the app's
// start-up sets the implementation once (set). Until then get() answers as if no match runs:
// every in-game flag off and no in-game player record.
class cPlayer;

class cMatchState {
public:
    virtual ~cMatchState() = default;

    // cInGameHelper::GetIngameFlagOnOff: whether the server turned the in-match flag on.
    virtual bool GetIngameFlagOnOff(int flag) const = 0;
    // cInGameHelper::GetMyPlayerInfoInGame: my in-game player record, or null.
    virtual cPlayer* GetMyPlayerInfoInGame() const = 0;
    // cInGameHelper::GetPlayerInfo: the in-game record of a seat, or null.
    virtual cPlayer* GetPlayerInfo(int slot) const = 0;
    // cInGameHelper::GetMyControlPlayerServerPnumByNowTurn: the server number of the player I
    // control this turn (-1 without a match).
    virtual int GetMyControlPlayerServerPnumByNowTurn() const = 0;

    static cMatchState& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cMatchState* state);
};
