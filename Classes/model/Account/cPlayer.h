#pragma once
// One player's record: the server's USERINFO block as received, plus what the client adds
// for a match (colour, server player number, team, kept chance card, the equipped card's buff
// and sockets, family id). The own record lives in cGlobal for the whole run; the match engine
// keeps one per seat. Nothing here reports errors: bad slots give null or -1, currency kinds
// without a field give 0.
#include <cstdint>
#include <functional>
#include <string>

#include "PlayerRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "engine/Ref.h"

class cPlayer : public engine::Ref {
public:
    static constexpr int kMatchStateSize = 89;
    // Bytes of the match-state block that this record interprets.
    static constexpr int kMatchTeamGame = 2;   // non-zero: a game played in teams
    static constexpr int kMatchRoomState = 3;  // 2: the player declared ready
    static constexpr int kMatchTeam = 4;       // 1-3
    static constexpr int kMatchChanceCard = 66;

    cPlayer();
    ~cPlayer() override = default;

    virtual bool getHudUpdate() const { return m_bHudUpdate; }
    virtual void setHudUpdate(bool v) { m_bHudUpdate = v; }
    virtual int getVipPeriodItem() const { return m_nVipPeriodItem; }
    virtual void setVipPeriodItem(int v) { m_nVipPeriodItem = v; }
    virtual int64_t getVipPeriodItemExpireTime() const { return m_nVipPeriodItemExpireTime; }
    virtual void setVipPeriodItemExpireTime(int64_t v) { m_nVipPeriodItemExpireTime = v; }

    // --- lifecycle ---
    // Zeroes the account block, the match state, the buff and socket records, the VIP item,
    // the family id; keeps colour, player number and the two single match bytes.
    void Reset();
    // Reset, the two single match bytes too, and the HUD marked for a redraw.
    void Clear();
    void ClearPlayerProcess();
    // Clear and copy the block whole; a computer player's name is a text-table key.
    void SetNewPlayer(const USERINFO* u);

    // --- the account block ---
    USERINFO* GetUserInfo() { return &m_UserInfo; }
    const USERINFO* GetUserInfo() const { return &m_UserInfo; }

    // The purchase record kept beside the account block (no field of it carries them): purchases
    // made and the time of the last one (seconds).
    int32_t getIAPRecordCount() const { return m_IAPRecordCount; }
    void setIAPRecordCount(int32_t count) { m_IAPRecordCount = count; }
    int64_t getIAPRecordLastDate() const { return m_IAPRecordLastDate; }
    void setIAPRecordLastDate(int64_t seconds) { m_IAPRecordLastDate = seconds; }

    // --- match state ---
    void SetPlayerNum(int n) { m_nServerPlayerNum = n; }
    int GetPlayerNum() const { return m_nServerPlayerNum; }
    void SetPlayerColorIndex(int c) { m_nColorIndex = c; }
    int GetPlayerColorIndex() const { return m_nColorIndex; }
    uint8_t* GetMatchState() { return m_matchState; }
    const uint8_t* GetMatchState() const { return m_matchState; }
    void ChanceCardDel(int kind);
    int GetPlayerColor() const;
    _ITEM_BUFF_INFO* GetCardBuffInfo() { return &m_cardBuff; }
    stRONDEL_ITEM_SOCKET* GetCardSocketInfo() { return &m_cardSocket; }
    int64_t GetFamilyID() const { return m_nFamilyID; }
    void SetFamilyID(int64_t id) { m_nFamilyID = id; }
    bool IsFamilyMember() const { return m_nFamilyID >= 1; }
    // The control map's rip-off-price mark: the player's next toll shows the paid amount.
    bool GetRipOffPriceMark() const { return m_ripOffPriceMark != 0; }
    void SetRipOffPriceMark(bool on) { m_ripOffPriceMark = on ? 1 : 0; }
    const std::string& GetMatchText() const { return m_text; }
    void SetMatchText(const std::string& t) { m_text = t; }

    // --- equipment ---
    int64_t getCardOwnedItemUID() const { return m_UserInfo.stCharInfo.ownedItemUID; }
    const stCHARINFO* getCardOwnedItemInfo() const { return &m_UserInfo.stCharInfo; }
    int getCardGradeType() const { return m_UserInfo.stCharInfo.gradeType; }
    const OWNED_SKILL_INFO* getSkillItemOwnedItemInfo(int slot) const;
    int64_t getSkillItemOwnedItemUID(int slot) const;
    int getSkillItemUID(int slot) const;

