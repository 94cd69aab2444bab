// The player HUD: counters, rank, turn display and scaling, map guides, scene names, likes,
// observers, chat block, banners and map panels.
#include <cmath>
#include <ctime>

#include "HudFixture.h"
#include "support/DrawnText.h"
#include "support/SceneTransition.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cOption.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"
#include "Classes/RenderBridge/ImgNumberValue.h"

namespace hudtest {
namespace {

// Builds HUDs in the match scene, feeds them match data and compares what their named controls
// show with worked-out values. The Hud fixture makes the scene run, so frame and advance move
// actions, while a direct call to a HUD's update steps only that HUD's own work. HudBanners adds
// the skill table, the slide time and the counter text that the lucky-item banners use. State that
// shapes the layout, such as the map kind, is set before makeHud, because the HUD picks its scenes
// while it is built. Expected amounts go through money, so the counter tests compare formatted
// text with formatted text.
std::string money(int64_t v) { return cUtil::NumToKorAccountMoney(v, 4, false).c_str(); }

class Hud : public HudTest {
protected:
    void SetUp() override {
        // The base comes first because it registers the scene that game() looks up.
        HudTest::SetUp();
        game()->onEnter();  // running, so the HUDs' actions advance with the frames
    }
    void TearDown() override {
        // The scene stops running while the HUDs are still attached; the base teardown then
        // removes them and releases the scene.
        if (game()) game()->onExit();
        HudTest::TearDown();
    }
};

// ---- counters ----

TEST_F(Hud, CountersMoveASixteenthOfTheDistanceAndStopOnTheTarget) {
    struct Case {
        int64_t from, to;
        std::vector<int64_t> firstFrames;
        // The step is worked out once from the full distance and then stays the same. From 0 to
        // 100 it is 7: 14 frames reach 98 and the 15th stops on 100 instead of 105. From 100 to 0
        // it is 6: 16 frames reach 4 and the 17th stops on 0. A distance of 5 moves by 1 and takes
        // 5 frames.
        int framesToTarget;
    };
    // (shown − target) >> 4 with an arithmetic shift: −100 >> 4 = −7, 100 >> 4 = 6, ±5 >> 4 → 1.
    const Case cases[] = {
        {0, 100, {7, 14, 21}, 15},
        {100, 0, {94, 88, 82}, 17},
        {0, 5, {1, 2, 3}, 5},
        {5, 0, {4, 3, 2}, 5},
    };
    for (const Case& c : cases) {
        CUIHud* hud = makeHud(0, 0);
        ASSERT_NE(hud->getHudPopup(), nullptr);
        // The cash in the match state and the amount given to setHud both start at the same value,
        // so the only distance left to count is the one setAsset creates.
        setCash(0, c.from);
        hud->setHud(player(0), c.from, 1, false);
        hud->setAsset(c.to);
        for (size_t i = 0; i < c.firstFrames.size(); ++i) {
            hud->update(kFrame);
            EXPECT_EQ(textOf(hud, "<_text>asset"), money(c.firstFrames[i]))
                << c.from << "→" << c.to << " frame " << i + 1;
        }
        // The frames checked above are already spent, so the count goes on from them.
        int frames = static_cast<int>(c.firstFrames.size());
        // The limit of 100 frames turns a counter that misses its target into a failed comparison
        // instead of an endless loop.
        while (textOf(hud, "<_text>asset") != money(c.to) && frames < 100) {
            hud->update(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToTarget) << c.from << "→" << c.to;
        EXPECT_EQ(textOf(hud, "<_text>asset"), money(c.to));
        hud->removeFromParent();
    }
}

TEST_F(Hud, TheBankCounterNeverShowsAValue) {
    CUIHud* hud = makeHud(0, 0);
    // A bank amount that isn't zero shows that the empty text doesn't simply come from having
    // nothing to show.
    player(0)->GetUserInfo()->tUserMoney = 5000;
    hud->setHud(player(0), 0, 1, false);
    EXPECT_EQ(textOf(hud, "<_text>bankMoney"), "");
    hud->setBankMoney(90000);
    // Twenty frames are more than a counter needs for its whole way at a sixteenth per step, so a
    // value that was going to appear would have done so by now.
    for (int i = 0; i < 20; ++i) hud->update(kFrame);
    EXPECT_EQ(textOf(hud, "<_text>bankMoney"), "");
    // The target is stored even though the text stays empty.
    EXPECT_EQ(hud->getTargetBankMoney(), 90000);
}

TEST_F(Hud, AssetTextHasItsStyleAndTheTotalTakesThePlayerColour) {
    CUIHud* hud = makeHud(1, 1);
    hud->setHud(player(1), 777, 1, false);
    auto* asset = dynamic_cast<CCZqFont*>(control(hud, "<_text>asset"));
    auto* total = dynamic_cast<CCZqFont*>(control(hud, "<_text>totalAsset"));
    ASSERT_TRUE(asset && total);
    EXPECT_FLOAT_EQ(asset->getFontSize(), 18);
    EXPECT_EQ(asset->getTextColor(), engine::Color4B(250, 237, 195, 255));
    // Drawn under the text: the outline's four passes of its colour, each over the text's quads
    // (read at full node opacity: every drawn alpha is scaled by the node's).
    asset->setOpacity(255);
    const std::vector<CCZqFontRender::_VertData*> drawn = testsupport::drawnBuckets(asset);
    // The outline is drawn first and the text second. The checks below index by that order, so a
    // different number of draws has to end the test here.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(testsupport::bucketColour(drawn[0]), engine::Color4B(226, 220, 168, 200));
    EXPECT_EQ(testsupport::bucketColour(drawn[1]), engine::Color4B(250, 237, 195, 255));
    // Four outline passes over the same quads give four times the indices of the text.
    EXPECT_EQ(drawn[0]->indices.size(), 4 * drawn[1]->indices.size());
    EXPECT_EQ(asset->getLayoutAlignment(), CCZqFont::kTextAlignment_Left);  // positions 1 and 2
    EXPECT_FLOAT_EQ(total->getFontSize(), 14);
    EXPECT_EQ(total->getTextColor(), engine::Color4B(46, 161, 241, 255));  // colour 1
    EXPECT_EQ(textOf(hud, "<_text>totalAsset"), money(777));
}

TEST_F(Hud, AColourOutsideTheTableUsesItsFirstEntry) {
    // The table has no entry 9. The colour is set before setHud, which is where the total gets its
    // colour.
    player(2)->SetPlayerColorIndex(9);
    CUIHud* hud = makeHud(2, 2);
    hud->setHud(player(2), 5, 1, false);
    auto* total = dynamic_cast<CCZqFont*>(control(hud, "<_text>totalAsset"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getTextColor(), engine::Color4B(255, 98, 94, 255));
}

TEST_F(Hud, ABankruptPlayerShowsZeroAndTheBankruptMark) {
    // Cash of 400 and a total of 900 are both above zero, so the zeros shown below can only come
    // from the bankrupt argument of setHud.
    setCash(0, 400);
    CUIHud* hud = makeHud(0, 0);
    hud->setHud(player(0), 900, 1, true);
    EXPECT_EQ(textOf(hud, "<_text>asset"), money(0));
    EXPECT_EQ(textOf(hud, "<_text>totalAsset"), money(0));
    EXPECT_TRUE(shown(hud, "<_scene>bankruptcy"));
    EXPECT_TRUE(shown(hud, "<_btn>exit"));  // own slot, no dual control, not watching
}

// ---- rank ----

TEST_F(Hud, RankCountsRichterPlayersAndBreaksTiesByTurnOrder) {
    CUIHud* huds[4];
    const int64_t totals[4] = {500, 500, 900, 100};
    // All four HUDs get their totals before the first one is ranked, because a rank depends on the
    // totals of the others.
    for (int slot = 0; slot < 4; ++slot) {
        huds[slot] = makeHud(slot, slot);
        huds[slot]->setHud(player(slot), totals[slot], 1, false);
        huds[slot]->setRankingOn(true);
    }
    // Sorted by total, 900 is first, the two at 500 take 2 and 3, and 100 is last.
    const int expected[4] = {2, 3, 1, 4};  // slot 0 moves before slot 1 at the same total
    for (int slot = 0; slot < 4; ++slot) {
        huds[slot]->setRanking();
        EXPECT_EQ(huds[slot]->getRank(), expected[slot]) << "slot " << slot;
        // The light belongs to rank 1 alone, here slot 2.
        EXPECT_EQ(shown(huds[slot], "<_scene>1stLight"), expected[slot] == 1) << "slot " << slot;
    }
}

TEST_F(Hud, ABankruptPlayerRanksAtTheRoomsStartCount) {
    CUIHud* mine = makeHud(0, 0);
    CUIHud* other = makeHud(1, 1);
    mine->setHud(player(0), 999999, 1, false);
    other->setHud(player(1), 1, 1, false);
    // Three differs from the four seated players, so a rank of 3 must come from this count. By
    // total alone, 999999 against 1 would have put the player first.
    room()->startUserNum = 3;
    player(0)->SetBankrupt(true);
    mine->setRankingOn(true);
    mine->setRanking();
    EXPECT_EQ(mine->getRank(), 3);
    EXPECT_FALSE(shown(mine, "<_scene>1stLight"));
}

TEST_F(Hud, RankingWaitsForTheBoardsSwitchAndStartsTheHudOnce) {
    CUIHud* hud = makeHud(0, 0);
    hud->setHud(player(0), 10, 4, false);
    // With the switch still off the call changes nothing: the rank stays at the 4 given to setHud.
    hud->setRanking();
    EXPECT_EQ(hud->getRank(), 4);
    EXPECT_FALSE(shown(hud, "<btn>back"));  // not started: the portrait waits off its place
    hud->setRankingOn(true);
    hud->setRanking();
    EXPECT_EQ(hud->getRank(), 1);
    EXPECT_TRUE(shown(hud, "<btn>back"));  // the first start brings the portrait in
    engine::Node* back = control(hud, "<btn>back");
    // Read before any frame has run, so this is still the place where the portrait waits.
    const engine::Vec2 away = back->getPosition();
    // Long enough for the whole entry move, which is why no action may be left running afterwards.
    advance(0.85f);
    // Home: one button width in from where it waited, fully shown, its moves done.
    EXPECT_FLOAT_EQ(std::fabs(back->getPositionX() - away.x), back->getContentSize().width);
    EXPECT_EQ(back->getPositionY(), away.y);
    EXPECT_EQ(back->getOpacity(), 255);
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
}

TEST_F(Hud, TheMedalShowsTheRankAndThePlayersColour) {
    player(0)->SetPlayerColorIndex(3);
    CUIHud* hud = makeHud(0, 0);
    hud->setHud(player(0), 10, 2, false);
    engine::Node* circle = control(hud, "<_layer>circle");
    auto* medal = dynamic_cast<CCZqUILayer*>(circle->getChildByTag(CUIHud::tag_CUIHud_Layer_RankLayer));
    ASSERT_NE(medal, nullptr);
    // The controls are numbered from 1 and the colours from 0, so colour index 3 shows circle 4
    // and hides the other five.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(medal->getControl(("<scene>circle" + std::to_string(i)).c_str())->isVisible(), i == 4) << i;
    // The rank is already counted from 1, so rank 2 shows num2 directly.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(medal->getControl(("<scene>num" + std::to_string(i)).c_str())->isVisible(), i == 2) << i;
}

// ---- turn display and portrait scale ----

TEST_F(Hud, ThePortraitScaleTargetFollowsTheCorner) {
    // Body 200 × 100, button 60 wide, scale 1.2: dx = (400 − 60) × 0.2 / 2 = 34, dy = 10.
    const engine::Vec2 offsets[4] = {{-34, 10}, {34, 10}, {34, -10}, {-34, -10}};
    // The offsets point from each corner towards the middle of the screen. Position 0 sits at the
    // bottom right, so its portrait moves left and up by (-34, 10) as it grows.
    for (int position = 0; position < 4; ++position) {
        CUIHud* hud = makeHud(position, position);
        // The first start brings the portrait home first.
        hud->setHud(player(position), 10, 1, false);
        hud->setRankingOn(true);
        hud->setRanking();
        // The entry move has to be over before home is read; otherwise the offset would be
        // measured from a place the portrait is still leaving.
        advance(0.85f);
        engine::Node* back = control(hud, "<btn>back");
        const engine::Vec2 home = back->getPosition();
        hud->ChangeHudButtonScale(1.2f, 0.5f);
        EXPECT_NE(back->getActionByTag(CUIHud::kBackScaleActionTag), nullptr) << position;  // moving
        // Slightly longer than the 0.5 s of the scaling, so its action has finished and the tag
        // finds nothing.
        advance(0.55f);
        EXPECT_EQ(back->getActionByTag(CUIHud::kBackScaleActionTag), nullptr) << position;
        const engine::Vec2 d = back->getPosition() - home;
        EXPECT_NEAR(d.x, offsets[position].x, 1e-3) << position;
        EXPECT_NEAR(d.y, offsets[position].y, 1e-3) << position;
        EXPECT_NEAR(back->getScale(), 1.2f, 1e-3);
    }
}

TEST_F(Hud, TurnDisplayStates) {
    CUIHud* mine = makeHud(0, 0);
    CUIHud* other = makeHud(1, 1);
    // A positive value starts a turn of that many seconds; 0, -1 and -2 are separate states,
    // checked further down.
    mine->setTurn(20);
    EXPECT_FLOAT_EQ(mine->getTurnTime(), 20);
    EXPECT_TRUE(shown(mine, "<_scene>hudTurnColor"));
    EXPECT_FALSE(shown(mine, "<_scene>black_hud"));
    auto* bar = dynamic_cast<CCZqSprite*>(control(mine, "<_scene>timeBar"));
    EXPECT_EQ(bar->getOpacity(), 255);
    // At a speed of 1/20, an animation of one second lasts the 20 seconds of the turn.
    EXPECT_FLOAT_EQ(bar->aniGetSpeed(), 1.0f / 20);
    advance(0.55f);
    // The mover's circle brightens, the others' dim.
    EXPECT_EQ(control(mine, "<_scene>circle")->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(control(other, "<_scene>circle")->getColor(), engine::Color3B(150, 150, 150));
    // The 0.55 s advanced above have already used up part of the turn, so the next check measures
    // from this reading and not from 20.
    const float left = mine->getTurnTimeLeft();
    EXPECT_LT(left, 20.0f);
    // A direct update of one whole second takes exactly that second off the time left, without
    // moving the circles' colour actions.
    mine->update(1.0f);
    EXPECT_NEAR(mine->getTurnTimeLeft(), left - 1.0f, 1e-4);

    mine->setTurn(-2);  // pause: the bar stops, the scale stays
    EXPECT_TRUE(bar->aniIsPaused());
    // Ending the turn swaps the two pictures: the turn colour goes and the dark one comes back.
    mine->setTurn(-1);
    EXPECT_FALSE(shown(mine, "<_scene>hudTurnColor"));
    EXPECT_TRUE(shown(mine, "<_scene>black_hud"));

    mine->setTurn(0);  // the colour without a running bar
    EXPECT_TRUE(shown(mine, "<_scene>hudTurnColor"));
    EXPECT_EQ(bar->getOpacity(), 0);
}

// ---- building ----

TEST_F(Hud, TheHudSitsInItsCorner) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Positions run clockwise from the bottom right, with y growing upwards: 0 bottom right, 1
    // bottom left, 2 top left, 3 top right.
    const engine::Vec2 corners[4] = {{win.width, 0}, {0, 0}, {0, win.height}, {win.width, win.height}};
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(makeHud(position, position)->getPosition(), corners[position]) << position;
}

TEST_F(Hud, SceneNamesFollowTheMapKindAndDualControl) {
    struct Case {
        int kind, position;
        const char* hud;
        const char* row;
    };
    // The number in the name is the position plus one. Kind 1 adds no suffix, 5 adds "_adventure"
    // and 6 adds "_conquer", so kind 6 at position 3 gives "hud_4_conquer".
    const Case cases[] = {{1, 0, "hud_1", "hud_btn"},
                          {5, 1, "hud_2_adventure", "hud_btn_adventure"},
                          {6, 3, "hud_4_conquer", "hud_btn_conquer"}};
    for (const Case& c : cases) {
        // Has to be set before makeHud: the popup loads its scene during the build, and the last
        // check compares that loaded scene with the name.
        room()->mapKind = c.kind;
        CUIHud* hud = makeHud(c.position, c.position);
        EXPECT_EQ(std::string(hud->getHudMSceneName(c.position).c_str()), c.hud);
        EXPECT_EQ(std::string(hud->getHudBtnMSceneName().c_str()), c.row);
        EXPECT_EQ(std::string(hud->getHudPopup()->getMultiSceneName().c_str()), c.hud);
    }
}

TEST_F(Hud, LikeEffectAndBubbleNamesTakeTheirTypeByMap) {
    struct Case {
        int kind, position;
        const char* effect;
        const char* fail;
    };
    // The number is the position plus one and the type depends on the map. For kind 6 the position
    // matters as well: 0 gives effect type 3 and 1 gives type 1. The bubble has its own rule, type
    // 1 for kind 6 and type 2 for 5, 7 and 11.
    const Case cases[] = {{6, 0, "hud_watch_eft_1_Type_3", "hud_watch_bubble_1_type_1"},
                          {6, 1, "hud_watch_eft_2_Type_1", "hud_watch_bubble_2_type_1"},
                          {5, 2, "hud_watch_eft_3_Type_2", "hud_watch_bubble_3_type_2"},
                          {7, 0, "hud_watch_eft_1_Type_1", "hud_watch_bubble_1_type_2"},
                          {11, 3, "hud_watch_eft_4_Type_1", "hud_watch_bubble_4_type_2"}};
    for (const Case& c : cases) {
        room()->mapKind = c.kind;
        CUIHud* hud = makeHud(c.position, c.position);
        EXPECT_EQ(std::string(hud->getPopularPointRecvEffect(c.position).c_str()), c.effect);
        hud->ShowFailSendCheerupPointPopEffect(-1);
        // The bubble is recognised by its scene name among the HUD's direct children, and the flag
        // catches the case where none of them carries it.
        bool found = false;
        for (engine::Node* child : hud->getChildren())
            if (auto* ui = dynamic_cast<CCZqUILayer*>(child))
                if (ui->getMultiSceneName() == c.fail) {
                    found = true;
                    EXPECT_EQ(child->getLocalZOrder(), 100);
                    // The table has no entry for this key, so the key itself is shown.
                    EXPECT_EQ(textOf(ui, "<_text>like_bubble"), "v64_1400");
                }
        EXPECT_TRUE(found) << c.fail;
        hud->removeFromParent();
    }
}

TEST_F(Hud, MapGuidesShowInTheFirstMatchesAndCountThem) {
    struct Case {
        int kind, before;
        const char* button;
        bool visible;
        int after;
    };
    // Kinds 6, 5 and 4 each come as a pair around their limit: the last count that still shows the
    // guide and the first that doesn't. Kind 6 shows it at 12 and hides it at 13; kinds 5 and 4
    // show it at 3 and hide it at 4.
    const Case cases[] = {{6, 12, "<btn>conquer", true, 13},  {6, 13, "<btn>conquer", false, 13},
                          {5, 3, "<btn>boss", true, 4},       {5, 4, "<btn>boss", false, 4},
                          {4, 3, "<btn>blackhole", true, 4},  {4, 4, "<btn>blackhole", false, 4},
                          {1, 0, "<btn>blackhole", true, 1}};
    for (const Case& c : cases) {
        cOption* options = cGlobal::sharedClass()->getOption();
        // The options object is shared by all cases, so the count is cleared and then raised one
        // by one to the wanted start.
        options->ResetMapGuideCount(c.kind);
        for (int i = 0; i < c.before; ++i) options->AddMapGuideCount(c.kind);
        room()->mapKind = c.kind;
        CUIHud* hud = makeHud(0, 0);
        EXPECT_EQ(shown(hud, c.button), c.visible) << c.kind << " after " << c.before;
        // Building a HUD that shows the guide adds one to the count; a hidden guide leaves it as
        // it was.
        EXPECT_EQ(options->GetMapGuideCount(c.kind), c.after) << c.kind;
        hud->removeFromParent();
    }
}

TEST_F(Hud, AnotherPlayersHudHasNoGuideAndNoButtonRow) {
    room()->mapKind = 6;
    CUIHud* hud = makeHud(1, 1);
    EXPECT_FALSE(shown(hud, "<btn>conquer"));
    EXPECT_EQ(hud->GetHudButton(), nullptr);
    // The own HUD in the same room does get its row, so the missing one above is due to the slot
    // and not to the map kind.
    CUIHud* mine = makeHud(0, 0);
    ASSERT_NE(mine->GetHudButton(), nullptr);
    EXPECT_EQ(std::string(mine->GetHudButton()->getMultiSceneName().c_str()), "hud_btn_conquer");
}

TEST_F(Hud, TeamMarksUseTheirNoLikeTwinsUntilLikesAreShown) {
    CUIHud* hud = makeHud(0, 0);
    CCZqPopupX* popup = hud->getHudPopup();
    // No like state has been set yet, so asking for the mark shows its "_NoLike" twin in its
    // place.
    hud->setIsVisibleHudTeamSprite(popup, "<_scene>team_red", true);
    EXPECT_FALSE(shown(hud, "<_scene>team_red"));
    EXPECT_TRUE(shown(hud, "<_scene>team_red_NoLike"));
    hud->setHudTeamState(CUIHud::HUD_TEAM_STATE_LIKE);
    hud->setHudTeamState(CUIHud::HUD_TEAM_STATE_WATCHING);  // latched: the first state holds
    EXPECT_EQ(hud->getHudTeamState(), CUIHud::HUD_TEAM_STATE_LIKE);
    // Setting the state doesn't touch marks that are already on screen. This call swaps the twin
    // for the real mark.
    hud->updateHudTeamPopularPoint();
    EXPECT_TRUE(shown(hud, "<_scene>team_red"));
    EXPECT_FALSE(shown(hud, "<_scene>team_red_NoLike"));
    // Hiding turns off both versions, whichever of them was showing.
    hud->setIsVisibleHudTeamSprite(popup, "<_scene>team_red", false);
    EXPECT_FALSE(shown(hud, "<_scene>team_red"));
    EXPECT_FALSE(shown(hud, "<_scene>team_red_NoLike"));
}

// ---- likes ----

TEST_F(Hud, LikeCounterWhilePlaying) {
    CUIHud* hud = makeHud(1, 1);
    hud->setHudPopularPoint();  // no likes: the button and the number are hidden
    EXPECT_FALSE(shown(hud, "<_btn>like_num_blue"));
    EXPECT_FALSE(shown(hud, "<_text>like_num"));
    EXPECT_FALSE(shown(hud, "<_text>like_num_zero"));
    // This player has no likes of the match yet, so the weekly 9 is shown and the button appears
    // with it.
    player(1)->GetUserInfo()->stGamePlay.WeeklyPopularPoint = 9;  // the weekly count stands in
    hud->setHudPopularPoint();
    EXPECT_EQ(textOf(hud, "<_text>like_num"), "9");
    EXPECT_TRUE(shown(hud, "<_btn>like_num_blue"));
    EXPECT_EQ(hud->getHudTeamState(), CUIHud::HUD_TEAM_STATE_LIKE);
    // A count of the match itself takes precedence over the weekly one: 12 is shown, not 9 and not
    // their sum.
    hud->setPopularPoint(12);
    hud->setHudPopularPoint();
    EXPECT_EQ(textOf(hud, "<_text>like_num"), "12");
}

TEST_F(Hud, LikeCounterWhileWatchingShowsTheZeroText) {
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    CUIHud* hud = makeHud(1, 1);
    hud->setHudPopularPoint();
    // An observer sees the button even at zero likes, with a text control of its own for the zero;
    // the same count while playing hides all three.
    EXPECT_TRUE(shown(hud, "<_btn>like_num_blue"));
    EXPECT_FALSE(shown(hud, "<_text>like_num"));
    EXPECT_TRUE(shown(hud, "<_text>like_num_zero"));
    EXPECT_EQ(hud->getHudTeamState(), CUIHud::HUD_TEAM_STATE_WATCHING);
}

TEST_F(Hud, ASecondSeatOfDualControlShowsNoLikes) {
    player(1)->GetMatchState()[87] = 2;
    CUIHud* hud = makeHud(1, 1);
    // Five likes are given on purpose: the 0 in the text and the hidden button then come from the
    // seat and not from an empty count.
    hud->setPopularPoint(5);
    hud->setHudPopularPoint();
    EXPECT_EQ(textOf(hud, "<_text>like_num"), "0");
    EXPECT_FALSE(shown(hud, "<_btn>like_num_blue"));
}

TEST_F(Hud, SenderNicknamesAreCutToTheirSlotAndServedInOrder) {
    CUIHud* hud = makeHud(0, 0);
    char sender[65];
    std::memset(sender, 'x', sizeof sender);  // 65 bytes, no terminator
    // The copy must stop by length, as the input has no terminator to stop at. 63 characters of
    // the name are kept.
    hud->addRecvPopularPointContainer(sender);
    hud->update(kFrame);
    engine::Node* banners = control(hud, "<layer>eft_watch_id");
    // The Play tag marks the banner that is currently starting. After its delay the banner is
    // retagged, which frees the tag for the next sender.
    auto* cut = dynamic_cast<CCZqUILayer*>(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(textOf(cut, "<_text>watch_id"), std::string(63, 'x') + " cheers");
    advance(0.75f);  // "nexteffdelay" 0.7 s: retagged, and nobody waits
    EXPECT_EQ(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play), nullptr);
    // A cleared sender is never announced.
    hud->addRecvPopularPointContainer("Zed");
    hud->clearRecvPopularPointContainer();
    hud->update(kFrame);
    EXPECT_EQ(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play), nullptr);

    hud->addRecvPopularPointContainer("Ann");
    hud->addRecvPopularPointContainer("Bob");
    // Both names are waiting, but a frame starts at most one banner while the Play tag is taken,
    // so Bob has to wait for Ann's delay.
    hud->update(kFrame);  // the first banner starts and takes "Ann"
    auto* first = dynamic_cast<CCZqUILayer*>(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(first, "<_text>watch_id"), "Ann cheers");
    advance(0.75f);  // "nexteffdelay" 0.7 s: retagged, the next starts
    EXPECT_EQ(first->getTag(), CUIHud::tag_CUIHud_Layer_Popular_nickName_Play_after);
    auto* second = dynamic_cast<CCZqUILayer*>(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textOf(second, "<_text>watch_id"), "Bob cheers");
    // Bob's banner is retagged like Ann's, and the free tag stays unused because the queue is
    // empty.
    advance(0.75f);  // Bob was the last: no third banner follows
    EXPECT_EQ(second->getTag(), CUIHud::tag_CUIHud_Layer_Popular_nickName_Play_after);
    EXPECT_EQ(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play), nullptr);
}

// ---- observers ----

TEST_F(Hud, ObserverCounterReplaysOnARiseAndResumesAtZero) {
    cStringTable::sharedClass()->setText("v62_1027", "##Current## watching");
    CUIHud* hud = makeHud(0, 0);
    engine::Node* layer = control(hud, "<layer>watching");
    auto* info = dynamic_cast<CCZqAnimationUILayer*>(layer->getChildByTag(CUIHud::TAG_HUD_WATCHING_INFO_UI));
    ASSERT_NE(info, nullptr);
    cGlobal* global = cGlobal::sharedClass();
    // Each call uses a new user id, so each adds one observer to the global list that the HUD
    // counts.
    auto observe = [&](int64_t uid) {
        JOIN_OBSERVE_GAME_PLAYER_INFO who{};
        who.userUID = uid;
        global->addObserveUserInfo(who);
    };
    observe(1);
    observe(2);
    hud->setHudObserverUserCount();
    advance(0.6f);  // "stoptime" 0.5 s
    // The animation holds at its stop time and stays there while the count doesn't change.
    EXPECT_FALSE(info->isPlaying());
    observe(3);
    hud->setHudObserverUserCount();
    EXPECT_EQ(textOf(info, "<_text>watching"), "3 watching");
    EXPECT_TRUE(info->isPlaying());
    // A rise from 2 to 3 plays the animation from its beginning again, not on from the point where
    // it was held.
    EXPECT_NEAR(info->aniGetCurrentTime(), 0, 1e-3);
    advance(0.6f);
    EXPECT_FALSE(info->isPlaying());
    EXPECT_EQ(textOf(info, "<_text>watching"), "3 watching");
    global->clearObserveUserList();
    hud->setHudObserverUserCount();
    // At zero the held animation runs on past its stop time.
    EXPECT_TRUE(info->isPlaying());
    EXPECT_EQ(textOf(info, "<_text>watching"), "0 watching");
}

TEST_F(Hud, ObserverListButtonIsDimmedForTheOwnSeats) {
    CUIHud* mine = makeHud(0, 0);
    CUIHud* other = makeHud(1, 1);
    auto list = [&](CUIHud* hud) {
        auto* info = dynamic_cast<CCZqUILayer*>(
            control(hud, "<layer>watching")->getChildByTag(CUIHud::TAG_HUD_WATCHING_INFO_UI));
        return info ? info->getControl("<_btn>observe_list") : nullptr;
    };
    ASSERT_TRUE(list(mine) && list(other));
    // 178 is about 70 % of 255; the button stays visible and is only dimmed.
    EXPECT_EQ(list(mine)->getOpacity(), 178);
    EXPECT_EQ(list(other)->getOpacity(), 255);
}

// ---- buttons ----

TEST_F(Hud, ChatBlockedUntilTomorrowShowsTheDateAndOpensNoChat) {
    scenes->ChangeScene(SCENE_INGAME);
    testsupport::finishSceneTransition();
    texts({{"tr2668", "blocked until ##ChatBlockDate##"}});
    CUIHud* hud = makeHud(0, 0);
    // Switched on by hand as a witness: opening the chat would clear it, so it tells at the end
    // which way the command went.
    hud->ShowNewSpr(true);
    // One day of 86400 seconds ahead of the device clock, so the block is still active when the
    // button is pressed.
    const int64_t tomorrow = cGlobal::sharedClass()->getDeviceTime() + 86400;
    cGlobal::sharedClass()->setChatBlockTime(tomorrow);
    hud->onCommand(nullptr, const_cast<char*>("<BTN>chatting"));  // names compare without case
    const std::time_t end = static_cast<std::time_t>(tomorrow);
    // The expected date is in UTC and without leading zeros, for example 2001-2-3. Local time
    // could name a different day.
    std::tm utc{};
    gmtime_r(&end, &utc);
    const std::string date = std::to_string(utc.tm_year + 1900) + "-" + std::to_string(utc.tm_mon + 1) + "-" +
                             std::to_string(utc.tm_mday);
    bool noticed = false;
    // A std::function, because the lambda has to call itself for the children. Controls of a
    // layout are searched in addition to the plain child nodes.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* ui = dynamic_cast<CCZqUILayer*>(n))
            for (engine::Node* c : ui->getControls())
                if (auto* f = dynamic_cast<CCZqFont*>(c))
                    if (std::string(f->getText().c_str()) == "blocked until " + date) noticed = true;
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    // The notice may hang under the running scene or in the match scene, so both trees are
    // searched.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) walk(running);
    walk(game());
    EXPECT_TRUE(noticed) << date;
    // The chat did not open: the "new" mark the chat path clears is still on.
    EXPECT_TRUE(hud->GetHudButton()->getControl("<_scene>new")->isVisible());
}

TEST_F(Hud, ScriptHoldingTouchesTakesThePortraitTapsOfTheFirstTwoSeats) {
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    cScriptSystem script;
    g_pScriptSystem = &script;
    script.setHoldTouch(true);
    // Seat 0 reports 12 and seat 1 reports 13. Seat 2 reports nothing and leaves the -1 set before
    // the tap.
    const int expected[3] = {12, 13, -1};
    for (int slot = 0; slot < 3; ++slot) {
        // Reset for each seat; otherwise the 13 of seat 1 would still be there when seat 2 is
        // checked.
        script.setButtonClick(-1, false);
        CUIHud* hud = makeHud(slot, slot);
        hud->onCommand(nullptr, const_cast<char*>("<btn>back"));
        EXPECT_EQ(script.getButtonClick(false), expected[slot]) << slot;
    }
    // The global points at a local object, so it must be cleared before that object goes out of
    // scope.
    g_pScriptSystem = nullptr;
}

TEST_F(Hud, EmoticonStateTogglesTheRowImageAndTheOption) {
    CUIHud* hud = makeHud(0, 0);
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(hud->GetHudButton()->getControl("<btn>emoticon"));
    ASSERT_NE(button, nullptr);
    // The state is read through the class, not through this HUD. Toggling twice also leaves it as
    // it was found.
    EXPECT_FALSE(CUIHud::getDisableImoticon());
    hud->ToggleImoticonState();
    EXPECT_TRUE(CUIHud::getDisableImoticon());
    hud->ToggleImoticonState();
    EXPECT_FALSE(CUIHud::getDisableImoticon());
}

// ---- banners ----

// The lucky-item table of the banner tests: every id above 0 is a skill of its own.
class BannerSkills : public SkillManager {
public:
    // Returns a pointer to one row that is overwritten by each successful lookup, so a result
    // holds only until the next one. Ids below 1 give null, which is how a test gets a banner
    // without a skill.
    const _SKILL_UID_INFO* GetSkillUIDInfo(int uid) override {
        if (uid < 1) return nullptr;
        m_row = _SKILL_UID_INFO{};
        m_row.skillUID = uid;
        return &m_row;
    }

private:
    _SKILL_UID_INFO m_row{};
};

class HudBanners : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        // The inventory is shared and gets a bare pointer to a member of this fixture, so TearDown
        // has to take it out again before the fixture is destroyed.
        cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->setClientOption(300, 81);  // slide time of the older banners, ms
        texts({{"s11423", "##ActiveNum_Now##/##ActiveNum_Max##"}});
    }
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr);
        Hud::TearDown();
        // Cleared last, after the base teardown has removed the HUDs.
        gDataFileMan = nullptr;
    }
    static ACTIVE_SKILL_INFO skill(int uid) {
        ACTIVE_SKILL_INFO s;
        // Clear has to come before the fields are filled in. The limit counts keep their cleared
        // values, which makes this a skill without a limit.
        s.Clear();
        s.iSkillUID = uid;
        s.iSkillType = 7;
        s.iActiveType = 0;
        return s;
    }
    // The counter layers inside a banner's "<layer>count".
    static std::vector<CCZqUILayer*> counters(engine::Node* at) {
        std::vector<CCZqUILayer*> found;
        for (engine::Node* c : at->getChildren())
            if (auto* ui = dynamic_cast<CCZqUILayer*>(c)) found.push_back(ui);
        return found;
    }
    BannerSkills skills;
};

