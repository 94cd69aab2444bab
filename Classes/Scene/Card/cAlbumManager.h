#pragma once
// The card album book-keeping: one state per album of the static album table, which tells the
// other screens whether a card belongs to an album not finished yet (so it is kept from use as
// material). Init (after patching and on reconnect) rebuilds the states from the tables, and
// the order of that call can be read back. It draws no album tab or new marks.
//
#include <cstdint>
#include <map>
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
    static constexpr int kStateFinished = 2;
    static constexpr int kMembers = 4;

    static cAlbumManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

    // One state per album row switched on, members counted by their item records.
    void InitAlbumList();
    const ALBUM_STATE_INFO* GetAlbumInfo(int albumNum) const;
    // The server reported the album's reward taken.
    void SetAlbumStateFinish(int albumNum);
    // True when the owned card is a member (same item id and grade) of an album not finished.
    bool CheckCollectionCard(int64_t ownedUID) const;
    // Rescans the owned cards against each album not finished: a member card owned for the
    // first time gets its new mark, and an album whose members are all owned becomes complete
    // (its reward not taken yet).
    void UpdateAlbumManager();
    // The album chosen to be shown (-1 none).
    int getSelectAlbum() const { return m_selectAlbum; }
    void setSelectAlbum(int album) { m_selectAlbum = album; }

private:
    cAlbumManager() = default;
    std::map<int, ALBUM_STATE_INFO> m_albums;
    int m_nextFinishOrder = 1;
    int m_selectAlbum = -1;
    int m_initCount = 0;
    int m_initStamp = 0;

    // ---- the album numbers, for the card badge ----
public:
    void GetAlbumList(std::vector<int>& out) const {
        out.clear();
        for (const auto& album : m_albums) out.push_back(album.first);
    }
};
