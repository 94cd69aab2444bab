#pragma once
// The card collection manager. So far what the patch scene asks of it: Init resets the collections from the (patched) data tables, and the
// order of that call can be read back.
#include <cstdint>
#include <set>

class cAlbumManager {
public:
    static cAlbumManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

    // Owned cards registered in a collection album, as the album list reports them.
    void setCollectionCards(const std::set<int64_t>& uids) { m_collectionCards = uids; }
    bool CheckCollectionCard(int64_t ownedUID) const { return m_collectionCards.count(ownedUID) != 0; }
    // The album chosen to be shown (-1 none).
    int getSelectAlbum() const { return m_selectAlbum; }
    void setSelectAlbum(int album) { m_selectAlbum = album; }

private:
    cAlbumManager() = default;
    std::set<int64_t> m_collectionCards;
    int m_selectAlbum = -1;
    int m_initCount = 0;
    int m_initStamp = 0;
};