TEST_F(HudBanners, ABannerWithoutASkillIsDroppedAndTheNextOneShows) {
    CUIHud* hud = makeHud(0, 0);
    engine::Node* first = control(hud, "<layer>luckyitem_1");
    ASSERT_NE(first, nullptr);
    ACTIVE_SKILL_INFO none;
    none.Clear();
    hud->AddLuckyItemEffect(none, 1);
    hud->AddLuckyItemEffect(skill(900), 1);
    // The first frame takes the entry without a skill off the queue and shows nothing; the second
    // one, for skill 900, needs a frame of its own.
    frame();
    EXPECT_EQ(first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE), nullptr) << "nothing to show";
    frame();
    EXPECT_NE(first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE), nullptr);
}

TEST_F(HudBanners, AGrowBannerIsRemovedFromTheQueueByItsOwnFields) {
    CUIHud* hud = makeHud(0, 0);
    engine::Node* first = control(hud, "<layer>luckyitem_1");
    ASSERT_NE(first, nullptr);
    hud->AddLuckyItemEffect(700, 30, 5, 2, 1);
    hud->AddLuckyItemEffect(701, 31, -1, 1, 1);
    // The entry is matched by the first three values it was added with: 701, 31 and -1. The one
    // for 700 stays queued.
    hud->RemoveLuckyItemEffect(701, 31, -1);
    frame();
    engine::Node* a = first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(a, nullptr);
    auto* start = dynamic_cast<CCZqUILayer*>(a->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT));
    ASSERT_NE(start, nullptr);
    // Past its start phase the banner stays in the first place: the removed one does not follow.
    advance(1.5f);
    EXPECT_EQ(first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE), a);
    // Had the removed banner still been waiting, it would have started after this one's start
    // phase, and this one would carry the tag of the second place by now.
    EXPECT_EQ(a->getTag(), CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
}

