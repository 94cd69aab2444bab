#pragma once
// The total ranking's rows in the lobby's ranking panel: one holder per received entry, in rank
// order, each holding its row (cAllRankInfoScene) under tag 802; the entry points at its row.
// Pages received later are merged above or below. (The rows keep their entry and draw
// nothing of their own.)
#include <cstdint>

#include "RenderBridge/CCZqNode.h"

class cAllRankInfo;
class CCZqScrollLayer;
class cLobbyScene;

class cAllRankInfoScene : public CCZqLayer {
public:
    enum { tagAllRankInfo = 802 };
    static cAllRankInfoScene* node();
    ~cAllRankInfoScene() override;
    // Retains the entry.
    void InitAllRankInfo(cAllRankInfo* entry);
    cAllRankInfo* getAllRankInfo() const { return m_entry; }

protected:
    cAllRankInfoScene() = default;

private:
    cAllRankInfo* m_entry = nullptr;
};

class cAllRankListScene : public CCZqLayer {
public:
    static cAllRankListScene* node();
    ~cAllRankListScene() override;
    // Fills scroll (a panel control, not owned) with every entry of the client state's total
    // ranking, by rank.
    bool InitAllRankList(cLobbyScene* lobby, CCZqScrollLayer* scroll);
    // Merges the last page received: its entries not yet shown go above the first row (up) or
    // below the last one, in rank order.
    void UpdateList(bool up, CCZqScrollLayer* scroll);
    int getRowCount() const;

protected:
    cAllRankListScene() = default;

private:
    engine::Node* makeHolder(cAllRankInfo* entry);
    CCZqScrollLayer* m_scroll = nullptr;
    cLobbyScene* m_lobby = nullptr;
};
