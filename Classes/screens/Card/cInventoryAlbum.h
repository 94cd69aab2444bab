#pragma once
// The album tab of the card scene (child 401): the album list under its sort bar, one row per
// album with its member cards, rewards and claim button, and the tab's popups — card
// information, the claim question, the reward shown after the claim and a lucky-item reward's
// information.
#include <cstdint>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"

class CCZqScrollLayerEx;

// One row of the album list ("collection" of "spr/lobby_card_album.zqspr").
class cAlbumScene : public CCZqUILayerEx {
public:
    static cAlbumScene* node();
    bool InitAlbumScene(int albumNum);
    void UpdateAlbumScene();
    void OnCommand(engine::Node* node, void* command);
    int getAlbumNum() const { return m_albumNum; }
    void setAlbumNum(int num) { m_albumNum = num; }
    int getRewardCardUID() const { return m_rewardCard; }
    void setRewardCardUID(int itemId) { m_rewardCard = itemId; }
    int getRewardCardGrade() const { return m_rewardGrade; }
    void setRewardCardGrade(int grade) { m_rewardGrade = grade; }

protected:
    cAlbumScene() = default;

private:
    int m_albumNum = -1;
    int m_rewardCard = -1;
    int m_rewardGrade = -1;
};

class cInventoryAlbum : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_album.zqspr";
    static constexpr int kPopupTag = 393;
    static constexpr int kLuckyItemPopupTag = 394;
    static constexpr int kSortBarTag = -2;

    static cInventoryAlbum* node();
    // Each time the tab opens: the list emptied, the sort bar put first.
    void initAlbumInfo();
    // Negative: every row rebuilt from the album list; else only that album's row, in its place.
    void UpdateInventoryAlbum(int albumNum);
    void ClearInventoryAlbum();
    void updateSortButton();
    void ShowCardInfoPopup(int itemId, int grade);
    void ShowMessagePopup();
    void ShowRewardPopup(int coin, int gold, int cardPack, int skill, int cube);
    void ShowRewardLuckyItemPopup(int skillId);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandSort(engine::Node* node, void* command);

    CCZqUILayerEx* getUILayer() const { return m_ui; }
    bool getVisible() const { return isVisible(); }
    int getAlbumRewardTypeCount() const { return m_rewardTypes; }
    void setAlbumRewardTypeCount(int n) { m_rewardTypes = n; }
    CCZqUILayerEx* getpSortBtnLayer() const { return m_sortBar; }
    CCZqScrollLayerEx* getScrollLayer() const;
    // The row of an album, or null.
    cAlbumScene* getAlbumRow(int albumNum) const;

protected:
    cInventoryAlbum() = default;

private:
    bool build();
    CCZqUILayerEx* m_ui = nullptr;
    CCZqUILayerEx* m_sortBar = nullptr;
    int m_rewardTypes = 0;
};
