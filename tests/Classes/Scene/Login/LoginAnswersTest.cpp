// The login scene's receiver: the login acceptance and its account set-up, the server time, the
// league records and the step to the first scene, over whole messages as the server frames them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BoardTablesFixture.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "model/Readers/LoginAnswerReaders.h"
#include "wire/NetProtocol.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Login/cCharCreateScene.h"
#include "screens/Login/cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cOption.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "model/cTutorialManager.h"
#include "sdk/QuillstarSDK.h"
#include "model/cAsyncThreadManager.h"
#include "screens/Loading/StringLockQueue.h"
#include "support/WallGuard.h"
#include "ui/cPreLoadManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// The device clock stands still at this second, so each expected difference is exact: a server
// time of kDeviceNow + 7200 must give 7200.
constexpr int64_t kDeviceNow = 1700000000;

// Copies the raw bytes of the value, so odd offsets such as 2715 need no alignment. Nothing is
// grown or checked here: the body must already hold at + sizeof value bytes. Callers name T
// outright, because the type alone fixes how many bytes a field takes.
template <class T>
void put(std::vector<char>& body, size_t at, T value) {
    std::memcpy(body.data() + at, &value, sizeof value);
}

// A login acceptance: the player block, the week, the server time, the s-point limit, the zone.
std::vector<char> AcceptBody(int64_t serverTime, int16_t group = 7, int16_t channel = 3) {
    // Zero-filled, so a field not set below arrives as zero. The last write ends at byte 2760,
    // which the body length has to cover.
    std::vector<char> body(CSC_ACCEPT_LOGIN::kBodyLength, 0);
    // Six bytes are the five letters and the terminating zero.
    std::memcpy(body.data() + offsetof(USERINFO, NickName), "dicer", 6);
    put<int16_t>(body, 2715, group);
    put<int16_t>(body, 2717, channel);
    put<int32_t>(body, 2720, 12);  // the week
    put<int64_t>(body, 2740, serverTime);
    put<int64_t>(body, 2748, 5555);
    put<int32_t>(body, 2756, 9);
    return body;
}

// Each test lays out a message body byte by byte, hands it to receive(), which frames it and
// delivers it to the scenes, and then reads the outcome from the shared managers and the login
// scene. Tests that expect a change of scene call settle() before they look at the current one.
// The state lives in singletons rather than in the fixture, so SetUp puts back the clock and the
// scene that the tests rely on.
class LoginAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        cGlobal::sharedClass()->setDeviceClock([] { return kDeviceNow; });
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        // No scene is current at the start, so the tests that never change scene show the login
        // receiver working without being on screen.
        scenes->RestoreScene(SCENE_NONE);
        login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
        create = dynamic_cast<cCharCreateScene*>(scenes->GetSceneBase(SCENE_CHARCREATE));
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(login, nullptr);
        ASSERT_NE(create, nullptr);
    }
    // A true result means the message was delivered, not that a handler took it: the tests with
    // bodies that are too short come through here as well and expect the same result.
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    // Runs at most 40 frames of 0.05 s, two seconds of game time, and none at all when no
    // transition is under way. It does not fail when the limit is reached; the scene check after
    // it does.
    void settle() {
        for (int i = 0; i < 40 && scenes->getIsSceneTransition(); ++i) engine::Director::getInstance()->mainLoop(0.05f);
    }

    // What the step to the first scene needs: the board tables, the own record, and the newbie
    // flag that sends it to character creation.
    void readyForTheFirstScene() {
        logintest::giveBoardTables();
        USERINFO user{};
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        create->setNewbie(true);
    }

    // These are borrowed from the scene manager and must not be deleted here.
    cSceneManager* scenes = nullptr;
    cLoginScene* login = nullptr;
    cCharCreateScene* create = nullptr;
};

