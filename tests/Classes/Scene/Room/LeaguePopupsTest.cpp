// The champion league's matching popup opened by the room's 4400, its countdown and leave-room
// request at the loopback peer; the league manager's result popups queued for a scene; and the
// watch and room-entry popups over a pack source whose sizes and results a test sets.
#include "RoomSceneFixture.h"

#include "LeagueSeason.h"

#include "wire/NetProtocol.h"
#include "screens/League/cChampionLeagueMatchingPopup.h"
#include "screens/League/cChampionLeagueResultPopups.h"
#include "screens/League/cChampionLeagueRewardPopup.h"
#include "screens/League/cChampoinLeagueEventPopup.h"
#include "model/Data/MissionTableRecords.h"
#include "ui/CCZqScrollLayer.h"
#include "model/League/cLeagueManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cEnterRoomPopups.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/PopupOrders.h"
#include "engine/Event.h"

namespace roomtest {
namespace {

// One id ties the fixture together: the info row, the group row and the league records built in
// the tests all use it, so a record's league can be found in the tables.
constexpr int kLeague = 7;

// The popups ask this source for sizes, start results and progress. A test changes the fields
// between frames, and the popup sees the new values the next time it asks.
class FakePacks : public MapResPackSource {
public:
    // Bytes, not megabytes. The popup turns them into the megabyte figure it shows.
    uint64_t need = 0;
    // What starting a download answers: 0 lets it begin, while kNoSpaceResult makes the popup show
    // its notice instead.
    int result = 0;
    int percent = 0;
    // Independent of percent: a test can finish a download while percent still reads 40, which
    // shows that the popup's state follows this flag and not the figure.
    bool finished = false;
    // Map numbers in the order they were asked for, so a test can check both which map was started
    // and that it was started once.
    std::vector<int> started;
    // The pointer argument is left unwritten, so the size reaches the popup through the return
    // value alone.
    uint64_t getNeedMapResourceCapacity(int, uint64_t*, bool) override { return need; }
    int startPatchMapResource(int m) override {
        started.push_back(m);
        return result;
    }
    int getMapResDownloadProgressPercent(int) override { return percent; }
    bool isFinishAllMapResDownload() override { return finished; }
};

// Adds to the room fixture the layouts, tables, strings and pack source that the popups need.
// Tests change clock and packs to move time and downloads along.
class LeaguePopupsTest : public RoomSceneTest {
protected:
    // The base fixture goes first because the steps after it use what it provides, such as the
    // directory the layouts are written to and the league tables.
    void SetUp() override {
        RoomSceneTest::SetUp();
        writeLeagueLayouts();
        loadLeague();
        // The source is registered as a plain pointer to a member of this test object, so TearDown
        // has to withdraw it before the object goes.
        mapres::setPackSource(&packs);
        // Short texts with the same ##...## marks the popups replace, so a test can compare a
        // whole label: "##MapSize## MB" becomes "2 MB".
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1051", "get ##MapName##?"}, {"v62_1052", "##MapSize## MB"}, {"v62_1053", "Download"},
                 {"v62_1054", "got ##MapName##"}, {"v62_1055", "watch now"}, {"v62_1056", "Watch"},
                 {"v64_1097", "join now"}, {"v64_1099", "Join"}, {"v62_1057", "##Percent##%"},
                 {"v64_1096", "join ##RoomMasterName##?"}, {"v62_1034", "watch ##NickName##?"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    void TearDown() override {
        // Withdrawn before the base teardown, so nothing that runs from there on can reach packs
        // through the global source.
        mapres::setPackSource(nullptr);
        RoomSceneTest::TearDown();
    }
    // Writes small layout files holding the controls the popups look up by name. A control renamed
    // in a popup must be renamed here too, or the tests will not find it.
    void writeLeagueLayouts() {
        const std::vector<std::string> info = {text("<text>title"), layer("<layer>win_emblem", 40),
                                               layer("<layer>lose_count", 70), text("<text>time", 100),
                                               text("<text>guide", 130), layer("<layer>effect", 160)};
        dir.write("spr/champion_Loading.zqspr",
                  file({multi("bg", info), multi("easy_matching", {scene("<btn>Exit")})}, {"effect"}));
        std::vector<std::string> marks;
        // Three marks, lose1 to lose3, to go with the league's lose condition of 3.
        for (int i = 1; i <= 3; ++i) marks.push_back(layer("<layer>lose" + std::to_string(i), 30 * i));
        dir.write("spr/Championleague.zqspr",
                  file({multi("lose2_count3", marks), multi("info_win_emblem", {layer("<layer>champ_emblem")}),
                        multi("pop_challenge_end", {layer("<layer>result_content", 200), scene("<btn>ok")}),
                        multi("challenge_result", {layer("<layer>win_emblem"), layer("<layer>lose_count", 40),
                                                   text("<text>guide", 70), scene("<scene>bg_effect")}),
                        multi("challenge_result_1", {layer("<layer>reward"), scene("<scene>noreward"),
                                                     text("<text>noreward", 40), text("<text>guide", 70)}),
                        multi("first_win_reward_pop", {layer("<layer>reward_item1"), text("<text>reward1", 40),
                                                       text("<text>text1", 70), scene("<btn>ok")}),
                        multi("champion_reward_pop", {scroll("<scroll>reward"), text("<text>title1"),
                                                      text("<text>win_info", 40), text("<text>system_message", 70),
                                                      text("<text>time", 100), scene("<btn>close")}),
                        multi("champion_reward", {layer("<layer>champ_emblem"), layer("<layer>item_reward", 40),
                                                  scene("<scene>bg_ani"), scene("<scene>effect_emblem")}),
                        multi("champion_reward_1", {layer("<layer>item_reward01")}),
                        multi("item_reward", {layer("<layer>reward_item"), text("<text>num", 40), scene("<scene>effect"),
                                              scene("<btn>item")})},
                       {"lose2_idle", "lose2_empty"}));
        // The progress has two controls with the same ending: the "<scene>percent" mark, whose
        // visibility is tested, and the "<_text>percent" label, which carries the figure.
        const std::vector<std::string> download = {text("<text>Q_download"), text("<text>more_map", 40),
                                                   scene("<btn>yesBtn"), text("<_text>yesBtnText", 70),
                                                   scene("<btn>noBtn"), scene("<scene>percent"),
                                                   text("<_text>percent", 100)};
        dir.write("spr/watch_result_ui.zqspr",
                  file({multi("pop_map_download", download), multi("pop_capacity", {scene("<btn>ok")}),
                        multi("pop_watch", {text("<text>Q_watch"), scene("<btn>watchBtn"), scene("<btn>noBtn")})}));
        std::vector<std::string> people;
        // One figure for each player count a room may have, people_01 to people_04. The join
        // question shows the one that equals the room's maximum.
        for (int i = 1; i <= 4; ++i) people.push_back(scene("<_scene>people_0" + std::to_string(i)));
        dir.write("spr/ChatUI.zqspr",
                  file({multi("game_enter_pop", {layer("<layer>map_title"), layer("<layer>mapdowninfo", 40),
                                                 text("<text>enter_01", 70), scene("<btn>yes"), scene("<btn>no")}),
                        multi("map_title_01", people), multi("map_title_02-01", {}), multi("map_title_02-02", {}),
                        multi("map_title_03-01", {}), multi("map_title_03-02", {}), multi("map_title_03-03", {}),
                        multi("map_title_03-04", {})}));
        ZqFileUtils::ClearSearchPath();
    }
    // Champion league 7 of season 1 (ending an hour after now) with three losses to lose and
    // game mode 1.
    void loadLeague() {
        // The tables are loaded in a function of their own so that its ContentRoot is already
        // destroyed when the fixture's directory is added as a search path below.
        loadLeagueTables();
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        // The clock is set before the season is started, so the start happens inside the season.
        // It counts seconds: adding 3600 later lands exactly on the end.
        clock = tables.FindChampionSeason(1)->endTime - 3600;
        startChampionSeason();
    }
    // The rows refer to each other by id: season 1 names group 70, group 70 names league 7, and
    // league 7 names reward key 40. Changing one id means changing its partner as well. The
    // function returns void because the ASSERT macros leave it with a plain return.
    void loadLeagueTables() {
        datatest::ContentRoot root;
        CHAMPION_INFO info{};
        info.leagueId = kLeague;
        info.gameModeId = 1;
        // The third loss ends a challenge. The result guide test relies on this: 1 loss reads as
        // completed, 3 losses as lost.
        info.loseCondition = 3;
        // Must equal the key of the reward rows below, which is how the league finds its three
        // rows.
        info.repeatWinreward = 40;
        root.putRecords("Data/ci.dat", std::vector<CHAMPION_INFO>{info});
        std::vector<CHAMPION_REWARD> rewards;
        // Three win ranges without gap or overlap, giving the reward list three rows. A run with 7
        // wins falls into 6 to 9, the row with index 2.
        for (auto range : {std::pair<int, int>{0, 2}, {3, 5}, {6, 9}}) {
            CHAMPION_REWARD row{};
            row.key = 40;
            row.rewardType = 1;
            row.winConditionMin = range.first;
            row.winConditionMax = range.second;
            // The middle range gets another item than its neighbours, so the rows are not all
            // alike.
            row.rewardItemIds[0] = range.first == 3 ? 901 : 902;
            rewards.push_back(row);
        }
        root.putRecords("Data/cr.dat", rewards);
        ASSERT_TRUE(tables.LoadChampionReward("Data/cr.dat"));
        ASSERT_TRUE(tables.LoadChampionInfo("Data/ci.dat"));
        CHAMPION_SEASON season{1, 20231101000000LL, 20231201000000LL, 70};
        root.putRecords("Data/cs.dat", std::vector<CHAMPION_SEASON>{season});
        ASSERT_TRUE(tables.LoadChampionSeason("Data/cs.dat"));
        root.putRecords("Data/cg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, kLeague}});
        ASSERT_TRUE(tables.LoadChampionLeagueGroup("Data/cg.dat"));
        root.putRecords("Data/cset.dat", std::vector<CHAMPION_SETTING>{{1, 0, 0, 0, 0}});
        ASSERT_TRUE(tables.LoadChampionSetting("Data/cset.dat"));
    }
    // Looks the popup up anew on each call. The result is null when nothing is open under the tag
    // or when the popup there is of another type.
    cChampionLeagueMatchingPopup* matching() const {
        return dynamic_cast<cChampionLeagueMatchingPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cRoomScene::tagSCENE_LEAGUE_cLeagueMatchingPopup));
    }
    // Room 31 of channel 2 in group 1, the player's own channel, on map 2.
    stEnterRoomInfo downloadRoom() {
        // The player is put into the same group and channel as the room, so a later yes asks for
        // the room directly and needs no change of channel first.
        g->setNowGroupNo(1);
        g->setNowChannelNo(2);
        // Fields not set here stay 0, the unique key among them. A test that needs a key sets it
        // on the returned copy.
        stEnterRoomInfo info{};
        info.groupNum = 1;
        info.channelNum = 2;
        info.roomNum = 31;
        info.maxUserNum = 4;
        info.mapKind = 2;
        return info;
    }
    // Takes the base type, so it serves both the room-entry and the watch download. A true result
    // means the popup took the command, not that it acted on it: a button pressed during a
    // download also returns true.
    static void pressWith(cMapDownloadAskPopup* popup, const char* name) {
        EXPECT_TRUE(popup->sendCommand(name)) << name;
    }

    FakePacks packs;
};

// The countdown in numbers: 60 at the start, 51 after nine seconds with Exit still hidden, 50
// after ten with Exit shown, 0 after sixty, and the leave request one second later.
TEST_F(LeaguePopupsTest, TheMatchingPopupCountsDownShowsExitAtTenAndLeavesTheRoomAfterSixtyOne) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, 6);
    receive(netid::SC_LEAGUE_MATCHING, {});
    // A frame of zero length lets the message be handled without using up any of the countdown, so
    // the label can still be expected to read 60.
    frames(1, 0.0f);
    cChampionLeagueMatchingPopup* popup = matching();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), cChampionLeagueMatchingPopup::kZOrder);
    // The Exit button belongs to a child layout, so its visibility is asked of that child, while
    // the time label is found through the popup itself.
    auto* layout = dynamic_cast<CCZqUILayer*>(popup->getChildByTag(cChampionLeagueMatchingPopup::kLayoutTag));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(label(popup, "<text>time"), "60");
    EXPECT_FALSE(visible(layout, "<btn>Exit"));
    // Drops what was sent while the room was set up, so the counts below contain nothing but later
    // requests.
    clearSent();
    seconds(9);
    EXPECT_FALSE(visible(layout, "<btn>Exit"));
    seconds(1);
    EXPECT_TRUE(visible(layout, "<btn>Exit"));
    EXPECT_EQ(label(popup, "<text>time"), "50");
    seconds(50);
    EXPECT_EQ(label(popup, "<text>time"), "0");
    // Reaching 0 is not yet the moment to leave. The request comes with the tick after it, the
    // sixty-first second.
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    seconds(1);
    const auto out = sent(netid::CS_ASK_OUTROOM);
    ASSERT_EQ(out.size(), 1u);
    // The request holds two 32-bit fields at offsets 0 and 4 and then the player's 64-bit id at
    // offset 8.
    EXPECT_EQ(read<int32_t>(out[0], 0), 12);
    EXPECT_EQ(read<int32_t>(out[0], 4), 5);
    EXPECT_EQ(read<int64_t>(out[0], 8), kMe);
    // More ticks after the request must not repeat it, even though the countdown has run out.
    seconds(3);
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u) << "the popup leaves the room once";
}

