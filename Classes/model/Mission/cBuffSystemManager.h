#pragma once
// The account buffs: the owned buffs as the server lists them (messages 8205 and 8206), each
// with a display state from its end time, the server time and client option 231; the buffs the
// player has seen (kept in "buffsystem.ini"); the queue of directly granted buffs to announce;
// the expiry report (request 6124); and the look-ups the rest of the game asks for an active
// effect. Everything runs on the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/ZqString.h"
#include "BuffRecords.h"

struct _BUFF_SYSTEM_DATA_INFO;
namespace engine {
class Node;
}

class cBuffSystemManager {
public:
    static cBuffSystemManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // ---- lifetime and the seen-buff file ----
    void Init();
    void ClearBuffSystemInfo();
    // Reads "buffsystem.ini" (in the writable data folder) into the seen list; a missing, empty
    // or unreadable file leaves it as it was.
    void LoadBuffInfo();
    // Writes the seen list to "buffsystem.ini", replacing the file.
    void SaveBuffInfo() const;
    static std::string buffFilePath();

    // ---- the owned list ----
    void AddBuffSystemInfo(const BUFF_SYSTEM_INFO* info);
    void DeleteBuffSystemInfo(const BUFF_SYSTEM_INFO* info);
    BUFF_SYSTEM_INFO* GetBuffSystemInfo(int buffId);
    const std::vector<BUFF_SYSTEM_INFO>& getOwnedBuffs() const { return m_ownedBuffList; }
    // Recomputes every state from the end times and sets the ending and new-buff marks.
    void CheckBuffState();
    // Appends the owned buffs in display order: ended, then ending, then the rest.
    void GetSortBuffInfo(std::vector<BUFF_SYSTEM_INFO>* out) const;
    bool isNewBuffInfo(const BUFF_SYSTEM_INFO* info) const;
    void AddNewBuffInfo(const BUFF_SYSTEM_INFO* info);
    int GetBuyBuffCount() const;

    // ---- the messages (bodies as the network client hands them) ----
    // 8205: u32 count, u32 count2, count x MY_BUFF_INFO, count2 x int32 applied ids. The owned
    // list is replaced (state 0 for applied ids, else 3) and the states recomputed. False, with
    // nothing changed, when the body does not hold what its counts say.
    // After the states, the screens whose prices follow the buffs redraw (updateUIEffect).
    bool ReceiveBuffList(const char* body, int length);
    // The card enchant, lucky-item enchant and family clover screens redraw their buff prices.
    void updateUIEffect();
    // 8206: u32 count, count x BUFF_UPDATE_INFO. Owned records take the new counts and times;
    // updates of buffs not owned are dropped. *extended is set when an update has reason 4.
    bool ReceiveBuffUpdate(const char* body, int length, bool* extended);

    // ---- effect look-ups (states 0 to 2 count as active) ----
    const BUFF_SYSTEM_INFO* GetBuffInfoByEffectType(int effectType) const;
    bool isBuffActiveByEffect(int effectType) const { return GetBuffInfoByEffectType(effectType) != nullptr; }
    int GetBiffRemainCount(int unused, int effectType) const;
    // Of all owned buffs of that effect, whatever their state, the row with the highest level.
    const _BUFF_SYSTEM_DATA_INFO* GetBuffDataOwnedInfoByEffectType(int effectType) const;
    bool isHaveHighLevel(int buffId) const;

    // ---- texts ----
    ZqString getBuffInfoText(const _BUFF_SYSTEM_DATA_INFO* row, const ZqString& key) const;
    static ZqString GetTimeUnit(int seconds);
    // The resizable notice "pop_new_buff_Alarm" as instant popup 596.
    void ShowBuffNotiPopup(const char* text, bool closeOnOutsideTouch, bool autoClose);
    static void EndBuffNotiPopup();

    // ---- directly granted buffs ----
    void AddBuffDirectInfo(int buffId);
    int GetBuffDirectInfo(int buffId) const;
    void DeleteBuffDirectInfo(int buffId) { m_directInfoQueue.erase(buffId); }
    bool GetIsExistBuffDirectInfo() const { return !m_directInfoQueue.empty(); }
    const std::map<int, int>& getDirectInfoQueue() const { return m_directInfoQueue; }
    void CheckBuffDirectInfo();
    void ShowBuffDirectInfoPop();

    // ---- expiry and extension ----
    bool isCheckBuffWarningPopup(const std::vector<BUFF_SYSTEM_INFO>& list) const;
    void SendExpireBuffList(const std::vector<BUFF_SYSTEM_INFO>& list) const;
    void setReserveExpireList(const std::vector<BUFF_SYSTEM_INFO>& list) { m_reserveExpireList = list; }
    const std::vector<BUFF_SYSTEM_INFO>& getReserveExpireList() const { return m_reserveExpireList; }
    void flushReserveSendExpireBuffList();
    // When an owned buff with a table row has ended, queues a filled buy popup as order 44 for
    // the lobby.
    void CheckAndShowEndBuffPop();
    static engine::Node* GetBuffBuyPopup();
    static void RemoveBuffBuyPopup();

    // ---- marks ----
    int getEndAlarmState() const { return m_endAlarmState; }
    void setEndAlarmState(int state) { m_endAlarmState = state; }
    bool getIsNewBuff() const { return m_isNewBuff; }
    int getPendingNoticeKind() const { return m_pendingNoticeKind; }
    void setPendingNoticeKind(int kind) { m_pendingNoticeKind = kind; }
    bool getIsReserveLosingStreakMatch() const { return m_isReserveLosingStreakMatch; }
    void setIsReserveLosingStreakMatch(bool on) { m_isReserveLosingStreakMatch = on; }

private:
    cBuffSystemManager() = default;
    const _BUFF_SYSTEM_DATA_INFO* row(int buffId) const;
    void parseSeenText(const std::string& text);

    std::vector<BUFF_SYSTEM_INFO> m_ownedBuffList;
    std::vector<BUFF_SYSTEM_INFO> m_seenBuffList;
    std::vector<BUFF_SYSTEM_INFO> m_reserveExpireList;
    std::map<int, int> m_directInfoQueue;
    int m_endAlarmState = 0;
    int m_pendingNoticeKind = 0;
    bool m_isNewBuff = false;
    bool m_isReserveLosingStreakMatch = false;
};
