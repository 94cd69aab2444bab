/*
 * Checks each ranking answer before keeping anything from it: a body that is too short or
 * unreadable is logged and dropped, leaving earlier data in place. The own family's row goes to
 * cFamilyManager and a ranking page replaces m_rankList, and both are then handed to the my-family
 * popup if openMyFamilyPopup returns one. A reward answer is not stored in the scene; it goes
 * straight into a popup queued for the family home.
 */
#include "cFamilyHomeScene.h"

#include <cstring>

#include "FamilyRankAnswers.h"
#include "cFamilyManager.h"
#include "cFamilyRank.h"
#include "cMyFamilyPopup.h"
#include "shell/cPopupHost.h"
#include "model/cPopUpManager.h"
#include "engine/Log.h"

void cFamilyHomeScene::receiveRankInfo(char* body, int length) {
    cPopupHost::get().BuildIndicator(false);
    if (!body || length < static_cast<int>(sizeof(stSC_FAMILY_RANK_INFO))) {
        engine::logError("family rank row: body of %d bytes", length);
        return;
    }
    stSC_FAMILY_RANK_INFO row{};
    std::memcpy(&row, body, sizeof row);
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int64_t famId = row.info.FamID;
    if (!family->isMyFamily(famId)) return;
    family->setMyFamilyRankInfo(row);
    if (cMyFamilyPopup* popup = openMyFamilyPopup()) popup->updateMyRankInfo(&row, false);
}

void cFamilyHomeScene::receiveRankList(char* body, int length) {
    cPopupHost::get().BuildIndicator(false);
    CSC_FAMILY_RANK_LIST msg;
    if (!msg.GetBody(body, length)) {
        engine::logError("family ranking page: unreadable body of %d bytes", length);
        return;
    }
    // Cleared only after the body was read, so a bad answer leaves the previous page standing.
    m_rankList.clear();
    stSC_FAMILY_RANK_INFO row{};
    for (int i = 0; msg.GetAt(i, &row); ++i) {
        const int rank = row.info.FamilyRank;
        // Rank 3 is filed under 3; rank 0 with a count of 250 is filed under 250. The multimap
        // keeps rows that share a key.
        m_rankList.emplace(rank < 1 ? static_cast<int>(row.info.FamilyRankTotCount) : rank, row);
    }
    if (cMyFamilyPopup* popup = openMyFamilyPopup()) popup->updateFamilyRankList(m_rankList);
}

void cFamilyHomeScene::receiveRankReward(char* body, int length) {
    CSC_FAMILY_RANK_REWARD msg;
    if (!msg.GetBody(body, length)) {
        engine::logError("family rank reward: unreadable body of %d bytes", length);
        return;
    }
    cFamilyRankRewardPopup::RankMap rows;
    stSC_FAMILY_RANK_INFO row{};
    for (int i = 0; msg.GetAt(i, &row); ++i) rows.emplace(static_cast<int>(row.info.FamilyRank), row);  // first kept
    cFamilyRankRewardPopup* popup = cFamilyRankRewardPopup::node();
    if (!popup || !popup->initFamilyRankRewardPopup(msg.myRank, rows, msg.rewardKind, msg.rewardRow)) return;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, cFamilyRankRewardPopup::kOrder, SCENE_FAMILY_HOME, false, true);
}