TEST_F(LeaguePopupsTest, TheSeasonEndingClosesTheMatchingPopupAtTheNextCheck) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 1, kMe, 6);
    receive(netid::SC_LEAGUE_MATCHING, {});
    frames(1, 0.0f);
    ASSERT_NE(matching(), nullptr);
    clearSent();
    // Three tenths of a second with the season still running: the check may run here and must find
    // nothing to do.
    frames(3, 0.1f);
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    clock += 3600;  // the season's end
    // Half a second has passed in all, far less than the countdown needs, so the request can come
    // from nothing but the season's end.
    frames(2, 0.1f);
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u);
}

// showResultPopup returns the flag as it stands afterwards. The result is 0 both when nothing was
// pending and when a popup was queued, so each step also looks into the queue to tell the two
// apart.
TEST_F(LeaguePopupsTest, TheChampionResultPopupsAreQueuedOnlyWhilePending) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Nothing pending: nothing queued, the flag stays 0.
    EXPECT_EQ(leagues->showResultPopup(SCENE_ROOM, LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE), 0);
    EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_league_result_popup, SCENE_ROOM), nullptr);

    ChampionLeagueInfoWrapper done;
    ChampionLeague record{};
    record._leagueId = kLeague;
    record._loseCount = 3;
    done.setLeagueInfo(&record);
    // The finished run has to be handed over before the popup is shown, because the popup takes
    // its figures, such as the number of losses, from this record.
    leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
    leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE)->resultPending = 1;
    EXPECT_EQ(leagues->showResultPopup(SCENE_ROOM, LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE), 0);
    // Queueing uses the flag up, so a second call would not queue the same result again.
    EXPECT_EQ(leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE)->resultPending, 0);
    auto* result = dynamic_cast<cChampionLeagueChallengeResultPopup*>(
        popups->getChildByOrderAndScene(popup_order_league_result_popup, SCENE_ROOM));
    ASSERT_NE(result, nullptr);
    // Page 0 turns to page 1 on OK; the popup stays.
    EXPECT_EQ(result->getPage(), 0);
    // Returns true although the popup stays open: on the first page the close command is spent on
    // turning the page.
    EXPECT_TRUE(result->ClosePopupSet());
    EXPECT_EQ(result->getPage(), 1);

    auto* once = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_ONCE));
    // The one-time reward has a popup order of its own, so it can wait in the queue beside the
    // challenge result of the same scene.
    once->resultPending = 1;
    EXPECT_EQ(leagues->showResultPopup(SCENE_ROOM, LEAGUE_SEASON_CHAMPION, SEASON_REWARD_ONCE), 0);
    EXPECT_NE(popups->getChildByOrderAndScene(popup_order_league_onetime_reward_popup, SCENE_ROOM), nullptr);

    // The jackpot win reward outside the jackpot scene stays pending and nothing is queued.
    auto* win = leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN);
    win->resultPending = 1;
    // A result of 1 means the reward is still waiting, and the flag checked below confirms that
    // the call left it untouched.
    EXPECT_EQ(leagues->showResultPopup(SCENE_ROOM, LEAGUE_SEASON_JACKPOT, SEASON_REWARD_WIN), 1);
    EXPECT_EQ(win->resultPending, 1);
}

