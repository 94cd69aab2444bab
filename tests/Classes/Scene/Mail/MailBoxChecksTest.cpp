// The mailbox's tabs, marks, list refreshes, paging and receive-all buttons, and the take-all
// batches and summary, driven through the lobby and the loopback peer.
#include <string>
#include <vector>

#include "MailFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Mail/cTakeAllCurrencyListPopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "support/ScopedRestore.h"

namespace {

using mailtest::MailTest;
using mailtest::put;
using mailtest::read;

// Drives the whole mailbox popup: the tests fill the model's lists and counts, open the box on a
// tab, press its buttons and feed server answers in through receive. Tab 0 holds clovers and tab 1
// mails, and a refresh is expected to change the box already open instead of opening another.
// Receiving all currency mails runs through a question box, answer 4238 and a summary placed
// inside the mailbox. Tests that loop over cases close the box at the end of each round, so the
// next round starts with a new one.
class MailBoxChecksTest : public MailTest {
protected:
    static bool enabled(CCZqUILayer* layer, const char* name) {
        // A null layer, or a control that is not a menu item, counts as disabled.
        auto* b = layer ? dynamic_cast<engine::MenuItem*>(layer->getControl(name)) : nullptr;
        return b && b->isEnabled();
    }
    cTakeAllCurrencyListPopup* summaryOf(cMailBoxPopup* box) {
        if (!box) return nullptr;
        // The summary is looked up by type among the mailbox's direct children; null therefore
        // also serves as the sign that it has closed.
        for (engine::Node* child : box->getChildren())
            if (auto* s = dynamic_cast<cTakeAllCurrencyListPopup*>(child)) return s;
        return nullptr;
    }
};

TEST_F(MailBoxChecksTest, TheCurrentTabsButtonIsDisabledAndReceiveAllFollowsTheActiveCounts) {
    addClover(1, now());
    addClover(2, now());
    g->setTotalReceiveSPCount(2);
    addMail(10, now() - 100);
    g->setTotalMailBoxCount(1);
    // One mail is held but none carries currency; the receive-all button of the mail tab follows
    // this count and not the total.
    g->setCurrencyMailBoxCount(0);
    cMailBoxPopup* box = openMailbox(0);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(enabled(box, "<btn>heart"));
    EXPECT_TRUE(enabled(box, "<btn>item"));
    EXPECT_TRUE(enabled(box, "<btn>receiveall_h"));
    EXPECT_TRUE(visible(box, "<scene>giftnum"));
    EXPECT_FALSE(visible(box, "<scene>giftnum2"));
    EXPECT_EQ(shown(box, "<text>giftnum"), "2");

    press(box, "<btn>item");
    EXPECT_TRUE(enabled(box, "<btn>heart"));
    EXPECT_FALSE(enabled(box, "<btn>item"));
    EXPECT_FALSE(visible(box, "<btn>receiveall_h"));
    EXPECT_FALSE(enabled(box, "<btn>receiveall_i"));  // no currency mail
    EXPECT_FALSE(visible(box, "<scene>giftnum"));
    EXPECT_TRUE(visible(box, "<scene>giftnum2"));
    EXPECT_EQ(shown(box, "<text>giftnum"), "1");
}

TEST_F(MailBoxChecksTest, ConfirmingDropsLeftoversAndOkOnTheSummaryResetsBothMailCursors) {
    g->setCurrencyMailBoxCount(3);
    g->setLastReadCurrencyMailUID(0);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>receiveall_i");
    auto* ask = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(72));
    ASSERT_NE(ask, nullptr);
    // The collected mails are static and outlive any one summary, so an entry can be planted
    // before a summary exists. Its kind 2 differs from the kind 5 received below, which lets a
    // leftover show up as a line of its own.
    cTakeAllCurrencyListPopup::insertMailBoxInfo(currencyMail(1, 2, 9));  // left by an earlier run
    press(ask, "<btn>btn_yes");
    EXPECT_EQ(cTakeAllCurrencyListPopup::getCurrencyTotal(2), 0);

    // Two mails of kind 5, with amounts 100 and 50, have to share one line in the summary.
    receive(4238, takeAllBody(0, 0, {currencyMail(2, 5, 100), currencyMail(3, 5, 50)}));
    EXPECT_TRUE(g->getbReceiveAllMail());
    cTakeAllCurrencyListPopup* summary = summaryOf(box);
    ASSERT_NE(summary, nullptr);
    CCZqScrollLayer* lines = summary->getControlAsCCZqScrollLayer("<scroll>pop");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getItemCount(), 1);  // gold only: the leftover dia mail is gone

    // Both cursors get a value other than -1 first, so that the reset after OK can be seen.
    g->setLastLimitDateMailUid(9);
    g->setLastNoLimitMailUid(9);
    clearSent();
    press(summary, "<btn>ok_btn");
    frames(3, 0.5f);
    ASSERT_EQ(sent(6024).size(), 1u);
    EXPECT_EQ(g->getLastLimitDateMailUid(), -1);
    EXPECT_EQ(g->getLastNoLimitMailUid(), -1);
    EXPECT_EQ(summaryOf(box), nullptr);
    EXPECT_EQ(cTakeAllCurrencyListPopup::getCurrencyTotal(5), 0);
}

