// The pinball on the adventure map, driven by 4712 and 4713: its layout by tags, the stakes
// 117-119 and the prize of each multiple, the one shot (3215) pressed by a touch on the window,
// the ball path the server chose with the chosen hole's tracks, the result layer, and 6040 from
// the client that played, once, at the close.
#include "BettingFixture.h"
#include "screens/InGame/Bonus/cPinball.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "ui/CCZqAnimationUILayerEx.h"

namespace bonustest {
namespace {

// Checks the pinball through the same records a server would send. begin() starts a game and waits
// out the intro, shot() delivers the 4713 result, and the tests then read the popup's tagged
// children, the sent messages and the time until a layer appears. Each accessor looks the game up
// again, so after the close pinball() gives null instead of a stale pointer. A result only makes
// sense after begin(), because the ball and the hole layers hang on the background popup of a
// running game.
class Pinball : public Betting {
protected:
    static constexpr long long kPinStake[3] = {300, 500, 800};  // options 117, 118, 119

    // The region data is prepared in the constructor because it runs before SetUp, where the base
    // fixture does its own work.
    Pinball() {
        regions.kinds = {0, 1, 2, 4, 5};
        // Two blocks of three options are filled: 22 to 24 with the ordinary stakes and 117 to 119
        // with the pinball's, so i = 1 sets option 118 to 500.
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) {
                options[static_cast<size_t>(22 + i)] = kStake[i];
                options[static_cast<size_t>(117 + i)] = kPinStake[i];
            }
        };
    }
    void SetUp() override {
        Betting::SetUp();
        // A fatal assertion in Betting::SetUp only leaves that function, so without this check the
        // map would be put in on a half-built fixture.
        if (HasFatalFailure()) return;
        use<cAdventureMap>(5);
    }
    cPinball* pinball() const { return game<cPinball>(); }
    CCZqPopupX* bg() const { return pinball() ? pinball()->getMiniGameBg() : nullptr; }
    // The hole button of a kind's layer on the background popup.
    CCZqMenuItemSprite* hole(int tag, const char* name) const {
        // Tags 58, 59 and 60 are the x2, x4 and x8 layers. A missing popup, layer or control, or
        // one of another type, gives null, so a test must assert the result before it uses the
        // button.
        auto* layer = bg() ? dynamic_cast<CCZqUILayer*>(bg()->getChildByTag(tag)) : nullptr;
        return layer ? dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(name)) : nullptr;
    }
    // Starts a game and plays the intro until the hole buttons are live.
    void begin(int server, std::vector<int> history = {0, 0, 0, 0, 0, 0}) {
        start(server, history);
        // In a helper a failed ASSERT returns from begin() only; the calling test goes on.
        ASSERT_NE(pinball(), nullptr);
        run(0.8f);
    }
    void shot(int server, int path, int kind, bool won, long long gain = 0) {
        // The path travels in the field that the other betting games use for the outcome, and 118
        // is the stake option in force when a game opens.
        Guess g{server, won, path, won ? 1 : 0, false, gain, 118};
        SScBettingMacauResult r = resultOf(g);
        // The hole's kind is written into the finished record, since Guess is not given it here.
        r.iBettingKind = kind;
        const char* p = reinterpret_cast<const char*>(&r);
        receive(4713, std::vector<char>(p, p + sizeof r));
    }
    // The ball scene on the background popup (null before the result).
    CCZqSpriteACT* ball() const {
        if (!bg()) return nullptr;
        // The ball has no tag here, so it is known by its z order 6, between the background's
        // other children and the chosen hole's layer at 7.
        for (engine::Node* child : bg()->getChildren())
            if (child->getLocalZOrder() == 6) return dynamic_cast<CCZqSpriteACT*>(child);
        return nullptr;
    }
    static bool hidden(CCZqSprite* sprite, const char* track) {
        // A track counts as hidden only if its override both sets the visibility flag and says
        // hidden. A track without an override is therefore reported as shown.
        const XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(track);
        return info && (info->byFlags & kOverrideVisible) && info->bHidden;
    }
    CCZqAnimationUILayerEx* layerOf(int tag) const {
        // Unlike hole(), this does not check for a missing game, so it may be called only while
        // the popup is open.
        return dynamic_cast<CCZqAnimationUILayerEx*>(pinball()->getChildByTag(tag));
    }
};

