// The mailbox rows: a mail's message, age and validity countdown, a clover's bonus countdown,
// the receive decision by the clover bonus type and where selecting a mail leads.
#include "MailFixture.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"

namespace mailtest {
namespace {

// Builds single mailbox rows from model entries, puts them in the current scene and reads their
// texts or presses their OK button. SetUp replaces the string table's texts with short ones, so an
// expected line shows which pieces the row joined. The countdown tests rely on step, which moves
// the clock and the frames together, because a row depends on both the time of day and its own
// timer. The OK test changes the player's points and the event progress between presses and
// watches the requests sent and the boxes opened.
class GiftRowTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s1714", "just now"}, {"s3429", "sent"}, {"s1711", "%dd"}, {"s1712", "%dh"}, {"s1713", "%dm"},
                 {"s1563", "ago"}, {"gs1166", "left ##REMAINTIME##"}, {"s3431", "ended ##REMAINTIME##"},
                 {"key7", "got %d and %d"}, {"keys", "name %s"}, {"s1484", "a %s"}, {"s1495", "clover"},
                 {"v67_1230", "##hour##:##min##:##sec##"}, {"v67_1231", "bonus over"}, {"s2143", "limit %d"},
                 {"v67_1241", "nothing left"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    cGiftInfoScene* mailRow(cMailBoxInfo* mail) {
        cGiftInfoScene* row = cGiftInfoScene::node();
        // A fatal assertion cannot stand in a function that returns a value, so a failed creation
        // is recorded here, null is returned and the caller asserts on it.
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        row->InitGiftInfo(mail);
        scenes->getCurScene()->addChild(row);
        return row;
    }
    cGiftInfoScene* cloverRow(cReceiveSocialPointInfo* clover) {
        cGiftInfoScene* row = cGiftInfoScene::node();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        row->InitGiftInfo(clover);
        scenes->getCurScene()->addChild(row);
        return row;
    }
    // Moves the device clock and the frames together, one second at a time.
    void step(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so a timer firing in that frame already sees the
            // new second.
            clock += 1;
            frames(1, 1.0f);
        }
    }
};

TEST_F(GiftRowTest, TheAgeOfAMailWithoutLimitNamesOnlyItsNonZeroParts) {
    // An age of 93900 seconds is 86400 + 7200 + 300 and reads 1d2h5m; exactly two days has no
    // hours or minutes left over and reads 2d. Below one minute the "just now" text stands in
    // place of the parts.
    const struct {
        int64_t age;
        const char* line;
    } cases[] = {
        {59, "just now ago"},
        {86400 + 2 * 3600 + 5 * 60, "sent 1d2h5m ago"},
        {2 * 86400, "sent 2d ago"},
        {3 * 3600, "sent 3h ago"},
    };
    int64_t id = 1;
    for (const auto& c : cases) {
        cGiftInfoScene* row = mailRow(addMail(id++, now() - c.age));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row, "<text>giftDay"), c.line) << c.age;
        EXPECT_FALSE(visible(row, "<text>giftDay1"));
    }
}

TEST_F(GiftRowTest, ALimitTwentySecondsAwayEndsAtTheNextThirtySecondTickAndStops) {
    cGiftInfoScene* row = mailRow(addMail(1, now() - 100, now() + 20));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(visible(row, "<text>giftDay"));
    EXPECT_EQ(row->getLeftTime(), 20);
    EXPECT_EQ(shown(row, "<text>giftDay1").rfind("left ", 0), 0u) << shown(row, "<text>giftDay1");
    // The limit passes after 20 seconds, yet at 29 the line still reads as time left: the row
    // looks at the time again only at its 30 second tick, which the next step reaches.
    step(29);
    EXPECT_EQ(shown(row, "<text>giftDay1").rfind("left ", 0), 0u);
    step(1);
    EXPECT_EQ(shown(row, "<text>giftDay1").rfind("ended ", 0), 0u) << shown(row, "<text>giftDay1");
    const int64_t left = row->getLeftTime();
    step(30);
    EXPECT_EQ(row->getLeftTime(), left);  // the timer stopped
}

TEST_F(GiftRowTest, MessagesFormatOnlyThroughTheCheckedFormat) {
    cStringTable::sharedClass()->setText("keyS", "evil %s here");
    // A text whose placeholders do not fit integer values is shown as it stands: %s and %n are not
    // filled in, nor are three %d with only two values. A missing second value for two %d counts
    // as 0, as in "key7;7".
    cStringTable::sharedClass()->setText("keyN", "count %d%n");
    cStringTable::sharedClass()->setText("key3", "%d %d %d");
    const struct {
        const char* message;
        const char* line;
    } cases[] = {
        {"key7;7", "got 7 and 0"},
        {"key7;7;9", "got 7 and 9"},
        {"keyS;1", "evil %s here"},
        {"keyN;1;2", "count %d%n"},
        {"key3;1;2", "%d %d %d"},
    };
    int64_t id = 10;
    for (const auto& c : cases) {
        cGiftInfoScene* row = mailRow(addMail(id++, now() - 5, 0, c.message));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row, "<text>giftMessage"), c.line) << c.message;
    }
    // A long server message is copied within its field.
    cMailBoxInfo* mail = addMail(2, now() - 5);
    // This fills the field to its last byte and leaves no terminator, so a copy that looked for
    // one would run past the field.
    std::memset(mail->GetInfo()->message, 'k', sizeof mail->GetInfo()->message);
    cGiftInfoScene* row = mailRow(mail);
    ASSERT_NE(row, nullptr);
    EXPECT_LE(shown(row, "<text>giftMessage").size(), sizeof mail->GetInfo()->message);
}

