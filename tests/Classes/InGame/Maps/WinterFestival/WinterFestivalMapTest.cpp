// The winter festival map process: its tuning values read from the two sprite files (and their
// defaults without them), the telegrams it must deliver, the run acknowledgement 21024, the
// bobsleigh notices of 4710 and the shared records of 20032, 20040, 4600 and 8169.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "Classes/InGame/MapProcess/MapFixture.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Maps/WinterFestival/WinterStage.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBlock.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapChoicePopups.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"
#include "ui/Text/cStringTable.h"
#include "model/Account/cGlobal.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "wire/NetProtocol.h"
#include "zqrender/ZqFileUtils.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using netclient::Bytes;

using wintertest::WinterStage;

// Runs the winter map process on a stage scene of its own and checks what it reads, sends and
// shows. A test first needs build, which makes the process and hands it to the stage, because the
// static getters look the current process up there. After that a test feeds telegrams in through
// deliver or calls the process directly, and looks at the outgoing bodies through sent and
// nothingSent or at the popups hung on the stage. The choice tests add a board, texts and a font
// on top, while the record test at the end calls the readers without any fixture.
class WinterMapTest : public maptest::MapRequests {
protected:
    void SetUp() override {
        maptest::MapRequests::SetUp();
        if (HasFatalFailure()) return;
        // Dropping the old director first means the next getInstance starts with a new one, whose
        // running scene is this stage.
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        matchScene = WinterStage::make();
        stage->addChild(matchScene);
        // From here on the game data names the winter stage as the match scene instead of the base
        // fixture's own scene; TearDown has to undo this.
        CInGameData::sharedClass()->setSceneGame(matchScene);
    }
    void TearDown() override {
        // Gives back the reference build took. The pointer is null when a test never built a
        // process, so the check is needed.
        if (winter) winter->release();
        winter = nullptr;
        // The base fixture's scene goes back in before its TearDown runs, so that nothing there
        // reaches the winter stage through the game data.
        CInGameData::sharedClass()->setSceneGame(&scene);
        maptest::MapRequests::TearDown();
    }
    // The map process, built with or without the fixture sprite files on the search path.
    WinterFestivalMap* build(bool withFiles) {
        // The path stays on the list afterwards, so within one test a build without files has to
        // come before a build with them.
        if (withFiles) ZqFileUtils::AddSearchPath(testsupport::fixturePath("/winter"));
        winter = WinterFestivalMap::node();
        // An ASSERT cannot be used in a function that returns a value, so callers check the result
        // with ASSERT_NE themselves.
        EXPECT_NE(winter, nullptr);
        // Keeps the process alive until TearDown. A test that builds twice must release the first
        // one itself, since winter is overwritten.
        if (winter) winter->retain();
        matchScene->process = winter;
        return winter;
    }
    void deliver(int id, const Bytes& body) {
        gamepeer::WireOptions options;
        options.compress = false;
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(gamepeer::DeliverTo(*winter, id, body, options));
    }

    engine::Scene* stage = nullptr;
    WinterStage* matchScene = nullptr;
    WinterFestivalMap* winter = nullptr;
};

// The expected value of one key in both set-ups. For example WFMV_SLOWMOTION_SPEED reads 40 from
// the files and falls back to 50 without them.
struct ValueCase {
    WINTER_FESTIVAL_MAP_VALUE key;
    int withFiles;
    int withoutFiles;
};