TEST_F(Pinball, TheGameIsBuiltOfItsTaggedPartsAndOpensOnTheMiddleStakeAtTimesTwo) {
    begin(kMine, {1, 0, 2, 5, 0, 1});
    cPinball* g = pinball();
    for (int tag : {cPinball::kTagBackground, cPinball::kTagResultLose, cPinball::kTagResultWinYou,
                    cPinball::kTagResultWinMini, cPinball::kTagUserGame})
        EXPECT_NE(g->getChildByTag(tag), nullptr) << tag;
    // The result layers exist from the start and are only made visible later, so a test must look
    // at visibility and not at existence.
    EXPECT_FALSE(layerOf(cPinball::kTagResultLose)->isVisible());
    EXPECT_FALSE(g->getUserNameLayer()->isVisible());  // this client plays
    EXPECT_NE(bg()->getChildByTag(cPinball::kTagHurdle), nullptr);
    EXPECT_EQ(shownName(bg()->getChildByTag(cPinball::kTagArrow)), "Arrow");
    EXPECT_NE(bg()->getChildByTag(cPinball::kTagToolTip), nullptr);
    EXPECT_EQ(shownStake(120), 118);
    EXPECT_EQ(g->getBettingKind(), cPinball::kKindX2);
    EXPECT_EQ(childScenes(control("<_layer>multi")), std::vector<std::string>{"Num2"});
    // Stake 118 is 500, and times two that gives 1000.
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(1000));
    std::vector<std::string> icons;
    for (int i = 0; i < 6; ++i) icons.push_back(shownName(g->getHistoryIcon(i)));
    // Kind 1 draws x2, 0 draws x4 and 2 draws x8. The 5 in the fourth place draws x8 as well.
    EXPECT_EQ(icons, (std::vector<std::string>{"HistoryIcon_x2", "HistoryIcon_x4", "HistoryIcon_x8", "HistoryIcon_x8",
                                               "HistoryIcon_x4", "HistoryIcon_x2"}));
    EXPECT_FLOAT_EQ(g->getHistoryIcon(5)->getPosition().y, 130);
    // After the intro each hole is a live button of its layer.
    for (auto [tag, name] : {std::pair{58, "<btn>Btn_x2"}, {59, "<btn>Btn_x4"}, {60, "<btn>Btn_x8"}}) {
        ASSERT_NE(hole(tag, name), nullptr) << name;
        EXPECT_TRUE(hole(tag, name)->isEnabled()) << name;
    }
}

TEST_F(Pinball, TheStakesWrapIntoTheirRangeAndThePrizeFollowsTheMultiple) {
    begin(kMine);
    cPinball* g = pinball();
    struct Stake {
        int asked;
        int taken;
    };
    // A number below the range goes to the highest stake and one above it to the lowest: 116 and 5
    // become 119, 120 becomes 117. The last case leaves 118 in force for the prizes below.
    for (const Stake& s : {Stake{116, 119}, Stake{120, 117}, Stake{5, 119}, Stake{118, 118}}) {
        g->UpdateBattingMoney(s.asked);
        EXPECT_EQ(shownStake(120), s.taken) << s.asked;
    }
    struct Multiple {
        int kind;
        const char* sign;
        long long prize;
    };
    // The kinds do not follow the size of the multiple: 1 is x2, 0 is x4 and 2 is x8. With the
    // stake of 500 the prizes are 1000, 2000 and 4000.
    for (const Multiple& m : {Multiple{1, "Num2", 1000}, Multiple{0, "Num4", 2000}, Multiple{2, "Num8", 4000}}) {
        g->setMultiple(m.kind, false);
        EXPECT_EQ(childScenes(control("<_layer>multi")), std::vector<std::string>{m.sign}) << m.kind;
        EXPECT_EQ(textOf(control("<_imgNum>prize")), money(m.prize)) << m.kind;
    }
    g->setMultiple(7, false);  // not a kind: nothing changes
    // X8 is what the loop's last case set, so the unknown kind 7 has left it alone.
    EXPECT_EQ(g->getBettingKind(), cPinball::kKindX8);
    // A stake the player cannot afford is refused.
    setMoney(0, 600);
    // With 600 in hand the 800 of option 119 is too much, so 118 stays; the 300 of option 117 is
    // accepted further down.
    command(g, "<btn>BtnBet1");
    EXPECT_EQ(shownStake(120), 118);
    command(g, "<btn>BtnBet3");
    EXPECT_EQ(shownStake(120), 117);
}

