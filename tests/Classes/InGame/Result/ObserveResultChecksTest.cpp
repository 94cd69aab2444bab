// A watched match run to its end: the observer gets the observer result, never the result
// screen, from the same game-over messages.
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Result/cObserveResultPopup.h"
#include "screens/InGame/Result/cResult.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace ingamescene {
namespace {

// Plays a recorded game over into a running match scene while the watching flag is set, then polls
// the scene until a result node appears and checks its type. The flag lives in the shared cGlobal,
// so TearDown clears it before the base class takes the scene down; left set, it would reach later
// tests.
class ObserveResultChecks : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cGlobal::sharedClass()->setSelectSeedType(3);
    }
    void TearDown() override {
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
    }
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(ObserveResultChecks, AWatchingClientGetsTheObserverResult) {
    startMatch();
    ASSERT_NE(game()->getMapProcess(), nullptr);
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 2;
    // Set before the replay, so the game-over messages already arrive at a watching client.
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    gamepeer::ReplayResult result = replay("result_game_over.replay");
    ASSERT_TRUE(result.ok) << result.line << " " << result.message;
    engine::Node* shown = nullptr;
    // The result comes some time after the messages, so the scene is polled every 100 ms for at
    // most 8 s.
    for (int waited = 0; !shown && waited < 8000; waited += 100) {
        advance(100);
        shown = game()->getChildWithZorderTag(cResult::kTag, 0);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<cObserveResultPopup*>(shown), nullptr);
    // Both result types are looked up under cResult::kTag, so only the casts tell them apart.
    EXPECT_EQ(dynamic_cast<cResult*>(shown), nullptr);
}

}  // namespace
}  // namespace ingamescene
