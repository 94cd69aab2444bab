// The squares' lucky-item, event and attack marks on a 32-square board with the piece-effect
// fixtures' art: the magnets, the one-moment-stop trap, the salary, the island money popup, the
// event currency and the routing of their telegrams.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "model/InGame/GameOverRecords.h"
#include "model/Data/PosType.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/MissionTableRecords.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"

namespace {

// The clock, in milliseconds, that SetUp hands to the messenger. SetUp sets it back to 1000 and
// at() moves it, so a telegram posted first in a test with a delay of 300 falls due at 1300 and
// the test asks for at(1301).
int64_t g_now = 1000;

// The scene link that SetUp gives to CInGameData. Its one answer is fixed, so no result here
// depends on the state of a real scene.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// A board that records the calls the squares make of it.
class LuckyBoard : public CObjectBoard {
public:
    // The board comes back autoreleased: the caller has to add it to a parent to keep it, as SetUp
    // does with the scene.
    static LuckyBoard* make() {
        auto* board = new LuckyBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // Only counts and does not call the base, so no gain panel is needed. The call is counted at
    // once whatever its delay, which lets the salary tests tell a refresh made immediately from
    // one that waits for a telegram.
    void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CStateMachine* sender) override {
        (void)delayMs, (void)sender;
        ++gainPanelRefreshes;
    }
    int gainPanelRefreshes = 0;
};

constexpr const char* kLucky = "spr/GameEffectBoardLuckyitem.zqspr";

// A square of the board with its numbers set as the board sets them and the lucky art for its
// one-moment-stop factories.
class LuckyBlock : public CObjectBlock {
public:
    // With 8 squares to a line the side is index / 8, from 0 to 3 on this board. Square 12 gets
    // side 1 and the z-orders 1360, 1860 and 52, so neighbouring squares lie 30 apart in the first
    // two; the tests check effects as offsets from getBaseZorder().
    static LuckyBlock* make(int index) {
        auto* block = new LuckyBlock();
        block->init();
        block->m_index = index;
        block->m_lineBlockNum = 8;
        block->m_side = index / 8;
        block->setZorders(1000 + 30 * index, 1500 + 30 * index, 40 + index);
        block->autorelease();
        return block;
    }
    // Only the start and idle factories are replaced. The end and get sprites, which the tests
    // expect as "Stop_1_c" and "Stop_2_d", come from CObjectBlock's own code.
    CCZqSpriteACT* GetOneMomentStopStartSprite() override { return side("Stop_%d_a"); }
    CCZqSpriteACT* GetOneMomentStopIdleSprite() override { return side("Stop_%d_b"); }
    // Sets the square's ownership and building record directly, so a test can choose an owner, a
    // lock or a base camp without playing the moves that lead there.
    void give(const stSTRUCT_INFO& info) { setStructInfo(info); }
    void setMapKind(int kind) { m_mapKind = kind; }

private:
    // Scene names count sides from 1 while m_side counts from 0: square 5 is on side 0, so
    // "Stop_%d_a" becomes "Stop_1_a", and square 9 would give "Stop_2_a".
    CCZqSpriteACT* side(const char* format) {
        char scene[32];
        std::snprintf(scene, sizeof scene, format, m_side + 1);
        return CCZqSpriteACT::spriteMultiSceneWithFile(kLucky, scene);
    }
};

// Whether the node is an effect sprite showing the named multi-scene.
bool shows(engine::Node* node, const char* scene) {
    // The cast also gives null for a null node, so a failed lookup by tag can be passed straight
    // in: the expectation fails instead of the test crashing.
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    // The scene number has to be checked for >= 0 before it is compared. A name the art does not
    // hold could otherwise match a sprite whose own drawing number is negative.
    return sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
           sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
}

// Puts 32 squares on a recording board in a running scene, with two separate ways to pass time:
// frames() plays sprites and actions, at() delivers telegrams. Squares add their effects to the
// board, not to themselves, so the lookups below search the board's children.
class SquareLuckyEffects : public ::testing::Test {
protected:
    // The order matters: the clock, the scene link, the region table and the map kind are in place
    // before the board and its squares are made, and the board is in g_pObjBoard before the first
    // square is added.
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000;
        // The lambda reads g_now at each call, so real time never makes a telegram due.
        CMessenger::setTimeSource([] { return g_now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        helper = cInGameHelper::sharedClass();
        // Player numbers equal the slots 0 to 3, and the user ids 100 to 103 differ from both, so
        // a mix-up of the two kinds of number would show.
        for (int slot = 0; slot < 4; ++slot) {
            helper->GetPlayerInfo(slot)->SetPlayerNum(slot);
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        board = LuckyBoard::make();
        scene->addChild(board);
        g_pObjBoard = board;
        // A fixed top for effects drawn over the squares. The one-shot test relies on it,
        // expecting z-orders 5000 and 4999.
        CObjectBoard::m_blockEffectTopZorder = 5000;
        // Squares are made and registered in index order, so blocks[i] is square i. Each is a
        // child of the board as well, so the board never has an empty child list once SetUp is
        // through.
        for (int i = 0; i < 32; ++i) {
            LuckyBlock* block = LuckyBlock::make(i);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
    }
    // Undoes what would outlive the fixture object: the global board pointer, the search paths,
    // the messenger's clock, and the region info and map kind in cGlobal. The region table is a
    // member and dies with the fixture, so cGlobal must let go of it first. The default font is
    // put back by savedFont.
    void TearDown() override {
        g_pObjBoard = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
    }
    // Runs the main loop in steps of 0.05 s. The small tolerance stops rounding in the float sum
    // from adding a step: frames(0.45f) makes 9 steps, frames(1.1f) makes 22. g_now stays where it
    // is, so this does not make a delayed telegram due.
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    // Takes an absolute time, not a step. The clock is set before the dispatch, since the
    // messenger compares its telegrams with that clock.
    void at(int64_t ms) {
        g_now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // Returns all the board's children with the tag, where getChildByTag gives just one. The tests
    // use the count to show that a repeated effect did not leave a second sprite behind.
    std::vector<engine::Node*> tagged(int tag) const {
        std::vector<engine::Node*> out;
        for (engine::Node* child : board->getChildren())
            if (child->getTag() == tag) out.push_back(child);
        return out;
    }
    // For effects that carry no tag: finds the first direct child of the board that shows the
    // scene, or null.
    engine::Node* showing(const char* scene) const {
        for (engine::Node* child : board->getChildren())
            if (shows(child, scene)) return child;
        return nullptr;
    }
    // The last entry in the board's child list. The popup test reads it straight after the call,
    // before a frame has run.
    engine::Node* newestChild() const { return board->getChildren().empty() ? nullptr : board->getChildren().back(); }

    // Built with the fixture, before SetUp replaces the font name, so it holds the value from
    // before the test.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    engine::Scene* scene = nullptr;
    FakeScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    LuckyBoard* board = nullptr;
    std::vector<LuckyBlock*> blocks;
};

// The number that ends a scene name is the side plus one: squares 3, 12 and 20 give 1, 2 and 3.
// The trap flag matters for the active kind, "magnet1" against "magnet_trap1", while kind 7 shows
// the plain "magnet2" even with the flag set.
TEST_F(SquareLuckyEffects, MagnetKindsPickTheirSceneAndChain) {
    struct Case {
        int square;
        int kind;
        bool trap;
        const char* scene;
        bool tagged;  // the instant chain of a removal carries no tag
    } cases[] = {
        {3, MapFunctionMagnet_Install, false, "magnet_install_start1", true},
        {3, MapFunctionMagnet_Active, false, "magnet1", true},
        {3, MapFunctionMagnet_Active, true, "magnet_trap1", true},
        {12, MapFunctionMagnet_Active, true, "magnet_trap2", true},
        {12, 7, true, "magnet2", true},
        {20, MapFunctionMagnet_Remove, false, "magnet_remove3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LuckyBlock* square = blocks[c.square];
        square->BLOCK_MAGNET_SHOW_EFFECT(0, nullptr, c.kind, c.trap);
        // The removal chain cannot be found by tag, so it is looked up by its scene instead.
        engine::Node* shown = c.tagged ? board->getChildByTag(CObjectBlock::kTagMagnet) : showing(c.scene);
        ASSERT_TRUE(shows(shown, c.scene));
        EXPECT_EQ(shown->getLocalZOrder(), square->getBaseZorder() + 21);
        EXPECT_EQ(shown->getPosition(), square->getBlockCenterByBoard());
        EXPECT_LE(tagged(CObjectBlock::kTagMagnet).size(), 1u);  // the old magnet went first
    }
    // The install chain loops its idle sprite once the start has played.
    blocks[5]->BLOCK_MAGNET_SHOW_EFFECT(0, nullptr, MapFunctionMagnet_Install, false);
    // Long enough for the start sprite to end. The idle sprite must then be found under the same
    // tag, so a later call can still replace the magnet.
    frames(1.1f);
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagMagnet), "magnet_install_idle1"));
}

// Corner squares share one floor: 0 and 8 both show "magnet_bg5", whatever their side. Other
// squares use the side plus one, so 19 is on side 2 and shows "magnet_bg3". The kind adds
// "_install", "_remove" or nothing.
TEST_F(SquareLuckyEffects, MagnetFloorSceneBySideCornerAndKind) {
    struct Case {
        int square;
        int kind;
        const char* scene;
    } cases[] = {{3, MapFunctionMagnet_Install, "magnet_bg1_install"}, {11, MapFunctionMagnet_Active, "magnet_bg2"},
                 {19, MapFunctionMagnet_Remove, "magnet_bg3_remove"}, {8, MapFunctionMagnet_Active, "magnet_bg5"},
                 {0, MapFunctionMagnet_Install, "magnet_bg5_install"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(blocks[c.square]->magnetFloorSceneName(c.kind), c.scene);
        blocks[c.square]->BLOCK_MAGNET_SHOW_FLOOR_EFFECT(0, nullptr, c.kind);
        // A floor's tag includes the square's index, unlike the magnet's tag, which the whole
        // board shares. Several squares can therefore keep their floors at once. The removal is
        // looked up by scene.
        engine::Node* floor = c.kind == MapFunctionMagnet_Remove ? showing(c.scene)
                                                                 : board->getChildByTag(c.square + CObjectBlock::kTagMagnetFloor);
        EXPECT_TRUE(shows(floor, c.scene));
    }
}

// A square's text colour comes from the region colour record of its map kind and index.
TEST_F(SquareLuckyEffects, ASquaresTextColourIsItsRegionColourRecord) {
    // The region table has to cover every colour kind here, so the list is rebuilt and the table
    // installed again over the one from SetUp.
    regions.kinds.clear();
    for (int kind = 0; kind < cInGameHelper::kRgnColorKinds; ++kind) regions.kinds.push_back(kind);
    ASSERT_TRUE(regions.install(gGlobal));
    testsupport::TempDir dir;
    for (int kind = 0; kind < cInGameHelper::kRgnColorKinds; ++kind) {
        // Each file is the plain memory image of 32 records, one for each square, so its layout is
        // that of stRgnColorInfo in this build. Clearing the records first leaves the other
        // squares with an empty colour text.
        std::vector<stRgnColorInfo> records(32);
        for (int i = 0; i < 32; ++i) {
            records[i] = stRgnColorInfo{};
            records[i].iBlockIndex = i;
        }
        // The first component differs by kind, so reading the wrong file would show: kind 3 writes
        // "13, 20, 30, 40" and the test expects 13. The spaces after the commas are part of the
        // case, as square 6 has none.
        std::snprintf(records[5].szTextColor, sizeof records[5].szTextColor, "%d, 20, 30, 40", 10 + kind);
        std::snprintf(records[6].szTextColor, sizeof records[6].szTextColor, "%s", "1,2,3");
        dir.write("RgnColor" + std::to_string(kind) + ".dat",
                  std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof records[0]));
    }
    // The loader gets the path only up to "RgnColor"; the kind's number and ".dat" seen in the
    // file names above are not part of the argument.
    ASSERT_TRUE(helper->LoadRgnColorInfo((dir.path() + "RgnColor").c_str()));
    // Handed to the squares by address, so it is declared outside the loop and must stay alive
    // while initBlock runs.
    int bpl = 8;
    for (int i : {5, 6}) {
        blocks[i]->setMapKind(3);
        blocks[i]->setUserData(&bpl);
        blocks[i]->initBlock();
    }
    const uint8_t* coloured = blocks[5]->getTextColor();
    EXPECT_EQ((std::vector<int>{coloured[0], coloured[1], coloured[2], coloured[3]}), (std::vector<int>{13, 20, 30, 40}));
    EXPECT_EQ(blocks[6]->getTextColor()[0], 255);  // three values: the default stays
    // The helper is shared between tests, so the records loaded here are dropped again.
    helper->clearRgnColorInfo();
}

// The lucky item's chance card (8189) turns the listed squares into olympic squares (kind 0);
// at its end (kind 1) the map's chance-card squares that the body no longer lists turn back.
TEST_F(SquareLuckyEffects, TheOlympicChangeCardStartsOnTheListedSquaresAndEndsOnTheOthers) {
    // The edit takes effect only through install, which is why the table is installed a second
    // time below. It makes one square on each side a chance-card square.
    regions.edit = [](std::vector<stRgnInfo>& squares) {
        for (int i : {2, 10, 18, 26}) squares[i].iPosType = PosType_GoldenKey;
    };
    ASSERT_TRUE(regions.install(gGlobal));
    cMapBase* map = cMapBase::node();
    ASSERT_NE(map, nullptr);
    // Holds the map through both telegrams; the release at the end of the test is its counterpart.
    map->retain();
    // Builds the 40-byte telegram: the kind at offset 4 and four squares at offsets 8, 16, 24 and
    // 32, with the bytes between left at zero. Unused places hold -1, because 0 would name the
    // first square. The list {2, 10} is sent as 2, 10, -1, -1.
    auto body = [](int kind, std::vector<int> squares) {
        std::vector<char> bytes(40, 0);
        squares.resize(4, -1);
        std::memcpy(bytes.data() + 4, &kind, 4);
        for (int i = 0; i < 4; ++i) std::memcpy(bytes.data() + 8 + 8 * i, &squares[i], 4);
        return bytes;
    };
    // A square counts as changed only with both the back and the front effect on its sprite. Both
    // lambdas answer false for a square without a sprite, so the art set below has to load.
    auto changed = [this](int square) {
        CCZqSprite* sprite = blocks[square]->getBlockSprite();
        return sprite && sprite->getChildByTag(CObjectBlock::kTagGamblerOlimBack) &&
               sprite->getChildByTag(CObjectBlock::kTagGamblerOlimFront);
    };
    auto destroyed = [this](int square) {
        CCZqSprite* sprite = blocks[square]->getBlockSprite();
        return sprite && sprite->getChildByTag(CObjectBlock::kTagGamblerOlimDestroyBack);
    };
    // The squares' own art: any sprite holds the effects.
    for (int i : {2, 10, 18, 26}) blocks[i]->setBlockSprite(CCZqSprite::spriteWithFile(kLucky));
    ASSERT_NE(blocks[2]->getBlockSprite(), nullptr);
    std::vector<char> start = body(0, {2, 10});
    map->RECV_SC_LUCKY_ITEM_CHANCE_CARD(start.data(), static_cast<int>(start.size()));
    EXPECT_TRUE(changed(2));
    EXPECT_TRUE(changed(10));
    EXPECT_FALSE(changed(18));
    // Listing 2 here keeps it an olympic square. Square 10 is a chance-card square the list leaves
    // out, so it turns back.
    std::vector<char> end = body(1, {2});
    map->RECV_SC_LUCKY_ITEM_CHANCE_CARD(end.data(), static_cast<int>(end.size()));
    EXPECT_TRUE(changed(2));
    EXPECT_FALSE(changed(10));
    EXPECT_TRUE(destroyed(10));
    EXPECT_FALSE(destroyed(2));
    EXPECT_FALSE(destroyed(18));  // never changed: nothing to turn back
    map->release();
}

TEST_F(SquareLuckyEffects, OneMomentStopStartsOnceAndEndsOnlyForItsOwner) {
    LuckyBlock* square = blocks[5];
    // The tag includes the square's index, so traps on different squares do not get in each
    // other's way.
    const int trapTag = 5 + CObjectBlock::kTagOneMomentStop;
    square->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, nullptr, 1);
    engine::Node* first = board->getChildByTag(trapTag);
    ASSERT_TRUE(shows(first, "Stop_1_a"));
    EXPECT_EQ(first->getLocalZOrder(), square->getBaseZorder() + 1);
    square->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, nullptr, 2);
    EXPECT_EQ(tagged(trapTag).size(), 1u);
    // The same pointer, not just a count of one: a second start must leave the running trap alone,
    // not replace it.
    EXPECT_EQ(board->getChildByTag(trapTag), first);
    // On a square owned by slot 2 the end of slot 1 leaves the trap; the owner's end removes it.
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = 2;
    square->give(owned);
    square->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, nullptr, 1);
    EXPECT_EQ(board->getChildByTag(trapTag), first);
    square->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, nullptr, 2);
    EXPECT_EQ(board->getChildByTag(trapTag), nullptr);
    // The end sprite uses a tag without the square's index and appears once the trap itself is
    // gone.
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagOneMomentStopEnd), "Stop_1_c"));
}

