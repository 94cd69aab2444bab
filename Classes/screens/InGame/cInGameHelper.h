#pragma once
// The match's model service: the four in-game player records by client slot (this device's
// player is slot 0), the numbering between server seats and client slots, which slots this
// device controls (dual control lets it play two seats of a team), teams, turn order, square
// helpers, the two in-game flags, skill and damage values, the region colour records and the
// alarm bubbles built from them.
#include <map>
#include <string>

#include "model/Account/PlayerRecords.h"
#include "model/Data/SkillRecords.h"
#include "engine/Ref.h"

class cPlayer;
class CObjectPlayer;
class CObjectBlock;
class CCZqSpriteACT;
class CCZqResizablePopupEx;
struct stSTRUCT_INFO;
struct stROOM_INFO_ADVENTURE;

// A square's colour record of the region colour files (24 bytes as stored).
#pragma pack(push, 1)
struct stRgnColorInfo {
    int32_t iBlockIndex;
    char szTextColor[16];
    int32_t iColorVariant;
};
static_assert(sizeof(stRgnColorInfo) == 24, "a region colour record is 24 bytes");

// The adventure map's room record, thirteen int32 as the room message sends it whole: the
// boss's regeneration flag, square and HP, then by server player number n the attack value at
// word n + 5. The boss appearance and the script library write the boss words by name.
struct stROOM_INFO_ADVENTURE {
    static constexpr int kWords = 13;
    static constexpr int kAttackWord = 5;  // the attack value of server player 0
    int32_t iValue[kWords] = {};

    int32_t isBossRegen() const { return iValue[0]; }
    int32_t bossId() const { return iValue[1]; }
    int32_t bossMaxHp() const { return iValue[2]; }
    int32_t bossHp() const { return iValue[3]; }
    void setBoss(int32_t regen, int32_t square, int32_t maxHp, int32_t hp) {
        iValue[0] = regen;
        iValue[1] = square;
        iValue[2] = maxHp;
        iValue[3] = hp;
    }
    // The attack value of server player 0-3 (0 for other numbers).
    int32_t attackValue(int server) const { return server >= 0 && server <= 3 ? iValue[kAttackWord + server] : 0; }
    void setAttackValue(int server, int32_t value) {
        if (server >= 0 && server <= 3) iValue[kAttackWord + server] = value;
    }
};
#pragma pack(pop)
static_assert(sizeof(stROOM_INFO_ADVENTURE) == 52, "the adventure room record is 52 bytes");

class cInGameHelper : public engine::Ref {
public:
    static constexpr int kSlots = 4;
    static constexpr int kRgnColorKinds = 18;

