// The lucky roulette on the match scene, driven by 4719 and 4720 through the map process: the
// card's art and text, the start step with its button, turn bar and timer ring, the roulette of
// the server's target group and the close, with 3217 and 3218 as the answers of the client that
// controls the player on the square. The start button is pressed by a touch on the window.
#include <cstdlib>

#include "BettingFixture.h"
#include "screens/InGame/Bonus/cBokbulbok.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "engine/LayerColor.h"

namespace bonustest {
namespace {

// Plays the roulette from the card to the close and checks what each step shows and sends. 4719
// builds the popup with its card step, which turns into the idle step with the start button; 4720
// replaces that with the spinning roulette, after which the popup closes itself. The steps exist
// one at a time, so their getters give null outside their own phase. Timing depends on the seconds
// left in the turn, which the tests set on the player's HUD before the idle step is reached.
class Roulette : public Betting {
protected:
    // The record is sent as its raw bytes; fields not set here are zero.
    static std::vector<char> cardBody(int server, int card, int target) {
        SScBokbulbokCardOpen record{};
        record.iSvrPNum = server;
        record.iBokbulbokCardNO = card;
        record.iBokbulbokTargetNo = target;
        const char* p = reinterpret_cast<const char*>(&record);
        return {p, p + sizeof record};
    }
    void open(int server, int card, int target = 1) { receive(4719, cardBody(server, card, target)); }
    void spin(int server) { receive(4720, Bytes().i32(server).get()); }
    cBokbulbok* popup() const {
        return dynamic_cast<cBokbulbok*>(stageNode->getChildWithZorderTag(kMiniGame, 1));
    }
    engine::Node* idle(const char* name) const {
        cBokbulbok* p = popup();
        // The idle step is missing before the card has played and after the spin begins, and both
        // cases give null here.
        return p && p->getPopIdle() ? p->getPopIdle()->getControl(name) : nullptr;
    }
    CCZqMenuItemSprite* startButton() const { return dynamic_cast<CCZqMenuItemSprite*>(idle("<btn>start")); }
    // The text a step shows as the card's explanation.
    static std::string infoOf(engine::Node* control) {
        // A missing control and one without a text child give the same marker, so a test can
        // compare without checking for null first.
        if (!control || control->getChildren().empty()) return "<none>";
        return textOf(control->getChildren().front());
    }
    // Opens a card for this client's player and plays to the start step.
    void toStartStep(int card = 8) {
        open(kMine, card);
        ASSERT_NE(popup(), nullptr);
        // The step arrives after about 1.5 s, inside the limit of 2 s; the -1 of a timeout fails
        // the check.
        ASSERT_GT(until([&] { return popup()->getPopIdle() != nullptr; }, 2.0f), 0);
    }
};

TEST_F(Roulette, TheCardShowsItsOwnScenesAndItsGroupsExplanation) {
    struct Case {
        int card;
        const char* key;
    };
    // 7, 8 and 9 are one group with the same text but with art of their own; 1 and 13 are the ends
    // of the range.
    for (const Case& c : {Case{7, "s2616"}, Case{8, "s2616"}, Case{9, "s2616"}, Case{1, "s2625"}, Case{13, "s2617"}}) {
        open(kMine, c.card);
        cBokbulbok* shown = popup();
        ASSERT_NE(shown, nullptr);
        CCZqAnimationUILayerEx* step = shown->getPopStart();
        ASSERT_NE(step, nullptr);
        char want[32];
        std::snprintf(want, sizeof want, "PanaltyText_%02d", c.card);
        EXPECT_EQ(shownName(step->getControl("<scene>panaltyText1")), want) << c.card;
        EXPECT_EQ(shownName(step->getControl("<scene>panaltyText2")), want) << c.card;
        // The animated text is a track inside an effect sprite, not a control, so it is found by
        // the track's name.
        CCZqSprite* effect = step->getEffectSpriteContainingTrack("panaltyTextani");
        ASSERT_NE(effect, nullptr);
        const XOVERRIDETRACKINFO* track = effect->aniGetOverrideTrackInfo("panaltyTextani");
        ASSERT_NE(track, nullptr);
        // The scene number is meaningful only if the override carries the scene flag, so this is
        // checked before nScene is used.
        EXPECT_NE(track->byFlags & kOverrideScene, 0);
        std::snprintf(want, sizeof want, "PenaltyTextani_%02d", c.card);
        EXPECT_STREQ(effect->getSceneName(track->nScene), want) << c.card;
        EXPECT_EQ(infoOf(step->getControl("<_text>iteminfo")), c.key) << c.card;
        // The popup would otherwise stay on the stage, and popup() could find this card instead of
        // the next.
        shown->removeFromParentAndCleanup(true);
    }
    // No explanation for card 0 or a card outside 1-13.
    EXPECT_EQ(cBokbulbok::infoTextKey(0), nullptr);
    // The first number past the range; card 13 still has a text.
    EXPECT_EQ(cBokbulbok::infoTextKey(14), nullptr);
    EXPECT_EQ(cBokbulbok::infoTextKey(-3), nullptr);
    open(kMine, 14);
    // A card without a text still opens its popup and just leaves the explanation empty.
    EXPECT_EQ(infoOf(popup()->getPopStart()->getControl("<_text>iteminfo")), "<none>");
}

TEST_F(Roulette, TheBackdropDarkensAndTheExplanationFadesInAfterItsScriptDelay) {
    open(kMine, 8);
    cBokbulbok* shown = popup();
    ASSERT_NE(shown, nullptr);
    engine::LayerColor* backdrop = nullptr;  // the colour layer behind the popup
    for (engine::Node* child : shown->getChildren())
        if (!backdrop) backdrop = dynamic_cast<engine::LayerColor*>(child);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), -1);
    // The backdrop starts fully transparent and has reached its final darkness when the
    // explanation appears.
    EXPECT_EQ(backdrop->getOpacity(), 0);
    engine::Node* info = shown->getPopStart()->getControl("<_text>iteminfo");
    frame();
    EXPECT_FALSE(info->isVisible());
    // The single frame run above is added to the waiting time, so the delay is counted from the
    // opening of the card.
    const float visible = until([&] { return info->isVisible(); }, 1.0f) + 1.0f / 60;
    EXPECT_NEAR(visible, 0.4f, 2.5f / 60);
    EXPECT_EQ(backdrop->getOpacity(), cBokbulbok::kBackdropAlpha);
    // By then the fade is complete and the text is fully opaque.
    run(0.35f);
    EXPECT_EQ(info->getOpacity(), 255);
}