TEST_F(Pinball, TheShotGoesOutOnceWithTheHoleAndTheStake) {
    begin(kMine);
    tap(hole(59, "<btn>Btn_x4"));
    // The 18 bytes are the player's number, the kind of the hole, the stake option, a use byte of
    // 1, a zero byte and the server's number of the square's player.
    EXPECT_EQ(sent(3215), Bytes().i32(kUNum).i32(cPinball::kKindX4).i32(118).u8(1).u8(0).i32(kMine).get());
    // One press turns off the other holes too, not just the one touched.
    EXPECT_FALSE(hole(58, "<btn>Btn_x2")->isEnabled());
    // OnCommand does not pass through the button's enabled state, so this checks the game's own
    // guard, while the tap that follows checks the disabled button.
    command(pinball(), "<btn>Btn_x8");
    tap(hole(60, "<btn>Btn_x8"));
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3215), 1);
}

TEST_F(Pinball, ThePathChoosesTheBallSceneAndTheChosenHoleKeepsItsTracks) {
    struct Case {
        int path;
        int kind;
        const char* scene;
        int shown;
    };
    // The scene number counts within its multiple: the path itself for x4, the path less 5 for x2
    // (7 gives 02, 15 gives 10) and the path less 15 for x8 (20 gives 05).
    const Case cases[] = {{7, 1, "X2_Ball_02", 1}, {15, 1, "X2_Ball_10", 1}, {1, 0, "X4_Ball_01", 2},
                          {5, 0, "X4_Ball_05", 2}, {16, 2, "X8_Ball_01", 3}, {20, 2, "X8_Ball_05", 3}};
    for (const Case& c : cases) {
        begin(kMine);
        shot(kMine, c.path, c.kind, true, 4000);
        CCZqSpriteACT* b = ball();
        ASSERT_NE(b, nullptr) << c.path;
        EXPECT_EQ(shownName(b), c.scene);
        char track[32];
        for (const char* side : {"back", "front"})
            for (int n = 1; n <= 3; ++n) {
                // Of the six tracks only the back and front ones of the chosen hole stay visible.
                // For x4 these are back_2 and front_2.
                std::snprintf(track, sizeof track, "<scene>%s_%d", side, n);
                EXPECT_EQ(hidden(b, track), n != c.shown) << c.path << " " << track;
            }
        // The result removes these three from the background, so code that looks them up after a
        // shot must expect null.
        for (int tag : {cPinball::kTagHurdle, cPinball::kTagArrow, cPinball::kTagToolTip})
            EXPECT_EQ(bg()->getChildByTag(tag), nullptr) << tag;
        // The order of kinds and tags differs: 0 is on 59, 1 on 58 and 2 on 60. Order 7 puts the
        // chosen layer over the ball at 6.
        const int selectTag = c.kind == 0 ? 59 : c.kind == 1 ? 58 : 60;
        EXPECT_EQ(bg()->getChildByTag(selectTag)->getLocalZOrder(), 7);
    }
    // Paths run from 1 to 20; the numbers next to either end give an empty name.
    EXPECT_EQ(cPinball::ballScene(0), "");
    EXPECT_EQ(cPinball::ballScene(21), "");
}

TEST_F(Pinball, AWinShowsTheLayerOfItsMultipleAfterTheBallAndALossTheLoss) {
    struct Case {
        int path;
        int kind;
        bool won;
        int layer;
    };
    // Only x8 uses the large win layer, and x2 and x4 share the small one. The last two cases have
    // the same path and kind, so the won flag alone decides between win and loss.
    for (const Case& c : {Case{20, 2, true, cPinball::kTagResultWinYou}, Case{7, 1, true, cPinball::kTagResultWinMini},
                          Case{3, 0, true, cPinball::kTagResultWinMini}, Case{3, 0, false, cPinball::kTagResultLose}}) {
        begin(kMine);
        shot(kMine, c.path, c.kind, c.won, 4000);
        CCZqAnimationUILayerEx* result = layerOf(c.layer);
        EXPECT_FALSE(result->isVisible());
        const float after = until([&] { return result->isVisible(); }, 2.0f);
        // The ball runs for 1 s, and the tolerance is two and a half frames at 60 frames a second.
        EXPECT_NEAR(after, 1.0f, 2.5f / 60) << c.path;
        if (c.won) { EXPECT_EQ(textOf(result->getControl("<_imgNum>MoneyWin")), money(4000)); }
    }
}

