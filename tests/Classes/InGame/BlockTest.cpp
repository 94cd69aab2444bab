// A board square: its index rules, text colour, ownership queries, the tenth-frame work, the
// redraw from its record and its telegrams, which keep their arguments by value.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Gives the square under test a scene link to ask, without building a real in-game scene.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// A square that writes down what it was asked to build and how often the tenth-frame work ran.
class RecordingBlock : public CObjectBlock {
public:
    // The square is autoreleased and init runs before the index is known. The fixture adds its own
    // square to the scene, while the tests use their extra ones within the same call.
    static RecordingBlock* make(int index) {
        auto* block = new RecordingBlock();
        block->init();
        block->m_index = index;
        block->autorelease();
        return block;
    }
    // One build that really ran. The time is the messenger clock at that moment, not the time the
    // build was asked for.
    struct Built {
        std::string what;
        int colour;
        int mode;
        int64_t at;
    };
    std::vector<Built> built;
    int paintChecks = 0;
    // Static so that the time source, a lambda without captures, can read it. The clock and every
    // recording square therefore share one time, which moves when a test sets it.
    static int64_t now;

    // Replaces the paint work with a count, so the number of checks equals the number of frames on
    // which the tenth-frame work ran.
    void checkPaint() override { ++paintChecks; }
// Generates an override that follows the telegram pattern: with a positive delay it posts its
// colour and mode under its own id and records nothing yet. A call with no delay is recorded at
// once. Dropping the post would make delayed builds look immediate.
#define RECORD(fn, label, id)                                                                              \
    void fn(int delayMs, CStateMachine* sender, int colour, int mode) override {                           \
        if (delayMs > 0) return post(delayMs, sender, id, BlockArgsColourMode{colour, mode});              \
        built.push_back({label, colour, mode, now});                                                       \
    }
    // Each line must pair the method with its own telegram id, because a delayed build finds its
    // way back to the method through that id.
    RECORD(BLOCK_BUILD_LAND, "land", BLOCK_TEL_BUILD_LAND)
    RECORD(BLOCK_BUILD_VILLA, "villa", BLOCK_TEL_BUILD_VILLA)
    RECORD(BLOCK_BUILD_BUILDING, "building", BLOCK_TEL_BUILD_BUILDING)
    RECORD(BLOCK_BUILD_HOTEL, "hotel", BLOCK_TEL_BUILD_HOTEL)
    RECORD(BLOCK_BUILD_LANDMARK, "landmark", BLOCK_TEL_BUILD_LANDMARK)
#undef RECORD
};
int64_t RecordingBlock::now = 0;

