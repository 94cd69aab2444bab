// The state machine base: state changes, the heartbeat, the child helpers over z-order and tag
// bits, the script tokenizers, and the activity and effect tables read from a sprite file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class Machine : public CStateMachine {
public:
    static Machine* make() {
        auto* machine = new Machine();
        machine->init();
        machine->autorelease();
        return machine;
    }
    void Enter() override { trace.push_back("enter " + std::to_string(getState())); }
    void Exit() override { trace.push_back("exit " + std::to_string(getState())); }
    void Execute() override { ++executed; }
    void other() { ++others; }
    // The tint and tap area as a derived object keeps and reads them.
    void paint(int colour) { m_colorIndex = colour; }
    float collX(int i) const { return m_collX[i]; }
    float collY(int i) const { return m_collY[i]; }
    std::vector<std::string> trace;
    int executed = 0;
    int others = 0;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->mainLoop(0);
        machine = Machine::make();
        m_scene->addChild(machine);
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static std::vector<std::string> strings(const std::deque<ZqString>& tokens) {
        std::vector<std::string> out;
        for (const ZqString& t : tokens) out.push_back(t.str());
        return out;
    }

    engine::Scene* m_scene = nullptr;
    Machine* machine = nullptr;
};

TEST_F(StateMachineTest, ChangeStateExitsTheOldStateBeforeEnteringTheNew) {
    EXPECT_EQ(machine->getState(), -1);
    machine->changeState(2);
    machine->trace.clear();
    machine->changeState(5);
    EXPECT_EQ(machine->trace, (std::vector<std::string>{"exit 2", "enter 5"}));
    EXPECT_EQ(machine->getState(), 5);
}

TEST_F(StateMachineTest, HeartbeatRunsTheExecuteTargetEverySixtiethOfASecond) {
    for (int i = 0; i < 6; ++i) director()->mainLoop(CStateMachine::kHeartbeat);
    EXPECT_EQ(machine->executed, 6);
    machine->setExcuteTarget(machine, &Machine::other);
    director()->mainLoop(CStateMachine::kHeartbeat);
    EXPECT_EQ(machine->executed, 6);
    EXPECT_EQ(machine->others, 1);
    machine->startSchedule();  // back to Execute
    director()->mainLoop(CStateMachine::kHeartbeat);
    EXPECT_EQ(machine->executed, 7);
}

TEST_F(StateMachineTest, ChildrenAreFoundByCombinedBitsAndNeverByANegativeTag) {
    engine::Node* negative = engine::Node::create();
    machine->addChild(negative, 0, -5);
    EXPECT_EQ(machine->getChildByFrontBitTag(0x4000), nullptr);
    EXPECT_EQ(machine->getChildByFrontBitTag(-1), nullptr);  // -5 shares bits with everything
    engine::Node* popup = engine::Node::create();
    machine->addChildWithZorderTag(popup, 0x4000, 30);
    EXPECT_EQ(popup->getTag(), 16414);
    EXPECT_EQ(popup->getLocalZOrder(), 16414);
    EXPECT_EQ(machine->getChildByFrontBitTag(0x4000), popup);
    EXPECT_EQ(machine->getChildWithZorderTag(0x4000, 30), popup);
    machine->addChildWithZorderTag(engine::Node::create(), 0x4000, 30);
    machine->addChildWithZorderTag(engine::Node::create(), 0x80000, 1);
    machine->removeChildWithZorderTag(0x4000, 30);
    EXPECT_EQ(machine->getChildWithZorderTag(0x4000, 30), nullptr);
    EXPECT_EQ(machine->getChildrenCount(), 2u);
    machine->addChildWithZorderTag(engine::Node::create(), 0x4000, 1);
    machine->addChildWithZorderTag(engine::Node::create(), 0x4000, 2);
    machine->removeChildByFrontBitTag(0x4000);
    EXPECT_EQ(machine->getChildByFrontBitTag(0x4000), nullptr);
    EXPECT_EQ(machine->getChildrenCount(), 2u);  // the negative tag and the 0x80000 family stay
    machine->removeChildWithTag(-5);
    EXPECT_EQ(machine->getChildrenCount(), 1u);
}

TEST_F(StateMachineTest, WorldPositionAddsThisObjectsPosition) {
    machine->setPosition(100, 50);
    engine::Node* node = engine::Node::create();
    node->setPosition(5, 6);
    EXPECT_EQ(machine->setWorldPosition(node), node);
    EXPECT_EQ(node->getPosition(), engine::Vec2(105, 56));
    EXPECT_EQ(machine->setWorldPosition(nullptr), nullptr);
}

