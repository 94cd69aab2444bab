// The position-control map's tutorial hook as a tap on a square reaches it: only a remote-build
// tap on the tutorial's target square answers the script.
#include <gtest/gtest.h>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/Script/MapHooks/cScriptPosControlMap.h"
#include "screens/Script/cScriptSystem.h"

namespace {

class MapHooksChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        g_pScriptSystem = &script;  // the scripted match the hook answers
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        moneytest::Match::TearDown();
    }
};

TEST_F(MapHooksChecks, PositionControlAnswersOnlyTheTargetSquare) {
    cScriptPosControlMap* hook = script.getScriptPosControl();
    ASSERT_NE(hook, nullptr);
    const struct {
        int kind, square;
        int answer;
    } cases[] = {{38, 23, -1}, {39, 24, -1}, {38, 24, 116}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.square);
        script.setButtonClick(-1, false);
        hook->ClickBlock(nullptr, c.kind, c.square);
        EXPECT_EQ(script.getButtonClick(false), c.answer);
    }
}

// A tap reaches the hook of the room's map kind; on a square other than the one the player was
// asked to tap it changes nothing, on that square it answers the script and forgets the square.
TEST_F(MapHooksChecks, TapHooksAnswerOnlyTheOwnSquare) {
    const struct {
        int mapKind, tapKind;
    } cases[] = {{15, 38}, {15, 39}, {8, 39}, {10, 38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapKind * 100 + c.tapKind);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = c.mapKind;
        script.setButtonClick(-1, false);
        script.setOwnSquare(7);
        script.clickBlock(nullptr, c.tapKind, 8);
        EXPECT_EQ(script.getOwnSquare(), 7);
        EXPECT_EQ(script.getButtonClick(true), -1);
        script.clickBlock(nullptr, c.tapKind, 7);
        EXPECT_EQ(script.getOwnSquare(), -1);
        EXPECT_EQ(script.getButtonClick(true), 11);
    }
}

}  // namespace
