// A replayed conquest match on the whole road: the loopback peer starts a match of map kind 6,
// the match scene makes the conquest map process, the camps are decided, the start-square choice
// offers the damaged camp for repair and its tap goes out as 6058, and the turn's camp popup
// sends the upgrade as 6053, after which the server's upgrade reaches the camp's record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/PosType.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

class ConquestReplay : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        regions.kinds = {0, cDominianMap::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int camp : {4, 12, 20, 28}) squares[camp].iPosType = PosType_BaseCamp;
        };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    bool startConquestMatch() {
        gamepeer::ReplayResult result = replay("game_start_conquest.replay");
        if (!result.ok) return false;
        if (!frameUntil([&] { return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001; }))
            return false;
        testsupport::finishSceneTransition();
        // The seats' server numbers (the matching scene that numbers them is skipped).
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot)
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
        // The conquest popups' own layouts.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/conquest"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        return scenes->getCurSceneID() == SCENE_INGAME;
    }
    void step(const char* name) {
        gamepeer::ReplayResult result = replay(name);
        ASSERT_TRUE(result.ok) << name << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
    static CObjectBlock* square(int index) { return CInGameData::sharedClass()->getObjectBlock(index); }
    boardtest::RegionTable regions;
};

TEST_F(ConquestReplay, TheStartSquareRepairAndTheTurnsUpgradeGoOutFromTheirTaps) {
    ASSERT_TRUE(startConquestMatch()) << logs.text();
    auto* map = dynamic_cast<cDominianMap*>(game()->getMapProcess());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(square(4), nullptr);
    step("conquest_camps.replay");
    ASSERT_TRUE(frameUntil([&] { return square(12)->getStructInfo().bOwnerFlag != 0; }));
    const int owner = square(4)->getStructInfo().OwnerServPNum;
    EXPECT_EQ(owner, 2);
    step("conquest_start_pos.replay");
    ASSERT_TRUE(frameUntil([&] { return square(4)->getState() == 18; }));
    EXPECT_EQ(square(12)->getState(), 20);  // an opponent's camp
    square(4)->clickBlock();
    step("conquest_repair.replay");
    EXPECT_EQ(square(4)->getState(), 1);

    // The turn's camp popup: level 1, affordable.
    const int64_t cash = 100000000;
    std::memcpy(cInGameHelper::sharedClass()->GetPlayerInfo(0)->GetMatchState() + 5, &cash, sizeof cash);
    step("conquest_turn.replay");
    CDominianBaseAttackORUpgradeChoosePopUp* popup = nullptr;
    ASSERT_TRUE(frameUntil([&] {
        popup = dynamic_cast<CDominianBaseAttackORUpgradeChoosePopUp*>(game()->getChildWithZorderTag(0x4000, 16));
        return popup != nullptr;
    }));
    CCZqMenuItemSprite* upgrade = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->isEnabled());
    upgrade->activate();
    step("conquest_upgrade.replay");
    ASSERT_TRUE(frameUntil([&] { return square(4)->getStructInfo().cBaseCampLevel == 2; }));
    const stSTRUCT_INFO info = square(4)->getStructInfo();
    const int hp[2] = {info.iBaseCampCurHp, info.iBaseCampMaxHp};
    EXPECT_EQ(hp[0], 700);
    EXPECT_EQ(hp[1], 1200);
}

}  // namespace
}  // namespace ingamescene