TEST_F(WinterMapTest, TuningValuesComeFromTheScriptDelaysOrTheirDefaults) {
    // Fixture delays in ms; a zero delay and a missing file take the default, the file-only
    // switches and the bobsleigh's times stay 0 without their files.
    const ValueCase cases[] = {
        {WFMV_SUCCESSIVE_BLOCK_JOB_DELAY, 90, 80}, {WFMV_PICKUP_FOCUS_TIME, 200, 200},
        {WFMV_PICKUP_FOCUS_SCALE, 110, 80},       {WFMV_STAND_ON_DELAY, 250, 200},
        {WFMV_STRUCTURE_OPACITY, 120, 80},        {WFMV_OPENING_PLAYER_OPACITY, 60, 80},
        {WFMV_SLOWMOTION_SPEED, 40, 50},          {WFMV_SUCCESSIVE_GET_IN_DELAY, 450, 500},
        {WFMV_ICE_NEXT_TIME, 40, 0},              {WFMV_HELMET_TCV_MAX_COUNT, 2, 4},
        {WFMV_USE_SCHEDULER_SLOW, 1, 0},          {WFMV_USE_SLOW_ZOOM, 3, 0},
        {WFMV_HELMET_UPDATE_TIME, 400, 0},        {WFMV_FIRST_GET_IN_DELAY, 900, 0},
        {WFMV_GET_OFF_LENGTH, 700, 0},
    };
    ASSERT_NE(build(false), nullptr);
    for (const ValueCase& c : cases)
        EXPECT_EQ(WinterFestivalMap::getMapValue(c.key), c.withoutFiles) << "value " << c.key << " without files";
    EXPECT_EQ(WinterFestivalMap::getMapValue(static_cast<WINTER_FESTIVAL_MAP_VALUE>(3)), 0) << "value 3 is never set";

    // Balances the retain of the first build before the second one replaces the pointer.
    winter->release();
    winter = nullptr;
    ASSERT_NE(build(true), nullptr);
    for (const ValueCase& c : cases)
        EXPECT_EQ(WinterFestivalMap::getMapValue(c.key), c.withFiles) << "value " << c.key << " from the files";

    // The base fixture's map is a different kind of process, so the lookup yields null. The
    // getters must then answer 0 and null: the slow motion speed that read 40 a moment ago is now
    // 0, which shows that no value outlives its process.
    matchScene->process = map;
    EXPECT_EQ(WinterFestivalMap::getMapProcess(), nullptr) << "another map's process is not this map's";
    EXPECT_EQ(WinterFestivalMap::getMapValue(WFMV_SLOWMOTION_SPEED), 0);
    EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(0), nullptr);
}

// A side is an index from 0 to 3, and -1 and 4 are the nearest values outside it. An item without
// a known square holds -1, as 0 would be a real square index. The build-up range stays 0 until a
// choice telegram sets it.
TEST_F(WinterMapTest, LeversStartUnknownAndSidesOutsideTheBoardHaveNone) {
    ASSERT_NE(build(false), nullptr);
    for (int side = 0; side < 4; ++side) {
        WinterFestivalMap::SpecialItem* item = WinterFestivalMap::getVehicleItemInfo(side);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->iBlock, -1);
        EXPECT_EQ(item->info.iUseFlag, 0);
    }
    EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(-1), nullptr);
    EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(4), nullptr);
    EXPECT_EQ(winter->getBuildUpRange(), 0);
}

// Inside the block 350 to 391 only 371 and 372 are left out. The loop also covers ten ids below
// the block and nine above it, so a range that is too wide fails as well as one with a gap.
TEST_F(WinterMapTest, TheMapsTelegramsAreDeliveredExceptTheTwoRequests) {
    ASSERT_NE(build(false), nullptr);
    CMessenger* messenger = CMessenger::sharedClass();
    for (int id = 340; id <= 400; ++id) {
        const bool must = (id >= 350 && id <= 370) || (id >= 373 && id <= 391);
        EXPECT_EQ(messenger->isMustProcessMsg(id), must) << "telegram " << id;
    }
}

TEST_F(WinterMapTest, RunAcknowledgementCarriesTheDriversServerNumber) {
    ASSERT_NE(build(false), nullptr);
    winter->SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(300, nullptr, 0);
    EXPECT_TRUE(nothingSent(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE)) << "posted, not sent, before it falls due";
    // At exactly 300 ms the message is still waiting; one millisecond later it goes out. The due
    // time itself therefore counts as not yet passed.
    at(nowMs + 300);
    EXPECT_TRUE(nothingSent(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE));
    at(nowMs + 1);
    const std::vector<char> body = sent(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE);
    // The whole body is a single 32-bit number, the driver's number as the server counts it.
    ASSERT_EQ(body.size(), 4u);
    int32_t server = -1;
    std::memcpy(&server, body.data(), 4);
    EXPECT_EQ(server, kServer);
}

// Both calls ask for no delay at all, yet nothing leaves while the script layer is up, whether the
// last argument is 0 or 7.
TEST_F(WinterMapTest, RunAcknowledgementWaitsWhileTheScriptLayerRuns) {
    ASSERT_NE(build(false), nullptr);
    raiseScriptLayer();
    winter->SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(0, nullptr, 0);
    EXPECT_TRUE(nothingSent(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE));
    winter->SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(0, nullptr, 7);
    EXPECT_TRUE(nothingSent(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE));
}

struct NoticeCase {
    int serverPnum;
    int kind;
    const char* scene;  // null: no notice
};

