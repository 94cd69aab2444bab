// The all-player ranking row: the friend marks by relation, the medal scene of the first three
// ranks and a detail press that needs the player's server connection.
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/cImgNumber.h"
#include "screens/Friend/cAllRankListScene.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/SocialRecords.h"

namespace {

class AllRankRowChecks : public lobbypanel::LobbyPanelTest {
protected:
    cAllRankInfoScene* rowOf(int64_t uid, int rank, int connect) {
        auto* entry = new cAllRankInfo();  // the ranking data's reference
        entry->setRank(rank);
        entry->setDBConnectID(connect);
        entry->setUserUID(uid);
        (*g->getAllRankData())[uid] = entry;
        cAllRankInfoScene* row = cAllRankInfoScene::node();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        lobby->addChild(row, 50);
        EXPECT_TRUE(row->InitAllRankInfo(entry));
        return row;
    }
    static bool shows(cAllRankInfoScene* row, const char* name) {
        engine::Node* n = row->getControl(name);
        return n && n->isVisible();
    }
};

TEST_F(AllRankRowChecks, TheMarksFollowTheRelationAndTheTopThreeShowTheirMedal) {
    enterLobby();
    addFriend(501);                         // a messenger friend
    cFriendInfo* mark = addFriend(502, FRIEND_TYPE_BOOKMARK);  // only bookmarked: a bookmark record, no game friend
    mark->setIsFriend(false);
    BookMarkFriendInfo info{};
    info.friendUserUID = 502;
    info.friendType = 4;
    mark->setBookMarkInfo(info);
    struct Case { int64_t uid; bool fb, bookmark; };
    for (const Case& c : {Case{501, true, false}, Case{502, false, true}, Case{503, false, false}}) {
        cAllRankInfoScene* row = rowOf(c.uid, 2, 3);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shows(row, "<scene>fb_icon"), c.fb) << c.uid;
        EXPECT_EQ(shows(row, "<scene>friend_icon"), c.bookmark) << c.uid;
        EXPECT_TRUE(shows(row, "<scene>123")) << c.uid;
        EXPECT_FALSE(shows(row, "<imgNum>rank")) << c.uid;
    }
}

TEST_F(AllRankRowChecks, ADetailPressWithoutAServerConnectionSendsNothing) {
    enterLobby();
    cAllRankInfoScene* row = rowOf(504, 10, 0);
    ASSERT_NE(row, nullptr);
    clearSent();
    row->OnCommand(row, const_cast<char*>("<btn>flistSlot"));
    EXPECT_TRUE(sent(2908).empty());
}

}  // namespace