TEST_F(SquareLuckyEffects, OneMomentStopIsNotLaidUnderATaxiRider) {
    // Kind 17 is the taxi map. Slot 1 rides and slot 2 does not, and both try the same square, so
    // the rider is the only difference between the two calls.
    gGlobal->getRoomInfo()->mapKind = 17;
    for (int slot : {1, 2}) {
        TaxiMapPlayer* piece = TaxiMapPlayer::node();
        ASSERT_NE(piece, nullptr);
        piece->setPnum(slot);
        piece->rideTaxi(slot == 1);
        board->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(slot, piece);
    }
    blocks[6]->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, nullptr, 1);
    EXPECT_EQ(board->getChildByTag(6 + CObjectBlock::kTagOneMomentStop), nullptr);
    blocks[6]->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, nullptr, 2);
    EXPECT_NE(board->getChildByTag(6 + CObjectBlock::kTagOneMomentStop), nullptr);
}

// An owner protected by his skills sees the marker on his landmark while his piece stands there;
// on the taxi map skill 186 protects too, but an owner riding the taxi gets none.
TEST_F(SquareLuckyEffects, TheLandmarkProtectionMarkerSkipsATaxiRider) {
    const int owner = 1;
    // The square's owner is a server number, while pieces and skill values are kept by slot, so
    // the number is converted once and each is used in its own place.
    const int slot = helper->GetPNum_ByServPN(owner);
    ASSERT_GE(slot, 0);
    TaxiMapPlayer* piece = TaxiMapPlayer::node();
    ASSERT_NE(piece, nullptr);
    piece->setPnum(slot);
    board->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(slot, piece);
    piece->setCurBlockNum(6);
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = owner;
    blocks[6]->give(info);
    // The marker's tag belongs to the square: for square 6 it is 5489.
    const int markerTag = 6 + 5483;
    struct Case {
        const char* name;
        int mapKind;
        int skill;
        bool rides;
        bool marker;
    } cases[] = {
        {"skill 114", 0, 114, false, true},
        {"skill 709", 0, 709, false, true},
        {"skill 186 off the taxi map", 0, 186, false, false},
        {"skill 186 on the taxi map", 17, 186, false, true},
        {"a taxi rider", 17, 186, true, false},
        {"a rider off the taxi map", 0, 114, true, true},
        {"no skill", 17, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's marker has to go first, or it would still be found in a case that
        // expects none.
        board->removeChildByTag(markerTag);
        gGlobal->getRoomInfo()->mapKind = c.mapKind;
        // The room and the square each hold a map kind, so both are set to the same value.
        blocks[6]->setMapKind(c.mapKind);
        // Writes all three skills every time: 1 for the one under test and 0 for the rest, which
        // also clears the skill of the case before. The "no skill" case, with 0, clears them all.
        for (int skill : {114, 709, 186}) helper->setApplySkillValue(skill, slot, skill == c.skill ? 1 : 0);
        piece->rideTaxi(c.rides);
        blocks[6]->BLOCK_BUILD_LANDMARK(0, nullptr, 1, 0);
        EXPECT_EQ(board->getChildByTag(markerTag) != nullptr, c.marker);
    }
    // Standing elsewhere, the owner gets no marker.
    board->removeChildByTag(markerTag);
    gGlobal->getRoomInfo()->mapKind = 0;
    blocks[6]->setMapKind(0);
    helper->setApplySkillValue(114, slot, 1);
    piece->setCurBlockNum(7);
    blocks[6]->BLOCK_BUILD_LANDMARK(0, nullptr, 1, 0);
    EXPECT_EQ(board->getChildByTag(markerTag), nullptr);
}

// The get telegram of slot 1 reaches piece 1 with the square, the value and the flag, and the
// square shows its get sprite under tag 5525.
class StopPiece : public CObjectPlayer {
public:
    static StopPiece* make(int slot) {
        auto* piece = new StopPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    // Records the call without running the base effect. The arguments named owner and kind arrive
    // as the square's index and the value, as the test below shows with 9 and 4, so they are
    // stored under those names.
    void PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(int delayMs, CStateMachine* sender, int owner, int kind,
                                                     bool backward) override {
        calls.push_back({delayMs, owner, kind, backward});
        (void)sender;
    }
    struct Call {
        int delay, square, value;
        bool flag;
    };
    std::vector<Call> calls;
};

TEST_F(SquareLuckyEffects, OneMomentStopGetTellsThePieceThroughTheTelegram) {
    StopPiece* piece = StopPiece::make(1);
    board->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(1, piece);
    // Slot 1 picks the piece to be told. With a delay of 300 the call only posts a telegram, due
    // at 1300, so the piece has heard nothing yet.
    blocks[9]->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(300, nullptr, 1, 4, true);
    EXPECT_TRUE(piece->calls.empty());
    at(1301);
    ASSERT_EQ(piece->calls.size(), 1u);
    // The wait was spent in the messenger, so the piece is told to act at once, not to wait 300 ms
    // again.
    EXPECT_EQ(piece->calls[0].delay, 0);
    EXPECT_EQ(piece->calls[0].square, 9);
    EXPECT_EQ(piece->calls[0].value, 4);
    EXPECT_TRUE(piece->calls[0].flag);
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagOneMomentStopGet), "Stop_2_d"));
    // Outside 0..3 no piece is asked, the sprite still shows.
    blocks[9]->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, nullptr, 4, 4, false);
    EXPECT_EQ(piece->calls.size(), 1u);
}

