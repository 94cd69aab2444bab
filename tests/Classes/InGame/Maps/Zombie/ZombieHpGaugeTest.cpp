// The king's HP gauge on the zombie board: its place, bars and numbers, the bar moves of a loss
// and of a rise, the blinking of a low gauge, and its telegram forms.
#include "Classes/InGame/Maps/Zombie/ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/cImgNumber.h"

namespace zombietest {
namespace {

// The gauge's numbers draw the stake digits of the bonus fixtures.
class HpGauge : public Zombie {
protected:
    // The base SetUp may fail an ASSERT, which returns only from that function, so the failure is
    // looked up here before any art is added to a half-built fixture.
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        addBonusArt();
    }
};

TEST_F(HpGauge, TheHpGaugeStandsAtTheTopCentreWithItsBarsAndNumbers) {
    zombieBoard->createZombieKingHp(600, 1000);
    CCZqPopupX* panel = gaugeOf(zombieBoard, kBoardGaugeZ);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), zombieBoard);
    EXPECT_EQ(panel->getLocalZOrder(), 3000);
    EXPECT_FLOAT_EQ(panel->getPosition().x, 510.0f);
    EXPECT_FLOAT_EQ(panel->getPosition().y, 612.5f);
    EXPECT_FLOAT_EQ(panel->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(panel->getAnchorPoint().y, 0.0f);
    // The front bar over the middle one over the trailing one, in the panel's gauge layer.
    const std::pair<int, const char*> bars[] = {{4, "gauge_hp"}, {3, "gauge_hp3"}, {2, "gauge_hp2"}};
    // A bar is found by its z order within the gauge layer, so the order is both the lookup key
    // and the thing checked: 4 has to yield the front scene and 2 the trailing one.
    for (const auto& [order, scene] : bars) {
        CCZqSprite* bar = barOf(panel, order);
        ASSERT_NE(bar, nullptr) << order;
        EXPECT_STREQ(bar->getMultiSceneName(bar->aniGetDrawingNo()), scene) << order;
    }
    EXPECT_EQ(numberText(panel, "<_imgNum>hp"), "600");
    EXPECT_EQ(numberText(panel, "<_imgNum>max_hp"), "1000");
    EXPECT_EQ(numberText(panel, "<_imgNum>total_damage"), "");
    EXPECT_EQ(zombieBoard->getKingHp(), 600);

    // A second creation replaces the panel.
    zombieBoard->createZombieKingHp(900, 900);
    // Counting the board's direct popups at z order 3000 catches a first panel that was left
    // behind; looking the gauge up once would find one panel either way.
    int panels = 0;
    for (engine::Node* child : zombieBoard->getChildren())
        if (dynamic_cast<CCZqPopupX*>(child) && child->getLocalZOrder() == 3000) ++panels;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(numberText(gaugeOf(zombieBoard, kBoardGaugeZ), "<_imgNum>hp"), "900");
}

// Each case drives the gauge from one HP to another on a maximum of 1000, so an expected ratio is
// HP / 1000: 500 gives 0.5 and 90 gives 0.09. On a loss the front bar has its new length within a
// frame, while on the rise from 200 to 700 it still stands at 0.2 then and reaches 0.7 later.
// Without the trailing flag the back bar keeps its old length, 0.8 in the second case.
TEST_F(HpGauge, TheHpGaugeBarsFollowALossAtOnceAndARiseAfterTheMiddleBar) {
    const struct {
        int from, to;
        bool trailing;
        float frontAtOnce, frontAfter, trailingAfter;
        bool blinks;
    } cases[] = {
        {800, 500, true, 0.5f, 0.5f, 0.5f, false},
        {800, 500, false, 0.5f, 0.5f, 0.8f, false},
        {300, 90, true, 0.09f, 0.09f, 0.09f, true},
        {300, -40, true, 0.0f, 0.0f, 0.0f, true},
        {200, 700, true, 0.2f, 0.7f, 0.7f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // A new gauge for each case keeps the bar lengths and blink actions of the case before out
        // of this one.
        zombieBoard->createZombieKingHp(1000, 1000);
        // The starting HP is always set with the trailing flag on, and a second is run, so that
        // all three bars rest at the starting ratio before the measured update.
        zombieBoard->updateHpGauge(c.from, false, false, true);
        runFor(1000);
        // The returned length is 400 for a loss, a rise and an update without the trailing bar
        // alike.
        EXPECT_EQ(zombieBoard->updateHpGauge(c.to, false, false, c.trailing), 400);
        frame();
        // Only one frame has passed, so the tolerance is wider here than for the settled bars
        // below: a rise may already have begun to move.
        EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 4)->aniGetProgressRatio(), c.frontAtOnce, 0.02f);
        runFor(600);
        EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 4)->aniGetProgressRatio(), c.frontAfter, 0.01f);
        EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 3)->aniGetProgressRatio(), c.frontAfter, 0.01f);
        EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 2)->aniGetProgressRatio(), c.trailingAfter, 0.01f);
        // Each bar carries its own blink action under its own tag, and the three start or stay off
        // together. They blink at 90 of 1000 and at an empty gauge, but not at 500 or 700.
        for (auto [bar, tag] : {std::pair{barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 4), 10000}, std::pair{barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 3), 10001},
                                std::pair{barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 2), 10002}})
            EXPECT_EQ(bar->getActionByTag(tag) != nullptr, c.blinks) << tag;
        // The bars stop at 0, yet the stored HP is not clamped: the case that goes to -40 reads
        // back -40.
        EXPECT_EQ(zombieBoard->getKingHp(), c.to);
    }
}

