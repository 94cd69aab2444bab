// The lucky roulette in a match: the start press and the end acknowledgement only the
// controlling client sends, and the card explanations.
#include <gtest/gtest.h>

#include <cstring>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cBokbulbok.h"

namespace {

using namespace bonustest;

// Drives the roulette with 4719 and 4720 records and compares how many answers leave the client.
// open() brings up the card popup and roll() starts the spin, which works only on a popup that is
// already there.
class RouletteChecks : public Betting {
protected:
    // Null before a card is opened and again after the close, which the test below uses to wait
    // for the end.
    cBokbulbok* popup() const { return dynamic_cast<cBokbulbok*>(stageNode->getChildWithZorderTag(0x100000, 1)); }
    void open(int server, int card, int target) {
        SScBokbulbokCardOpen record{};
        record.iSvrPNum = server;
        record.iBokbulbokCardNO = card;
        record.iBokbulbokTargetNo = target;
        const char* p = reinterpret_cast<const char*>(&record);
        receive(4719, std::vector<char>(p, p + sizeof record));
    }
    void roll(int server) {
        SScBokbulbokTargetMakeStart record{};
        record.iSvrPNum = server;
        const char* p = reinterpret_cast<const char*>(&record);
        receive(4720, std::vector<char>(p, p + sizeof record));
    }
};

TEST_F(RouletteChecks, OnlyTheControllingClientAnswers) {
    struct Case {
        int server;
        int answers;
    } cases[] = {{kMine, 1}, {kOther, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        // Both cases run in one fixture and the message counts keep growing, so each case is
        // measured against the counts at its start.
        const int oks = count(3217), ends = count(3218);
        open(c.server, 3, 2);
        cBokbulbok* p = popup();
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.server == kMine ? 0 : 1, p->getPnum());
        // Long enough for the card to give way to the step with the start button.
        run(5.0f);
        p->OnCommand(nullptr, const_cast<char*>("<btn>start"));
        // A command with another name must not count as a press.
        p->OnCommand(nullptr, const_cast<char*>("<btn>other"));
        EXPECT_EQ(oks + c.answers, count(3217));
        roll(c.server);
        // until() returns -1 on a timeout, so zero or more means that the popup closed.
        EXPECT_GE(until([&] { return popup() == nullptr; }, 20.0f), 0.0f);
        EXPECT_EQ(ends + c.answers, count(3218));
    }
}

TEST_F(RouletteChecks, CardExplanations) {
    struct Case {
        int card;
        // Null stands for a card without an explanation: 0, 14 and negative numbers. Cards 7, 8
        // and 9 share one text.
        const char* key;
    } cases[] = {{0, nullptr}, {1, "s2625"}, {2, "s2626"}, {3, "s2624"}, {4, "s2623"},  {5, "s2622"},
                 {6, "s2621"}, {7, "s2616"}, {8, "s2616"}, {9, "s2616"}, {10, "s2620"}, {11, "s2619"},
                 {12, "s2618"}, {13, "s2617"}, {14, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        const char* key = cBokbulbok::infoTextKey(c.card);
        if (c.key) {
            ASSERT_NE(nullptr, key) << c.card;
            EXPECT_STREQ(c.key, key) << c.card;
        } else {
            EXPECT_EQ(nullptr, key) << c.card;
        }
    }
}

}  // namespace