    // --- currencies and capacity ---
    // Sums of server values hold at the 64-bit limits instead of wrapping.
    int64_t GetHaveCoin() const { return addHeld(m_UserInfo.Coin, m_UserInfo.Coin_P); }
    int64_t GetHaveSPoint() const { return addHeld(m_UserInfo.sPoint, m_UserInfo.sPoint_P); }
    int64_t GetHaveGold() const { return addHeld(m_UserInfo.Gold, m_UserInfo.Gold_P); }
    static int64_t addHeld(int64_t a, int64_t b) {
        int64_t r;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
        return r;
    }
    int64_t GetHaveCurrency(CURRENCY_TYPE kind) const;
    bool IsEnoughCurrency(CURRENCY_TYPE kind, int64_t amount) const;
    bool getEnoughSpaceCurrency(CURRENCY_TYPE kind, int64_t amount) const;
    // Room for n more cards / lucky items beside those owned (ownedCount from the inventory).
    bool getEnoughCharacterInventory(int n) const;
    bool getEnoughSkillInventory(int n) const;

    // The record that stands for the user now: the own in-match record (cInGameHelper) during a
    // match (current scene 11), else cGlobal's.
    static cPlayer* currentOwnRecord();
    static bool checkMyCurrency(CURRENCY_TYPE kind, int64_t amount);
    static bool checkMyCurrencyTypeMaxCount(CURRENCY_TYPE kind, int64_t amount);

    // What the match's game-start record holds per player beyond its account block: two rows of
    // eight values, one value, two pairs of values and the family name (at most 32 bytes).
    struct EnterRoomValues {
        int32_t rowA[8] = {};
        int32_t rowB[8] = {};
        int32_t single = 0;
        int32_t pairA[2] = {};
        int32_t pairB[2] = {};
        std::string familyName;
    };
    EnterRoomValues& GetEnterRoomValues() { return m_enterRoom; }
    const EnterRoomValues& GetEnterRoomValues() const { return m_enterRoom; }
    // The client slot the match gave this player (-1 none).
    int GetClientSlot() const { return m_nClientSlot; }
    void SetClientSlot(int slot) { m_nClientSlot = slot; }
    // --- match seat (the in-game records of cInGameHelper) ---
    // The bankrupt byte and the two play-state bytes of the match-state block (byte 0: 1 =
    // playing; byte 1 must be set).
    static constexpr int kMatchPlayState = 0;
    static constexpr int kMatchPlaySet = 1;
    void SetBankrupt(bool on) { m_bBankrupt = on ? 1 : 0; }
    bool IsBankrupt() const { return m_bBankrupt != 0; }
    bool IsPlaying() const { return m_matchState[kMatchPlayState] == 1 && m_matchState[kMatchPlaySet] != 0; }
    int GetTeamNum() const { return m_matchState[kMatchTeam]; }
    // The reward game the server offered during the match (message 8021, social login only).
    bool getRewardGameFlag() const { return m_bRewardGame; }
    void setRewardGameFlag(bool on) { m_bRewardGame = on; }

private:
    uint8_t m_ripOffPriceMark = 0;
    int32_t m_IAPRecordCount = 0;
    int64_t m_IAPRecordLastDate = 0;
    bool m_bHudUpdate = true;
    int m_nVipPeriodItem = 0;
    int64_t m_nVipPeriodItemExpireTime = 0;
    USERINFO m_UserInfo;
    uint8_t m_matchByte1 = 0;
    int32_t m_nColorIndex = 0;
    int32_t m_nServerPlayerNum = 0;
    uint8_t m_matchByte2 = 0;
    uint8_t m_matchState[kMatchStateSize];
    _ITEM_BUFF_INFO m_cardBuff;
    uint8_t m_constructionBytes[2];
    stRONDEL_ITEM_SOCKET m_cardSocket;
    int32_t m_nAfterSocket = -1;
    int64_t m_nFamilyID = 0;
    uint8_t m_familyExtra[8];
    std::string m_text;
    EnterRoomValues m_enterRoom;
    int m_nClientSlot = -1;
    uint8_t m_bBankrupt = 0;
    bool m_bRewardGame = false;

    // ======== match turn state: auto-play, golden-key block, double boosters ========
public:
    static constexpr int kGoldenKeyStateBytes = 42;
    static constexpr int kGkMoveReverse = 34;
    static constexpr int kGkMoveReverseKind = 35;
    static constexpr int kGkMoveTwice = 36;
    static constexpr int kDoubleBoosterBytes = 4;
    // 2: the server plays for this player.
    uint8_t GetAutoPlay() const { return m_autoPlay; }
    void SetAutoPlay(uint8_t value) { m_autoPlay = value; }
    // The golden-key state block as the server last sent it.
    uint8_t* GetGoldenKeyState() { return m_goldenKey; }
    bool GetMoveReverse() const { return m_goldenKey[kGkMoveReverse] != 0; }
    bool GetMoveTwice() const { return m_goldenKey[kGkMoveTwice] != 0; }
    uint8_t* GetDoubleBooster() { return m_doubleBooster; }

private:
    uint8_t m_autoPlay = 0;
    uint8_t m_goldenKey[kGoldenKeyStateBytes] = {};
    uint8_t m_doubleBooster[kDoubleBoosterBytes] = {};