// The sparkle is a child of the heal layer that is there as soon as the update returns and has
// removed itself within the second in which the number counts up from 100 to 600.
TEST_F(HpGauge, TheHpNumberCountsToTheNewHpAndARiseWithHealSparkles) {
    zombieBoard->createZombieKingHp(100, 1000);
    zombieBoard->updateHpGauge(600, true, false, true);
    CCZqPopupX* panel = gaugeOf(zombieBoard, kBoardGaugeZ);
    engine::Node* heal = panel->getControlX("<layer>hpheal_effect");
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->getChildrenCount(), 1u);
    runFor(1000);
    EXPECT_EQ(numberText(panel, "<_imgNum>hp"), "600");
    EXPECT_EQ(heal->getChildrenCount(), 0u);
    // A loss with the heal flag does not sparkle.
    zombieBoard->updateHpGauge(550, true, false, true);
    EXPECT_EQ(heal->getChildrenCount(), 0u);
}

TEST_F(HpGauge, TheHpTelegramsCreateAndUpdateTheGaugeWhenTheirDelayIsOver) {
    // The first argument is a delay of 300 ms. No gauge may exist right after the call, and 400 ms
    // leave room for the telegram to be handled.
    zombieBoard->BOARD_CREATE_ZOMBIEKING_HP(300, nullptr, 400, 800);
    EXPECT_EQ(gaugeOf(zombieBoard, kBoardGaugeZ), nullptr);
    runFor(400);
    ASSERT_NE(gaugeOf(zombieBoard, kBoardGaugeZ), nullptr);
    EXPECT_EQ(numberText(gaugeOf(zombieBoard, kBoardGaugeZ), "<_imgNum>max_hp"), "800");
    zombieBoard->BOARD_UPDATE_ZOMBIEKING_HP(200, nullptr, 40, false, false, true);
    // The stored HP changes with the delayed telegram, not with the call, so the old 400 still
    // holds here.
    EXPECT_EQ(zombieBoard->getKingHp(), 400);
    runFor(900);
    EXPECT_EQ(zombieBoard->getKingHp(), 40);
    // 40 of 800 is 0.05, low enough for the front bar to blink as well.
    EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 2)->aniGetProgressRatio(), 0.05f, 0.01f);
    EXPECT_NE(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 4)->getActionByTag(10000), nullptr);
}

TEST_F(HpGauge, TheKingHpIsKeptWithoutAGaugeAndTheGradeBackgroundFollowsTheGrade) {
    // With no panel on the board the update has no bar to move, but it must still store the HP.
    zombieBoard->updateHpGauge(70, false, false, true);
    EXPECT_EQ(zombieBoard->getKingHp(), 70);
    // This grade change comes before any gauge exists and so must cope without a background
    // sprite; the one after the creation is the one whose picture is checked.
    zombieBoard->changeHpGradeBg(2);
    zombieBoard->createZombieKingHp(500, 500);
    zombieBoard->changeHpGradeBg(3);
    auto* background = dynamic_cast<CCZqSprite*>(gaugeOf(zombieBoard, kBoardGaugeZ)->getControlX("<scene>grade_bg"));
    ASSERT_NE(background, nullptr);
    EXPECT_STREQ(background->getMultiSceneName(background->aniGetDrawingNo()), "gauge_grade_3");
}

TEST_F(HpGauge, TheGameInformationRebuildsTheGaugeWithItsGradeAlsoForADeadKing) {
    // The dead king comes second, while the gauge of the first pass is still on the board, so a
    // gauge that was skipped at 0 HP would show up as a front bar left at 0.6.
    for (int hp : {300, 0}) {
        SCOPED_TRACE(hp);
        Bytes info = king(7, 500, hp, 2);
        info.u8(0).u8(0).u8(0).u8(0).i32(-1);
        receive(netid::SC_GAME_INFO_ZOMBI_MAP, info);
        frame();
        CCZqPopupX* panel = gaugeOf(zombieBoard, kBoardGaugeZ);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(numberText(panel, "<_imgNum>max_hp"), "500");
        // The float divisor matters: 300 / 500.0f is 0.6, where an integer division would give 0
        // in both passes.
        EXPECT_NEAR(barOf(gaugeOf(zombieBoard, kBoardGaugeZ), 4)->aniGetProgressRatio(), hp / 500.0f, 0.02f);
        auto* background = dynamic_cast<CCZqSprite*>(panel->getControlX("<scene>grade_bg"));
        ASSERT_NE(background, nullptr);
        EXPECT_STREQ(background->getMultiSceneName(background->aniGetDrawingNo()), "gauge_grade_2");
    }
}

}  // namespace
}  // namespace zombietest