// The size is rounded up to whole megabytes of 1048576 bytes.
TEST_F(LeaguePopupsTest, TheDownloadSizeCountsAStartedMegabyteWhole) {
    struct Case {
        uint64_t bytes;
        const char* shown;
    };
    // The cases sit on both sides of the border: one byte already counts as 1 MB, exactly 1048576
    // bytes stay 1 MB, one byte more makes 2 MB, and nothing stays 0 MB instead of being raised to
    // 1.
    for (const Case& c : {Case{1, "1 MB"}, Case{1048576, "1 MB"}, Case{1048577, "2 MB"}, Case{0, "0 MB"}}) {
        // Set before the popup is initialised, since the label is filled during init and is read
        // here without running a frame.
        packs.need = c.bytes;
        stEnterObserveRoomInfo info{};
        info.groupNum = 1;
        info.channelNum = 1;
        info.uniqueKey = 9;
        cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
        ASSERT_TRUE(popup->initObserveGameMapDownloadPopup(info));
        EXPECT_EQ(label(popup, "<text>more_map"), c.shown) << c.bytes;
        EXPECT_EQ(label(popup, "<_text>yesBtnText"), "Download");
        // The progress mark stays hidden while the popup is still asking.
        EXPECT_FALSE(visible(popup, "<scene>percent"));
    }
}