// Kinds 38 and 40 each have a scene of their own, while 39 shows nothing even for the controlled
// player. The same kinds addressed to the next server number must stay silent here.
TEST_F(WinterMapTest, BobsleighNoticesShowOnlyForTheControlledPlayer) {
    ASSERT_NE(build(true), nullptr);
    const NoticeCase cases[] = {
        {kServer, 38, "wf_pop_func_enough"},
        {kServer, 40, "wf_pop_func_another"},
        {kServer, 39, nullptr},
        {kServer + 1, 38, nullptr},
        {kServer + 1, 40, nullptr},
    };
    for (const NoticeCase& c : cases) {
        // Clears the notice of the case before. Without this the kind 39 case would find the popup
        // left by kind 40 and fail.
        matchScene->removeChildWithZorderTag(0x4000, IngameNoticeAutoClosePopup::kKind);
        Bytes body;
        body.i32(c.serverPnum).i32(c.kind).i32(0);
        deliver(netid::SC_GAME_NOTIFY, body);
        auto* notice = dynamic_cast<IngameNoticeAutoClosePopup*>(
            matchScene->getChildWithZorderTag(0x4000, IngameNoticeAutoClosePopup::kKind));
        if (!c.scene) {
            EXPECT_EQ(notice, nullptr) << "kind " << c.kind << " for server " << c.serverPnum;
        } else {
            ASSERT_NE(notice, nullptr) << "kind " << c.kind;
            EXPECT_STREQ(notice->getMultiSceneName().c_str(), c.scene);
        }
    }
}

// The kind and the player are the ones that do show a notice with a full body of three numbers, 12
// bytes. Here only 8 bytes arrive, so the length alone is the reason for the silence.
TEST_F(WinterMapTest, AShortNoticeBodyIsDropped) {
    ASSERT_NE(build(true), nullptr);
    Bytes body;
    body.i32(kServer).i32(38);
    deliver(netid::SC_GAME_NOTIFY, body);
    EXPECT_EQ(matchScene->getChildWithZorderTag(0x4000, IngameNoticeAutoClosePopup::kKind), nullptr);
}

// ---- the choices ----