TEST_F(LoginAnswersTest, AcceptanceStoresTheAccountAndStartsTheServicesInOrder) {
    // The server is two hours ahead of the fixed device clock, which is where the 7200 below comes
    // from.
    receive(netid::SC_ACCEPT_LOGIN_ID, AcceptBody(kDeviceNow + 7200));
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_TRUE(g->getIsLogin());
    EXPECT_EQ(g->getNowGroupNo(), 7);
    EXPECT_EQ(g->getNowChannelNo(), 3);
    const int32_t week = g->getWeekData()->m_Week;
    EXPECT_EQ(week, 12);
    EXPECT_EQ(g->getServerTimeDiff(), 7200);
    EXPECT_EQ(g->getServerTimeZone(), 9);
    EXPECT_EQ(g->getLimitAddSPointTime(), 5555);
    EXPECT_EQ(std::string(g->GetMyPlayerInfoInLobby()->GetUserInfo()->NickName), "dicer");
    EXPECT_EQ(cSNSManager::getInstance()->getMyName(), "dicer");
    EXPECT_EQ(cSNSManager::getInstance()->getMyNickName(), "dicer");  // no Facebook sign-in
    // The acceptance does not end the connection: the friend list is the next step, and the game
    // starts only after it.
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_FRIEND_LIST);
    EXPECT_TRUE(cStaticScheduler::sharedClass()->isPlaying());
}

// The same server time goes in through both messages that carry it, and each must leave the same
// difference. The third case would still work with an unsigned 32-bit time, but the fourth lies
// above 2^32: cut to 32 bits, 4299999000 becomes 5031704, and the difference would be far from
// -1000.
TEST_F(LoginAnswersTest, TheServerTimeDifferenceTakesTheWhole64BitTime) {
    struct Case {
        int64_t device, server, diff;
    } cases[] = {
        {kDeviceNow, kDeviceNow + 7200, 7200},
        {kDeviceNow, kDeviceNow - 3600, -3600},
        // Past 2038 the low 32 bits alone would give a difference of about -2^32.
        {2200000000LL, 2200007200LL, 7200},
        {4300000000LL, 4299999000LL, -1000},
    };
    for (const Case& c : cases) {
        // The case is captured by copy because the clock stays installed after this pass of the
        // loop, when a reference to the local table could be dangling.
        cGlobal::sharedClass()->setDeviceClock([c] { return c.device; });
        std::vector<char> body(8);
        put<int64_t>(body, 0, c.server);
        receive(netid::SC_SERVER_TIME, body);
        EXPECT_EQ(cGlobal::sharedClass()->getServerTimeDiff(), c.diff) << c.server;
        receive(netid::SC_ACCEPT_LOGIN_ID, AcceptBody(c.server));
        EXPECT_EQ(cGlobal::sharedClass()->getServerTimeDiff(), c.diff) << c.server;
    }
}

TEST_F(LoginAnswersTest, AShortAcceptanceIsIgnoredWhole) {
    std::vector<char> body = AcceptBody(kDeviceNow + 60);
    // One byte less than the full length is the closest a body can come to being accepted. The 60
    // seconds put in above would show up as a difference if the time were read anyway.
    body.resize(body.size() - 1);
    receive(netid::SC_ACCEPT_LOGIN_ID, body);
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_FALSE(g->getIsLogin());
    EXPECT_EQ(g->getNowGroupNo(), 0);
    EXPECT_EQ(g->getServerTimeDiff(), 0);
    // The connection has not moved on either, so a complete acceptance can still follow.
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_NONE);
    EXPECT_FALSE(cStaticScheduler::sharedClass()->isPlaying());
}

TEST_F(LoginAnswersTest, AStayReconnectKeepsTheBoardTablesButRestartsTheTimers) {
    // The given tables are known by their class and their end, not by their address: a reload
    // frees them first, and the new tables may take the same address. The flag outlives the
    // test, as the tables may when the global's reset ends them.
    static bool gone;
    // A member function of a local class cannot use the automatic variables of the function around
    // it, which is why the flag is static.
    struct GivenTables : CRgnInfo {
        ~GivenTables() override { gone = true; }
    };
    // A static keeps its value when the test is repeated in one process, so it is cleared by hand.
    gone = false;
    cGlobal* g = cGlobal::sharedClass();
    // Ownership passes to the global, so the destructor runs when the global drops or replaces the
    // tables.
    g->setRgnInfo(std::make_unique<GivenTables>());
    scenes->setStayReconnected(true);
    receive(netid::SC_ACCEPT_LOGIN_ID, AcceptBody(kDeviceNow));
    EXPECT_FALSE(gone);
    EXPECT_NE(dynamic_cast<GivenTables*>(g->getRgnInfo()), nullptr);
    EXPECT_TRUE(cStaticScheduler::sharedClass()->isPlaying());
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_FRIEND_LIST);

    // Otherwise the tables are loaded again (here from no files, so they are dropped).
    scenes->setStayReconnected(false);
    // The same message as before, so the flag alone decides whether the tables are kept.
    receive(netid::SC_ACCEPT_LOGIN_ID, AcceptBody(kDeviceNow));
    EXPECT_TRUE(gone);
    EXPECT_EQ(dynamic_cast<GivenTables*>(g->getRgnInfo()), nullptr);
}

