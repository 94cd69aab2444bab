#pragma once
// The match's player records and who this device controls. (So far the four seat records, the
// own in-match record and the dual-control choice of the player controlled this turn; the
// player numbering, the piece lookups and the rule values come with the match engine.) The
// seats are client slots: this device's player is slot 0.
#include <map>

#include "Util/Account/PlayerRecords.h"

class cPlayer;

class cInGameHelper {
public:
    static constexpr int kSlots = 4;

    static cInGameHelper* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }
    // Clears the four records (never the account's own); no turn known, no dual control.
    void Init();

    // --- player records ---
    cPlayer* GetPlayerInfo(int slot) const;
    void SetPlayerInfo(int slot, const USERINFO* user);
    // Slot 0's record when it is the logged-in user's, else null.
    cPlayer* GetMyPlayerInfoInGame() const;
    int GetMyPlayerInfoServerPnum() const;
    // Slot 0 takes the account's own record (a match starts).
    void SetMyPlayerInfoInGame();
    // Slot 0 gives the account's own record back for a new empty one.
    void InitMyPlayerInfoInGame();

    // --- control ---
    // The match scene's dual-control flag and the partner's client slot (-1 none).
    void setDualControl(bool on) { m_bDualControl = on; }
    bool getDualControl() const { return m_bDualControl; }
    void setDualPartnerSlot(int slot) { m_nPartnerSlot = slot; }
    int getDualPartnerSlot() const { return m_nPartnerSlot; }
    // The client slot whose turn it is, as the board reports it (-1: no turn known).
    void setNowTurnPNum(int slot) { m_nNowTurnPNum = slot; }
    int getNowTurnPNum() const { return m_nNowTurnPNum; }
    // The partner slot's record when it is the account's own user, else null.
    cPlayer* GetTeamDualB_PlayerInfo() const;
    // The player this device controls in the current turn: the partner in dual control when it
    // is the partner's turn, else the own one; null before a turn is known.
    cPlayer* GetMyControlPlayerInfoByNowTurn() const;
    // That player's server number, -1 outside 0..3 or without one.
    int GetMyControlPlayerServerPnumByNowTurn() const;

    // --- applied skills ---
    // The value of a skill type applied to a client slot, as the match's skill processing sets
    // it (0 when none); the third argument is kept for the match's own callers.
    int getApplySkillValue(int skillType, int slot, int) const;
    void setApplySkillValue(int skillType, int slot, int value);

    // --- rule values ---
    // Red, green or blue (component 0..2) of a player colour: client option 33 + 3 × colour +
    // component, its low 8 bits; 0 for a colour or component outside 0..2 or without tables.
    static int gettcvColor(int colour, int component);

private:
    cInGameHelper();
    ~cInGameHelper();
    static bool isOwnUser(const cPlayer* player);

    cPlayer* m_players[kSlots] = {};
    bool m_bDualControl = false;
    int m_nPartnerSlot = -1;
    int m_nNowTurnPNum = -1;
    std::map<int, int> m_applySkill[kSlots];  // skill type -> value, per slot
};

extern cInGameHelper* gInGameHelper;