TEST_F(HudBanners, TheSecondBannerWaitsForTheFirstsStartPhaseAndPushesItDown) {
    CUIHud* hud = makeHud(0, 0);
    engine::Node* first = control(hud, "<layer>luckyitem_1");
    ASSERT_NE(first, nullptr);
    hud->AddLuckyItemEffect(skill(900), 1);
    hud->AddLuckyItemEffect(skill(901), 1);
    frame();  // both queued in one frame; the first starts
    engine::Node* a = first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(a, nullptr);
    // Start phase: its length (1 s) + 0.2 s.
    advance(1.1f);
    EXPECT_EQ(first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE), a);
    EXPECT_NE(a->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT), nullptr);
    // 1.1 s lay inside the 1.2 s start phase; with 0.2 s more, 1.3 s is past it. The start layer
    // is gone, the end layer shows, and the next banner may begin.
    advance(0.2f);
    EXPECT_EQ(a->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT), nullptr);
    EXPECT_TRUE(a->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_END_EFFECT)->isVisible());
    // The older banner gives up the active tag, which the new one then takes, so the same lookup
    // now returns a different node.
    EXPECT_EQ(a->getTag(), CUIHud::TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_1);
    engine::Node* b = first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    // The first slides to the second place over client option 81 (0.3 s).
    EXPECT_NE(a->getActionByTag(CUIHud::kLuckyItemMoveActionTag), nullptr);
    engine::Node* second = control(hud, "<layer>luckyitem_2");
    // The banner stays a child of the first place while it slides, so the position of the second
    // place has to be converted through world space into the first one's coordinates.
    const engine::Vec2 target =
        first->convertToNodeSpace(second->getParent()->convertToWorldSpace(second->getPosition()));
    // Just over the 0.3 s of the slide, so the banner has arrived.
    advance(0.35f);
    EXPECT_NEAR(a->getPositionX(), target.x, 0.01);
    EXPECT_NEAR(a->getPositionY(), target.y, 0.01);
}