TEST_F(LoginAnswersTest, TheNewbieFlagLeadsToCharacterCreationEvenWithTutorialsOpen) {
    // The SDK object is shared by the whole process; clearing it makes the count at the end cover
    // this test only.
    sdk::QuillstarSDK::instance().clearCalls();
    cGlobal* g = cGlobal::sharedClass();
    logintest::giveBoardTables();
    USERINFO user{};
    g->SetMyPlayerInfo(&user);
    // The message has no body. Its handler sets the newbie flag and the video guide option and
    // starts the step to the next scene, so this test does not set the flag itself.
    receive(netid::SC_NO_GAME_CHAR, {});
    EXPECT_TRUE(create->getNewbie());
    EXPECT_TRUE(g->getOption()->getVideoGuide());
    settle();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHARCREATE);
    EXPECT_EQ(sdk::QuillstarSDK::instance().count("displayPromotionView"), 0);
}

TEST_F(LoginAnswersTest, ChangeLobbySceneNeedsTheTablesAndDoesNothingInTheLobby) {
    sdk::QuillstarSDK::instance().clearCalls();
    cGlobal* g = cGlobal::sharedClass();
    USERINFO user{};
    g->SetMyPlayerInfo(&user);
    // With the flag set, a successful step would end in character creation, so not arriving there
    // shows that the missing tables stopped it.
    create->setNewbie(true);
    login->ChangeLobbyScene();  // no board tables yet
    settle();
    EXPECT_NE(scenes->getCurSceneID(), SCENE_CHARCREATE);

    logintest::giveBoardTables();
    create->setNewbie(false);
    scenes->ChangeScene(SCENE_LOBBY);
    settle();
    // The tables are there now and the lobby is already current, so the call has to leave the
    // scene alone and show no promotion.
    login->ChangeLobbyScene();
    settle();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(sdk::QuillstarSDK::instance().count("displayPromotionView"), 0);
}

// StartGame uses the flag up: the first call finds it set, clears it and returns without changing
// the scene, and the second goes through. A flag that stayed set would block every later start.
TEST_F(LoginAnswersTest, TheBlockContinueFlagStopsExactlyOneStart) {
    readyForTheFirstScene();
    login->setBlockContinueGame(true);
    login->StartGame();
    settle();
    EXPECT_FALSE(login->getBlockContinueGame());
    EXPECT_NE(scenes->getCurSceneID(), SCENE_CHARCREATE);
    login->StartGame();
    settle();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHARCREATE);
}

TEST_F(LoginAnswersTest, TheLobbyFilesLoadOnTheSceneWorkerBeforeTheFirstScene) {
    readyForTheFirstScene();
    cDataFileManager::sharedClass()->setClientOption(1, 70);
    // Ending the connection hands the files to the worker and returns, so the two checks below see
    // the state before any frame has run.
    login->EndConnect();
    EXPECT_FALSE(login->m_bIsThreadLoadingComplete);
    EXPECT_NE(scenes->getCurSceneID(), SCENE_CHARCREATE) << "the first scene waits for the worker";
    cPreLoadManager* preloads = cPreLoadManager::sharedClass();
    for (const char* file : cLoginScene::kPreLoadFiles) {
        // Holds the preload lock while the record is looked up and read, because the worker is
        // active at the same time. It is released at the end of each pass, so the worker is not
        // held up for the whole list.
        ZqAutoUnlock hold(preloads->getLock());
        _PRELOADDATA* record = preloads->GetPreLoadData(file);
        ASSERT_NE(record, nullptr) << file;
        EXPECT_TRUE(record->keep) << file;
    }
    // The completion comes back on a frame of the main thread once the worker has ended.
    testsupport::WallGuard guard;
    // The worker runs at its own pace, so the wait is limited by real time rather than by a number
    // of frames. If the guard expires, the loop just ends and the scene check below reports the
    // failure.
    while (scenes->getCurSceneID() != SCENE_CHARCREATE && !guard.expired())
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHARCREATE);
    EXPECT_TRUE(login->m_bIsThreadLoadingComplete);
    EXPECT_EQ(StringLockQueue::SceneSingleton()->GetSize(), 0);
    EXPECT_FALSE(preloads->getisLoading());
}

