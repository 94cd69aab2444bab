// The loading scene: its progress text, the ready report, the lead-on by road (single play, the
// easy channel's matching wait, a lost socket), a restart held back while the workers load, and
// the friend alert after loading.
#include <cstdlib>
#include <vector>

#include "LoadFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "screens/Loading/cInGameLoadingScene.h"
#include "support/SceneTransition.h"
#include "screens/Common/cNoticeBox.h"

namespace loadtest {
namespace {

// The helpers follow the order the scene needs: enter() first, then loadAndWait(), and after that
// a further second for the scene's own 1 s update, which acts on the finished load.
class LoadingScene : public LoadTest {
protected:
    // The transition has to finish before the current scene is read. The result is null if another
    // scene is current, so callers assert on it where they depend on it.
    cInGameLoadingScene* enter() {
        scenes->ChangeScene(SCENE_INGAMELOADING);
        testsupport::finishSceneTransition();
        return dynamic_cast<cInGameLoadingScene*>(scenes->getCurScene());
    }
    // The start of loading (after its 1 s), then frames until the workers have stopped.
    cInGameLoadData* loadAndWait(cInGameLoadingScene* scene) {
        stepSeconds(1.0f);
        cInGameLoadData* load = scene->getLoadData();
        // A load that never began is handed back as null for the caller to judge, and is not
        // waited for.
        if (load) { EXPECT_TRUE(waitStopped(load)); }
        return load;
    }
    // Collects the state byte of each CS_READY in the order the peer received them. The byte sits
    // at offset 4, behind the first four bytes of the body, so shorter bodies are skipped.
    std::vector<int> readyStates() {
        link.flushed();
        std::vector<int> states;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == netid::CS_READY && m.body.size() > 4) states.push_back(m.body[4]);
        return states;
    }
    static std::string label(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().str() : std::string("<none>");
    }
};

// The second argument is the number of files still left: 58 with 13 left is 45 done, and 4500 / 58
// = 77.6 is cut to 77. A maximum of 0 counts as 100 percent and is not divided by.
TEST(LoadingProgress, CountsLoadedFilesAndThePercent) {
    const struct {
        int max, left;
        const char* text;
    } rows[] = {{58, 13, "45/58 77%"}, {58, 58, "0/58 0%"}, {58, 0, "58/58 100%"}, {0, 0, "0/0 100%"}, {3, 2, "1/3 33%"}};
    // This test runs without the fixture, so it brings the one table entry it needs.
    cStringTable::sharedClass()->setEntries({{"tr1008", "##CUR##/##MAX## ##PERCENT##%"}});
    for (const auto& row : rows)
        EXPECT_EQ(cInGameLoadingScene::ProgressText(row.max, row.left), row.text) << row.max << " " << row.left;
}

TEST_F(LoadingScene, SinglePlayReportsReadyThenAsksForTheMatch) {
    ASSERT_TRUE(link.connect());
    cGlobal* g = cGlobal::sharedClass();
    g->setAiPlayFlag(true);
    g->setAiDifficulty(2);
    room()->mapKind = 4;
    srand48(3);  // the tip is drawn at random from the table's two; this seed draws the second
    cInGameLoadingScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    CCZqUILayer* tip = scene->getTipLayer();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(label(tip, "<text>tip"), "tip one");
    ASSERT_NE(scene->getMatchingPopup(), nullptr);
    EXPECT_FALSE(scene->getMatchingPopup()->isVisible());
    EXPECT_EQ(scene->getLoadData(), nullptr);  // loading starts a second later

    cInGameLoadData* load = loadAndWait(scene);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(readyStates(), std::vector<int>{0});
    // The ready report goes out as the load ends, but the match request waits for the scene's next
    // update, which the second stepped below brings.
    EXPECT_EQ(link.count(netid::CS_SINGLE_MATCH), 0);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getAnimationInterval(), 0.05f);
    stepSeconds(1.0f);
    const std::vector<char> body = link.waitFor(netid::CS_SINGLE_MATCH);
    ASSERT_EQ(body.size(), 8u);
    int32_t kind = 0, difficulty = 0;
    // The body is two 32-bit integers, the map kind and then the difficulty, matching the 4 and 2
    // set above.
    std::memcpy(&kind, body.data(), 4);
    std::memcpy(&difficulty, body.data() + 4, 4);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(label(tip, "<text>loading"), "64/64 100%");
    stepSeconds(2.0f);  // the 1 s update has stopped: one request only
    EXPECT_EQ(link.count(netid::CS_SINGLE_MATCH), 1);
}

TEST_F(LoadingScene, LeagueSeedsAndAPlayDisconnectSendNoReady) {
    ASSERT_TRUE(link.connect());
    cGlobal::sharedClass()->setSelectSeedType(5);
    loadAndWait(enter());
    EXPECT_TRUE(readyStates().empty());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);  // the league goes on from the server
}