TEST_F(LeaguePopupsTest, AFullDeviceShowsTheNoticeAndClosesTheDownload) {
    // Set before the button is pressed, because the answer comes back from the call that starts
    // the download.
    packs.result = cMapDownloadAskPopup::kNoSpaceResult;
    stEnterRoomInfo info{};
    info.maxUserNum = 2;
    info.mapKind = 3;
    info.uniqueKey = 5;
    cEnterRoomMapDownloadPopup::show(info);
    auto* popup = dynamic_cast<cEnterRoomMapDownloadPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cEnterRoomMapDownloadPopup::kTag));
    ASSERT_NE(popup, nullptr);
    pressWith(popup, "<btn>yesBtn");
    // The start was tried once, with the room's own map number. The notice follows from its answer
    // and not from an earlier check of the size.
    EXPECT_EQ(packs.started, std::vector<int>{3});
    // The notice is a popup of its own under another tag, so it can stay while the download popup
    // closes.
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cMapDownloadAskPopup::kNoSpaceTag), nullptr);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(LeaguePopupsTest, WhileDownloadingButtonsAreIgnoredAndTheFinishedStateEntersOnce) {
    packs.result = 0;
    // Given before the download starts, so that the "0%" expected right after the press shows that
    // the label begins at zero and takes the source's figure with the next frame.
    packs.percent = 40;
    stEnterRoomInfo info = downloadRoom();
    // The last press is meant to send a request, so the room gets a real key. In the join question
    // a key of 0 sends nothing.
    info.uniqueKey = 777;
    cEnterRoomMapDownloadPopup::show(info);
    auto* popup = dynamic_cast<cEnterRoomMapDownloadPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cEnterRoomMapDownloadPopup::kTag));
    ASSERT_NE(popup, nullptr);
    pressWith(popup, "<btn>yesBtn");
    EXPECT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADING);
    EXPECT_FALSE(visible(popup, "<btn>yesBtn"));
    EXPECT_EQ(label(popup, "<_text>percent"), "0%");
    frames(1, 0.1f);
    EXPECT_EQ(label(popup, "<_text>percent"), "40%");
    pressWith(popup, "<btn>noBtn");
    EXPECT_FALSE(popup->getIsClosingPopup()) << "no button answers while downloading";
    // The figure stays at 40 on purpose: the flag alone has to bring the popup into its finished
    // state.
    packs.finished = true;
    frames(1, 0.1f);
    EXPECT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADED);
    EXPECT_EQ(label(popup, "<text>more_map"), "join now");
    EXPECT_EQ(label(popup, "<_text>yesBtnText"), "Join");
    clearSent();
    // The same button now has another meaning: in the asking state it starts the download, in the
    // finished state it enters the room.
    pressWith(popup, "<btn>yesBtn");
    const auto enter = sent(netid::CS_ASK_ENTERROOM);
    ASSERT_EQ(enter.size(), 1u);
    // The request opens with the room number, 31 from downloadRoom().
    EXPECT_EQ(read<int32_t>(enter[0], 0), 31);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// The room-entry download is shown with the back key closing it; its states still decide: the
// question and the finished state close, the download keeps it open and takes the key.
TEST_F(LeaguePopupsTest, TheBackKeyClosesTheDownloadPopupExceptWhileDownloading) {
    packs.result = 0;
    stEnterRoomInfo info = downloadRoom();
    // Shows the popup and fetches it by its tag, since show() does not hand it over here. The
    // pointer is null if nothing of that type is open.
    const auto shown = [&] {
        cEnterRoomMapDownloadPopup::show(info);
        return dynamic_cast<cEnterRoomMapDownloadPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cEnterRoomMapDownloadPopup::kTag));
    };
    // Hands the key straight to the popup. The event has to be stopped in every state, including
    // the one that keeps the popup open, or the key would go on to whatever listens next.
    const auto back = [](cMapDownloadAskPopup* popup) {
        engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &key);
        EXPECT_TRUE(key.isStopped()) << "the popup takes the back key";
    };
    cEnterRoomMapDownloadPopup* asking = shown();
    ASSERT_NE(asking, nullptr);
    ASSERT_TRUE(asking->getIsKeypad_closePopupEnabled());
    back(asking);
    EXPECT_TRUE(asking->getIsClosingPopup()) << "the question closes";
    // One long frame gives the closing popup time to go, as the next one is looked up under the
    // same tag.
    frames(1, 1.0f);

    cEnterRoomMapDownloadPopup* popup = shown();
    ASSERT_NE(popup, nullptr);
    pressWith(popup, "<btn>yesBtn");
    ASSERT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADING);
    back(popup);
    EXPECT_FALSE(popup->getIsClosingPopup()) << "the download keeps the popup open";
    // The tag still leads to the same object, so the popup was neither removed nor replaced by the
    // key.
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cEnterRoomMapDownloadPopup::kTag), popup);
    packs.finished = true;
    frames(1, 0.1f);
    ASSERT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADED);
    back(popup);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "the finished download closes";
}

