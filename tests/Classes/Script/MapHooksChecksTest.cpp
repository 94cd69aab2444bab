// The position-control map's tutorial hook as a tap on a square reaches it: only a remote-build
// tap on the tutorial's target square answers the script.
#include <gtest/gtest.h>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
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

}  // namespace