    // ======== match: the dice function and the buff state the server last sent ========
public:
    void SetDiceFunc(int64_t value, uint8_t flag) {
        m_diceFuncValue = value;
        m_diceFuncFlag = flag;
    }
    int64_t GetDiceFuncValue() const { return m_diceFuncValue; }
    uint8_t GetDiceFuncFlag() const { return m_diceFuncFlag; }
    void SetBuffState(int32_t value, int16_t count, uint8_t flag) {
        m_buffStateValue = value;
        m_buffStateCount = count;
        m_buffStateFlag = flag;
    }
    int32_t GetBuffStateValue() const { return m_buffStateValue; }
    int16_t GetBuffStateCount() const { return m_buffStateCount; }
    uint8_t GetBuffStateFlag() const { return m_buffStateFlag; }

private:
    int64_t m_diceFuncValue = 0;
    uint8_t m_diceFuncFlag = 0;
    int32_t m_buffStateValue = 0;
    int16_t m_buffStateCount = 0;
    uint8_t m_buffStateFlag = 0;

    // ======== match: odd/even dice uses (the play-state block's bytes) and the dice booster ========
public:
    static constexpr int kPlayStateOddEvenTotal = 74;      // cMaxDiceItemCnt
    static constexpr int kPlayStateOddEvenRemain = 75;     // cDiceItemCnt
    static constexpr int kPlayStateOddEvenPurchased = 85;  // cAvailableDice
    // The odd/even uses left for this match (a signed byte, as the server keeps it).
    int GetOddEvenRemain() const { return static_cast<int8_t>(m_matchState[kPlayStateOddEvenRemain]); }
    void SetOddEvenRemain(int value) { m_matchState[kPlayStateOddEvenRemain] = static_cast<uint8_t>(value); }
    // The total shown beside the remaining uses.
    int GetOddEvenTotal() const { return m_matchState[kPlayStateOddEvenTotal]; }
    void SetOddEvenTotal(int value) { m_matchState[kPlayStateOddEvenTotal] = static_cast<uint8_t>(value); }
    // The odd/even uses bought in this match.
    int GetOddEvenPurchased() const { return m_matchState[kPlayStateOddEvenPurchased]; }
    void SetOddEvenPurchased(int value) { m_matchState[kPlayStateOddEvenPurchased] = static_cast<uint8_t>(value); }
    int GetDiceBoosterCount() const { return m_UserInfo.DiceBoosterCount; }

    // ==== the player's family emblem (shown by the match's player information) ====
public:
    const stEMBLEM_INFO& GetFamilyEmblemInfo() const { return m_familyEmblem; }
    void SetFamilyEmblemInfo(const stEMBLEM_INFO& emblem) { m_familyEmblem = emblem; }

private:
    stEMBLEM_INFO m_familyEmblem{};
    // ======== match: the compensation flag (set during a match, read by the result screen) ========
public:
    bool GetCompensationFlag() const { return m_compensationFlag != 0; }
    void SetCompensationFlag(bool flag) { m_compensationFlag = flag ? 1 : 0; }

private:
    uint8_t m_compensationFlag = 0;
    // ======== match: the play-state block's cash and kept chance card (in-game popups) ========
public:
    static constexpr int kPlayStateMoney = 5;  // tPlayMoney, int64
    // The seat's cash in this match: the one place the match keeps it. Money messages, map
    // scripts and bonus games write it here; the HUD, popups and map rules read it from here.
    // The account block's tUserMoney stays the account's board money.
    int64_t GetPlayMoney() const;
    void SetPlayMoney(int64_t cash);
    // The chance card the seat keeps (a signed byte; 0 none).
    int GetKeptChanceCard() const { return static_cast<int8_t>(m_matchState[kMatchChanceCard]); }

    // ======== match: the fever-event bonus flag (set at match start, read by the result's bonus list) ========
public:
    bool GetEventBonusFlag() const { return m_eventBonusFlag != 0; }
    void SetEventBonusFlag(bool on) { m_eventBonusFlag = on ? 1 : 0; }

private:
    uint8_t m_eventBonusFlag = 0;
};