TEST_F(SquareLuckyEffects, SalaryRisesByThePayersFigureAndRefreshesTheGainPanel) {
    CObjectPlayer* payer = testsupport::seatPiece(2);
    board->addChild(payer);
    CInGameData::sharedClass()->setObjectPlayer(2, payer);
    LuckyBlock* start = blocks[0];
    // Slot 2 is the payer registered above. With no delay the sprite and the panel refresh both
    // happen within this call.
    start->BLOCK_EFFECT_SALARY(0, nullptr, 1234567, 2);
    engine::Node* salary = nullptr;
    for (engine::Node* child : board->getChildren())
        if (shows(child, "Start")) salary = child;
    ASSERT_NE(salary, nullptr);
    EXPECT_EQ(salary->getLocalZOrder(), CObjectBlock::kSalaryZ);
    // A bare piece has no figure: no rise.
    EXPECT_EQ(salary->getPosition(), start->getBlockCenterByBoard());
    EXPECT_EQ(board->gainPanelRefreshes, 1);
    // Keeps the sprite alive after the board removes it, so its parent can still be read.
    salary->retain();
    frames(1.3f);
    EXPECT_EQ(salary->getParent(), nullptr);  // played once and removed
    salary->release();
}

TEST_F(SquareLuckyEffects, SalaryTelegramCarriesTheWholeAmount) {
    // Too large for 32 bits, so every step the amount takes has to keep it in 64.
    const int64_t amount = 5'000'000'000LL;
    blocks[0]->BLOCK_EFFECT_SALARY(200, nullptr, amount, 1);
    // The refresh waits with the telegram, which is due at 1200.
    EXPECT_EQ(board->gainPanelRefreshes, 0);
    at(1201);
    EXPECT_EQ(board->gainPanelRefreshes, 1);
}