// Each case must reach the first scene through StartGame itself, because there is no worker whose
// end could trigger the step.
TEST_F(LoginAnswersTest, WithoutAWorkerToStartTheFirstSceneFollowsAtOnce) {
    // A later login finds the lobby files of an earlier one: idle since the scene that loaded
    // them ended (it keeps their sprites), or still loaded. With preloading switched off nothing
    // loads. None of them starts a worker, so no completion would ever come.
    const struct Case {
        const char* what;
        int64_t preloadOption;
        int earlierState;  // -1: no earlier records
    } cases[] = {
        {"preloading switched off", 0, -1},
        {"files of an earlier login, idle", 1, cPreLoadManager::kStateIdle},
        {"files of an earlier login, loaded", 1, cPreLoadManager::kStateLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass ended in character creation. Without going back, the last check would
        // pass on that old scene.
        scenes->ChangeScene(SCENE_LOGIN);
        settle();
        readyForTheFirstScene();
        cDataFileManager::sharedClass()->setClientOption(c.preloadOption, 70);
        cPreLoadManager* preloads = cPreLoadManager::sharedClass();
        if (c.earlierState >= 0) {
            for (const char* file : cLoginScene::kPreLoadFiles) {
                std::string key = file, name = file;
                preloads->AddPreLoadData(key, name, true, SCENE_NONE);
                // The state is written directly, which gives the records of an earlier login
                // without running a worker for them.
                preloads->GetPreLoadData(key)->state = c.earlierState;
            }
        }
        login->StartGame();
        // Checked before any frame runs, so a job that was queued could not have been taken out
        // again unnoticed.
        EXPECT_TRUE(cAsyncThreadManager::sharedClass()->getQueue().empty());
        settle();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHARCREATE);
    }
}