TEST_F(Pinball, OnlyThePlayingClientTellsTheServerOnceAtTheClose) {
    begin(kMine);
    tap(hole(58, "<btn>Btn_x2"));
    shot(kMine, 7, 1, true, 1000);
    // 1 s of ball, 1 s of "Result_WinMini", then the close at once.
    run(1.95f);
    // At 1.95 s the result layer is still playing; the next 0.1 s crosses the 2 s mark at which
    // the report goes out.
    EXPECT_TRUE(nothingSent(6040));
    run(0.1f);
    EXPECT_EQ(sent(6040), Bytes().i32(kMine).get());
    EXPECT_FALSE(board->getBonusGameFlag());
    // The close has already begun, so this second request must not send another 6040; the count at
    // the end proves it.
    pinball()->SetHideAction();
    run(0.4f);
    EXPECT_EQ(pinball(), nullptr);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6040), 1);
}

TEST_F(Pinball, AWatcherSeesTheHolesButNeverShootsAndSeesTheDisabledImages) {
    begin(kOther);
    cPinball* g = pinball();
    EXPECT_TRUE(g->getUserNameLayer()->isVisible());
    EXPECT_EQ(textOf(g->getUserNameLayer()->getControl("<text>userName")), "rival");
    ASSERT_NE(hole(58, "<btn>Btn_x2"), nullptr);
    // For a watcher the button is built but stays off, even after the intro that makes it live for
    // a player.
    EXPECT_FALSE(hole(58, "<btn>Btn_x2")->isEnabled());
    // The command and the touch take different ways into the game, and neither may send a shot for
    // somebody else's turn.
    command(g, "<btn>Btn_x2");
    tap(hole(58, "<btn>Btn_x2"));
    shot(kOther, 12, 0, false);
    // The chosen hole's select layer; the other two show their disabled images.
    EXPECT_EQ(bg()->getChildByTag(59)->getLocalZOrder(), 7);
    EXPECT_EQ(shownName(hole(58, "<btn>Btn_x2")->getDisabledSprite()), "<btn>Btn_x2_d");
    EXPECT_EQ(shownName(hole(60, "<btn>Btn_x8")->getDisabledSprite()), "<btn>Btn_x8_d");
    // This is longer than the ball and the loss together, so the popup has closed by itself and
    // the two checks for silence cover its whole life.
    run(2.5f);
    EXPECT_EQ(pinball(), nullptr);
    EXPECT_TRUE(nothingSent(3215));
    EXPECT_TRUE(nothingSent(6040));
}

TEST_F(Pinball, TheDualControlPartnersGameIsPlayedHereAndReportedAtItsClose) {
    // The partner in slot 2 is given this client's user id, which together with the dual control
    // settings makes the game on that slot one that is played here.
    helper->GetPlayerInfo(2)->GetUserInfo()->userUID = me->GetUserInfo()->userUID;
    helper->setDualControl(true);
    helper->setDualPartnerSlot(2);
    helper->setNowTurnPNum(2);
    // Records carry the server's player numbers, so the slot has to be converted before it goes
    // into one.
    const int partner = helper->GetServPNum_ByPN(2);
    begin(partner);
    EXPECT_FALSE(pinball()->getUserNameLayer()->isVisible());
    tap(hole(60, "<btn>Btn_x8"));
    // The shot names the partner's UNum and server number, not those of this client's own slot.
    // The 2 is the kind of the x8 hole.
    EXPECT_EQ(sent(3215), Bytes().i32(helper->GetPlayerInfo(2)->GetUserInfo()->UNum).i32(2).i32(118).u8(1).u8(0).i32(partner).get());
    shot(partner, 18, 2, false);
    // Not another player's game: the holes keep their own images.
    EXPECT_NE(shownName(hole(58, "<btn>Btn_x2")->getDisabledSprite()), "<btn>Btn_x2_d");
    // Just past the 2 s of ball and result, when the playing client reports.
    run(2.1f);
    EXPECT_EQ(sent(6040), Bytes().i32(partner).get());
    helper->setDualControl(false);
    helper->setDualPartnerSlot(-1);
}

}  // namespace
}  // namespace bonustest