TEST_F(LoadingScene, TheEasyChannelWaitsForAMatchAndLeavesAfterAMinute) {
    ASSERT_TRUE(link.connect());
    cGlobal* g = cGlobal::sharedClass();
    g->setSelectSeedType(3);
    // Another user's id, so the player of this test is not the master.
    g->setMasterPlayerUID(kMe + 1);
    room()->RoomNum = 12;
    cInGameLoadingScene* scene = enter();
    loadAndWait(scene);
    stepSeconds(1.0f);
    EXPECT_EQ(readyStates(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(label(scene->getTipLayer(), "<text>loading"), "Game Matching....");
    CCZqPopupEx* popup = scene->getMatchingPopup();
    ASSERT_NE(popup, nullptr);
    engine::Node* exit = popup->getControl("<btn>Exit");
    ASSERT_NE(exit, nullptr);
    // The popup counts down from 60: after 9 s it shows 51 with the exit button still hidden, and
    // at 10 s it shows 50 and the button appears.
    stepSeconds(9.0f);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(exit->isVisible());
    EXPECT_EQ(label(popup, "<text>matching1"), "51");
    stepSeconds(1.0f);
    EXPECT_EQ(label(popup, "<text>matching1"), "50");
    EXPECT_TRUE(exit->isVisible());
    // The button has only begun to fade in; a second later it is fully opaque.
    EXPECT_LT(exit->getOpacity(), 64);
    stepSeconds(1.0f);
    frame(0.05f);  // the fade's last step
    EXPECT_EQ(exit->getOpacity(), 255);
    EXPECT_EQ(label(popup, "<text>matching"), "searching");
    EXPECT_EQ(link.count(netid::CS_ASK_OUTROOM), 0);
    // 9 + 1 + 1 + 49 seconds, plus the one extra frame, bring the wait to the full minute: the
    // count reaches 0, the popup hides and the request to leave the room is sent.
    stepSeconds(49.0f);
    EXPECT_EQ(label(popup, "<text>matching1"), "0");
    EXPECT_FALSE(popup->isVisible());
    const std::vector<char> body = link.waitFor(netid::CS_ASK_OUTROOM);
    // Room number and player number take four bytes each, and the 64-bit user id follows at offset
    // 8.
    ASSERT_EQ(body.size(), 16u);
    int32_t roomNum = 0, unum = 0;
    int64_t uid = 0;
    std::memcpy(&roomNum, body.data(), 4);
    std::memcpy(&unum, body.data() + 4, 4);
    std::memcpy(&uid, body.data() + 8, 8);
    EXPECT_EQ(roomNum, 12);
    EXPECT_EQ(unum, kMyUNum);
    EXPECT_EQ(uid, kMe);
    // Further seconds after the timeout must not send the request again.
    stepSeconds(3.0f);
    EXPECT_EQ(link.count(netid::CS_ASK_OUTROOM), 1);
}

TEST_F(LoadingScene, ALostSocketLeadsToTheLobby) {
    ASSERT_TRUE(link.connect());
    cInGameLoadingScene* scene = enter();
    // The peer goes away before the 1 s start delay has run, and the loop waits until the client
    // has noticed, so the workers start on a socket already lost.
    link.peer.Stop();
    testsupport::WallGuard guard;
    while (link.net->checkServerScoket() && !guard.expired()) frame();
    cInGameLoadData* load = loadAndWait(scene);
    ASSERT_NE(load, nullptr);
    EXPECT_GT(load->getCurCount(), 0);  // the workers stopped before the queue was empty
    // The scene leaves on its next 1 s update, not at the moment the workers stop.
    stepSeconds(1.0f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(LoadingScene, ARestartAskedWhileLoadingWaitsForTheWorkers) {
    ASSERT_TRUE(link.connect());
    cInGameLoadingScene* scene = enter();
    EXPECT_FALSE(scene->reserveRestartApp());  // nothing loads yet
    // The preload manager's lock, held here, keeps the workers inside their first file.
    ZqCriticalSection& lock = cPreLoadManager::sharedClass()->getLock();
    // Taken before time moves on, because the workers start during the second stepped next.
    lock.Lock();
    stepSeconds(1.0f);
    cInGameLoadData* load = scene->getLoadData();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->getState(), 1);
    // With the load in state 1 the restart is only noted as a reserved stop. The connection, still
    // up two seconds later, shows that nothing has been closed yet.
    scenes->RestartApp("test", false);
    EXPECT_TRUE(load->getReserveStop());
    stepSeconds(2.0f);
    EXPECT_TRUE(link.net->checkServerScoket());
    lock.Unlock();
    ASSERT_TRUE(waitStopped(load));
    // The end of the workers alone does not restart either; that takes the scene's following
    // update, within the second stepped below.
    EXPECT_TRUE(link.net->checkServerScoket());
    stepSeconds(1.0f);
    // The restart closes every connection before it changes scene.
    EXPECT_FALSE(link.net->checkServerScoket());
}

TEST_F(LoadingScene, TheFriendAlertIsShownOnceAfterLoading) {
    ASSERT_TRUE(link.connect());
    cGlobal* g = cGlobal::sharedClass();
    // On a league seed the scene stays current after the load, as the league test above shows, so
    // the alert has time to be handled.
    g->setSelectSeedType(5);
    std::strcpy(me()->NickName, "Me");
    cInGameLoadingScene* scene = enter();
    g->setAddFriendAlertIndex(emFriendAlert(2));
    g->setAddFriendNickName(ZqString("Ann"));
    loadAndWait(scene);
    stepSeconds(1.0f);
    // The notice itself is not looked at: the index back at 0 and the emptied name are the sign
    // that the alert was used up and will not come a second time.
    EXPECT_EQ(static_cast<int>(g->getAddFriendAlertIndex()), 0);
    EXPECT_EQ(g->getAddFriendNickName().str(), "");
}

}  // namespace
}  // namespace loadtest