TEST_F(Roulette, TheStartStepComesHalfASecondBeforeTheCardEnds) {
    huds[0]->setLeft(30);
    open(kMine, 8);
    const float at = until([&] { return popup()->getPopIdle() != nullptr; }, 3.0f);
    // The card runs for 2 s, and the next step comes at 1.5 s.
    EXPECT_NEAR(at, 1.5f, 2.5f / 60);
    // The card step is let go at the moment the idle step appears.
    EXPECT_EQ(popup()->getPopStart(), nullptr);
    EXPECT_EQ(shownName(idle("<scene>panaltyText")), "PanaltyText_08");
    EXPECT_EQ(infoOf(idle("<text>iteminfo")), "s2616");
    ASSERT_NE(startButton(), nullptr);
    EXPECT_TRUE(startButton()->isEnabled());
    // The player's own client names nobody.
    for (engine::Node* child : popup()->getChildren()) EXPECT_NE(child->getLocalZOrder(), cBokbulbok::kUserIdOrder);
}

TEST_F(Roulette, TheTimerRingStartsNineSecondsBeforeTheTurnEnds) {
    struct Case {
        float left;
        float startsIn;
        float into;
    };
    // The delay is the time left less 9 s: 20 gives 11 s of waiting, while 5 gives -4, which means
    // starting at once with 4 s of the ring already played.
    for (const Case& c : {Case{20, 11, 0}, Case{5, 0, 4}}) {
        huds[0]->setLeft(c.left);
        toStartStep();
        engine::Node* ring = idle("<layer>dTimer");
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(popup()->getTimerDelay(), c.left - 9) << c.left;
        // The limit of 12 s leaves room for the longest wait of 11 s.
        const float after = until([&] { return ring->getChildByTag(cBokbulbok::kTimerTag) != nullptr; }, 12.0f);
        EXPECT_NEAR(after, c.startsIn, 2.5f / 60) << c.left;
        auto* bar = dynamic_cast<CCZqSprite*>(ring->getChildByTag(cBokbulbok::kTimerTag));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(shownName(bar), "BgTimer");
        EXPECT_NEAR(bar->aniGetCurrentTime(), c.into, 2.5f / 60) << c.left;
        // Removed so that the next case opens a popup whose delay is worked out from its own time
        // left.
        popup()->removeFromParentAndCleanup(true);
    }
    // No time left: no ring.
    huds[0]->setLeft(0);
    toStartStep();
    run(1.0f);
    EXPECT_TRUE(idle("<layer>dTimer")->getChildren().empty());
}