// The title is put together from parts, and a record with a map or player count out of range is
// refused at init, before it could pick a part that does not exist.
TEST_F(LeaguePopupsTest, TheJoinQuestionShowsOnlyTheRoomsPlayerCountAndRefusesBadRecords) {
    stEnterRoomInfo info{};
    info.maxUserNum = 3;
    info.teamFlag = 1;
    info.seedType = 6;
    info.mapKind = 4;
    // Every other field is valid, so whatever yes does not send below is due to this key.
    info.uniqueKey = 0;
    cEnterRoomPopup::show(info, "mother");
    auto* popup = dynamic_cast<cEnterRoomPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cEnterRoomPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>enter_01"), "join mother?");
    // Group and channel 0 match the record's own zeros, so the missing channel request below is
    // not hiding a room elsewhere.
    g->setNowGroupNo(0);
    g->setNowChannelNo(0);
    CCZqLayer* title = popup->getControlAsCCZqLayer("<layer>map_title");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    engine::Node* row = title->getChildren().front();
    // Team flag 1 and seed type 6 each add a part to the player count. With other values the row
    // can be shorter.
    ASSERT_EQ(row->getChildrenCount(), 3u) << "players, team mode and channel parts";
    auto* people = dynamic_cast<CCZqUILayer*>(row->getChildren().front());
    ASSERT_NE(people, nullptr);
    // Of the four figures just the third may be visible, as the room takes three players.
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "<_scene>people_0" + std::to_string(i);
        EXPECT_EQ(visible(people, name.c_str()), i == 3) << i;
    }
    // Its key is 0: yes enters nothing.
    clearSent();
    EXPECT_TRUE(popup->sendCommand("<btn>yes"));
    EXPECT_TRUE(sent(netid::CS_ASK_ENTERROOM).empty());
    EXPECT_TRUE(sent(netid::CS_ASK_ENTERCHAN).empty());
    // The popup closes even when there was nothing to enter.
    EXPECT_TRUE(popup->getIsClosingPopup());
    // Each pair has one bad value beside a good one, so each limit is tested alone: maps 19 and -1
    // with 2 players, then 0 and 5 players on map 4.
    for (auto bad : {std::pair<int, int>{19, 2}, {-1, 2}, {4, 0}, {4, 5}}) {
        stEnterRoomInfo wrong = info;
        wrong.mapKind = bad.first;
        wrong.maxUserNum = bad.second;
        cEnterRoomPopup* refused = cEnterRoomPopup::node();
        EXPECT_FALSE(refused->initEnterRoomPopup(wrong, "x")) << bad.first << " " << bad.second;
    }
}

// Fields are written by byte offset: group at 0, channel at 4, map at 12 and key at 20. The key is
// not on an 8-byte border, which is one reason to copy it with memcpy and not to write through a
// cast pointer.
TEST_F(LeaguePopupsTest, AWatchableGameWithGroupZeroOpensNothing) {
    cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
    // The cast picks the overload that takes a record pointer. Null is refused there like a bad
    // record.
    EXPECT_FALSE(popup->initObserveGameMapDownloadPopup(static_cast<const FRIEND_OBSERVE_GAME_INFO_RESULT*>(nullptr)));
    FRIEND_OBSERVE_GAME_INFO_RESULT record{};
    int32_t channel = 3;
    std::memcpy(reinterpret_cast<char*>(&record) + 4, &channel, 4);
    // The channel is set and the group is still 0, so the group alone causes the refusal.
    EXPECT_FALSE(popup->initObserveGameMapDownloadPopup(&record));
    int32_t group = 2;
    int32_t map = 5;
    int64_t key = 99;
    std::memcpy(reinterpret_cast<char*>(&record), &group, 4);
    std::memcpy(reinterpret_cast<char*>(&record) + 12, &map, 4);
    std::memcpy(reinterpret_cast<char*>(&record) + 20, &key, 8);
    record.i64UserUID = 4242;
    // Tried after the group has been filled in, so this refusal is down to the map.
    int32_t badMap = 19;
    std::memcpy(reinterpret_cast<char*>(&record) + 12, &badMap, 4);
    EXPECT_FALSE(popup->initObserveGameMapDownloadPopup(&record)) << "a map kind out of range";
    std::memcpy(reinterpret_cast<char*>(&record) + 12, &map, 4);
    // The same popup is used after three refusals, so a refused init must leave it fit for another
    // try.
    ASSERT_TRUE(popup->initObserveGameMapDownloadPopup(&record));
    EXPECT_EQ(popup->getRoomInfo().mapKind, 5);
    EXPECT_EQ(popup->getRoomInfo().uniqueKey, 99);
    // The user's id from the record becomes the enter value of the room info.
    EXPECT_EQ(popup->getRoomInfo().enterValue, 4242);
    EXPECT_EQ(popup->getRoomInfo().observerKind, 0);
}

