#pragma once
// The lobby's all-player ranking: one hidden placeholder per ranked entry (tag and user data
// its rank), the row (cAllRankInfoScene, child tag 803) built when its placeholder first
// shows, pages merged above or below with the held ranking trimmed at its far end, and the
// pulls at both ends that ask the lobby for more.
#include <cstdint>
#include <vector>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"

class cAllRankInfo;
class cLobbyScene;

class cAllRankInfoScene : public CCZqUILayerEx {
public:
    enum { tagAllRankInfo = 803 };
    static cAllRankInfoScene* node();
    ~cAllRankInfoScene() override;
    virtual cAllRankInfo* getAllRankInfo() const { return m_entry; }
    virtual void setAllRankInfo(cAllRankInfo* entry);
    // False when the layout fails to load.
    bool InitAllRankInfo(cAllRankInfo* entry);
    void UpdateAllRankInfo();
    void OnCommand(engine::Node* node, void* name);

protected:
    cAllRankInfoScene() = default;

private:
    cAllRankInfo* m_entry = nullptr;  // retained
};

class cAllRankListScene : public CCZqLayer, public CCZqScrollLayerDelegate {
public:
    // The added pages held above this many entries trim the ranking at its far end.
    static constexpr int kMaxAddedEntries = 200;
    static constexpr float kPullRefreshPoints = 70.0f;

    static cAllRankListScene* node();
    ~cAllRankListScene() override;
    virtual cLobbyScene* getLobbyScene() const { return m_lobby; }
    virtual void setLobbyScene(cLobbyScene* lobby) { m_lobby = lobby; }
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    void scrollOnChangeVisible(engine::Node* item, bool visible) override;

    bool InitAllRankList(cLobbyScene* lobby, CCZqScrollLayer* scroll);
    // A page arrived above (up) or below.
    void UpdateList(bool up, CCZqScrollLayer* scroll);
    const std::vector<cAllRankInfo*>& getRankList() const { return m_ranks; }

protected:
    cAllRankListScene() = default;

private:
    void setScroll(CCZqScrollLayer* scroll);
    engine::Size measure(cAllRankInfo* entry) const;
    engine::Node* placeholder(cAllRankInfo* entry, const engine::Size& size) const;
    CCZqScrollLayer* m_scroll = nullptr;  // retained while filled
    cLobbyScene* m_lobby = nullptr;
    std::vector<cAllRankInfo*> m_ranks;  // the account model's entries in rank order
};
