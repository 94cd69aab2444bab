// The lobby's banners and notices: the bonus-time marks taking turns, the ending-event box and its
// button, the automatic play result, the greeting hint and the grade notice.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "screens/Lobby/cChangeRPGradeNoticePopup.h"
#include "screens/Lobby/cLobbyEventTimeoutBox.h"
#include "model/GlobalTags.h"
#include "model/NoticeRecords.h"
#include "model/PopupOrders.h"

namespace {

using lobbynotice::LobbyNoticeTest;

// Drives the lobby's notices through their public calls and reads back the nodes they leave: marks
// on the card panel by tag, and the ending-event box through the popup manager. Both lookups give
// null when nothing is there, so a missing node shows up as a failed check.
class LobbyBannersTest : public LobbyNoticeTest {
protected:
    CCZqSprite* mark(CCZqUILayer* panel, int tag) { return dynamic_cast<CCZqSprite*>(panel->getChildByTag(tag)); }
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "(none)";
    }
    // The notice started a minute before the test clock and ends secondsLeft after it. The title
    // is copied through "%s", so percent signs in it arrive unchanged.
    void addNotice(int kind, const char* title, int64_t secondsLeft, int state = 1) {
        NOTICE_INFO n{};
        n.KIND = kind;
        n.STATE = state;
        std::snprintf(n.TITLE, sizeof n.TITLE, "%s", title);
        n.START_DATETIME = kNow - 60;
        n.END_DATETIME = kNow + secondsLeft;
        g->getNoticeList(0)->push_back(n);
    }
    cLobbyEventTimeoutBox* box() {
        return dynamic_cast<cLobbyEventTimeoutBox*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEventTimeoutBox));
    }
    // Gives the box's text, or "(none)" without a box or its text control. The characters are
    // copied into the returned string before the return statement ends, so the result does not
    // depend on the font's storage.
    std::string boxText() {
        CCZqFont* body = box() ? box()->getControlAsCCZqFont("<_text>body_tied_up") : nullptr;
        return body ? body->getText().c_str() : "(none)";
    }
};

// With three marks none may loop, because a mark hands over when its single play ends. Only the
// first plays at the start, while the other two wait at opacity 0.
TEST_F(LobbyBannersTest, ThreeBonusMarksTakeTurnsInTheOrderOfTheirPredecessors) {
    enterLobby();
    for (int kind : {3, 21, 22}) addEvent(kind, 100 + kind);
    CCZqUILayer* panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    lobby->ShowBonusEvent(nullptr);
    CCZqSprite* gold = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_GOLD_INCREASE);
    CCZqSprite* rp = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_RP_INCREASE);
    CCZqSprite* exp = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_EXP_INCREASE);
    ASSERT_TRUE(gold && rp && exp);
    EXPECT_EQ(sceneOf(gold), "BonusTimeEvent");
    EXPECT_EQ(sceneOf(rp), "BonusTimeEvent3");
    EXPECT_EQ(sceneOf(exp), "BonusTimeEvent2");
    EXPECT_TRUE(gold->aniIsPlaying());
    EXPECT_FALSE(rp->aniIsPlaying());
    // The unary plus promotes the small opacity value to int, so a failed check prints a number
    // and not a character.
    EXPECT_EQ(+rp->getOpacity(), 0);
    EXPECT_EQ(+exp->getOpacity(), 0);
    for (CCZqSprite* s : {gold, rp, exp}) EXPECT_FALSE(s->aniGetPlayLoop());

    // Each mark plays once and hands over to the mark its user data names: 3, then 22, 21, 3 again.
    std::vector<std::string> order;
    // Up to 400 steps of 0.05 s give the marks 20 seconds, and the loop stops as soon as four
    // turns are recorded. The fourth shows that the round starts over.
    for (int i = 0; i < 400 && order.size() < 4; ++i) {
        // A mark counts only while it is playing at full opacity, and only if it differs from the
        // last one recorded. The many frames of one turn thus make one entry, and a mark that is
        // fading does not count.
        for (CCZqSprite* s : {gold, rp, exp})
            if (s->aniIsPlaying() && s->getOpacity() == 255 && (order.empty() || order.back() != sceneOf(s)))
                order.push_back(sceneOf(s));
        frames(1, 0.05f);
    }
    const std::vector<std::string> expected = {"BonusTimeEvent", "BonusTimeEvent2", "BonusTimeEvent3", "BonusTimeEvent"};
    EXPECT_EQ(order, expected);
}