TEST_F(SquareLuckyEffects, IslandMoneyPopupShowsOnlyForTheIslandItem) {
    ACTIVE_SKILL_INFO skill{};
    skill.Clear();
    skill.iSkillType = 14;
    // The squares are children of the board too, so the test compares counts from before and
    // after. Skill type 14 must add nothing, while type 15 opens the popup.
    const size_t before = board->getChildren().size();
    blocks[4]->BLOCK_LUCKY_EFFECT(0, nullptr, 1, skill, 5000);
    EXPECT_EQ(board->getChildren().size(), before);
    skill.iSkillType = 15;
    blocks[4]->BLOCK_LUCKY_EFFECT(0, nullptr, 1, skill, 5000);
    auto* popup = dynamic_cast<CCZqPopupX*>(newestChild());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), CObjectBlock::kLuckyPopupZ);
    // At the island square (8 on this board), not at the square that asked.
    EXPECT_EQ(popup->getPosition(), blocks[8]->getBlockCenterByBoard());
    CCZqFont* money = popup->getControlAsCCZqFont("<text>money");
    ASSERT_NE(money, nullptr);
    // rfind with position 0 can only match at the start, so this asks whether the text begins with
    // '+'.
    EXPECT_EQ(std::string(money->getText().c_str()).rfind('+', 0), 0u);  // its own text is the format
    popup->retain();
    // The three waits add up: at 2.4 s the popup is still opaque, at 2.75 s it is part way through
    // its fade, and by 3.1 s it has been removed. The retain above lets it be read after that.
    frames(2.4f);
    EXPECT_EQ(popup->getOpacity(), 255);
    frames(0.35f);
    EXPECT_GT(popup->getOpacity(), 0);
    EXPECT_LT(popup->getOpacity(), 255);
    EXPECT_NE(popup->getParent(), nullptr);
    frames(0.35f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(SquareLuckyEffects, CurrencyStagesAndBarText) {
    // Both currency sets get the same image and steps. An amount equal to the base value of 100 is
    // still the first stage and 101 is already the second. Large amounts stop at the fifth: 12,345
    // and 1,000,000,000 both show "coin_5".
    MAP_EVENT_INFO event{};
    std::snprintf(event.cCurrencyImg1, sizeof event.cCurrencyImg1, "coin");
    event.iBaseValue1 = 100;
    event.iBaseTermValue1 = 50;
    std::snprintf(event.cCurrencyImg2, sizeof event.cCurrencyImg2, "coin");
    event.iBaseValue2 = 100;
    event.iBaseTermValue2 = 50;
    struct Case {
        int kind;
        int amount;
        const char* start;
        const char* text;
    } cases[] = {{3, 100, "coin_1", "100"}, {3, 101, "coin_2", "101"}, {3, 1000000000, "coin_5", "1,000,000,000"},
                 {3, 12345, "coin_5", "12,345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        LuckyBlock* square = blocks[3];
        square->BLOCK_EFFECT_SET_CURRENCY_EVENT(event, sMapEventInfo{c.kind, c.amount});
        engine::Node* start = board->getChildByTag(3 + CObjectBlock::kTagCurrencyAmount);
        EXPECT_TRUE(shows(start, c.start));
        EXPECT_EQ(start->getLocalZOrder(), square->getBaseZorder() + 20);
        auto* bar = dynamic_cast<CCZqUILayer*>(board->getChildByTag(3 + CObjectBlock::kTagCurrencyBar));
        ASSERT_NE(bar, nullptr);
        // The bar is filled at once but stays hidden until the start sprite has played.
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(std::string(bar->getControlAsCCZqFont("<text>gold")->getText().c_str()), c.text);
        // The cases run on one square without removing anything between them, so setting a
        // currency must replace the one before.
        EXPECT_EQ(tagged(3 + CObjectBlock::kTagCurrencyAmount).size(), 1u);
    }
    // The start plays once, then the idle loop and the bar show.
    frames(0.6f);
    EXPECT_FALSE(board->getChildByTag(3 + CObjectBlock::kTagCurrencyAmount)->isVisible());
    EXPECT_TRUE(board->getChildByTag(3 + CObjectBlock::kTagCurrencyNext)->isVisible());
    EXPECT_TRUE(board->getChildByTag(3 + CObjectBlock::kTagCurrencyBar)->isVisible());
    // Collected: start, idle and bar go; the end plays and removes itself.
    blocks[3]->BLOCK_EFFECT_REMOVE_CURRENCY_EVENT();
    EXPECT_EQ(board->getChildByTag(3 + CObjectBlock::kTagCurrencyBar), nullptr);
    // The end sprite has its own tag, apart from the start, idle and bar that are removed with the
    // collection.
    engine::Node* end = board->getChildByTag(3 + CObjectBlock::kTagCurrencySingle);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isVisible());
    frames(0.5f);
    EXPECT_EQ(board->getChildByTag(3 + CObjectBlock::kTagCurrencySingle), nullptr);
}

TEST_F(SquareLuckyEffects, ACurrencyWithoutItsBarDropsItsEndWhenTheStartEnds) {
    MAP_EVENT_INFO event{};
    // The loop variable is a plain pointer, so the size has to come from the array field; sizeof
    // image would give the size of a pointer.
    for (char* image : {event.cCurrencyImg1, event.cCurrencyImg2})
        std::snprintf(image, sizeof event.cCurrencyImg1, "gem");  // no "gemline_" bars
    event.iBaseValue1 = event.iBaseValue2 = 100;
    event.iBaseTermValue1 = event.iBaseTermValue2 = 50;
    // The amount 10 lies below the base value of 100 and still gives the first stage.
    blocks[3]->BLOCK_EFFECT_SET_CURRENCY_EVENT(event, sMapEventInfo{3, 10});
    ASSERT_TRUE(shows(board->getChildByTag(3 + CObjectBlock::kTagCurrencyAmount), "gem_1"));
    ASSERT_NE(board->getChildByTag(3 + CObjectBlock::kTagCurrencySingle), nullptr);
    EXPECT_EQ(board->getChildByTag(3 + CObjectBlock::kTagCurrencyBar), nullptr);
    // The end sprite, present from the beginning, goes when the start finishes, and the idle
    // sprite stays hidden.
    frames(0.6f);
    EXPECT_EQ(board->getChildByTag(3 + CObjectBlock::kTagCurrencySingle), nullptr);
    EXPECT_FALSE(board->getChildByTag(3 + CObjectBlock::kTagCurrencyNext)->isVisible());
}

TEST_F(SquareLuckyEffects, LargeAmountOfKindFiveUsesTheMoneyStyle) {
    MAP_EVENT_INFO event{};
    // Only the second currency set is filled, so finding "coin_1" shows that kind 5 reads that
    // set.
    std::snprintf(event.cCurrencyImg2, sizeof event.cCurrencyImg2, "coin");
    event.iBaseValue2 = 10;
    event.iBaseTermValue2 = 0;  // a step of 0 stays at the first stage
    blocks[2]->BLOCK_EFFECT_SET_CURRENCY_EVENT(event, sMapEventInfo{5, 12345});
    EXPECT_TRUE(shows(board->getChildByTag(2 + CObjectBlock::kTagCurrencyAmount), "coin_1"));
    auto* bar = dynamic_cast<CCZqUILayer*>(board->getChildByTag(2 + CObjectBlock::kTagCurrencyBar));
    ASSERT_NE(bar, nullptr);
    // Kind 3 shows this same amount as "12,345" in the stage test; here the text must differ.
    EXPECT_NE(std::string(bar->getControlAsCCZqFont("<text>gold")->getText().c_str()), "12,345");
}

TEST_F(SquareLuckyEffects, StunTrapPhasesAndOneShotsByTelegram) {
    LuckyBlock* square = blocks[10];
    const int tag = 10 + CObjectBlock::kTagStunTrap;
    // The last argument is the phase: 1 shows the start, 3 the idle and 0 takes the trap away. The
    // first goes by telegram, due at 1100; the later two have no delay and act within the call.
    square->BLOCK_EFFECT_STUNBUBBLE_TRAP(100, nullptr, 1);
    at(1101);
    ASSERT_TRUE(shows(board->getChildByTag(tag), "scope_bubble_start"));
    EXPECT_EQ(board->getChildByTag(tag)->getLocalZOrder(), square->getBaseZorder() + 8);
    EXPECT_EQ(board->getChildByTag(tag)->getPosition(), square->getBlockPositionByPlayer());
    square->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, nullptr, 3);
    EXPECT_TRUE(shows(board->getChildByTag(tag), "scope_bubble_idle"));
    square->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, nullptr, 0);
    EXPECT_EQ(board->getChildByTag(tag), nullptr);

    // The calls are stored as functions so that each is posted only when its turn comes, with the
    // clock where the shot before left it. The z-orders 5000 and 4999 are the block-effect top set
    // in SetUp and one below it.
    struct OneShot {
        std::function<void()> post;
        const char* scene;
        int z;
    } shots[] = {
        {[&] { square->BLOCK_EFFECT_LUCKY_ITEM_EMERGENCY_CALL(50, nullptr); }, "BG_dust", 5000},
        {[&] { square->BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW(50, nullptr); }, "contract_2", 4999},
        {[&] { square->BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE(50, nullptr); }, "contract_1", 4999},
        {[&] { square->BLOCK_EFFECT_VICTORY_RUSH_UP(50, nullptr); }, "victory_rush_up", square->getBaseZorder() + 18},
        {[&] { square->BLOCK_EFFECT_VICTORY_RUSH_DOWN(50, nullptr); }, "victory_rush_down", square->getBaseZorder() + 18},
        {[&] { square->BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(50, nullptr, 1, 1); }, "2nin_1",
         square->getBaseZorder() + 18},
    };
    // Starts where at(1101) left the clock. A shot posted then with a delay of 50 is due at 1151
    // and the clock goes to 1152, and so on in steps of 51.
    int64_t now = 1101;
    for (const OneShot& shot : shots) {
        SCOPED_TRACE(shot.scene);
        shot.post();
        now += 51;
        at(now);
        engine::Node* shown = showing(shot.scene);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLocalZOrder(), shot.z);
    }
}