// The manager keeps the two kinds of league apart by number: 1 for the champion records and 2 for
// the jackpot ones. The steps build on each other, as the run list is judged against the seasons
// received first.
TEST_F(LoginAnswersTest, SeasonsLeaguesAndRewardsReachTheLeagueManager) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    std::vector<char> season(28, 0);
    // The season record starts at byte 8: the current season 41 comes first and the previous
    // season 40 follows at byte 12.
    put<int32_t>(season, 8, 41);  // current season
    put<int32_t>(season, 12, 40);
    receive(netid::SC_CHAMPION_SEASON_INFO, season);
    ASSERT_NE(leagues->getCurrentSeasonInfo(1), nullptr);
    EXPECT_EQ(leagues->getCurrentSeasonInfo(1)->getSeasonInfo()._curSeasonId, 41);

    std::vector<char> jackpot(40, 0);
    put<int32_t>(jackpot, 8, 7);
    put<int32_t>(jackpot, 12, 6);
    // The score takes eight bytes, 28 to 35. It comes back through the jackpot wrapper, which the
    // cast below requires to be the type stored under kind 2.
    put<int64_t>(jackpot, 28, 123456789);
    receive(netid::SC_JACKPOT_SEASON_INFO, jackpot);
    auto* js = dynamic_cast<JackpotSeasonInfoWrapper*>(leagues->getCurrentSeasonInfo(2));
    ASSERT_NE(js, nullptr);
    EXPECT_EQ(js->getJackpotSeasonInfo()._maxRondelScore, 123456789);

    // 8281: two runs; without an enabled season the previous season's run with plays completes.
    std::vector<char> list(4 + 2 + 2 * 57, 0);
    // A 16-bit count at byte 4, then records of 57 bytes from byte 6, so the second starts at byte
    // 63. Each begins with season, league and plays: league 1 was played 3 times in season 40,
    // league 2 5 times in season 41. Season 40 is the previous one, so league 1 is the completed
    // run.
    put<uint16_t>(list, 4, 2);
    put<int32_t>(list, 6, 40);
    put<int32_t>(list, 10, 1);
    put<int32_t>(list, 14, 3);
    put<int32_t>(list, 6 + 57, 41);
    put<int32_t>(list, 10 + 57, 2);
    put<int32_t>(list, 14 + 57, 5);
    receive(netid::CSC_CHAMPION_LEAGUE_INFO_LIST_ID, list);
    EXPECT_EQ(leagues->getLeagueInfoList(1)->size(), 2u);
    ASSERT_NE(leagues->getChallengeCompleteInfo(1), nullptr);
    EXPECT_EQ(leagues->getChallengeCompleteInfo(1)->getLeagueInfo()._leagueId, 1);

    // 8287 with a count beyond the body is refused whole.
    std::vector<char> bad(4 + 2 + 69, 0);
    put<uint16_t>(bad, 4, 2);
    receive(netid::CSC_JACKPOT_CHAMPION_LEAGUE_INFO_LIST_ID, bad);
    EXPECT_TRUE(leagues->getLeagueInfoList(2)->empty());

    std::vector<char> reward(24, 0);
    put<int32_t>(reward, 4, 1);
    // Writes 10 to 13 at bytes 8, 12, 16 and 20. The first three are the reward items and the
    // fourth is the skill store list.
    for (int i = 0; i < 4; ++i) put<int32_t>(reward, 8 + 4 * i, 10 + i);
    receive(netid::SC_CHAMPION_SEASON_REWARD, reward);
    auto* r = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(1, 1));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->resultPending, 1);
    EXPECT_EQ(r->rewardItemIds[0], 10);
    EXPECT_EQ(r->rewardItemIds[2], 12);
    EXPECT_EQ(r->skillStoreListId, 13);

    std::vector<char> rank(48, 0);
    // Each of the twelve integers holds its own index, so a value read from the wrong place shows
    // where it came from. Index 7 is negative to show that the sign survives.
    for (int i = 0; i < 12; ++i) put<int32_t>(rank, 4 * i, i == 7 ? -5 : i);
    receive(netid::SC_JACKPOT_RANK_REWARD, rank);
    auto* rr = dynamic_cast<RankingRewardInfo*>(leagues->getRewardInfo(2, 3));
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(rr->rank, 1);
    // The score spans two integers, the low half first: 2 + 3 * 2^32 = 12884901890.
    EXPECT_EQ(rr->score, int64_t{2} | (int64_t{3} << 32));
    EXPECT_EQ(rr->rankTotalCount, 4);
    EXPECT_EQ(rr->emblemWinCount, 5);
    EXPECT_EQ(rr->rewardValue, -5);
    EXPECT_EQ(rr->rewardItemIds[0], 8);
    EXPECT_EQ(rr->skillStoreListId, 11);
    // The season ranking result waits for its popup, which this build does not make.
    EXPECT_EQ(rr->resultPending, 1);
}

TEST_F(LoginAnswersTest, AnEnteredLeagueRecordEntersItsClassInTheClassSelection) {
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    settle();
    // The step into a league is tested from the class selection, so the test stops here if that
    // scene did not come up.
    ASSERT_NE(dynamic_cast<cClassSelectScene*>(scenes->getCurScene()), nullptr);
    std::vector<char> champion(65, 0);
    put<int32_t>(champion, 4, 1);  // update kind
    // The record starts at byte 8 with the season, left at zero here, so the league id is at byte
    // 12.
    put<int32_t>(champion, 12, 4);  // league id
    receive(netid::SC_CHAMPION_LEAGUE_INFO, champion);
    settle();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CHAMPION_LEAGUE);
    EXPECT_EQ(cLeagueManager::sharedClass()->getChallengeCompleteInfo(1)->getLeagueInfo()._leagueId, 4);

    scenes->ChangeScene(SCENE_CLASS_SELECT);
    settle();
    std::vector<char> jackpot(77, 0);
    put<int32_t>(jackpot, 4, 1);
    // A jackpot record is a champion record of 57 bytes with 12 more after it, so its own first
    // field is at byte 65.
    put<int32_t>(jackpot, 8 + 57, 5);  // the record's seed type
    receive(netid::SC_JACKPOT_LEAGUE_INFO, jackpot);
    settle();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