TEST_F(LobbyBannersTest, OneMarkLoopsAlone_AndFeverMarksNeedTheirAccomplishment) {
    enterLobby();
    addEvent(21, 121);
    addEvent(87, 187, 0);  // accomplished equals its condition: not enabled
    addEvent(88, 188, 5);
    CCZqUILayer* panel = cardPanel();
    lobby->ShowBonusEvent(nullptr);
    EXPECT_EQ(mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_GOLD_FEVER), nullptr);
    CCZqSprite* rp = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_RP_INCREASE);
    CCZqSprite* fever = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_RP_FEVER);
    ASSERT_TRUE(rp && fever);
    EXPECT_EQ(sceneOf(fever), "BonusTimeEvent5");

    // After the events are cleared and one is added again, the next show must drop the fever mark
    // and let the remaining one loop. That mark is looked up anew, since the old pointer may not
    // outlive the rebuild.
    g->getInventory()->ClearEventInfo();
    addEvent(21, 121);
    lobby->ShowBonusEvent(nullptr);
    rp = mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_RP_INCREASE);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(mark(panel, tagLOBBY_UI_CCZqSprite_EVENT_RP_FEVER), nullptr);
    EXPECT_TRUE(rp->aniGetPlayLoop());
    EXPECT_TRUE(rp->aniIsPlaying());
}

TEST_F(LobbyBannersTest, TheEndingEventBoxCountsDaysHoursAndMinutes_AndDropsAnEndedEntry) {
    enterLobby();
    // This is 98430 seconds: 1 day, 3 hours, 20 minutes and 30 seconds. The spare 30 seconds must
    // be dropped, not rounded up.
    addNotice(4, "Sale", ((1 * 24 + 3) * 60 + 20) * 60 + 30);
    lobby->showEventTimeoutBox();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(boxText(), "Sale ends in 1d 3h 20m");
    cLobbyEventTimeoutBox* first = box();

    // A second show reuses the open banner with the new text.
    g->getNoticeList(0)->front().END_DATETIME = kNow + 90 * 60;
    lobby->showEventTimeoutBox();
    EXPECT_EQ(box(), first);
    EXPECT_EQ(boxText(), "Sale ends in 0d 1h 30m");

    // Less than a minute left: the entry goes and the box hides.
    g->getNoticeList(0)->front().END_DATETIME = kNow + 59;
    lobby->showEventTimeoutBox();
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(g->getNoticeList(0)->empty());
}

TEST_F(LobbyBannersTest, TheEndingEventBoxIsForTheLobbyOnly_AndAReceivedTitleIsNoFormat) {
    cLobbyEventTimeoutBox::show("x");  // before the lobby is current
    EXPECT_EQ(box(), nullptr);
    enterLobby();
    // The title is made of conversion marks. If it were used as a format, it would ask for
    // arguments nobody passed; it must appear in the text as it stands. 600 seconds give the 10
    // minutes.
    addNotice(2, "%s%n%d", 600);
    lobby->showEventTimeoutBox();
    EXPECT_EQ(boxText(), "%s%n%d ends in 0d 0h 10m");
}

TEST_F(LobbyBannersTest, TheBannerButtonFollowsTheNoticeKindUnlessTheMailboxIsOpen) {
    enterLobby();
    cLobbyEventTimeoutBox::show("sale");
    ASSERT_NE(box(), nullptr);
    g->setNoticeKind(4);
    // What counts is the mailbox tag the popup is added under, not its layout. While that tag is
    // taken the banner button does nothing, and the same press works once it is removed.
    CCZqPopupEx* mailbox = CCZqPopupEx::simplePopup("spr/lobby_main.zqspr", "event_banner_common1", false);
    ASSERT_NE(mailbox, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(mailbox, tagPOPMGR_instant_cMailBoxPopup, false);
    box()->OnCommand(nullptr, const_cast<char*>("<btn>event_banner"));
    // A first value of -1 means that no shop has been opened. It must hold both with the mailbox
    // open and after a press on another button.
    EXPECT_EQ(lobby->getItemShopState().first, -1);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup);
    box()->OnCommand(nullptr, const_cast<char*>("<btn>other"));
    EXPECT_EQ(lobby->getItemShopState().first, -1);
    box()->OnCommand(nullptr, const_cast<char*>("<btn>event_banner"));
    // Notice kind 4 opens the item shop with the pair 1 and 8. Kinds 9 and 1 lead nowhere, and
    // followNoticeKind reports that with false.
    EXPECT_EQ(lobby->getItemShopState(), std::make_pair(1, 8));
    EXPECT_FALSE(cLobbyEventTimeoutBox::followNoticeKind(9));
    EXPECT_FALSE(cLobbyEventTimeoutBox::followNoticeKind(1));
}