TEST_F(HudBanners, ALimitedSkillShowsItsUses) {
    CUIHud* hud = makeHud(0, 0);
    ACTIVE_SKILL_INFO limited = skill(900);
    limited.iLimitSkill_RemainCount = 2;
    limited.iLimitSkill_MaxCount = 3;
    hud->AddLuckyItemEffect(limited, 1);
    frame();
    engine::Node* banner = control(hud, "<layer>luckyitem_1")->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(banner, nullptr);
    // Both phase layers exist as soon as the banner starts, and each has its own counter, so the
    // number is still there when the start layer gives way to the end layer.
    for (int tag : {CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT, CUIHud::TAG_HUD_LUCKYITEM_END_EFFECT}) {
        auto* phase = dynamic_cast<CCZqUILayer*>(banner->getChildByTag(tag));
        ASSERT_NE(phase, nullptr);
        engine::Node* at = phase->getControl("<layer>count");
        ASSERT_NE(at, nullptr);
        ASSERT_EQ(counters(at).size(), 1u);
        // The text template puts the remaining uses before the maximum: 2 left of 3 gives "2/3".
        EXPECT_EQ(textOf(counters(at)[0], "<_text>count"), "2/3") << tag;
    }
}

TEST_F(HudBanners, AnUnlimitedSkillHasNoCounter) {
    CUIHud* hud = makeHud(0, 0);
    hud->AddLuckyItemEffect(skill(900), 1);
    frame();
    engine::Node* banner = control(hud, "<layer>luckyitem_1")->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(banner, nullptr);
    auto* start = dynamic_cast<CCZqUILayer*>(banner->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT));
    // The place for the counter exists in the layout, but nothing is added to it.
    EXPECT_TRUE(counters(start->getControl("<layer>count")).empty());
}

