/*
 * Fills the second chat list through the shared cGlobal and checks that a line of type 9 is kept
 * as chat but yields no report target, while two lines from one sender yield a single target.
 */
#include <gtest/gtest.h>

#include "model/Account/cGlobal.h"

namespace {

TEST(SocialStateChecks, UiTypeNineInTheSecondListIsNoReportTarget) {
    cGlobal* g = cGlobal::sharedClass();
    g->addChat(9, false, "ann", "a", "sns-a", 0, 10, eCHAT_MSG_TYPE_SECOND);
    g->addChat(2, false, "bob", "b", "sns-b", 0, 11, eCHAT_MSG_TYPE_SECOND);
    g->addChat(2, false, "bob", "c", "sns-b", 0, 12, eCHAT_MSG_TYPE_SECOND);
    ASSERT_EQ(g->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), 3u);
    EXPECT_EQ(g->getChatList(eCHAT_MSG_TYPE_SECOND)->front().chat, "c");
    std::vector<_ReportTargeInfo>* targets = g->getReportTargetList(eCHAT_MSG_TYPE_SECOND);
    ASSERT_EQ(targets->size(), 1u);
    EXPECT_EQ(targets->front().name, "bob");
    EXPECT_TRUE(g->getReportTargetList(eCHAT_MSG_TYPE_FIRST)->empty());
    g->ClearChatList();
}

}  // namespace
