#pragma once
// The family ranking pieces of "spr/Family_main.zqspr": the rank badge (a picture for the first
// three ranks and the unranked, a number up to rank 100, a percentile above), the ranking list
// row, and the popup with the final ranking of a period, the own family's row and its reward.
#include <map>
#include <string>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "engine/Types.h"

struct FAMILY_RANK_REWARD_INFO;

class cFamilyRankImg : public CCZqUILayerEx {
public:
    static cFamilyRankImg* node();
    // False when the file or its "family_rank" scene is missing. size may be null (no fitting).
    bool initFamilyRankImg(int rank, int total, const engine::Size* size);
    void updateRankImg(int rank, int total, const engine::Size* size);
    void clearRank();
    // The percentile shown above rank 100: 100 without ranked families, else in 1..100.
    static int rankPercent(int rank, int total);
    // The badge text of a rank above 3 ("s2957" with the rank, "s3065" with the percentile).
    static std::string rankText(int rank, int total);

protected:
    cFamilyRankImg() = default;
};

class cFamilyRankListSlot : public CCZqUILayerEx {
public:
    static cFamilyRankListSlot* node();
    bool initFamilyRankListSlot(const stSC_FAMILY_RANK_INFO& row, bool clickable);
    stSC_FAMILY_RANK_INFO getFamilyRankInfo() const { return m_info; }
    void setSlotEnable(bool enable);
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyRankListSlot() = default;

private:
    stSC_FAMILY_RANK_INFO m_info{};
};

class cFamilyRankRewardPopup : public CCZqPopupEx {
public:
    static constexpr int kOrder = 64;  // popup_order_family_home_rankreward_popup
    using RankMap = std::map<int, stSC_FAMILY_RANK_INFO>;

    static cFamilyRankRewardPopup* node();
    // The reward row of (kind, row) in the family rank reward table: kind 0 rows 0-12, kind 1
    // rows 13 + (0-4); null for anything else.
    static const FAMILY_RANK_REWARD_INFO* rewardRow(int kind, int row);
    // False when anything it needs is missing; the caller then drops the popup.
    bool initFamilyRankRewardPopup(const FAMILY_RANK_INFO& own, const RankMap& rows, int rewardKind, int rewardRow);
    CCZqUILayerEx* getMySlot() const;
    const FAMILY_RANK_INFO& getMyRank() const { return m_myRank; }
    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyRankRewardPopup() = default;

private:
    bool fillOwnRow();
    FAMILY_RANK_INFO m_myRank{};
    RankMap m_rows;
};
