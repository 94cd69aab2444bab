// Sign-up notices that come during the in-game loading are kept for later with their alert.
#include "RequestFixture.h"

namespace netclient {
namespace {

class FriendNoticeChecks : public Requests {};

TEST_F(FriendNoticeChecks, NoticesDuringInGameLoadingAreStoredWithTheirAlert) {
    cGlobal* g = cGlobal::sharedClass();
    scenes->setCurSceneID(SCENE_INGAMELOADING);
    g->procEachRegistered("Ann", 5);
    EXPECT_EQ(g->getAddFriendNickName().str(), "Ann");
    EXPECT_EQ(static_cast<int>(g->getAddFriendAlertIndex()), 1);
    g->procRegisteredSomeone("Bob");
    EXPECT_EQ(g->getAddFriendNickName().str(), "Bob");
    EXPECT_EQ(static_cast<int>(g->getAddFriendAlertIndex()), 2);
    g->ImRegistered("Cy");
    EXPECT_EQ(g->getAddFriendNickName().str(), "Cy");
    EXPECT_EQ(static_cast<int>(g->getAddFriendAlertIndex()), 3);
}

}  // namespace
}  // namespace netclient
