// Every answer id offered while a match runs: its board built, the map process's route table
// behind the match scene, the match current and then not current.
#include <gtest/gtest.h>

#include <cstdio>

#include "AnswerOffer.h"
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "support/HeldRef.h"
#include "support/SceneBodies.h"
#include "support/SeatPiece.h"

namespace {

using namespace answers;

class MatchAnswers : public ingamescene::SceneGame, protected AnswerOffer {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
        startMatch();
        if (HasFatalFailure()) return;
        // The game start does not place the pieces; the turn's answers move them.
        for (int slot = 0; slot < 4; ++slot) {
            if (CInGameData::sharedClass()->getObjectPlayer(slot)) continue;
            CObjectPlayer* made = testsupport::seatPiece(slot);
            g_pObjBoard->addChild(made);
            CInGameData::sharedClass()->setObjectPlayer(slot, made);
        }
        manager = MatchHarness::scenes;
        step = [this] { advance(50); };
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    boardtest::RegionTable regions;
};

TEST_F(MatchAnswers, HoldsWhileTheMatchIsCurrentAndWhenItIsNot) {
    ASSERT_NE(game()->getMapProcess(), nullptr);
    ASSERT_NE(g_pObjBoard, nullptr);
    offerEveryAnswer(SCENE_INGAME, "to the running match");

    offScreenLayer = testsupport::PlainScene::make(kOffScreen);
    testsupport::HeldRef hold(offScreenLayer);
    manager->setCurScene(offScreenLayer);
    manager->setCurSceneID(kOffScreen);
    offerEveryAnswer(kOffScreen, "with the match not current");
    std::printf("match: %d answers tried in 4 forms, current and not current\n", answersTried / 2);
    for (const std::string& seen : offScreenActs) std::printf("  off-screen: %s\n", seen.c_str());
}

}  // namespace