TEST_F(LobbyBannersTest, TheAutoPlayResultShowsItsNumbersAndItsCloseTellsTheServer) {
    enterLobby();
    cardPanel();
    USER_AUTOPLAY_HISTORY history{};
    history.isVictory = 1;
    history.rankPoint = 25;
    history.gold = 1234567;
    lobby->setAutoPlayResult(history);
    lobby->showAutoPlayResult();
    // The result popup is a direct child of the lobby, not an entry of the popup manager, so it is
    // found by its tag there.
    auto* popup = dynamic_cast<CCZqPopupEx*>(lobby->getChildByTag(tagLOBBY_ROOT_UI_Node_CCZqPopupEx_AUTOPLAY_RESULT_POPUP));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 5);
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>rankingpoint")->getText().c_str(), "RP 25");
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>gold")->getText().c_str(), "gold 1234567");
    // Earlier messages are cleared so that the count below covers the close alone: one message,
    // seen after a second of frames.
    clearSent();
    lobby->closeAutoPlayResult();
    frames(20, 0.05f);
    EXPECT_EQ(sent(6028).size(), 1u);
}

TEST_F(LobbyBannersTest, TheGreetingHintShowsOnThreeVisitsAndNeverWithAGreeting) {
    enterLobby();
    // The count of visits is kept in the user defaults, so it is set to 0 to start from a known
    // state.
    engine::UserDefault::getInstance()->setIntegerForKey(cLobbyScene::kGreetingTipKey, 0);
    me()->Greeting[0] = '\0';
    for (int visit = 1; visit <= 4; ++visit) {
        const size_t before = lobby->getChildrenCount();
        lobby->showGreetingTip();
        // Visits 1 to 3 each add one child and store their number. The fourth adds nothing and
        // leaves the stored value at 3.
        EXPECT_EQ(lobby->getChildrenCount(), before + (visit <= 3 ? 1 : 0)) << visit;
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(cLobbyScene::kGreetingTipKey), visit <= 3 ? visit : 3);
    }
    engine::UserDefault::getInstance()->setIntegerForKey(cLobbyScene::kGreetingTipKey, 0);
    std::snprintf(me()->Greeting, sizeof me()->Greeting, "%s", "hello");
    const size_t before = lobby->getChildrenCount();
    // With a greeting set, the hint is neither shown nor counted, so the player's three showings
    // are not used up.
    lobby->showGreetingTip();
    EXPECT_EQ(lobby->getChildrenCount(), before);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(cLobbyScene::kGreetingTipKey), 0);
}

TEST_F(LobbyBannersTest, TheGradeNoticeShowsTheGradeAndItsDirection) {
    cStringTable::sharedClass()->setText("v66_1044", "Business");
    gStrTable = cStringTable::sharedClass();  // the channel names are read through it
    const struct {
        bool promotion;
        int grade;
        bool ok;
    } cases[] = {{true, 1, true}, {false, 1, true}, {true, 3, false}, {false, -1, false}};
    // Grade 1 is accepted in both directions, while 3 and -1 are refused. The economy and first
    // marks stay hidden in each case, so a refused grade shows none of the three. The texts are
    // read only when the call succeeded.
    for (const auto& c : cases) {
        cChangeRPGradeNoticePopup* popup = cChangeRPGradeNoticePopup::node();
        ASSERT_NE(popup, nullptr);
        popup->retain();
        EXPECT_EQ(popup->initChangeRPGradeNoticePopup(c.promotion, c.grade), c.ok) << c.grade;
        EXPECT_FALSE(popup->getControl("<scene>economy")->isVisible());
        EXPECT_FALSE(popup->getControl("<scene>first")->isVisible());
        EXPECT_EQ(popup->getControl("<scene>business")->isVisible(), c.ok) << c.grade;
        if (c.ok) {
            CCZqFont* shown = popup->getControlAsCCZqFont(c.promotion ? "<text>promotion" : "<text>demotion");
            CCZqFont* hidden = popup->getControlAsCCZqFont(c.promotion ? "<text>demotion" : "<text>promotion");
            EXPECT_TRUE(shown->isVisible());
            EXPECT_FALSE(hidden->isVisible());
            EXPECT_STREQ(shown->getText().c_str(), c.promotion ? "up to Business" : "down to Business");
        }
        popup->release();
    }
    // The global table pointer goes back to null, so later tests do not find it set by this one.
    gStrTable = nullptr;
}

}  // namespace