// The map's board on a 32-square board (a lever on square 4) and the fixture notices.
class WinterChoiceTest : public WinterMapTest {
protected:
    void SetUp() override {
        WinterMapTest::SetUp();
        if (HasFatalFailure()) return;
        regions.kinds = {16};
        // Turns square 4 into the lever. The edit has to be in place before install, which sets up
        // the squares for the global data.
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[4].iPosType = WinterFestivalMapBlock::kPosTypeSpecial; };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        // A loaded table shows the keys it lacks as themselves; loading it names its font.
        cStringTable::sharedClass()->setEntries({{"pt_s1007", "nothing to build"}});
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The map's own notices file, not the shared popups' one the request fixture found first.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        ASSERT_NE(build(true), nullptr);
        // Added after build has put the winter directory on the list, so files of the same name
        // are found in the winter directory first.
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/board"));
        board = WinterFestivalMapBoard::createBoard(16);
        ASSERT_NE(board, nullptr);
        stage->addChild(board);
        g_pObjBoard = board;
        // The chooser takes its seat in the match.
        helper->GetPlayerInfo(helper->GetPNum_ByServPN(kServer))->GetUserInfo()->userUID = 555;
    }
    void TearDown() override {
        // Both globals point at things that end with this test, the board on the stage and the
        // region table held by the fixture, so they are cleared before the base TearDown takes the
        // rest apart.
        g_pObjBoard = nullptr;
        cGlobal::sharedClass()->setRgnInfo(nullptr);
        WinterMapTest::TearDown();
    }
    // Presses a button of a popup once its opening has played.
    static void press(CCZqUILayer* popup, const char* button) {
        // Forty frames of 1/60 s are about 0.67 s, enough for the opening to finish before the
        // button is used.
        for (int i = 0; i < 40; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
        CCZqMenuItemSprite* item = popup ? popup->getControlAsCCZqMenuItemSprite(button) : nullptr;
        ASSERT_NE(item, nullptr) << button;
        item->activate();
    }
    // Null when no popup hangs under this layer and tag, or when the one there is of another type.
    WinterFestivalMapFunctionChoicePopup* functionChoice() const {
        return dynamic_cast<WinterFestivalMapFunctionChoicePopup*>(matchScene->getChildWithZorderTag(0x4000, 73));
    }

    boardtest::RegionTable regions;
    WinterFestivalMapBoard* board = nullptr;
    // Takes its copy when the fixture is constructed, before SetUp changes the font, so the old
    // name is what comes back afterwards.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// The special flag picks the multi scene, where the second button sends 2; without it the single
// scene's close button sends 0. The dice flag changes only the scene name, not the number sent.
TEST_F(WinterChoiceTest, TheControlledPlayerChoosesAndItsChoiceIsSent) {
    const struct {
        int special, dice;
        const char* command;
        const char* scene;
        int sentChoice;
    } kCases[] = {{1, 0, "<btn>btn2", "wf_pop_func_choice_multi", 2},
                  {1, 1, "<btn>btn2", "wf_pop_func_choice_multi_dice", 2},
                  {0, 0, "<btn>closeBtn", "wf_pop_func_choice_single", 0}};
    for (const auto& c : kCases) {
        Bytes body;
        body.i32(kServer).i32(2).i32(5).i32(c.special).i32(c.dice);
        deliver(winterid::SC_SPECIAL_CHOICE, body);
        WinterFestivalMapFunctionChoicePopup* popup = functionChoice();
        ASSERT_NE(popup, nullptr) << c.scene;
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        // The second number of the body, 2, is kept by the process as its build-up range.
        EXPECT_EQ(winter->getBuildUpRange(), 2);
        auto* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn1");
        ASSERT_NE(build, nullptr);
        EXPECT_FALSE(build->isEnabled()) << "nothing to build up on this board";
        EXPECT_EQ(build->getColor(), engine::Color3B(150, 150, 150));
        EXPECT_STREQ(popup->getControlAsCCZqFont("<_text>info1")->getText().c_str(), "nothing to build");
        press(popup, c.command);
        const std::vector<char> sentBody = sent(netid::CS_SPECIAL_CHOICE_DONE);
        // Three 32-bit numbers: the chooser, the choice, and -1 in the last place.
        ASSERT_EQ(sentBody.size(), 12u);
        int32_t fields[3] = {};
        std::memcpy(fields, sentBody.data(), sizeof fields);
        EXPECT_EQ(fields[0], kServer);
        EXPECT_EQ(fields[1], c.sentChoice) << c.command;
        EXPECT_EQ(fields[2], -1);
        // Takes the popup away so that the next case cannot find this one in place of its own.
        matchScene->removeChildWithZorderTag(0x4000, 73);
    }
}

TEST_F(WinterChoiceTest, InTheTutorialTheChoiceGoesToTheScriptOnly) {
    Bytes body;
    body.i32(kServer).i32(1).i32(0).i32(1).i32(0);
    deliver(winterid::SC_SPECIAL_CHOICE, body);
    WinterFestivalMapFunctionChoicePopup* popup = functionChoice();
    ASSERT_NE(popup, nullptr);
    // Raised only once the popup is open, so it is at the press that the choice is turned to the
    // script instead of the server.
    raiseScriptLayer();
    press(popup, "<btn>btn2");
    EXPECT_EQ(script.getButtonClick(false), WinterFestivalMapFunctionChoicePopup::kScriptSpecialButton);
    EXPECT_TRUE(nothingSent(netid::CS_SPECIAL_CHOICE_DONE));
}

TEST_F(WinterChoiceTest, TheRemoteBuildIsRefusedWithCancelAndAnotherPlayersChoiceShowsNoPopup) {
    Bytes other;
    other.i32(kServer + 1);
    deliver(winterid::SC_REMOTE_BUILD_CHOICE, other);
    // This popup hangs on the board, not on the match scene as the function choice does.
    EXPECT_EQ(board->getChildWithZorderTag(0x4000, 74), nullptr);

    Bytes mine;
    mine.i32(kServer);
    deliver(winterid::SC_REMOTE_BUILD_CHOICE, mine);
    auto* popup = dynamic_cast<WinterFestivalRemoveBuildChoicePopup*>(board->getChildWithZorderTag(0x4000, 74));
    ASSERT_NE(popup, nullptr);
    // The order combines layer and tag: 0x4000 | 74 is 0x404A.
    EXPECT_EQ(popup->getLocalZOrder(), 0x4000 | 74);
    press(popup, "<btn>close");
    EXPECT_TRUE(nothingSent(netid::CS_REMOTE_BUILD_CHOICE)) << "closing is no refusal";

    // Closing sent nothing, so the same telegram is delivered again to get a popup whose cancel
    // button can be pressed.
    deliver(winterid::SC_REMOTE_BUILD_CHOICE, mine);
    popup = dynamic_cast<WinterFestivalRemoveBuildChoicePopup*>(board->getChildWithZorderTag(0x4000, 74));
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>cancel");
    const std::vector<char> refusal = sent(netid::CS_REMOTE_BUILD_CHOICE);
    ASSERT_GE(refusal.size(), 8u);
    int32_t fields[2] = {};
    std::memcpy(fields, refusal.data(), sizeof fields);
    EXPECT_EQ(fields[0], kServer);
    // A refusal is still a telegram: it carries -1 where the choice goes, whereas closing sends
    // none.
    EXPECT_EQ(fields[1], -1);
}

// ---- the shared records ----

TEST(WinterRecords, ReadersCopyWholeRecordsAndRefuseShortBodies) {
    // Six numbers and then eight for the skill. The four after the first are the new positions, so
    // 7 lands in iNewPos[1] and 30 in iNewPos[3], and the skill's first field gets 100.
    Bytes force;
    force.i32(1).i32(-1).i32(7).i32(-1).i32(30).i32(NoTurn_ForceMoveType_BobsleighMove);
    for (int i = 0; i < 8; ++i) force.i32(100 + i);
    SScForceMoveSelectPlayer move{};
    ASSERT_TRUE(readRecord(force.get().data(), static_cast<int>(force.get().size()), &move, "test"));
    EXPECT_EQ(move.iSvrPNum, 1);
    EXPECT_EQ(move.iNewPos[1], 7);
    EXPECT_EQ(move.iNewPos[3], 30);
    EXPECT_EQ(move.iMoveType, 2);
    EXPECT_EQ(move.stSkill.iSkillUID, 100);

    Bytes choice;
    choice.i32(3).i32(2).i32(5).i32(1).i32(0);
    stSC_SPECIAL_CHOICE special{};
    ASSERT_TRUE(readRecord(choice.get().data(), static_cast<int>(choice.get().size()), &special, "test"));
    EXPECT_EQ(special.iSvrPNum, 3);
    EXPECT_EQ(special.iBuildUpRange, 2);
    EXPECT_EQ(special.iSpecialRange, 5);
    EXPECT_NE(special.bUseSpecialFunction, 0);
    EXPECT_EQ(special.iDiceDoubleFlag, 0);

    Bytes bob;
    // The first four numbers are the use flags of the four sides, so the fourth lands in
    // m_SpecialItemInfo[3]; the last two are the reconnect mark and the master, 1 and 3.
    for (int v : {1, 0, 0, 1, -1, 12, -1, 12, 1, 3}) bob.i32(v);
    stSC_BOBSLEIGH_INFO info{};
    ASSERT_TRUE(readRecord(bob.get().data(), static_cast<int>(bob.get().size()), &info, "test"));
    EXPECT_EQ(info.m_SpecialItemInfo[3].iUseFlag, 1);
    EXPECT_EQ(info.iBoardingPNum[1], 12);
    EXPECT_EQ(info.bReconnect, 1);
    EXPECT_EQ(info.iBobsleightMaster, 3);

    // One byte short, an empty body and a null body are refused and leave the record zeroed.
    stSC_TARGET_PLAYER_CHOICE target{7, 7};
    Bytes seven;
    for (int i = 0; i < 7; ++i) seven.u8(1);
    EXPECT_FALSE(readRecord(seven.get().data(), static_cast<int>(seven.get().size()), &target, "test"));
    // The record began with 7 in it, so a 0 here shows that a refused read clears it and does not
    // just leave it alone.
    EXPECT_EQ(target.iSvrPNum, 0);
    SScRemoteBuildChoice remote{5};
    EXPECT_FALSE(readRecord(seven.get().data(), 0, &remote, "test"));
    EXPECT_EQ(remote.iSvrPNum, 0);
    EXPECT_FALSE(readRecord<SScRemoteBuildChoice>(nullptr, 4, &remote, "test"));
    EXPECT_FALSE(readRecord(seven.get().data(), -1, &remote, "test"));
    stSC_ATTACK_THROW_DICE_DONE dice{};
    // This record takes 13 numbers, 52 bytes. The first body has 56, so it serves as a source for
    // both lengths: 51 is refused and 52 is just enough.
    EXPECT_FALSE(readRecord(force.get().data(), 51, &dice, "test"));
    EXPECT_TRUE(readRecord(force.get().data(), 52, &dice, "test"));
}

}  // namespace