TEST_F(LoginAnswersTest, TheFirstFriendLoadSendsTheFriendAndInviteListsAndEndsTheConnection) {
    cGlobal* g = cGlobal::sharedClass();
    g->setIsLogin(true);
    // It also serves as proof: only a start clears the flag, so finding it cleared at the end
    // shows that the friend step went on to start the game.
    login->setBlockContinueGame(true);  // the start after the friend step stops at once
    scenes->GetFriendList();
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    engine::Director::getInstance()->mainLoop(2.0f);
    // The connection ended: the last progress step, and the start it makes took the block.
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_GAME_START);
    EXPECT_FALSE(login->getBlockContinueGame());
    EXPECT_FALSE(g->getFirstFriendDataLoad());
}

}  // namespace

namespace {
// The delay is open - now - 300, and zero when that is not positive. An opening exactly 300
// seconds ahead gives 0, 301 gives 1 and 7200 gives 6900; an opening of zero or in the past gives
// 0 as well.
TEST(SeasonNotice, ComesOnlyForAnOpeningMoreThan300SecondsAhead) {
    struct Case {
        int64_t open, now, delay;
    } cases[] = {{1000300, 1000000, 0}, {1000301, 1000000, 1}, {1007200, 1000000, 6900},
                 {0, 1000000, 0},       {999000, 1000000, 0}};
    for (const Case& c : cases) EXPECT_EQ(cLoginScene::SeasonNoticeDelay(c.open, c.now), c.delay) << c.open;
}
// Every message the login scene routes, one byte short of the least its handler reads: the table
// drops it with one line, no handler runs, and the clock offset the answers set stays as it was.
TEST_F(LoginAnswersTest, ABodyShorterThanItsMessagesLeastIsDroppedWithOneLogLine) {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t before = g->getServerTimeDiff();
    // The least is the fixed part a handler reads: for the list messages 6 bytes, up to and
    // including the count, and for the single league records 8 bytes and the record itself.
    const struct {
        netid::eNET_PACKET_ID id;
        int least;
    } cases[] = {
        {netid::MC_VERSION, 8},
        {netid::SC_GAME_SERVER_VERSION, 8},
        {netid::MC_GAME_SERVER_ADDRESS, 4},
        {netid::SC_CHECK_ACCOUNT, 8},
        {netid::SC_MAPKIND, 8},
        {netid::SC_ACCEPT_LOGIN_ID, CSC_ACCEPT_LOGIN::kBodyLength},
        {netid::SC_SERVER_TIME, 8},
        {netid::SC_CHECK_SNSUID, 8},
        {netid::CSC_COMMON_ATTEND_LIST_ID, 2},
        {netid::SC_CHAMPION_SEASON_INFO, 8 + static_cast<int>(sizeof(ChampionSeason))},
        {netid::SC_CHAMPION_LEAGUE_INFO, 8 + static_cast<int>(sizeof(ChampionLeague))},
        {netid::CSC_CHAMPION_LEAGUE_INFO_LIST_ID, 6},
        {netid::SC_CHAMPION_SEASON_REWARD, 24},
        {netid::SC_JACKPOT_SEASON_INFO, 8 + static_cast<int>(sizeof(Jackpot_ChampionSeason))},
        {netid::SC_JACKPOT_LEAGUE_INFO, 8 + static_cast<int>(sizeof(Jackpot_ChampionLeague))},
        {netid::CSC_JACKPOT_CHAMPION_LEAGUE_INFO_LIST_ID, 6},
        {netid::SC_JACKPOT_SEASON_REWARD, 24},
        {netid::SC_JACKPOT_RANK_REWARD, 48},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count below covers this message alone.
        engine::ScopedLogCapture logs;
        // Filled with ones rather than zeros, so a handler that ran anyway would read values that
        // are not zero.
        receive(c.id, std::vector<char>(static_cast<size_t>(c.least - 1), 1));
        const std::string line = "cLoginScene: message " + std::to_string(c.id) + " has " + std::to_string(c.least - 1) +
                                 " body bytes, " + std::to_string(c.least) + " needed; dropped";
        EXPECT_TRUE(logs.contains(line)) << logs.text();
        size_t lines = 0;
        // Counts each mention of the scene's name in the log, so a second line from the login
        // scene fails the test even if its wording differs.
        for (size_t at = logs.text().find("cLoginScene"); at != std::string::npos;
             at = logs.text().find("cLoginScene", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << logs.text();
        EXPECT_EQ(g->getServerTimeDiff(), before) << c.id;
    }
}

}  // namespace