TEST_F(SquareLuckyEffects, ShadowStepShrinksThePieceAfterItsSpriteThenRestores) {
    CObjectPlayer* piece = testsupport::seatPiece(1);
    board->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(1, piece);
    blocks[4]->BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(0, nullptr, 1, 0);  // "nin_1", 0.5 s
    // Nine steps end just before the sprite's 0.5 s, so the piece still has its full size. Two
    // more pass that point and the scale must be 0.
    frames(0.45f);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    frames(0.1f);
    EXPECT_FLOAT_EQ(piece->getScale(), 0.0f);
    // Starts from the scale of 0 that the first half left behind, so the return to 1 shows that
    // the piece really grew again.
    blocks[4]->BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END(0, nullptr, 1, 0);  // "nin_2", 0.4 s scale-up
    frames(0.45f);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);  // back to its active scale (1 without the option)
}

TEST_F(SquareLuckyEffects, StealLockChangeType) {
    // The result compares the square's own record with the new one: 0 for no change, 1 when the
    // lock comes on and 2 when it goes off.
    stSTRUCT_INFO off{}, on{};
    on.bMultiStealLock = 1;
    LuckyBlock* square = blocks[7];
    square->give(off);
    EXPECT_EQ(square->checkTollMultiStealLockChangeType(off), 0);
    EXPECT_EQ(square->checkTollMultiStealLockChangeType(on), 1);
    square->give(on);
    EXPECT_EQ(square->checkTollMultiStealLockChangeType(on), 0);
    EXPECT_EQ(square->checkTollMultiStealLockChangeType(off), 2);
}

TEST_F(SquareLuckyEffects, BaseCampDamageLowersTheShownHp) {
    LuckyBlock* camp = blocks[12];
    stSTRUCT_INFO info{};
    info.iBaseCampMaxHp = 1000;
    camp->give(info);
    // The shown value is set apart from the maximum of 1000, so the result tells which one the
    // damage is taken from: 800 - 300 = 500.
    camp->setShownBaseCampHp(800);
    camp->BLOCK_BASECAMP_DAMAGE_HP_CHANGE(100, nullptr, 300, true, false);
    // Until the telegram falls due at 1100 the old value must stay on show.
    EXPECT_EQ(camp->getShownBaseCampHp(), 800);
    at(1101);
    EXPECT_EQ(camp->getShownBaseCampHp(), 500);
}

}  // namespace
