// A replayed conquest match on the whole road: the loopback peer starts a match of map kind 6,
// the match scene makes the conquest map process, the camps are decided, the start-square choice
// offers the damaged camp for repair and its tap goes out as 6058, and the turn's camp popup
// sends the upgrade as 6053, after which the server's upgrade reaches the camp's record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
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

class ConquestReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        installRegions(cDominianMap::kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int camp : {4, 12, 20, 28}) squares[camp].iPosType = PosType_BaseCamp;
        });
    }
    bool startConquestMatch() {
        const bool started = startMatch("game_start_conquest.replay");
        numberSeats();
        // The conquest popups' own layouts.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/conquest"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        return started;
    }
    static CObjectBlock* square(int index) { return CInGameData::sharedClass()->getObjectBlock(index); }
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