TEST_F(StateMachineTest, TokenizersFollowTheirSeparatorsAndTheTextRule) {
    EXPECT_EQ(strings(CStateMachine::scriptParser(ZqString("text=Hello, world (1)"), false)),
              (std::vector<std::string>{"text", "Hello, world (1)"}));
    EXPECT_EQ(strings(CStateMachine::scriptParser(ZqString("a( 0 )<b>"), true)),
              (std::vector<std::string>{"a", "", "", "", "b"}));
    EXPECT_EQ(strings(CStateMachine::scriptParserBySEPARATOR(ZqString(" a | b |text| c |"), ZqString("|"))),
              (std::vector<std::string>{"a", "b", "text", " c "}));
    EXPECT_EQ(strings(CStateMachine::scriptParserBySEPARATOR(ZqString("x\n\ry\n\rz"), ZqString("\n"))),
              (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(CStateMachine::trim("\t xy \n", " \t\n\v"), "xy");
    EXPECT_EQ(CStateMachine::typeTokenFromString("<effect>Move"), "<effect>");
    EXPECT_EQ(CStateMachine::typeTokenFromString("Move"), "");
    EXPECT_EQ(CStateMachine::typeTokenFromString("<open"), "");
    EXPECT_EQ(CStateMachine::nameTokenFromString("<effect>Move"), "Move");
    EXPECT_EQ(CStateMachine::nameTokenFromString("Move"), "Move");
}

TEST_F(StateMachineTest, ActivityTrackGivesOneRecordPerGroupOfFour) {
    ASSERT_TRUE(machine->activityFromMultiScene("spr/pawn.zqspr", "player"));
    EXPECT_EQ(machine->getSprFile(), "spr/pawn.zqspr");
    const _stateSprite* move = machine->getActivity(ZqString("Activity_MOVE"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->name, "activity_move");
    EXPECT_EQ(move->sprFile, "spr/Move_Player.zqspr");  // the duplicate later on does not replace it
    EXPECT_TRUE(move->isMultiScene);
    EXPECT_EQ(move->sceneName, "move");
    EXPECT_EQ(move->linkBound, engine::Rect(10, 20, 50, 70));
    const _stateSprite* idle = machine->getActivity(ZqString("activity_idle"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->sprFile, "NoSpr");
    EXPECT_EQ(machine->getActivitySpr(ZqString("activity_idle")), nullptr);
    EXPECT_EQ(machine->getActivity(ZqString("activity_self"))->sprFile, "spr/pawn.zqspr");
    EXPECT_EQ(machine->getActivity(ZqString("activity_up"))->sprFile, "NoSpr");  // would leave spr/
    EXPECT_FALSE(machine->getActivity(ZqString("activity_still"))->isMultiScene);
    EXPECT_EQ(machine->getActivity(ZqString("activity_none")), nullptr);
    // Tap area: track "1" gives corners 0 = (c, d) and 1 = (a, b), track "2" corners 2 and 3.
    EXPECT_EQ(machine->collX(0), 3);
    EXPECT_EQ(machine->collY(0), 4);
    EXPECT_EQ(machine->collX(1), 1);
    EXPECT_EQ(machine->collX(2), 5);
    EXPECT_EQ(machine->collY(3), 8);

    CCZqSpriteACT* walk = machine->getActivitySpr(ZqString("activity_move"));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getMultiSceneNameSlot(), "move");
    EXPECT_EQ(walk->getContentSize(), engine::Size(50, 70));
    EXPECT_EQ(walk->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(walk->aniIsPlaying());
    CCZqSpriteACT* still = machine->getActivitySpr(ZqString("activity_still"));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->aniGetDrawingType(), CCZqSprite::kDrawingTypeScene);
}

TEST_F(StateMachineTest, LinkBoundFallsBackToTheTrackScenesBounds) {
    ASSERT_TRUE(machine->activityFromMultiScene("spr/pawn.zqspr", "bounded"));
    const _stateSprite* still = machine->getActivity(ZqString("activity_still"));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->linkBound.origin, engine::Vec2(30, 40));
    EXPECT_EQ(still->linkBound.size, engine::Size(32, 8));
    CCZqSpriteACT* drawn = machine->getActivitySpr(ZqString("activity_still"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->getContentSize(), engine::Size(32, 8));
    EXPECT_FALSE(machine->activityFromMultiScene("spr/pawn.zqspr", "absent"));
    EXPECT_FALSE(machine->activityFromMultiScene("spr/absent.zqspr", "player"));
}

TEST_F(StateMachineTest, AnEffectTrackOfBrokenRecordsEndsTheReadingAndKeepsWhatWasRead) {
    EXPECT_FALSE(machine->activityFromMultiScene("spr/brokenpawn.zqspr", "player"));
    EXPECT_NE(machine->getActivity(ZqString("activity_idle")), nullptr);
    EXPECT_EQ(machine->getEffect(ZqString("broken"), ZqString("effectstart")), nullptr);
    EXPECT_EQ(machine->getActivity(ZqString("activity_late")), nullptr);
    // A second reading adds the names not yet present.
    EXPECT_TRUE(machine->activityFromMultiScene("spr/pawn.zqspr", "player"));
    EXPECT_EQ(machine->getActivity(ZqString("activity_idle"))->sprFile, "spr/Move_Player.zqspr");
    EXPECT_NE(machine->getActivity(ZqString("activity_move")), nullptr);
}

TEST_F(StateMachineTest, EffectSpritesUseSceneOffsetsAndThePlayerColourExceptOnLandmarks) {
    ASSERT_TRUE(machine->activityFromMultiScene("spr/pawn.zqspr", "player"));
    const _stateSprite* start = machine->getEffect(ZqString("MOVE"), ZqString("EffectStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->sprFile, "spr/fx.zqspr");
    CCZqSpriteACT* plain = machine->getEffectStartSpr(ZqString("Move"), 0, -1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getMultiSceneNameSlot(), "start");
    EXPECT_EQ(plain->getPosition(), engine::Vec2(10, 20));
    CCZqSpriteACT* shifted = machine->getEffectStartSpr(ZqString("Move"), 2, -1);
    ASSERT_NE(shifted, nullptr);
    EXPECT_EQ(shifted->getMultiSceneNameSlot(), "keep");
    EXPECT_EQ(shifted->aniGetDrawingNo(), 2);
    EXPECT_EQ(machine->getEffectReleaseSpr(ZqString("Move"), 0, -1), nullptr);

    // No colour known: no painted version.
    EXPECT_EQ(machine->getEffectSprTCV(ZqString("Build"), ZqString("EffectStart"), -1), nullptr);
    machine->paint(1);
    CCZqSpriteACT* painted = machine->getEffectStartSpr(ZqString("Build"), 0, -1);
    ASSERT_NE(painted, nullptr);
    const XOVERRIDETRACKINFO* tcv = painted->aniGetOverrideTrackInfo("tcv");
    ASSERT_NE(tcv, nullptr);
    EXPECT_TRUE(tcv->byFlags & kOverrideColor);
    EXPECT_EQ(tcv->color.a, 255);
    // A file without a "tcv" track has no painted version.
    EXPECT_EQ(machine->getEffectSprTCV(ZqString("Build"), ZqString("EffectEnd"), 1), nullptr);
    CCZqSpriteACT* landmark = machine->getEffectStartSpr(ZqString("LandMark"), 0, 1);
    ASSERT_NE(landmark, nullptr);
    const XOVERRIDETRACKINFO* untouched = landmark->aniGetOverrideTrackInfo("tcv");
    EXPECT_TRUE(!untouched || !(untouched->byFlags & kOverrideColor));
}

TEST_F(StateMachineTest, EffectChainPlaysStartThenEndThenKeeps) {
    ASSERT_TRUE(machine->activityFromMultiScene("spr/pawn.zqspr", "player"));
    machine->setPosition(100, 0);
    CCZqSpriteACT* start = machine->setEffectPlayer(ZqString("Move"), 0, true);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getPosition(), engine::Vec2(110, 20));
    EXPECT_TRUE(start->getVolatilize());
    machine->addChildWithZorderTag(start, 0x80000, 7);
    CCZqSpriteACT* end = start->getNextSpr();
    ASSERT_NE(end, nullptr);
    CCZqSpriteACT* keep = end->getNextSpr();
    ASSERT_NE(keep, nullptr);
    EXPECT_FALSE(keep->getVolatilize());
    for (int i = 0; i < 8; ++i) director()->mainLoop(0.05f);
    // The start and end sprites are gone; the keep sprite took their place in the machine.
    EXPECT_EQ(machine->getChildWithZorderTag(0x80000, 7), keep);
    EXPECT_TRUE(keep->isVisible());
    EXPECT_EQ(machine->setEffectPlayer(ZqString("Unknown"), 0, false), nullptr);
}

}  // namespace