// The largest unit left chooses the text: days, then hours with minutes, then minutes with
// seconds.
TEST_F(LeaguePopupsTest, TheRewardListCountsTheSeasonDownAndClosesWhenItRunsOut) {
    for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
             {"v65_gs0027_2", "D##SeasonEndDay##"}, {"v65_gs0027_1", "H##SeasonEndHour## M##SeasonEndMin##"},
             {"v65_gs0027", "M##SeasonEndMin## S##SeasonEndSec##"}, {"v65_gs0036", "over"}})
        cStringTable::sharedClass()->setText(kv.first, kv.second);
    const int64_t end = tables.FindChampionSeason(1)->endTime;
    struct Case {
        int64_t remain;
        const char* shown;
    };
    // 90000 seconds are one day and an hour, shown as "D1". 3725 are 3600 + 120 + 5, shown as "H1
    // M2" without the seconds. 59 keep a zero minute, "M0 S59".
    for (const Case& c : {Case{90000, "D1"}, Case{3725, "H1 M2"}, Case{59, "M0 S59"}}) {
        // The clock is moved before InitPop because that call already fills the label. These
        // popups are not added to a scene and get no frames.
        clock = end - c.remain;
        cChampionLeagueRewardPopup* popup = cChampionLeagueRewardPopup::node();
        ASSERT_TRUE(popup->InitPop());
        EXPECT_EQ(label(popup, "<text>time"), c.shown) << c.remain;
    }
    clock = end - 1;
    cChampionLeagueRewardPopup* popup = cChampionLeagueRewardPopup::node();
    ASSERT_TRUE(popup->InitPop());
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 304, true);  // as the league scene shows it
    EXPECT_FALSE(popup->getIsClosingPopup());
    // Moved past the end without a frame, so nothing changes until the next tick compares the
    // clock with the season's end.
    clock = end + 1;
    // One full tick interval is enough for the check to run once.
    frames(1, cChampionLeagueRewardPopup::kTimeTick);
    EXPECT_EQ(label(popup, "<text>time"), "over");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// Rows follow the win ranges 0 to 2, 3 to 5 and 6 to 9. With 7 wins the first two are passed and
// the third is current.
TEST_F(LeaguePopupsTest, TheRewardListGreysPassedRowsAndMarksTheCurrentOne) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // The rows whose moving background plays: the current row's.
    auto marked = [](cChampionLeagueRewardPopup* popup) {
        std::vector<int> rows;
        CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>reward");
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (visible(dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)), "<scene>bg_ani")) rows.push_back(i);
        return rows;
    };
    // Opened before any record is set, so the list has its rows but no win count to place among
    // them.
    cChampionLeagueRewardPopup* without = cChampionLeagueRewardPopup::node();
    ASSERT_TRUE(without->InitPop());
    ASSERT_EQ(without->getControlAsCCZqScrollLayer("<scroll>reward")->getItemCount(), 3);
    EXPECT_TRUE(marked(without).empty()) << "no league record: no current row";

    ChampionLeague record{};
    record._seasonId = 1;
    record._leagueId = kLeague;
    record._winCount = 7;
    // The wrapper comes from the manager, is filled from the record and then handed back. The
    // result 0 means it was accepted.
    ChampionLeagueInfoWrapper* run = leagues->createLeagueInfo(LEAGUE_SEASON_CHAMPION);
    run->setLeagueInfo(&record);
    ASSERT_EQ(leagues->setLeagueInfo(LEAGUE_SEASON_CHAMPION, run), 0);
    // A second popup is needed because the rows are marked while the list is built in InitPop.
    cChampionLeagueRewardPopup* popup = cChampionLeagueRewardPopup::node();
    ASSERT_TRUE(popup->InitPop());
    EXPECT_EQ(marked(popup), std::vector<int>{2});
    CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>reward");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 3);
    const engine::Color3B grey{96, 96, 96};
    for (int i = 0; i < 3; ++i) {
        const engine::Color3B c = list->getItemByIndex(i)->getColor();
        // Checks both directions: rows 0 and 1 must be grey, and the current row 2 must not be.
        EXPECT_EQ(c.r == grey.r && c.g == grey.g && c.b == grey.b, i < 2) << i;
    }
}

// The season's end is looked at first, then the number of losses against the lose condition of 3.
TEST_F(LeaguePopupsTest, TheChallengeResultGuideFollowsHowTheChallengeEnded) {
    for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
             {"v65_gs0011_2", "season over"}, {"v65_gs0011_3", "completed"}, {"v65_gs0011", "lost ##TOTALLOSECNT##"}})
        cStringTable::sharedClass()->setText(kv.first, kv.second);
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    struct Case {
        bool seasonEnded;
        int losses;
        const char* guide;
    };
    // The first case also has 3 losses, so its text shows that the season's end outranks a lost
    // challenge. One loss is below the limit and reads as completed.
    for (const Case& c : {Case{true, 3, "season over"}, Case{false, 1, "completed"}, Case{false, 3, "lost 3"}}) {
        ChampionLeagueInfoWrapper done;
        ChampionLeague record{};
        record._leagueId = kLeague;
        record._loseCount = c.losses;
        done.setLeagueInfo(&record);
        leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
        auto* popup = new cChampionLeagueChallengeResultPopup;
        ASSERT_TRUE(popup->init(kLeague, c.seasonEnded));
        // Passes the reference from new to the autorelease pool, so the test does not delete the
        // popup itself.
        popup->autorelease();
        CCZqLayer* content = popup->getControlAsCCZqLayer("<layer>result_content");
        ASSERT_NE(content, nullptr);
        // The content layer holds one page at a time, so its first child is the page now shown.
        ASSERT_EQ(content->getChildrenCount(), 1u);
        EXPECT_EQ(label(dynamic_cast<CCZqUILayer*>(content->getChildren().front()), "<text>guide"), c.guide);
    }
}

