// The mailbox: its tabs, the list laid out newest first with rows built as they come into view,
// paging at the bottom, and receiving every clover under the clover bonus event.
#include "MailFixture.h"

namespace mailtest {
namespace {

class MailBoxTest : public MailTest {
protected:
    // OK on a clover row below the receive limit asks the server for that clover (2909: its id
    // and its sender); a mail row's OK opens the receive flow and asks nothing of the kind.
    void expectReceivesClover(cGiftInfoScene* row, int64_t id) {
        testsupport::ScopedRestore<int64_t> receiveLimit{LIMIT_RECV_SPOINT_COUNT};
        LIMIT_RECV_SPOINT_COUNT = 50;
        me()->sPoint = 10;
        clearSent();
        press(row, "<btn>giftOk");
        const auto asks = sent(2909);
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(read<int64_t>(asks[0], 0), id);
        EXPECT_EQ(read<int64_t>(asks[0], 8), 900 + id);
    }
};

TEST_F(MailBoxTest, WithoutMailButWithCloversTheMailboxOpensOnTheCloverTab) {
    g->setTotalMailBoxCount(0);
    g->setTotalReceiveSPCount(3);
    for (int i = 1; i <= 3; ++i) addClover(i, now() - 100);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getState(), 0);
    EXPECT_TRUE(visible(box, "<btn>receiveall_h"));
    EXPECT_FALSE(visible(box, "<btn>receiveall_i"));
    EXPECT_TRUE(visible(box, "<text>giftnumtext"));
    EXPECT_FALSE(visible(box, "<text>giftnumtext3"));
    EXPECT_EQ(shown(box, "<text>giftnum"), "3");
    EXPECT_FALSE(visible(box, "<text>nogiftinfo"));
    EXPECT_EQ(listOf(box)->getItemCount(), 3);
    cGiftInfoScene* row = rowAt(box, 0);
    ASSERT_NE(row, nullptr);
    // The first row is clover 1: its OK asks to receive that clover from its sender.
    expectReceivesClover(row, 1);
}

TEST_F(MailBoxTest, TheReviewServerShowsOnlyTheMailTab) {
    g->getGameServerInfo()->bTest = 1;
    addClover(1, now() - 10);
    g->setTotalReceiveSPCount(1);
    g->setTotalMailBoxCount(0);
    cMailBoxPopup* box = openMailbox(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getState(), 1);
    EXPECT_FALSE(visible(box, "<btn>heart"));
    EXPECT_EQ(box->getControl("<btn>item")->getPosition(), box->getControl("<btn>heart")->getPosition());
    g->getGameServerInfo()->bTest = 0;
}

TEST_F(MailBoxTest, AnEmptyTabShowsItsNoticeACountOfZeroAndADisabledReceiveAll) {
    g->setTotalMailBoxCount(0);
    g->setTotalReceiveSPCount(0);
    g->setCurrencyMailBoxCount(0);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getState(), 1);
    EXPECT_TRUE(visible(box, "<text>nogiftinfo"));
    EXPECT_EQ(shown(box, "<text>giftnum"), "0");
    auto* all = dynamic_cast<engine::MenuItem*>(box->getControl("<btn>receiveall_i"));
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isVisible());
    EXPECT_FALSE(all->isEnabled());
    EXPECT_EQ(listOf(box)->getItemCount(), 0);
}

TEST_F(MailBoxTest, MailsAreShownNewestFirstAndTheHigherIdFirstOnEqualDates) {
    addMail(10, now() - 500);
    addMail(11, now() - 100);
    addMail(12, now() - 500);
    g->setTotalMailBoxCount(3);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    // The rows in list order: the newest, then of the two older ones the higher id (the rows
    // in view are drawn).
    ASSERT_EQ(listOf(box)->getItemCount(), 3);
    std::vector<int64_t> ids;
    for (int i = 0; i < 2; ++i) {
        cGiftInfoScene* row = rowAt(box, i);
        ASSERT_NE(row, nullptr) << i;
        ids.push_back(static_cast<int64_t>(row->getMailBoxInfo()->GetInfo()->uID));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(shown(box, "<text>giftnum"), "3");
}

TEST_F(MailBoxTest, TheTabButtonsSwitchTabsAndANewListAnswerRebuildsTheOpenTab) {
    addMail(10, now() - 50);
    addClover(1, now() - 10);
    g->setTotalMailBoxCount(1);
    g->setTotalReceiveSPCount(1);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(visible(box, "<scene>icon_new2"));  // clovers wait on the other tab
    press(box, "<btn>heart");
    EXPECT_EQ(box->getState(), 0);
    EXPECT_TRUE(visible(box, "<scene>icon_new"));
    ASSERT_NE(rowAt(box, 0), nullptr);
    expectReceivesClover(rowAt(box, 0), 1);
    press(box, "<btn>item");
    EXPECT_EQ(box->getState(), 1);
    // A taken mail's answer (4207) refreshes the open list.
    std::vector<char> taken;
    put<int64_t>(taken, 0, 10);
    receive(4207, taken);
    EXPECT_TRUE(visible(box, "<text>nogiftinfo"));
    EXPECT_EQ(listOf(box)->getItemCount(), 0);
}

TEST_F(MailBoxTest, TheBottomAsksForTheNextPageOnlyWhileFewerAreHeldThanTheTotal) {
    addMail(10, now() - 50);
    g->setLastLimitDateMailUid(10);
    g->setTotalMailBoxCount(2);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    clearSent();
    box->scrollLayerScrolling(false, true);
    auto asks = sent(6024);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 10);
    g->setTotalMailBoxCount(1);
    box->scrollLayerScrolling(false, true);
    EXPECT_EQ(sent(6024).size(), 1u);
    // The clover tab pages with 3102.
    addClover(1, now() - 10);
    g->setTotalReceiveSPCount(4);
    g->setLastOwnedReceiveSPUid(1);
    press(box, "<btn>heart");
    box->scrollLayerScrolling(false, true);
    ASSERT_EQ(sent(3102).size(), 1u);
    EXPECT_EQ(read<int64_t>(sent(3102)[0], 0), 1);
}

TEST_F(MailBoxTest, ReceivingAllCloversDuringTheBonusEventSendsOnlyWithAPlainClover) {
    // The rows count the bonus time from the receipt: ten minutes.
    testsupport::ScopedRestore<int> limit{CLOVER_RECV_BONUSITEM_LIMITTIME};
    CLOVER_RECV_BONUSITEM_LIMITTIME = 10;
    cloverEvent(now() - 1000, now() + 1000);
    addClover(1, now() - 10, 300);
    addClover(2, now() - 10, 200);
    g->setTotalReceiveSPCount(2);
    cMailBoxPopup* box = openMailbox(0);
    ASSERT_NE(box, nullptr);
    cStringTable::sharedClass()->setText("v67_1240", "take them one by one");
    clearSent();
    press(box, "<btn>receiveall_h");
    EXPECT_TRUE(sent(2909).empty());
    EXPECT_EQ(shownBox(), "take them one by one");

    addClover(3, now() - 700, 0);  // its ten minutes are over
    press(box, "<btn>heart");
    press(box, "<btn>receiveall_h");
    auto asks = sent(2909);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), -1);
    EXPECT_EQ(read<int64_t>(asks[0], 8), -1);
}

}  // namespace
}  // namespace mailtest
