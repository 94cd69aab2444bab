#pragma once
// The revive-gift popup: a returning player chooses which of the friends who invited him back is
// his recommender. This holds the popup's layout, the choice and the list of candidates it is
// built from; the candidate rows' drawing and the send come with the social screens' own work.
#include <cstdint>
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cReviveGiftPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_pop.zqspr";
    // Autoreleased; null when the layout cannot be built.
    static cReviveGiftPopup* node();

    // Builds the candidates from the account's returned-friend list: with removeChosen the
    // chosen friend's entry is cleared (set to 0) there and the choice forgotten; every other id
    // that is a messenger friend or a bookmarked player gets a row.
    void InitInviteMeFriendList(bool removeChosen);
    void setSelctInfo(long long uid) { m_selectUid = uid; }
    long long getSelectUid() const { return m_selectUid; }
    void setSelectUid(long long uid) { m_selectUid = uid; }
    // The ids that have a row, in the list's order.
    const std::vector<int64_t>& getRowIds() const { return m_rowIds; }
    void onCommand(engine::Node* node, void* name);

protected:
    cReviveGiftPopup() = default;

private:
    long long m_selectUid = 0;
    std::vector<int64_t> m_rowIds;
};