// Runs one square at index 9 against a clock the tests set by hand. Delayed telegrams therefore
// arrive when a test calls at(), and no test has to wait for real time.
class BlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        // Set before the time source is installed, so each test starts at 1000 ms whatever time
        // the previous one reached.
        RecordingBlock::now = 1000;
        CMessenger::setTimeSource([] { return RecordingBlock::now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        // Slots 0 to 2 get user ids 100 to 102. Slot 3 is left without one on purpose: tests use
        // it as an owner or painter with no player record.
        for (int slot = 0; slot < 3; ++slot) helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
        block = RecordingBlock::make(9);
        scene->addChild(block);
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        gGlobal = nullptr;
    }
    // Moves the clock first and then lets the messenger deliver what has become due. Times should
    // rise within a test, as they would in play.
    static void at(int64_t ms) {
        RecordingBlock::now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // A zeroed record with just the owner filled in. The flag matters as much as the number,
    // because 0 is itself a valid player number.
    static stSTRUCT_INFO ownedBy(int serverPnum) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverPnum;
        return info;
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
    RecordingBlock* block = nullptr;
};

// With 8 squares per side the side is index / 8, so 25 / 8 gives side 3, and a corner is an index
// that divides evenly. The top half runs from 8 to 24 with both ends included: 7 and 25 fall
// outside it.
TEST_F(BlockTest, IndexRulesNameSidesCornersAndTopHalf) {
    struct Case {
        int index;
        const char* multiScene;
        int side;
        bool corner, top;
    } cases[] = {
        {0, "nObjBlockB", 0, true, false},   {1, "nObjBlockLB", 0, false, false}, {7, "nObjBlockLB", 0, false, false},
        {8, "nObjBlockL", 1, true, true},    {9, "nObjBlockLT", 1, false, true},  {16, "nObjBlockT", 2, true, true},
        {17, "nObjBlockRT", 2, false, true}, {24, "nObjBlockR", 3, true, true},   {25, "nObjBlockRB", 3, false, false},
        {31, "nObjBlockRB", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(CObjectBlock::multiSceneName(c.index, 8), c.multiScene);
        EXPECT_EQ(CObjectBlock::sideOf(c.index, 8), c.side);
        EXPECT_EQ(CObjectBlock::isCorner(c.index, 8), c.corner);
        RecordingBlock* square = RecordingBlock::make(c.index);
        // The squares per side reach initBlock through the user-data pointer, so this local has to
        // be alive during that call.
        int bpl = 8;
        square->setUserData(&bpl);
        square->initBlock();  // no square art here: the rules still hold
        EXPECT_EQ(square->isTopBlock(), c.top);
        EXPECT_EQ(square->isBottomBlock(), !c.top);
        EXPECT_EQ(std::string(square->getMultiSceneName().c_str()), c.multiScene);
    }
    // Indexes run from 0 to 4 * 8 - 1 = 31, so 32 is the first one off the board and has no name.
    EXPECT_EQ(CObjectBlock::multiSceneName(32, 8), nullptr);
}

TEST_F(BlockTest, CentreUsesTheSideOffsetAndPiecesStandAboveTheBase) {
    const engine::Vec2 offsets[4] = {{54, 45}, {54, 60}, {79, 61}, {79, 49}};
    for (int side = 0; side < 4; ++side) {
        // Gives 3, 11, 19 and 27, one ordinary square on each side, so corners play no part in the
        // offsets.
        RecordingBlock* square = RecordingBlock::make(side * 8 + 3);
        int bpl = 8;
        square->setUserData(&bpl);
        square->initBlock();
        EXPECT_EQ(square->getBlockCenterByBlock(), offsets[side]) << side;
    }
    block->setZorders(1081, 1742, 32);
    // The piece order comes from the base order: 1081 + 19 = 1100.
    EXPECT_EQ(block->getPlayerZorder(), 1100);
    // The front tag comes from the front order and the back tag from the base order. Neither sum
    // has bit 0x800 set yet, so the or adds 2048: 1762 becomes 3810 and 1102 becomes 3150.
    EXPECT_EQ(block->GetTagSpaceTravelFront(), (1742 + 20) | 0x800);
    EXPECT_EQ(block->GetTagSpaceTravelBack(), (1081 + 21) | 0x800);
}

// Spaces around a number are accepted. A wrong count, an empty part, letters or a value above 255
// refuse the whole text.
TEST_F(BlockTest, TextColourTakesExactlyFourValues) {
    struct Case {
        const char* text;
        bool taken;
    } cases[] = {{"1,2,3,4", true}, {" 10 , 20 ,30 ,  40 ", true}, {"1,2,3", false}, {"1,2,3,4,5", false},
                 {"", false},       {"a,b,c,d", false},              {"1,,3,4", false}, {"1,2,3,300", false}};
    for (const Case& c : cases) {
        uint8_t colour[4] = {255, 240, 195, 255};
        EXPECT_EQ(CObjectBlock::parseTextColor(c.text, colour), c.taken) << c.text;
        // Refused text must leave the caller's colour alone. "1,2,3,300" shows why values cannot
        // be stored as they are read: the first three are fine and would already have replaced the
        // old colour.
        if (!c.taken) { EXPECT_EQ(colour[0], 255) << c.text; }
    }
    uint8_t colour[4];
    ASSERT_TRUE(CObjectBlock::parseTextColor(" 10 , 20 ,30 ,  40 ", colour));
    EXPECT_EQ(colour[0], 10);
    EXPECT_EQ(colour[3], 40);
    // Without a colour record the square keeps its default.
    int bpl = 8;
    block->setUserData(&bpl);
    block->initBlock();
    EXPECT_EQ(block->getTextColor()[0], 255);
    EXPECT_EQ(block->getTextColor()[1], 240);
    EXPECT_EQ(block->getTextColor()[2], 195);
    stRgnColorInfo record{};
    std::strncpy(record.szTextColor, "1,2,3", sizeof(record.szTextColor));
    block->applyTextColorRecord(&record);
    EXPECT_EQ(block->getTextColor()[0], 255);
    // All 16 bytes are digits and commas with no terminator, so the reader has to stop at the end
    // of the field. The text holds more than four values and the colour stays at its default.
    std::memcpy(record.szTextColor, "10,20,30,40,50,6", 16);  // five values filling the field unterminated
    block->applyTextColorRecord(&record);
    EXPECT_EQ(block->getTextColor()[0], 255);
    // strncpy fills the rest of the field with zeros, so nothing of the longer text before it is
    // left behind.
    std::strncpy(record.szTextColor, "9, 8, 7, 6", sizeof(record.szTextColor));
    block->applyTextColorRecord(&record);
    EXPECT_EQ(block->getTextColor()[0], 9);
    EXPECT_EQ(block->getTextColor()[3], 6);
}

TEST_F(BlockTest, ExecuteWorksEveryTenthFrameInItsStatesOnly) {
    block->changeState(1);
    // The counter goes from 0 to 21 and passes 10 and 20. The start at 0 does not count, because
    // the counter moves before it is tested.
    for (int i = 0; i < 21; ++i) block->Execute();
    EXPECT_EQ(block->paintChecks, 2);  // frames 10 and 20
    // Thirty frames hold three tenths, so a count of 0 means the state itself keeps the work from
    // running.
    for (int state : {2, 19, 20, 4}) {
        block->changeState(state);
        block->paintChecks = 0;
        for (int i = 0; i < 30; ++i) block->Execute();
        EXPECT_EQ(block->paintChecks, 0) << state;
    }
    // The counter is not reset between states, but any ten frames in a row contain exactly one
    // multiple of ten, so the starting point does not matter.
    for (int state : {3, 24, 31, 32}) {
        block->changeState(state);
        block->paintChecks = 0;
        for (int i = 0; i < 10; ++i) block->Execute();  // ten frames hold one tenth
        EXPECT_EQ(block->paintChecks, 1) << state;
    }
    block->changeState(1);
    while (block->getFrameCounter() != 9999) block->Execute();
    block->paintChecks = 0;
    block->Execute();  // 10000
    block->Execute();  // wraps to 0
    EXPECT_EQ(block->getFrameCounter(), 0);
    block->Execute();
    // 10000 and the 0 after the wrap are both multiples of ten, so the work runs on two frames in
    // a row. The third frame has counter 1 and adds nothing.
    EXPECT_EQ(block->paintChecks, 2);
}

TEST_F(BlockTest, RefreshBuildsTheLandmarkAloneLaterAndTheHighestOtherAtOnce) {
    // Chosen to differ from the owner's number 1, so the colour 2 seen in the build can only be
    // the player's colour index.
    helper->GetPlayerInfo(1)->SetPlayerColorIndex(2);
    stSTRUCT_INFO info = ownedBy(1);
    info.stStruct[PROPERTY_LANDMARK] = 1;
    info.stStruct[PROPERTY_HOTEL] = 1;
    info.stStruct[PROPERTY_LAND] = 1;
    block->setOwnerStructInfo(info);
    block->refresh();
    // With a landmark on the square nothing is built at once, not even the hotel or the land that
    // are also marked. The state is idle already, before the landmark arrives.
    EXPECT_TRUE(block->built.empty());
    EXPECT_EQ(block->getState(), 1);
    at(1100);  // due once 100 ms have fully passed
    EXPECT_TRUE(block->built.empty());
    at(1101);
    ASSERT_EQ(block->built.size(), 1u);
    EXPECT_EQ(block->built[0].what, "landmark");
    EXPECT_EQ(block->built[0].colour, 2);
    EXPECT_EQ(block->built[0].mode, 4);

    block->built.clear();
    // With landmark and hotel cleared, the villa and the land remain. The villa ranks higher, so
    // it is built alone and without delay.
    info.stStruct[PROPERTY_LANDMARK] = 0;
    info.stStruct[PROPERTY_HOTEL] = 0;
    info.stStruct[PROPERTY_VILLA] = 1;
    block->setOwnerStructInfo(info);
    block->refresh();
    ASSERT_EQ(block->built.size(), 1u);
    EXPECT_EQ(block->built[0].what, "villa");

    block->built.clear();
    // The villa with value 2 is passed over and the choice falls through to the land, which is
    // still 1.
    info.stStruct[PROPERTY_VILLA] = 2;  // only exactly 1 counts as built
    block->setOwnerStructInfo(info);
    block->refresh();
    ASSERT_EQ(block->built.size(), 1u);
    EXPECT_EQ(block->built[0].what, "land");

    // No player record for the owner: nothing is drawn, the square still goes idle.
    block->built.clear();
    // Leaves idle first, so that the state 1 checked below must come from refresh.
    block->changeState(20);
    block->setOwnerStructInfo(ownedBy(3));
    block->refresh();
    EXPECT_TRUE(block->built.empty());
    EXPECT_EQ(block->getState(), 1);
}

TEST_F(BlockTest, OwnershipCountsTeamsAndThePainter) {
    gGlobal->getRoomInfo()->cTeamFlag = 0;
    block->setOwnerStructInfo(ownedBy(1));
    EXPECT_TRUE(block->isSrvPNumProperty(1));
    EXPECT_FALSE(block->isSrvPNumProperty(2));
    EXPECT_TRUE(block->isPumProperty_IncludeTeam(1));
    EXPECT_FALSE(block->isPumProperty_IncludeTeam(2));
    // Seat 4 is not the owner, and being on no known team it must simply give false.
    EXPECT_FALSE(block->isPumProperty_IncludeTeam(4));
    // Players 1 and 2 now share a team number, but the room's team flag is still 0, so the shared
    // number has no effect until the flag is set.
    helper->GetPlayerInfo(1)->GetMatchState()[cPlayer::kMatchTeam] = 1;
    helper->GetPlayerInfo(2)->GetMatchState()[cPlayer::kMatchTeam] = 1;
    EXPECT_FALSE(block->isPumProperty_IncludeTeam(2));
    gGlobal->getRoomInfo()->cTeamFlag = 1;
    EXPECT_TRUE(block->isPumProperty_IncludeTeam(2));
    EXPECT_TRUE(block->isPNumPropertyTower_IncludeTeam(2));
    gGlobal->getRoomInfo()->cTeamFlag = 0;

    // For these kinds the painter replaces the owner: player 2 holds the square and player 1,
    // still the recorded owner, no longer does.
    for (uint8_t kind : {1, 3, 4}) {
        stSTRUCT_INFO painted = ownedBy(1);
        painted.bBackOwnerType = kind;
        painted.bBackOwnerPNum = 2;
        block->setOwnerStructInfo(painted);
        EXPECT_EQ(block->getEffectiveOwnerServPNum(), 2) << int(kind);
        EXPECT_TRUE(block->isPumProperty_IncludeTeam_Paint(2)) << int(kind);
        EXPECT_FALSE(block->isPumProperty_IncludeTeam_Paint(1)) << int(kind);
    }
    stSTRUCT_INFO other = ownedBy(1);
    // Kind 2 names a painter as well, but does not hand over the square, so the recorded owner 1
    // keeps it.
    other.bBackOwnerType = 2;
    other.bBackOwnerPNum = 2;
    block->setOwnerStructInfo(other);
    EXPECT_TRUE(block->isPumProperty_IncludeTeam_Paint(1));
    // The painter's own record missing: the paint test fails.
    other.bBackOwnerType = 4;
    other.bBackOwnerPNum = 3;
    block->setOwnerStructInfo(other);
    EXPECT_FALSE(block->isPumProperty_IncludeTeam_Paint(3));
    // The empty record has owner number 0, the same as a real player's. Only its cleared owner
    // flag shows that nobody owns the square, so a test of the number alone would give it to
    // player 0.
    block->setOwnerStructInfo(stSTRUCT_INFO{});
    EXPECT_FALSE(block->isPumProperty_IncludeTeam(0));
}

// The record is posted first with 50 ms and the alarm second with 30 ms. Delivery follows the due
// time and not the posting order: the alarm arrives at 1031 and the record at 1051.
TEST_F(BlockTest, DelayedTelegramsKeepTheirArgumentsByValue) {
    {
        stSTRUCT_INFO record = ownedBy(2);
        record.tSaveTaxMoney = 123456789012345LL;
        record.iOwnerInstalledMagnetPNum = -7;
        block->BLOCK_CHANGE_STRUCT_MSG(50, nullptr, record);
        // If the telegram held a pointer to this record, the delivery at 1051 would show bytes of
        // 0xEE and not owner 2 and the saved tax.
        std::memset(&record, 0xEE, sizeof(record));  // the poster reuses its buffer at once
    }
    block->BLOCK_ALARM(30, nullptr, 28, 4000);
    EXPECT_EQ(block->getAlarmKind(), -1);
    EXPECT_EQ(block->getStructInfo().bOwnerFlag, 0);
    at(1030);
    EXPECT_EQ(block->getAlarmKind(), -1);
    at(1031);
    EXPECT_EQ(block->getAlarmKind(), 28);
    EXPECT_EQ(block->getAlarmTime(), 4000);
    EXPECT_EQ(block->getStructInfo().bOwnerFlag, 0);
    at(1051);
    const stSTRUCT_INFO got = block->getStructInfo();
    // EXPECT_EQ takes its arguments by reference, so the fields are copied into plain locals
    // before they are compared.
    const int32_t owner = got.OwnerServPNum, magnet = got.iOwnerInstalledMagnetPNum;
    const int64_t tax = got.tSaveTaxMoney;
    EXPECT_EQ(owner, 2);
    EXPECT_EQ(tax, 123456789012345LL);
    EXPECT_EQ(magnet, -7);

    // States by telegram; the chance-card choices belong to the player this device controls.
    cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
    helper->SetMyPlayerInfoInGame();
    struct Case {
        int id;
        int state;
    } cases[] = {{BLOCK_TEL_SELECT_FREE_BUILD, 4}, {BLOCK_TEL_DONT_TOUCH_ME, 20}, {BLOCK_TEL_SPACE_TRAVEL_SELECT, 3},
                 {BLOCK_TEL_SELECT_CHANCECARD_ATTACK, 5}, {BLOCK_TEL_SELECT_CHANCECARD_TRANSFERCITY, 6},
                 {BLOCK_TEL_SELECT_CHANCECARD_CHANGECITY, 7}, {BLOCK_TEL_SELECT_RGN_CHANGE_SKILL, 9},
                 {BLOCK_TEL_IDLE, 1}};
    for (const Case& c : cases) {
        // Every id gets room for two words, so none of these telegrams is dropped for being too
        // short.
        defaulTel* tel = defaulTel::alloc(sizeof(BlockArgsTwoWords));
        tel->msgId = c.id;
        block->OnMessage(tel);
        // OnMessage does not take the telegram over: whoever allocated it frees it after the call.
        defaulTel::free(tel);
        EXPECT_EQ(block->getState(), c.state) << c.id;
    }
}

TEST_F(BlockTest, ATelegramShorterThanItsRecordIsIgnored) {
    defaulTel* tel = defaulTel::alloc(4);
    tel->msgId = BLOCK_TEL_CHANGE_STRUCT_MSG;
    // The bytes are set to 1 so that a copy made in spite of the short length would show up as a
    // non-zero owner flag.
    std::memset(tel->args(), 1, 4);
    block->OnMessage(tel);
    EXPECT_EQ(block->getStructInfo().bOwnerFlag, 0);
    tel->msgId = BLOCK_TEL_ALARM;
    block->OnMessage(tel);
    EXPECT_EQ(block->getAlarmKind(), -1);
    tel->msgId = 9999;  // unknown ids are ignored
    block->OnMessage(tel);
    defaulTel::free(tel);
}

TEST_F(BlockTest, EnteringStatesRaisesOrRestsTheSquare) {
    block->changeState(14);
    EXPECT_EQ(block->getUpCount(), 1);
    block->changeState(1);
    EXPECT_EQ(block->getUpCount(), 0);
    for (int state : {31, 32, 37}) {
        // Going through idle brings the count back to 0. Without it the rises of successive states
        // would add up and hide a state that wrongly raises the square.
        block->changeState(1);
        block->changeState(state);
        EXPECT_EQ(block->getUpCount(), 0) << state;
    }
    // The choices without a highlight still raise the square.
    for (int state : {2, 3, 4, 5, 10, 11, 13, 15, 18, 19, 21, 22, 30, 36}) {
        block->changeState(1);
        block->changeState(state);
        EXPECT_EQ(block->getUpCount(), 1) << state;
    }
    // The square is still raised once from state 36, so the 0 here shows that entering state 20
    // rests it.
    block->changeState(20);
    EXPECT_EQ(block->getUpCount(), 0);
    // Set-up re-initialises the record and ends idle.
    block->setOwnerStructInfo(ownedBy(1));
    // A delay of 0 does the set-up within the call, so the record is already empty on the next
    // line without moving the clock.
    block->BLOCK_INIT(0, nullptr);
    EXPECT_EQ(block->getState(), 1);
    EXPECT_EQ(block->getStructInfo().bOwnerFlag, 0);
}

}  // namespace