TEST_F(GiftRowTest, ACloverBonusCountsDownAndStaysDimmedWhenItsTimeIsOver) {
    testsupport::ScopedRestore<int> limit{CLOVER_RECV_BONUSITEM_LIMITTIME};
    CLOVER_RECV_BONUSITEM_LIMITTIME = 1;
    cloverEvent(now() - 1000, now() + 1000);
    // The limit counts in minutes from the receipt: 60 seconds less the 57 already gone leaves the
    // 3 shown first. Two steps leave 1, and two more pass the end.
    cReceiveSocialPointInfo* clover = addClover(5, now() - 57);
    cGiftInfoScene* row = cloverRow(clover);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shown(row, "<text>giftMessage"), "a clover");
    engine::Node* holder = row->getControl("<layer>giftbonus");
    ASSERT_NE(holder, nullptr);
    auto* bonus = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(0));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(shown(bonus, "<text>time"), "00:00:03");
    EXPECT_FALSE(visible(bonus, "<scene>dim"));
    step(2);
    EXPECT_EQ(shown(bonus, "<text>time"), "00:00:01");
    EXPECT_EQ(clover->getBonusLeftTime(), 1);  // the model's entry follows the row
    step(2);
    EXPECT_EQ(shown(bonus, "<text>time"), "bonus over");
    EXPECT_TRUE(visible(bonus, "<scene>dim"));
    EXPECT_EQ(holder->getChildByTag(0), bonus);
}

TEST_F(GiftRowTest, ACloverReceivedBeforeTheEventStartedLosesItsBonusAtTheFirstTick) {
    testsupport::ScopedRestore<int> limit{CLOVER_RECV_BONUSITEM_LIMITTIME};
    // Sixty minutes less 200 seconds would still leave 3400 seconds, so only the receipt before
    // the start of the event can cost this clover its bonus.
    CLOVER_RECV_BONUSITEM_LIMITTIME = 60;
    cloverEvent(now() - 100, now() + 1000);
    cGiftInfoScene* row = cloverRow(addClover(5, now() - 200));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getControl("<layer>giftbonus")->getChildByTag(0), nullptr);
}

TEST_F(GiftRowTest, OkOnACloverFollowsTheBonusType) {
    testsupport::ScopedRestore<int> limit{CLOVER_RECV_BONUSITEM_LIMITTIME};
    testsupport::ScopedRestore<int64_t> receiveLimit{LIMIT_RECV_SPOINT_COUNT};
    CLOVER_RECV_BONUSITEM_LIMITTIME = 10;
    LIMIT_RECV_SPOINT_COUNT = 50;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // No event: bonus type 0; below the limit the clover is received.
    me()->sPoint = 10;
    cGiftInfoScene* row = cloverRow(addClover(5, now() - 20));
    ASSERT_NE(row, nullptr);
    clearSent();
    press(row, "<btn>giftOk");
    auto asks = sent(2909);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 5);
    EXPECT_EQ(read<int64_t>(asks[0], 8), 905);
    // At the limit the alert 276 shows "s2143" with the limit.
    me()->sPoint = 50;
    press(row, "<btn>giftOk");
    // The requests were not cleared after the first press, so a count still at 1 means the second
    // press sent nothing.
    EXPECT_EQ(sent(2909).size(), 1u);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_CCZqResizablePopupEx_SPoint_Error_ToolTip));

    // The event runs: with rewards left below the limit (3) it is received at once.
    cloverEvent(now() - 1000, now() + 1000);
    me()->sPoint = 10;
    row = cloverRow(addClover(6, now() - 20));
    clearSent();
    press(row, "<btn>giftOk");
    EXPECT_EQ(sent(2909).size(), 1u);
    // Rewards used up (1, and 2 at the limit) ask first in box 793; yes receives.
    _EVENT_USER_INFO_CL progress{};
    progress.KIND = 126;
    // Three of three rewards are used while the points stay at 10, below the limit of 50, so the
    // rewards alone cause the question.
    progress.CURRENT_REWARD_COUNT = 3;
    progress.MAX_REWARD_COUNT = 3;
    g->getInventory()->AddEventUserInfo(&progress);
    clearSent();
    // This is the row that received at once a moment ago; the changed outcome shows that OK judges
    // the progress when pressed, not when the row was built.
    press(row, "<btn>giftOk");
    EXPECT_TRUE(sent(2909).empty());
    auto* box = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_CurrencyReceiveInfoPop));
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    EXPECT_EQ(sent(2909).size(), 1u);
    // Neither rewards nor room left (4): a message box.
    me()->sPoint = 50;
    press(row, "<btn>giftOk");
    EXPECT_EQ(shownBox(), "nothing left");
}

}  // namespace
}  // namespace mailtest