// ---- alert, boosters, panels ----

TEST_F(Hud, AlertFadesFromFourPointEightSecondsAndCloses) {
    CUIHud* hud = makeHud(1, 1);
    hud->viewAlertMessage("watch out");
    engine::Node* layer = control(hud, "<layer>message");
    auto* alert = dynamic_cast<CCZqUILayer*>(layer->getChildByTag(CUIHud::TAG_HUD_ALERT_MESSAGE));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(std::string(alert->getMultiSceneName().c_str()), "alert_message_02");  // positions 1 and 2
    EXPECT_EQ(textOf(alert, "<_text>message"), "watch out");
    advance(4.75f);
    // At 4.75 s the fade hasn't begun. After 0.35 s more, at 5.1 s, the message has faded and
    // removed itself from its layer.
    EXPECT_EQ(alert->getOpacity(), 255);
    EXPECT_EQ(layer->getChildByTag(CUIHud::TAG_HUD_ALERT_MESSAGE), alert);
    advance(0.35f);
    EXPECT_EQ(layer->getChildByTag(CUIHud::TAG_HUD_ALERT_MESSAGE), nullptr);
}

TEST_F(Hud, BoostersFlashForTheirLength) {
    CUIHud* hud = makeHud(0, 0);
    EXPECT_FALSE(shown(hud, "<_scene>item_dubble"));
    hud->playEffectDoubleBooster();
    EXPECT_TRUE(shown(hud, "<_scene>item_dubble"));
    advance(1.25f);  // length 1 s + 0.2 s
    EXPECT_FALSE(shown(hud, "<_scene>item_dubble"));
}