TEST_F(Roulette, EachPressSendsTheCardAnswerAndTheRouletteEndSendsTheTarget) {
    huds[0]->setLeft(30);
    toStartStep();
    tap(startButton());
    EXPECT_EQ(sent(3217), Bytes().i32(kUNum).i32(kMine).get());
    EXPECT_TRUE(startButton()->isEnabled()) << "the button stays on after the press";
    tap(startButton());
    // The button is not locked after a press, so each touch sends its own 3217.
    EXPECT_EQ(count(3217), 2);
    spin(kMine);
    // The spin takes the idle step away, and the start button goes with it.
    EXPECT_EQ(popup()->getPopIdle(), nullptr);
    ASSERT_NE(popup()->getPopEnd(), nullptr);
    // The roulette lasts 3 s; the close starts 1 s before its end and takes 0.3 s.
    run(1.95f);
    // The spin answer is tied to the start of the close at 2 s, not to the arrival of 4720, so at
    // 1.95 s nothing may have gone out.
    EXPECT_TRUE(nothingSent(3218));
    // Crosses the 2 s mark.
    run(0.1f);
    EXPECT_EQ(sent(3218), Bytes().i32(kUNum).i32(kMine).get());
    // Slightly more than the 0.3 s of the close, after which the popup is off the stage.
    run(0.35f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(count(3217), 2);
    // One spin gives one answer, however often the start button was pressed.
    EXPECT_EQ(count(3218), 1);
}

TEST_F(Roulette, TheRouletteOfTheTargetGroupSpinsWheelAndPointerAlike) {
    // A fixed seed makes draws from the drand48 family repeat from run to run. The checks below
    // still accept any of the three kinds.
    srand48(5);
    for (int group = 1; group <= 5; ++group) {
        open(kMine, 8, group);
        spin(kMine);
        cBokbulbok* shown = popup();
        ASSERT_NE(shown->getPopEnd(), nullptr);
        CCZqAnimationUILayerEx* roulette = shown->getPopEnd();
        // One of the three kinds, the same for the wheel and the pointer.
        const std::string wheel = shownName(roulette->getControl("<scene>Anitype_Roulette"));
        const std::string prefix = "Roulette_Anitype_";
        ASSERT_EQ(wheel.substr(0, prefix.size()), prefix);
        const std::string kind = wheel.substr(prefix.size());
        EXPECT_TRUE(kind == "1" || kind == "2" || kind == "3") << wheel;
        // Wheel and pointer must use the same draw: a wheel of kind 2 needs "Point_Anitype_2", or
        // the two would move differently.
        EXPECT_EQ(shownName(roulette->getControl("<scene>Anitype_Point")), "Point_Anitype_" + kind);
        char want[32];
        EXPECT_EQ(shownName(roulette->getControl("<scene>panaltyText")), "PanaltyText_08");
        EXPECT_EQ(infoOf(roulette->getControl("<text>iteminfo")), "s2616");
        // Group 3 plays the third roulette scene.
        std::snprintf(want, sizeof want, "Step_03_Usertype%d", group);
        bool found = false;
        // The step must be a child of the popup itself, since being returned by getPopEnd() does
        // not show that it is drawn.
        for (engine::Node* child : shown->getChildren())
            if (child == roulette) found = true;
        EXPECT_TRUE(found);
        CCZqSprite* main = roulette->GetMainSpr();
        ASSERT_NE(main, nullptr);
        // The group the server sent is read back from the scene the main sprite is playing.
        EXPECT_STREQ(main->getMultiSceneName(main->aniGetDrawingNo()), want);
        shown->removeFromParentAndCleanup(true);
    }
    // A group outside 1-5 draws no roulette; the popup still closes.
    open(kMine, 8, 0);
    spin(kMine);
    EXPECT_EQ(popup()->getPopEnd(), nullptr);
    // With no roulette there is nothing to wait for, so the 0.3 s close starts straight away.
    run(0.4f);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(Roulette, AWatcherSeesWhoPlaysAndNeverAnswers) {
    // The text is replaced before the popup opens, because the name is formatted into it when the
    // line is built.
    cStringTable::sharedClass()->setText("s2708", "%s spins the roulette");
    huds[1]->setLeft(20);
    open(kOther, 8);
    // Just past the 1.5 s at which the idle step comes.
    run(1.55f);
    ASSERT_NE(startButton(), nullptr);
    // The button is there for a watcher to see but is never enabled.
    EXPECT_FALSE(startButton()->isEnabled());
    CCZqPopupX* who = nullptr;
    for (engine::Node* child : popup()->getChildren())
        if (child->getLocalZOrder() == cBokbulbok::kUserIdOrder) who = dynamic_cast<CCZqPopupX*>(child);
    // The name popup exists only for a watcher and is recognised by its z order.
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(textOf(who->getControlX("<text>ID")), "rival spins the roulette");
    tap(startButton());
    // Sends the command past the disabled button, so that the check of who controls the player is
    // tested too.
    popup()->OnCommand(startButton(), const_cast<char*>("<btn>start"));
    // With 20 s left a ring would start after 11 s, so 12 s of waiting shows that a watcher gets
    // none.
    run(12.0f);
    EXPECT_TRUE(idle("<layer>dTimer")->getChildren().empty());
    spin(kOther);
    // Covers the 2 s up to the close and its 0.3 s, after which neither answer may have been sent.
    run(2.5f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(nothingSent(3217));
    EXPECT_TRUE(nothingSent(3218));
}

TEST_F(Roulette, ANameTextWithAnotherConversionShowsUnformatted) {
    // Only a single %s fits the name. Formatting this text with a string argument would read it as
    // a number for %d, so it has to be shown as it stands.
    cStringTable::sharedClass()->setText("s2708", "%d plays %s");
    open(kOther, 3);
    run(1.55f);
    CCZqPopupX* who = nullptr;
    for (engine::Node* child : popup()->getChildren())
        if (child->getLocalZOrder() == cBokbulbok::kUserIdOrder) who = dynamic_cast<CCZqPopupX*>(child);
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(textOf(who->getControlX("<text>ID")), "%d plays %s");
}

TEST_F(Roulette, AnObservedGameAndAnAutoPlayingPlayerKeepTheirAnswers) {
    // Watching an observed game: the own slot's button is off and nothing goes out.
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    toStartStep();
    // The slot is this client's own, yet observing turns the button off just as for another
    // player's game.
    EXPECT_FALSE(startButton()->isEnabled());
    tap(startButton());
    spin(kMine);
    // The roulette still plays and closes while observing; only the answers are held back.
    run(2.5f);
    EXPECT_TRUE(nothingSent(3217));
    EXPECT_TRUE(nothingSent(3218));
    // The flag sits in a shared object, so it must be cleared before the auto-play half and for
    // whatever runs afterwards.
    cGlobal::sharedClass()->setWatchingObserveGame(false);
    // Under auto-play the press still answers; the roulette's end does not.
    me->SetAutoPlay(1);
    toStartStep();
    tap(startButton());
    EXPECT_EQ(sent(3217), Bytes().i32(kUNum).i32(kMine).get());
    spin(kMine);
    run(2.5f);
    EXPECT_EQ(popup(), nullptr);
    // Auto-play holds back only the answer at the end of the roulette, and this is checked after
    // the popup has gone.
    EXPECT_TRUE(nothingSent(3218));
}

TEST_F(Roulette, TheStartRecordWithoutAPopupAndTheInvisibleReplayShowNothing) {
    // 4720 alone must neither create a popup nor fail for want of one.
    spin(kMine);
    EXPECT_EQ(popup(), nullptr);
    // On an invisible stage the card record builds no popup, so the spin record after it finds
    // nothing to act on.
    stageNode->invisible = true;
    open(kMine, 8);
    EXPECT_EQ(popup(), nullptr);
    spin(kMine);
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace
}  // namespace bonustest
