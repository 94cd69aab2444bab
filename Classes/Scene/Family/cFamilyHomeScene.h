#pragma once
// The family home scene (id 31): the family it shows (the own one or a visited one), its
// entries and exits while it stays current, and the selected furniture slot. Its screen is
// not drawn.
#include <cstdint>
#include <map>

#include "Net/FamilyRecords.h"
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}
struct _FRIEND_DETAIL_INFO;

class cFamilyHomeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyHomeScene* node();

    // ---- the player detail popup of a received detail record (cFamilyDetailPopups.cpp) ----
    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);

    // ---- the family shown (0 = the own family) and its record for a visit ----
    void setShowFamilyID(int64_t id) { m_showFamilyID = id; }
    int64_t getShowFamilyID() const { return m_showFamilyID; }
    void setFamilyInfo(const stFAMILY_INFO& info) { m_visitFamily = info; }
    const stFAMILY_INFO& getVisitFamilyInfo() const { return m_visitFamily; }
    // Leaving and entering the home while it stays the current scene (a switch of family).
    void exitFamilyHomeOnEndScene(bool reenter);
    void enterFamilyHomeOnStartScene(bool reenter);
    int getHomeEnterCount() const { return m_enterCount; }
    // Selects the furniture slot (furniture id / 1000).
    void furnitureCommandProcess(int slot) { m_selectedFurnitureSlot = slot; }
    int getSelectedFurnitureSlot() const { return m_selectedFurnitureSlot; }
    void outAllSlideUI() {}

    void OnEndScene() override;
    // The family ranking answers (cFamilyHomeSceneRank.cpp): the own family's rank row is kept, a
    // ranking page is filed by rank (by the family count for unranked rows), a final ranking
    // opens its reward popup.
    void OnReceive(int id, char* body, int length) override;
    using RankList = std::multimap<int, stSC_FAMILY_RANK_INFO>;
    const RankList& getRankList() const { return m_rankList; }

protected:
    cFamilyHomeScene() : cSceneBase(SCENE_FAMILY_HOME) {}

private:
    int64_t m_showFamilyID = 0;
    stFAMILY_INFO m_visitFamily{};
    int m_enterCount = 0;
    int m_selectedFurnitureSlot = -1;
    RankList m_rankList;
    void receiveRankInfo(char* body, int length);
    void receiveRankList(char* body, int length);
    void receiveRankReward(char* body, int length);
};
