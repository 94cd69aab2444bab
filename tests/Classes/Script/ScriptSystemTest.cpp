// The script system's end of a scripted match: the match's queued telegrams go only when the
// in-match script is in use, the script system starts afresh, and afterwards no in-match
// script is in use.
#include <gtest/gtest.h>

#include "Classes/InGame/Framework/FrameworkFixture.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace {

using ScriptSystemEnd = frameworktest::FrameworkTest;

TEST_F(ScriptSystemEnd, GameOverDropsTheMatchTelegramsOnlyOfAScriptedMatch) {
    auto* r = frameworktest::Receiver::make(&log);
    cScriptSystem scripts;
    scripts.setIsScriptLayer(true);
    CScriptMgr* manager = CScriptMgr::sharedClass();

    manager->SetUseInGameScript(false);
    post(100, r, 1);
    scripts.SetCtrl(7, 3);
    scripts.setButtonClick(-4, false);
    scripts.SetActionFlag(6);
    scripts.InGameTurnStateUp(0);
    scripts.GAME_OVER();
    EXPECT_EQ(scripts.GetCtrl(7), 0);
    EXPECT_EQ(scripts.getButtonClick(false), -1);
    EXPECT_EQ(scripts.getButtonClick(true), -1);
    for (int bit = 0; bit < 32; ++bit) EXPECT_TRUE(scripts.CheckActionType(bit)) << bit;  // no action pending
    EXPECT_EQ(scripts.GetGameTurnState(0), 0);
    EXPECT_EQ(scripts.GetChanceCardInfo()->player, -1);
    tickAt(now + 200);  // not a scripted match: its telegram stayed and goes out
    EXPECT_EQ(log, (std::vector<frameworktest::Delivery>{{r, 1, 0}}));

    log.clear();
    post(100, r, 2);
    manager->SetUseInGameScript(true);
    scripts.setIsScriptLayer(true);
    scripts.GAME_OVER();
    EXPECT_FALSE(manager->GetUseInGameScript());
    tickAt(now + 500);
    EXPECT_TRUE(log.empty());
    CScriptMgr::purgeSharedClass();
    r->release();
}

}  // namespace