TEST_F(MailBoxChecksTest, ACloverOfTheBonusEventAsksWithTheTextsOfItsCaseAndYesReceivesAndCloses) {
    testsupport::ScopedRestore<int> limit{CLOVER_RECV_BONUSITEM_LIMITTIME};
    testsupport::ScopedRestore<int64_t> receiveLimit{LIMIT_RECV_SPOINT_COUNT};
    CLOVER_RECV_BONUSITEM_LIMITTIME = 10;
    LIMIT_RECV_SPOINT_COUNT = 50;
    for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
             {"v67_1233", "used ##MAXVALUE##"}, {"v67_1234", "b2"}, {"v67_1235", "b3"},
             {"v67_1236", "full"}, {"v67_1237", "f2"}, {"v67_1238", "f3"}})
        cStringTable::sharedClass()->setText(kv.first, kv.second);
    cloverEvent(now() - 1000, now() + 1000);
    struct Case { int current; int64_t sPoint; const char* body; const char* body2; const char* body3; };
    // The first case has used 3 of 3 rewards with 10 points, below the limit of 50, and gets the
    // texts 1233 to 1235 with the maximum filled in. The second has used only 1 of 3 but stands at
    // 50 points, so it gets 1236 to 1238.
    for (const Case& c : {Case{3, 10, "used 3", "b2", "b3"}, Case{1, 50, "full", "f2", "f3"}}) {
        _EVENT_USER_INFO_CL progress{};
        progress.KIND = 126;
        progress.CURRENT_REWARD_COUNT = c.current;
        progress.MAX_REWARD_COUNT = 3;
        g->getInventory()->AddEventUserInfo(&progress);
        g->GetMyPlayerInfoInLobby()->GetUserInfo()->sPoint = c.sPoint;
        addClover(7, now() - 20);
        g->setTotalReceiveSPCount(1);
        cMailBoxPopup* box = openMailbox(0);
        ASSERT_NE(box, nullptr);
        cGiftInfoScene* row = rowAt(box, 0);
        ASSERT_NE(row, nullptr);
        clearSent();
        press(row, "<btn>giftOk");
        EXPECT_TRUE(sent(2909).empty());
        cPopUpManager* popups = cPopUpManager::sharedClass();
        auto* ask = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(793));
        ASSERT_NE(ask, nullptr) << c.body;
        EXPECT_EQ(shown(ask, "<text>body"), c.body);
        EXPECT_EQ(shown(ask, "<text>body2"), c.body2);
        EXPECT_EQ(shown(ask, "<text>body3"), c.body3);
        press(ask, "<btn>yesBtn");
        frames(2, 0.5f);
        const auto asks = sent(2909);
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(read<int64_t>(asks[0], 0), 7);
        EXPECT_FALSE(popups->getIsInstantPopupByTag(793));
        press(box, "<btn>close");
        // These frames let the mailbox finish closing before the next case opens its own.
        frames(3, 0.5f);
    }
}

TEST_F(MailBoxChecksTest, EveryListAnswerRefreshesTheOpenTab) {
    struct Case { int tab; int id; };
    for (const Case& c : {Case{1, 8023}, Case{1, 4416}, Case{0, 4405}}) {
        // The lists hold plain pointers to counted objects, so each entry is released before clear
        // drops the pointers.
        for (auto& kv : *g->getMailBoxList()) kv.second->release();
        g->getMailBoxList()->clear();
        for (auto& kv : *g->getReceiveSPList()) kv.second->release();
        g->getReceiveSPList()->clear();
        addMail(10, now() - 100);
        addClover(1, now() - 100);
        g->setTotalMailBoxCount(1);
        g->setTotalReceiveSPCount(1);
        g->setLastLimitDateMailUid(10);  // a later page: nothing held is cleared
        g->setLastNoLimitMailUid(10);
        g->setLastOwnedReceiveSPUid(1);
        cMailBoxPopup* box = openMailbox(c.tab);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(listOf(box)->getItemCount(), 1) << c.id;
        std::vector<char> body;
        // The answer opens with three 32-bit numbers: this 3, which matches the count shown
        // afterwards, then the byte length of the records and their number. The records follow
        // from offset 12.
        put<int32_t>(body, 0, 3);
        size_t at = 12;
        for (int i = 0; i < 2; ++i) {
            if (c.tab == 1) {
                _MailBoxInfo mail{};
                mail.uID = 20 + i;
                mail.sendDate = now() - i;
                mail.itemInfoUID = -1;
                mail.skillStoreIndex = -1;
                put(body, at, mail);
                at += sizeof mail;
            } else {
                _ReceiveSPointTable clover{};
                clover.uID = 20 + i;
                clover.sendUserUID = 920 + i;
                clover.receiveDatetime = now() - i;
                // 259200 seconds is three days, so the clover is far from running out during the
                // test.
                clover.timeOutDatetime = now() + 259200;
                put(body, at, clover);
                at += sizeof clover;
            }
        }
        // The length covers the records alone, without the 12 bytes before them, and is known only
        // once the loop has moved at past the last one.
        put<int32_t>(body, 4, static_cast<int32_t>(at - 12));
        put<int32_t>(body, 8, 2);
        // Only the mail answers carry one more 32-bit number after the records.
        if (c.tab == 1) put<int32_t>(body, at, 0);
        receive(c.id, body);
        frames(1, 0.1f);
        EXPECT_EQ(cMailBoxPopup::getGiftBox(), box) << c.id;
        // The entry held before stays and the two new ones join it, 1 + 2 = 3; a list that had
        // been cleared first would show 2.
        EXPECT_EQ(listOf(box)->getItemCount(), 3) << c.id;
        EXPECT_EQ(shown(box, "<text>giftnum"), "3") << c.id;
        press(box, "<btn>close");
        frames(3, 0.5f);
    }
}

}  // namespace