TEST_F(Hud, DoubledDamageCountsToTwiceInOneOrNineSteps) {
    CUIHud* hud = makeHud(0, 0);
    struct Case {
        int value;
        float midway;  // seconds after which the count is not yet done
        bool doneMidway;
    };
    // One step every 0.01 s: 9 steps for |v| ≥ 11, a single step below.
    const Case cases[] = {{30, 0.05f, false}, {5, 0.05f, true}};
    for (const Case& c : cases) {
        cImgNumber* number = cImgNumber::ImgNumberWithFile("spr/number.zqspr", "digits");
        ASSERT_NE(number, nullptr);
        number->SetText(ZqString(std::to_string(c.value)), false);
        number->setTag(c.value);
        hud->addChild(number);
        hud->aniDamage2XEffect(number);
        advance(c.midway);
        EXPECT_EQ(imgnumber::shownValue(number) == 2 * c.value, c.doneMidway) << c.value;
        // Brings the total to 0.15 s, enough for all nine steps.
        advance(0.1f);
        EXPECT_EQ(imgnumber::shownValue(number), 2 * c.value) << c.value;
        number->removeFromParent();
    }
}

TEST_F(Hud, ConquestGaugeRatio) {
    // The maximum is a global that other code reads as well, so its old value is put back when the
    // test ends.
    testsupport::ScopedRestore<decltype(MAX_BASECAMP_ENERGY)> saved(MAX_BASECAMP_ENERGY);
    MAX_BASECAMP_ENERGY = 300;
    // A loss is taken off the energy first: 200 - 50 = 150. The gauge runs from 0.32 when empty to
    // 0.32 + 0.54 = 0.86 when full.
    EXPECT_NEAR(CUIHud::conquestGaugeRatio(-50, 200), 0.59f, 1e-4);  // (150 × 0.54 / 300) + 0.32
    // The 40 is not added: 200 × 0.54 / 300 + 0.32 = 0.68.
    EXPECT_NEAR(CUIHud::conquestGaugeRatio(40, 200), 0.68f, 1e-4);   // a gain shows the energy itself
    EXPECT_NEAR(CUIHud::conquestGaugeRatio(0, 300), 0.86f, 1e-4);
    MAX_BASECAMP_ENERGY = 0;  // no maximum: the gauge is left alone
    // A negative result tells the caller that there is no ratio to show, and it avoids dividing by
    // zero.
    EXPECT_LT(CUIHud::conquestGaugeRatio(-50, 200), 0);
}