// The challenge result is queued with the back key closing it; the key still turns its first
// page before it closes the popup.
TEST_F(LeaguePopupsTest, TheBackKeyTurnsTheChallengeResultsFirstPageBeforeClosing) {
    ChampionLeagueInfoWrapper done;
    ChampionLeague record{};
    record._leagueId = kLeague;
    record._loseCount = 3;
    done.setLeagueInfo(&record);
    cLeagueManager::sharedClass()->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
    auto* popup = new cChampionLeagueChallengeResultPopup;
    ASSERT_TRUE(popup->init(kLeague, false));
    popup->autorelease();
    // The popup is passed -1 as its tag, and getting -1 back would mean it was not added.
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, -1, true), -1);
    ASSERT_TRUE(popup->getIsKeypad_closePopupEnabled());
    // The key must be stopped on both presses, the one that turns the page as well as the one that
    // closes.
    const auto back = [popup] {
        engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &key);
        EXPECT_TRUE(key.isStopped());
    };
    back();
    EXPECT_EQ(popup->getPage(), 1);
    EXPECT_FALSE(popup->getIsClosingPopup()) << "the reward page is shown";
    back();
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// The tool-tip is centred on the button and then pushed back inside. The arrow shift is the wanted
// left edge minus the real one, so the arrow still points at the button.
TEST_F(LeaguePopupsTest, TheNameTooltipKeepsInsideTheScreen) {
    struct Case {
        float button, x, shift;
    };
    // A tool-tip 100 wide on a screen 480 wide.
    for (const Case& c : {Case{240, 190, 0}, Case{460, 380, 30}, Case{20, 10, -40}}) {
        // Button 240 wants its left edge at 240 - 50 = 190, which fits. Button 460 wants 410, but
        // 480 - 100 allows 380, leaving a shift of 30. Button 20 wants -30 and is held at 10,
        // leaving -40.
        const LeagueTooltipPlace place = placeLeagueTooltip(c.button, 100, 480);
        EXPECT_EQ(place.x, c.x) << c.button;
        EXPECT_EQ(place.arrowShift, c.shift) << c.button;
    }
}

TEST_F(LeaguePopupsTest, TheEventTextsFollowTheEventKind) {
    {
        // The braces end this content root before the fixture's directory is added as a search
        // path again.
        datatest::ContentRoot root;
        // Each row is an event number, its kind and its value. Kind 1 takes the first text below,
        // kind 7 the second, and -1 has none.
        root.putRecords("Data/ev.dat", std::vector<_CONWIN_MODE_EVENT>{{1, 1, 30}, {2, 7, 5}, {3, -1, 9}});
        ASSERT_TRUE(tables.LoadConWinEventValue("Data/ev.dat"));
    }
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    cStringTable::sharedClass()->setText("s5337", "wins x##BONUS##");
    cStringTable::sharedClass()->setText("s5424", "bonus ##BONUS##");
    // Needs no init or scene, since the text is made from the table row and the string table
    // alone.
    cChampoinLeagueEventPopup popup;
    EXPECT_EQ(std::string(popup.getEventInfo(1).c_str()), "wins x30");
    EXPECT_EQ(std::string(popup.getEventInfo(2).c_str()), "bonus 5");
    EXPECT_EQ(std::string(popup.getEventInfo(3).c_str()), "") << "a kind without a text";
    EXPECT_EQ(std::string(popup.getEventInfo(4).c_str()), "") << "no row";
}

TEST_F(LeaguePopupsTest, TheWatchQuestionNamesThePlayerAndWatchesOnItsButton) {
    // The player already stands in the game's group and channel, so the press can ask for the
    // watch room straight away.
    g->setNowGroupNo(1);
    g->setNowChannelNo(2);
    stEnterObserveRoomInfo info{};
    info.groupNum = 1;
    info.channelNum = 2;
    info.roomNum = 44;
    info.uniqueKey = 5;
    info.enterValue = 4242;
    cObserveGameEnterRoomPopup* popup = cObserveGameEnterRoomPopup::node();
    ASSERT_TRUE(popup->initObserveGameEnterRoomPopup(info, "dad"));
    EXPECT_EQ(label(popup, "<text>Q_watch"), "watch dad?");
    // This overload looks the user up among the watchable games. Its failure must leave the first
    // init in force, as the button below still asks for room 44.
    EXPECT_FALSE(popup->initObserveGameEnterRoomPopup(999, false)) << "no watchable game of the user";
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cObserveGameEnterRoomPopup::kTag, true);
    clearSent();
    EXPECT_TRUE(popup->sendCommand("<btn>watchBtn"));
    const auto watch = sent(netid::CS_ASK_ENTER_OBSERVE_ROOM);
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(read<int32_t>(watch[0], 0), 44);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// The one-time reward and the challenge result are both pending. Closing the first has to clear it
// and bring up the second, so that the player sees them one after the other.
TEST_F(LeaguePopupsTest, ClosingTheOneTimeRewardDropsItAndQueuesTheChallengeResult) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* once = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_ONCE));
    // A real item id, so that the -1 found after closing proves a reset and not a value that was
    // there before.
    once->rewardItemIds[0] = 901;
    once->resultPending = 1;
    ChampionLeagueInfoWrapper done;
    ChampionLeague record{};
    record._leagueId = kLeague;
    done.setLeagueInfo(&record);
    leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
    leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE)->resultPending = 1;
    cStringTable::sharedClass()->setText("v65_gs0013", "first ##FIRSTWINCNT##");
    cChampionLeagueOnetimeRewardPopup* popup = cChampionLeagueOnetimeRewardPopup::node();
    ASSERT_TRUE(popup->InitPop());
    EXPECT_EQ(label(popup, "<text>text1"), "first 0");
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 900, true);
    // Calls the handler directly with the button's name. The cast is there because the parameter
    // is a plain char pointer.
    popup->OnCommand(popup, const_cast<char*>("<btn>ok"));
    // Asked for again and not read through once, because a reset may replace the object behind
    // that pointer.
    auto* fresh = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_ONCE));
    // An empty reward slot holds -1 and not 0.
    EXPECT_EQ(fresh->rewardItemIds[0], -1) << "the one-time reward was reset";
    EXPECT_EQ(fresh->resultPending, 0);
    EXPECT_NE(cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_league_result_popup, SCENE_ROOM), nullptr);
}

}  // namespace

