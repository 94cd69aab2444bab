// The treasure duel: a PvE win that earned the bonus stage opens the bonus stage popup instead of
// readying the next stage, whose play button readies the bonus stage and whose skip button the
// next stage; a reconnect leaves the duel for the select scene.
#include "TreasureDuelFixture.h"
#include "../Lobby/LobbyPanelFixture.h"
#include "screens/Treasure/cBonusStagePopup.h"
#include "support/SprOverlay.h"

namespace {
using namespace treasureduel;

class TreasureDuelChecksTest : public TreasureDuelTest {
protected:
    void SetUp() override {
        TreasureDuelTest::SetUp();
        if (HasFatalFailure()) return;
        // The bonus stage popup's layout beside the shared treasure layouts, found first.
        using lobbypanel::file;
        using lobbypanel::layer;
        using lobbypanel::multi;
        using lobbypanel::scene;
        ASSERT_TRUE(layouts.write("own/spr/treasurehunt.zqspr",
                                  file({multi("pop_2", {layer("<layer>box_eft"), scene("<btn>ok"), scene("<btn>no")}),
                                        multi("pop2_box_eft", {})})));
        ASSERT_TRUE(layouts.write("merged/spr/treasurehunt.zqspr", ""));
        ASSERT_TRUE(testsupport::writeSprOverlay(std::string(::testsupport::fixturePath("/treasure/")) + "spr/treasurehunt.zqspr",
                                                 layouts.file("own/spr/treasurehunt.zqspr"),
                                                 layouts.file("merged/spr/treasurehunt.zqspr")));
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(layouts.file("merged").c_str());
        for (const char* dir : {"/duel", "/treasure", "/popups"}) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(dir));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    testsupport::TempDir layouts;
    // Message 8107 of three won rounds whose clear earned the bonus stage.
    static std::vector<char> bonusWin() {
        TreasureAttackStartInfo info{};
        for (int i = 0; i < 3; ++i) SetTreasureSetCard(info.treasureAttackInfo.bytes, i, TreasureItem{kCard, 3, i + 1});
        for (int i = 0; i < 3; ++i) info.win[i] = 1;
        info.nextStageID = 2;
        info.bonusStage = 1;
        for (int r = 0; r < TreasureAttackStartInfo::kRewardCount; ++r) info.treasureReward[r] = TREASURE_REWARD{-1, 5, 10, 0, 0};
        std::vector<char> body;
        put(body, int32_t{0});
        put(body, info);
        put(body, ACTIVE_SKILL_INFO{});
        for (int32_t v : {4, 2, 0, 1}) put(body, v);
        return body;
    }
    // Plays the duel to its result popup, skipping every fight.
    engine::Node* playToResult() {
        if (!deliver(netid::CSC_TREASURE_ATTACK_START, bonusWin())) return nullptr;
        until([&] {
            if (auto* fight = duel->getFightPopup()) {
                CCZqLayer* holder = fight->getControlAsCCZqLayer("<layer>btn_skip");
                if (CCZqUILayer* skip = layoutIn(holder)) skip->sendCommand("<btn>skip");
            }
            return popup(cTreasureResultPopupBase::kTag) != nullptr;
        });
        return popup(cTreasureResultPopupBase::kTag);
    }
};

TEST_F(TreasureDuelChecksTest, TheBonusPopupsPlayReadiesTheBonusStageAndItsSkipTheNextStage) {
    own(12, 60003, 0, 9);  // a fully enchanted dice ready to play on
    struct Case { const char* button; int stage; int duelStage; };
    for (const Case& c : {Case{"<btn>ok", 1, 99}, Case{"<btn>no", 2, 2}}) {
        SCOPED_TRACE(c.button);
        startDuel(1, 1);
        auto* win = dynamic_cast<cTreasureWinPopupPVE*>(playToResult());
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(shown(win, "<btn>reward1"));
        const size_t before = link.bodies(netid::CS_TREASURE_ATTACK_READY).size();
        ASSERT_TRUE(win->sendCommand("<btn>reward1"));
        auto* bonus = dynamic_cast<cBonusStagePopup*>(popup(cBonusStagePopup::kTag));
        ASSERT_NE(bonus, nullptr);
        EXPECT_TRUE(bonus->getGoingNextStage());
        EXPECT_EQ(link.bodies(netid::CS_TREASURE_ATTACK_READY).size(), before);
        ASSERT_TRUE(bonus->sendCommand(c.button));
        const auto ready = link.bodies(netid::CS_TREASURE_ATTACK_READY);
        ASSERT_EQ(ready.size(), before + 1);
        const std::vector<char>& body = ready.back();
        ASSERT_GE(body.size(), 44u);
        int32_t kind = 0;
        int32_t stage = 0;
        int32_t retry = -1;
        std::memcpy(&kind, body.data(), 4);
        std::memcpy(&stage, body.data() + 36, 4);
        std::memcpy(&retry, body.data() + 40, 4);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(retry, 0);
        EXPECT_EQ(duel->getStage(), c.duelStage);
        step(1.0f);  // its close action plays out
        EXPECT_EQ(popup(cBonusStagePopup::kTag), nullptr);
        popups->removeAllInstantPopup();
        enter(SCENE_LOBBY);
    }
}

TEST_F(TreasureDuelChecksTest, AReconnectLeavesTheDuelForTheSelectScene) {
    startDuel(1, 1);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_INGAME);
    duel->ReconnectBeforeProcess();
    duel->ReconnectAfterProcess();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_SELECT);
}

}  // namespace

namespace {
using namespace treasureduel;

// The stage's operators (add, add, multiply) are marked on both sides at set-up: the mark layout
// of each round shows the plus or the multiply sign and hides the other.
TEST_F(TreasureDuelTest, EachRoundsOperatorIsMarkedOnBothSides) {
    startDuel();
    ASSERT_NE(board(), nullptr);
    for (int round = 0; round < 3; ++round) {
        for (int number : {round + 1, round + 4}) {
            CCZqLayer* holder = board()->getControlAsCCZqLayer(("<layer>stagepoint" + std::to_string(number)).c_str());
            ASSERT_NE(holder, nullptr) << number;
            auto* mark = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(1002));
            ASSERT_NE(mark, nullptr) << number;
            const bool multiply = round == 2;
            EXPECT_EQ(shown(mark, "<scene>multiply1"), multiply) << number;
            EXPECT_EQ(shown(mark, "<scene>plus1"), !multiply) << number;
        }
    }
}

}  // namespace