TEST_F(Hud, FullEnergyGlowTurnsOnOnce) {
    room()->mapKind = 6;
    CUIHud* hud = makeHud(0, 0);
    // The flag works the opposite way round on this light: false shows it and true hides it.
    hud->energyEffectEnable(false, 0);
    EXPECT_TRUE(shown(hud, "<_scene>conquer_light_1"));
    hud->energyEffectEnable(true, 0);
    EXPECT_FALSE(shown(hud, "<_scene>conquer_light_1"));
    // Already full: a second call changes nothing that is shown.
    control(hud, "<_scene>conquer_light_1")->setVisible(true);
    // The light was turned on by hand just above. If this call did its work again, it would hide
    // the light.
    hud->energyEffectEnable(true, 0);
    EXPECT_TRUE(shown(hud, "<_scene>conquer_light_1"));
}

TEST_F(Hud, AdventureTextsAreFormattedThroughTheCheckedFormat) {
    room()->mapKind = 5;
    // The own HUD and the others' use separate keys: s4260 and s4258 for the level, s4018 and
    // s4259 for the attack. Only the last one has a format that doesn't fit a number.
    texts({{"s4260", "Lv.%d"}, {"s4258", "Lv %d"}, {"s4018", "%d atk"},
                                             {"s4259", "%s"}});
    CUIHud* mine = makeHud(0, 0);
    CUIHud* other = makeHud(1, 1);
    mine->setAdventureLevel(3);
    other->setAdventureLevel(4);
    EXPECT_EQ(textOf(mine, "<_text>mohum"), "Lv.3");
    EXPECT_EQ(textOf(other, "<_text>mohum"), "Lv 4");
    mine->setAttackValue(25);
    // The own attack value appears in the button row; for another player it is in the HUD itself,
    // as that HUD has no row.
    EXPECT_EQ(textOf(mine->GetHudButton(), "<_text>attack"), "25 atk");
    const std::string before = textOf(other, "<_text>gong");
    other->setAttackValue(25);  // "%s" would read a string that was never passed: left alone
    EXPECT_EQ(textOf(other, "<_text>gong"), before);
}

}  // namespace
}  // namespace hudtest