// Runs all 24 pairs of eight seed types and three team flags, so each optional part is seen both
// present and absent.
TEST_F(LeaguePopupsTest, TheJoinTitleHasAChannelPartOnlyForItsFourSeedTypesAndStaysCentred) {
    for (int seed = 0; seed <= 7; ++seed) {
        for (int team : {0, 1, 2}) {
            stEnterRoomInfo info{};
            info.maxUserNum = 2;
            info.teamFlag = team;
            info.seedType = seed;
            info.mapKind = 4;
            info.uniqueKey = 9;
            cEnterRoomPopup* popup = cEnterRoomPopup::node();
            ASSERT_TRUE(popup->initEnterRoomPopup(info, "x")) << seed;
            CCZqLayer* title = popup->getControlAsCCZqLayer("<layer>map_title");
            ASSERT_NE(title, nullptr);
            ASSERT_EQ(title->getChildrenCount(), 1u);
            engine::Node* row = title->getChildren().front();
            // Seed types 0, 1, 2 and 6 have a channel part, matching the four "map_title_03"
            // layouts the fixture writes.
            const bool channel = seed <= 2 || seed == 6;
            // The player count is always there, and team flags 0 and 1 add the team part. Seed 6
            // with team 0 gives 3 parts, seed 3 with team 2 gives 1.
            const size_t parts = 1 + (team <= 1 ? 1 : 0) + (channel ? 1 : 0);
            EXPECT_EQ(row->getChildrenCount(), parts) << seed << " " << team;
            float total = 0;
            for (engine::Node* part : row->getChildren()) {
                // Each part has to start where the one before it ended, so a left-out part leaves
                // no gap in the row.
                EXPECT_FLOAT_EQ(part->getPositionX(), total) << seed << " " << team;
                total += part->getContentSize().width;
            }
            // The row is centred by the width of the parts it really has, so a shorter row starts
            // further to the right.
            EXPECT_FLOAT_EQ(row->getPositionX(), (title->getContentSize().width - total) / 2) << seed << " " << team;
        }
    }
}


// The watch popup shares its download states with the room-entry popup but has its own closing
// texts and its own request.
TEST_F(LeaguePopupsTest, TheWatchDownloadEndsWithItsOwnTextsAndItsYesWatchesTheGame) {
    packs.result = 0;
    stEnterObserveRoomInfo info{};
    info.groupNum = 2;
    info.channelNum = 3;
    info.roomNum = 41;
    info.mapKind = 4;
    info.uniqueKey = 555;
    info.enterValue = 9001;
    // Same group and channel as the game, so no change of channel comes between the button and the
    // request.
    g->setNowGroupNo(2);
    g->setNowChannelNo(3);
    cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
    ASSERT_TRUE(popup->initObserveGameMapDownloadPopup(info));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 143, true);
    pressWith(popup, "<btn>yesBtn");
    EXPECT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADING);
    packs.finished = true;
    frames(1, 0.1f);
    EXPECT_EQ(popup->getState(), DOWNLOAD_STATE_DOWNLOADED);
    EXPECT_EQ(label(popup, "<text>more_map"), "watch now");
    EXPECT_EQ(label(popup, "<_text>yesBtnText"), "Watch");
    clearSent();
    pressWith(popup, "<btn>yesBtn");
    // The room-entry request must stay out: the shared button code has to end in the watch popup's
    // own action.
    EXPECT_TRUE(sent(netid::CS_ASK_ENTERROOM).empty());
    const auto watch = sent(netid::CS_ASK_ENTER_OBSERVE_ROOM);
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(read<int32_t>(watch[0], 0), 41);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace roomtest

namespace roomtest {
namespace {

// A challenge reward without any item leaves the reward page's strip out: the "no reward" marks
// stay and the guide is hidden; OK on that page closes the popup away from the champion scene.
TEST_F(LeaguePopupsTest, AChallengeRewardWithoutItemsShowsNoStripAndHidesTheGuide) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    ChampionLeagueInfoWrapper done;
    ChampionLeague record{};
    record._leagueId = kLeague;
    record._loseCount = 3;
    done.setLeagueInfo(&record);
    leagues->setChallengeCompleteInfo(LEAGUE_SEASON_CHAMPION, &done);
    // Resetting gives a reward with every slot empty, and the popup made afterwards is built from
    // that state.
    auto* reward = dynamic_cast<SeasonRewardInfo*>(leagues->resetRewardInfo(LEAGUE_SEASON_CHAMPION, SEASON_REWARD_CHALLENGE));
    ASSERT_NE(reward, nullptr);
    ASSERT_FALSE(reward->hasReward());
    auto* popup = new cChampionLeagueChallengeResultPopup;
    ASSERT_TRUE(popup->init(kLeague, false));
    popup->autorelease();
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, -1, true), -1);
    // Kept so that the end of the test can tell whether closing the popup changed the scene.
    const int before = scenes->getCurSceneID();
    // The first OK turns to the reward page, the second one further down closes the popup.
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    ASSERT_EQ(popup->getPage(), 1);
    EXPECT_FALSE(popup->getIsClosingPopup());
    CCZqLayer* content = popup->getControlAsCCZqLayer("<layer>result_content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getChildrenCount(), 1u);
    // Read after the page was turned, so the single child is the reward page and no longer the
    // result page.
    auto* page = dynamic_cast<CCZqUILayer*>(content->getChildren().front());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(visible(page, "<text>guide"));
    EXPECT_TRUE(visible(page, "<scene>noreward"));
    EXPECT_TRUE(visible(page, "<text>noreward"));
    CCZqLayer* strip = page->getControlAsCCZqLayer("<layer>reward");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getChildrenCount(), 0u);
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    // Any scene change begun by the second OK is completed first, otherwise the old scene id could
    // still be read while a change was under way.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), before);
}

}  // namespace
}  // namespace roomtest
