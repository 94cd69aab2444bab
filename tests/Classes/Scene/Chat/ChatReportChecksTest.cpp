// The report popup's way out: choosing a reason closes it, "no" on the confirmation sends
// nothing, and its own close button leaves the window without a report popup.
#include <string>

#include "ChatFixture.h"
#include "wire/NetProtocol.h"
#include "screens/Chat/cChatReportPopup.h"
#include "screens/Common/cMessageBox.h"

namespace chattest {
namespace {

// Reuses the chat fixture and adds only the step both halves of the test need, opening the report
// from the window's own button.
class ChatReportChecks : public ChatTest {
protected:
    // Gives null when the press opened no popup, because a failed lookup passes through the cast
    // as null. The caller has to assert on the result before using it.
    cChatReportPopup* openReport(cChatUiPopup* window) {
        press(window, "<btn>112");
        return dynamic_cast<cChatReportPopup*>(window->getChildByTag(cChatUiPopup::kTagReportPopup));
    }
};

TEST_F(ChatReportChecks, AChosenReasonClosesThePopupAndNoSendsNothing) {
    inRoom();
    roomLine("bad words", "sns-b");
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_ROOM);
    ASSERT_NE(window, nullptr);
    cChatReportPopup* report = openReport(window);
    ASSERT_NE(report, nullptr);
    auto* target = dynamic_cast<cChatReportTargetSlot*>(
        report->getControlAsCCZqScrollLayer("<scroll>targetList")->getItemByIndex(0));
    ASSERT_NE(target, nullptr);
    target->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    auto* reason = dynamic_cast<cChatReportReasonSlot*>(
        report->getControlAsCCZqScrollLayer("<scroll>reasonList")->getItemByIndex(0));
    ASSERT_NE(reason, nullptr);
    reason->OnCommand(nullptr, const_cast<char*>("<btn>112slot"));
    // The popup is looked up only after some frames have run, since its closing is allowed to take
    // time; the confirmation box must still be there afterwards.
    frames(10, 0.2f);
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportPopup), nullptr);
    auto* box = dynamic_cast<cMessageBox*>(window->getChildByTag(cChatUiPopup::kTagReportConfirm));
    ASSERT_NE(box, nullptr);
    // Clearing here means the check for an empty list covers just the answer given next.
    clearSent();
    window->callbackChatReport(box, const_cast<char*>("<btn>noBtn"));
    frames(10, 0.2f);
    EXPECT_TRUE(sent(netid::CS_CHAT_REPORT).empty());
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportConfirm), nullptr);

    // The same window must open the popup again straight away. An answer of "no" therefore leaves
    // no waiting time behind, unlike a recent report, which blocks the button in ChatWindowTest.
    report = openReport(window);
    ASSERT_NE(report, nullptr);
    report->OnCommand(report, const_cast<char*>("<btn>close"));
    frames(10, 0.2f);
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagReportPopup), nullptr);
}

}  // namespace
}  // namespace chattest