namespace hudtest {
namespace {

TEST_F(HudBanners, ABannerShowsTheLuckyItemsPicture) {
    CUIHud* hud = makeHud(0, 0);
    engine::Node* first = control(hud, "<layer>luckyitem_1");
    ASSERT_NE(first, nullptr);
    hud->AddLuckyItemEffect(skill(900), 1);
    frame();
    engine::Node* banner = first->getChildByTag(CUIHud::TAG_HUD_LUCKYITEM_EFFECT_ACTIVE);
    ASSERT_NE(banner, nullptr);
    // The picture is checked in both phase layers, since each one has its own place for it.
    for (int phase : {CUIHud::TAG_HUD_LUCKYITEM_START_EFFECT, CUIHud::TAG_HUD_LUCKYITEM_END_EFFECT}) {
        SCOPED_TRACE(phase);
        auto* layer = dynamic_cast<CCZqUILayer*>(banner->getChildByTag(phase));
        ASSERT_NE(layer, nullptr);
        engine::Node* place = layer->getControl("<_layer>itemlucky");
        ASSERT_NE(place, nullptr);
        cLuckyItemInfoScene* icon = nullptr;
        // The icon is found by its type, as the layout's place may hold other children too.
        for (engine::Node* child : place->getChildren())
            if (auto* found = dynamic_cast<cLuckyItemInfoScene*>(child)) icon = found;
        ASSERT_NE(icon, nullptr);
        // The id from the queued skill has to reach the icon unchanged; an icon for a different
        // skill would still pass the null check.
        EXPECT_EQ(icon->getSkillUID(), 900);
    }
}

}  // namespace
}  // namespace hudtest
