#pragma once
// The card album book-keeping: one state per album of the static album table — which member cards
// are owned, which were newly collected, which albums are complete, newly complete or finished —
// the filters of the album list, and the "new" marks kept across runs in the player's own
// "Album_<number>.ini" (an older install's shared "Album.ini" is taken over once). Other
// screens ask it whether a card belongs to an album not finished yet (so it is kept from use as
// material) and whether a completed album is to be announced.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ALBUM_STATE_INFO {
    int32_t albumNum = 0;
    int32_t state = 0;  // 0 incomplete, 1 complete with the reward not taken, 2 finished
    int32_t memberCount = 0;
    int32_t marks[4] = {0, 0, 0, 0};  // 0 not owned, 1 newly collected, 2 owned and seen
    int32_t collected = 0;
    int32_t finishOrder = 0;
};

class cAlbumManager {
public:
    static constexpr int kStateIncomplete = 0;
    static constexpr int kStateComplete = 1;
    static constexpr int kStateFinished = 2;
    static constexpr int kMembers = 4;
    // The shared file of older installs; the player's own is "Album_<number>.ini".
    static constexpr const char* kFileName = "Album.ini";
    static constexpr const char* kFileBase = "Album";

    static cAlbumManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // The states rebuilt from the tables, the marks and filters reset, then "Album.ini" read.
    void Init();

    // One state per album row switched on, members counted by their item records.
    void InitAlbumList();
    const ALBUM_STATE_INFO* GetAlbumInfo(int albumNum) const;
    // The server reported the album's reward taken: finished, with the next finish number.
    void SetAlbumStateFinish(int albumNum);
    // True when the owned card is a member (same item id and grade) of an album not finished.
    bool CheckCollectionCard(int64_t ownedUID) const;
    // Rescans the owned cards against each album not finished: marks, counts and completion; an
    // album completing after the first update is announced and marked new. Saves the marks.
    void UpdateAlbumManager();
    // The album numbers the list shows under the filters: unfinished event albums, unfinished
    // normal ones, then finished event and finished normal ones from the most recently finished.
    void GetAlbumList(std::vector<int>& out) const;

    bool GetNew() const { return m_changed || !m_newCards.empty() || !m_newAlbums.empty(); }
    // The album tab was opened: nothing is new any more, marks 1 become 2.
    void HideNew();
    bool IsAlbumMessage() const { return m_messageAlbum >= 0; }
    // "s4217" with the name of the album to announce, once; empty otherwise.
    std::string GetAlbumMessage();
    int getMessageAlbum() const { return m_messageAlbum; }
    void clearMessageAlbum() { m_messageAlbum = -1; }
    bool isNewAlbum(int albumNum) const { return m_newAlbums.count(albumNum) != 0; }

    // The album chosen to be shown (-1 none).
    int getSelectAlbum() const { return m_selectAlbum; }
    void setSelectAlbum(int album) { m_selectAlbum = album; }
    // List filters: latest order (0 descending, 1 ascending), event kind (0 all, 1 normal, 2
    // event), reward type (0 all, else that type only).
    int getSortLatestType() const { return m_sortLatest; }
    void setSortLatestType(int v) { m_sortLatest = v; }
    int getSortEventType() const { return m_sortEvent; }
    void setSortEventType(int v) { m_sortEvent = v; }
    int getSortRewardType() const { return m_sortReward; }
    void setSortRewardType(int v) { m_sortReward = v; }
    void initSortType() { m_sortLatest = m_sortEvent = m_sortReward = 0; }

    // "Album.ini": the changed flag, the album signature, the new card keys and the new albums.
    void SaveAlbumInfo() const;
    void LoadAlbumInfo();
    std::string MakeFileString() const;
    std::string MakeAlbumString() const;
    static std::string MakeCardString(int itemId, int grade);
    // Cuts at every separator, the last piece included even when empty.
    static void StringSplit(const std::string& text, char separator, std::vector<std::string>& out);
    static std::string FilePath();

private:
    cAlbumManager() = default;
    std::map<int, ALBUM_STATE_INFO> m_albums;
    bool m_firstUpdate = true;
    bool m_changed = true;
    std::set<std::string> m_newCards;
    std::set<int> m_newAlbums;
    int m_messageAlbum = -1;
    int m_nextFinishOrder = 1;
    int m_selectAlbum = -1;
    int m_sortLatest = 0, m_sortEvent = 0, m_sortReward = 0;
};
