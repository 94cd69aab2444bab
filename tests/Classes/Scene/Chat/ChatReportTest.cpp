// The chat report: reasons and the kinds they send, the room log within its limit and with its
// framing encoded, and the whole path from the report button to the 2926 request.
#include <cstring>
#include <string>

#include "ChatFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "screens/Chat/cChatReportPopup.h"
#include "screens/Common/cMessageBox.h"

namespace chattest {
namespace {

using lobbypanel::read;

// The eight reasons map one to one onto kinds 1 to 8, in no numeric order, so the table has to be
// spelled out. The last pair, 2355, lies outside those eight and gives 0.
TEST(ChatReportRules, EachReasonSendsItsKind) {
    struct Case {
        int reason, kind;
    } const cases[] = {{2350, 6}, {2351, 8}, {2352, 4}, {2353, 7}, {2354, 5}, {2362, 2}, {2363, 3}, {2364, 1}, {2355, 0}};
    for (const Case& c : cases) EXPECT_EQ(cChatReportPopup::kindOf(c.reason), c.kind) << c.reason;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ChatReportTest : public ChatTest {};

// A log line is the writer's id, ":[", the text and "[:", so the framing costs four bytes. Id and
// text are percent-encoded, which keeps a typed bracket or colon from looking like the end of a
// line.
TEST_F(ChatReportTest, TheLogKeepsWholeLinesWithinItsLimitAndEncodesItsFraming) {
    // One line of exactly the limit: sns id "a" (1) + text + 4 = 7199.
    roomLine(std::string(7194, 'x'), "a");
    const std::string whole = cChatUiPopup::makeReportLog(7199);
    EXPECT_EQ(whole.size(), 7199u);
    EXPECT_EQ(whole.substr(0, 3), "a:[");
    // Each part starts from an empty log, because makeReportLog reads the whole stored room log
    // and not just the latest line.
    g->ClearChatList();
    roomLine("first", "a");
    roomLine(std::string(7190, 'y'), "b");
    roomLine("third", "c");
    // The first line takes 1 + 5 + 4 = 10 bytes and the second would add 1 + 7190 + 4 = 7195,
    // giving 7205, which is over 7199. The third line would fit in the room left, but the log
    // stops at the first line that does not.
    EXPECT_EQ(cChatUiPopup::makeReportLog(7199), "a:[first[:") << "the line that would pass ends the log";
    g->ClearChatList();
    roomLine("a[:b", "s n");
    EXPECT_EQ(cChatUiPopup::makeReportLog(7199), "s%20n:[a%5B%3Ab[:") << "the framing cannot be forged";
}

// Follows one report from the button to the request bytes: choose a user, choose a reason,
// confirm. The box shows the writer's name, while the request carries the writer's id.
TEST_F(ChatReportTest, ChoosingAUserAndAReasonAsksAndYesSendsTheReport) {
    inRoom();
    roomLine("bad words", "sns-b");
    roomLine("more", "sns-b");
    roomLine("mine", "1000", true);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    press(window, "<btn>112");
    auto* report = dynamic_cast<cChatReportPopup*>(window->getChildByTag(cChatUiPopup::kTagReportPopup));
    ASSERT_NE(report, nullptr);
    CCZqScrollLayer* targets = report->getControlAsCCZqScrollLayer("<scroll>targetList");
    CCZqScrollLayer* reasons = report->getControlAsCCZqScrollLayer("<scroll>reasonList");
    ASSERT_NE(targets, nullptr);
    ASSERT_NE(reasons, nullptr);
    EXPECT_EQ(targets->getItemCount(), 1) << "one writer listed once, never the player";
    ASSERT_EQ(reasons->getItemCount(), 8);
    // Just one of the two lists is visible at a time. Picking a target hands over to the reasons
    // within the same popup.
    EXPECT_TRUE(targets->isVisible());
    EXPECT_FALSE(reasons->isVisible());
    auto* target = dynamic_cast<cChatReportTargetSlot*>(targets->getItemByIndex(0));
    ASSERT_NE(target, nullptr);
    target->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    EXPECT_TRUE(reasons->isVisible());
    EXPECT_EQ(std::string(report->getControlAsCCZqFont("<text>title")->getText().c_str()), "why");
    EXPECT_EQ(window->getReportTargetName(), "ann");
    // Index 7 is the last of the eight reasons. It is 2364, whose kind in the table above is 1,
    // the number expected at offset 130 of the request.
    auto* reason = dynamic_cast<cChatReportReasonSlot*>(reasons->getItemByIndex(7));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->getReason(), cChatReportPopup::REASON_2364);
    reason->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    // No frames run between the choice and this lookup, so the confirmation has to be added during
    // the command itself.
    auto* box = dynamic_cast<cMessageBox*>(window->getChildByTag(cChatUiPopup::kTagReportConfirm));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleText(), "report ann?");
    clearSent();
    window->callbackChatReport(box, const_cast<char*>("<btn>yesBtn"));
    const auto bodies = sent(netid::CS_CHAT_REPORT);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<char>& b = bodies[0];
    // The body has fixed offsets: the reporter's id at 0, the reported id at 65, the kind at 130,
    // a two-byte log length at 134 and the log at 136. Both ids and the log are read up to their
    // terminating NUL.
    EXPECT_EQ(std::string(b.data()), "1000");
    EXPECT_EQ(std::string(b.data() + 65), "sns-b");
    EXPECT_EQ(read<int32_t>(b, 130), 1);
    // The player's own line is left out of the list of targets but stays in the log, which keeps
    // the conversation whole. The three lines take 20 + 13 + 12 = 45 bytes, so the length field
    // holds 46 with the NUL.
    const std::string log = "sns-b:[bad%20words[:sns-b:[more[:1000:[mine[:";
    EXPECT_EQ(read<uint16_t>(b, 134), log.size() + 1);
    EXPECT_EQ(std::string(b.data() + 136), log);
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportConfirm), nullptr) << "the box closes";
}

// A player picks this name, and it ends up in the title of the confirmation. Used as a printf
// format, it would read arguments that were never passed, and %n would even write through one of
// them, so the title must show the characters as they are.
TEST_F(ChatReportTest, ANameIsNeverAFormat) {
    inRoom();
    g->addChat(1, false, "%s%n%x", "hi", "sns-c", 0, clock, eCHAT_MSG_TYPE_FIRST);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    press(window, "<btn>112");
    auto* report = dynamic_cast<cChatReportPopup*>(window->getChildByTag(cChatUiPopup::kTagReportPopup));
    ASSERT_NE(report, nullptr);
    dynamic_cast<cChatReportTargetSlot*>(report->getControlAsCCZqScrollLayer("<scroll>targetList")->getItemByIndex(0))
        ->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    dynamic_cast<cChatReportReasonSlot*>(report->getControlAsCCZqScrollLayer("<scroll>reasonList")->getItemByIndex(0))
        ->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    auto* box = dynamic_cast<cMessageBox*>(window->getChildByTag(cChatUiPopup::kTagReportConfirm));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleText(), "report %s%n%x?");
    clearSent();
    window->callbackChatReport(box, const_cast<char*>("<btn>yesBtn"));
    const auto bodies = sent(netid::CS_CHAT_REPORT);
    ASSERT_EQ(bodies.size(), 1u);
    // The first reason in the list sends kind 6, which belongs to 2350 in the table of
    // EachReasonSendsItsKind.
    EXPECT_EQ(read<int32_t>(bodies[0], 130), 6);
}

}  // namespace
}  // namespace chattest