    static cInGameHelper* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }
    // Clears the four records (never the account's own) and both player numbers.
    void Init();

    virtual int getNo1PosPNum() const { return m_No1PosPNum; }
    virtual void setNo1PosPNum(int v) { m_No1PosPNum = v; }
    virtual int getMyPosPNum() const { return m_MyPosPNum; }
    virtual void setMyPosPNum(int v) { m_MyPosPNum = v; }
    virtual stROOM_INFO_ADVENTURE* getRoomInfoAdventure() const { return m_pRoomInfoAdventure; }
    virtual void setRoomInfoAdventure(stROOM_INFO_ADVENTURE* info);

    // --- player records ---
    cPlayer* GetPlayerInfo(int slot) const;
    void SetPlayerInfo(int slot, const USERINFO* user);
    void ClearOtherPlayerInfo();
    // Slot 0's record when it is the logged-in user's, else null.
    cPlayer* GetMyPlayerInfoInGame() const;
    int GetMyPlayerInfoServerPnum() const;
    int GetMyPlayerInfoClientPnum() const;
    // Slot 0 takes the account's own record (a match starts).
    void SetMyPlayerInfoInGame();
    // Slot 0 gives the account's own record back for a new empty one.
    void InitMyPlayerInfoInGame();
    bool CheckPlayer(int slot, bool notBankrupt) const;
    CObjectPlayer* GetPlayer(int slot, bool notBankrupt) const;
    int GetPlayerPNum(long long userId) const;

    // --- player numbers ---
    int GetPNum_ByServPN(int serverPnum) const;
    int GetServPNum_ByPN(int slot) const;
    int GetPNum_ByServPNZero(int serverPnum, const USERINFO* user) const;

    // --- control ---
    // The match scene's dual-control flag and the partner's client slot (-1 none).
    void setDualControl(bool on) { m_bDualControl = on; }
    bool getDualControl() const { return m_bDualControl; }
    void setDualPartnerSlot(int slot) { m_nPartnerSlot = slot; }
    int getDualPartnerSlot() const { return m_nPartnerSlot; }
    // The client slot whose turn it is, as the board reports it (-1: no turn known).
    void setNowTurnPNum(int slot) { m_nNowTurnPNum = slot; }
    int getNowTurnPNum() const { return m_nNowTurnPNum; }
    bool IsDualControlMode() const;
    cPlayer* GetTeamDualB_PlayerInfo() const;
    int GetTeamDualB_PlayerServerPnum() const;
    int GetTeamDualB_PlayerClientPnum() const;
    // The player this device controls in the current turn: the partner in dual control when it
    // is the partner's turn, else the own one; null before a turn is known.
    cPlayer* GetMyControlPlayerInfoByNowTurn() const;
    int GetMyControlPlayerServerPnumByNowTurn() const;
    int GetMyControlPlayerClientPnumByNowTurn() const;
    cPlayer* GetMyControlPlayerInfoByServerPnum(int serverPnum) const;
    // The record of server player serverPnum when this client acts for that player (its own, or
    // the partner in dual control), else null; the call above answers the own record for any number.
    cPlayer* GetControlledPlayerInfoByServerPnum(int serverPnum) const;
    bool IsEnableControlByClientPnum(int slot) const;
    bool IsEnableControlByServerPnum(int serverPnum) const;

    // --- teams, colours and turns ---
    int getTeamPlayerNum(int slot) const;
    bool checkEnemyBySvrPnum(int a, int b) const;
    int GetColorByPNum(int slot) const;
    int GetColorBySvrPNum(int serverPnum) const;
    // Red, green or blue (component 0..2) of a player colour: client option 33 + 3 × colour +
    // component, its low 8 bits; 0 for a colour or component outside 0..2 or without tables.
    static int gettcvColor(int colour, int component);
    int GetNextTurnSvrPnum(int serverPnum) const;

    // --- squares ---
    bool CheckBlock(int index) const;
    CObjectBlock* GetBlock(int index) const;
    int convertValidBlockNum(int index) const;
    bool getIsEnterBlockLine(int target, int start, int steps) const;
    void GetOwnerStructInfo(stSTRUCT_INFO* out) const;
    void changeAllBlockState(int state);
    bool IsAllBlockState(int state) const;

    // --- in-game flags ---
    void SetIngameFlagValue(int pos, int value, char onOff);
    int GetIngameFlagValue(int pos) const;
    bool GetIngameFlagOnOff(int pos) const;
    void ClearIngameFlag();

    // --- skill and damage values ---
    int getApplySkillValue(int skillType, int slot, bool withTeam) const;
    // A value the match's skill processing applied to a slot; it counts as a fifth source.
    void setApplySkillValue(int skillType, int slot, int value);
    void getApplyCharacterSkill(int skillType, int slot, int& value, int& grade) const;
    void getApplyUserBuffSkill(int skillType, int slot, int& value, int& grade) const;
    void getApplyEquipSkill(int skillType, int slot, int& value, int& grade) const;
    void getApplyTeamSkill(int skillType, int teammateSlot, int& value, int& grade) const;
    double GetCardGradeDamageValue(int slot) const;
    int GetDemageValue(int type, int slot) const;
    int GetTotalDemageValue(int slot) const;

    // --- region colours ---
    bool LoadRgnColorInfo(const char* prefix);
    const stRgnColorInfo* GetRgnColorInfo(int mapKind, int square) const;
    void clearRgnColorInfo() { m_rgnColors.clear(); }

    // --- alarm bubbles ---
    CCZqResizablePopupEx* makeAlarmPopup(int alarmId, int square) const;

    ~cInGameHelper() override;

private:
    cInGameHelper();
    static bool isOwnUser(const cPlayer* player);
    static bool holdsUser(const cPlayer* player);
    // The slot holding this record (its client index), or -1.
    int slotOf(const cPlayer* player) const;
    int cardLevel(int slot) const;

    std::map<int, std::map<int, stRgnColorInfo>> m_rgnColors;
    cPlayer* m_players[kSlots] = {};
    int m_No1PosPNum = 0;
    int m_MyPosPNum = 0;
    stROOM_INFO_ADVENTURE* m_pRoomInfoAdventure = nullptr;
    int m_ingameFlagValue[2] = {0, 0};
    char m_ingameFlagOnOff[2] = {0, 0};

    bool m_bDualControl = false;
    int m_nPartnerSlot = -1;
    int m_nNowTurnPNum = -1;
    std::map<int, int> m_applySkill[kSlots];  // skill type -> value, per slot

    // ==== the conquest map's base-camp damage (Helper/cInGameHelperBaseCamp.cpp) ====
public:
    // The damage player slot deals from the camp square to the target square, less the
    // target owner's beach reduction; 0 without the tables, the player or the card.
    int GetTotalBaseCampDamageValue(int slot, int camp, int target) const;

    // ==== skill effect sprites (Helper/cInGameHelperValues.cpp) ====
public:
    // A new sprite of the skill-change record for the skill, value, the slot's character and
    // the key; null without a record or a player.
    CCZqSpriteACT* GetSkillEffectFromChangeInfo(SKILL_TYPE skill, int value, int slot, const std::string& key) const;
};

extern cInGameHelper* gInGameHelper;
