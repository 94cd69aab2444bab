// The winter festival squares on a 32-square board (8 a side, a lever on square 4): the ice
// suffixes by side and corner, the lever marks (a repeated state drawn once, the opened state
// every time and stored as off, in the player's colour), and the ice with its corner curves;
// riders getting off the bobsleigh at the end square and the lever marks going off at a turn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Maps/WinterFestival/WinterStage.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBlock.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapNotices.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "wire/NetProtocol.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/HeldRef.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kWinterMap = 16;
// Squares per side. Each square receives its address through setUserData, so it has to outlive
// them, which a local variable would not.
int g_bpl = 8;

class Link : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return process; }
    cMapBase* process = nullptr;
};

// One piece only: client player 1 with colour 3, whose lever mark track is "<scene>green". Square
// 4 is turned into a lever square through the region table before the table is installed.
class WinterBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        regions.kinds = {kWinterMap};
        // Runs during install(), so the edit has to be set first. The other 31 squares keep the
        // type the fixture gives them.
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[4].iPosType = WinterFestivalMapBlock::kPosTypeSpecial; };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = kWinterMap;
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "piece.zqspr");
        cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID = 101;
        piece = WinterFestivalMapPlayer::createPlayer(&item, 3, 1);
        ASSERT_NE(piece, nullptr);
        stage->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(1, piece);
    }
    // The board is a child of the stage and dies with the director, so the global pointer to it is
    // cleared first. The link forgets the map process before the fixture's reference to it is
    // released.
    void TearDown() override {
        g_pObjBoard = nullptr;
        link.process = nullptr;
        if (process) process->release();
        for (int slot = 0; slot < 4; ++slot) CInGameData::sharedClass()->setObjectPlayer(slot, nullptr);
        engine::Director::destroyInstance();
        CInGameData::sharedClass()->setSceneGame(nullptr);
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Square index on the board, with a plain sprite standing in for its art.
    WinterFestivalMapBlock* square(int index) {
        // Makes a square that belongs to the stage and not to a board. Its side length is set
        // before initBlock(), and the sprite comes last because marks, ice and levers are added as
        // its children.
        WinterFestivalMapBlock* block = WinterFestivalMapBlock::createBlock(kWinterMap, index);
        EXPECT_NE(block, nullptr);
        block->setUserData(&g_bpl);
        block->initBlock();
        block->setBlockSprite(CCZqSpriteACT::spriteMultiSceneWithFile("spr/bobsleigh.zqspr", "probe"));
        stage->addChild(block);
        return block;
    }
    // Needs a square with a sprite, as it goes straight through getBlockSprite(). Null means no
    // child with that tag, or one of another type.
    static CCZqSpriteACT* child(WinterFestivalMapBlock* block, int tag) {
        return dynamic_cast<CCZqSpriteACT*>(block->getBlockSprite()->getChildByTag(tag));
    }
    // The scene the lever mark on a square starts with, "" when the square draws none.
    static std::string markShown(WinterFestivalMapBlock* block) {
        CCZqSpriteACT* mark = block->getBlockSprite() ? child(block, WinterFestivalMapBlock::kTagMark) : nullptr;
        const char* name = mark ? mark->getMultiSceneName(mark->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    // A track counts as hidden when an override exists, its visible flag is set and it says
    // hidden. A track without an override counts as shown, so the colour test checks the other
    // colours' tracks as well.
    static bool trackShown(CCZqSpriteACT* sprite, const char* track) {
        XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(track);
        return !(info && (info->byFlags & kOverrideVisible) && info->bHidden);
    }
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // The board lays its squares out from their art, which the board fixture lacks: each square
    // gets a place of its own here.
    static void spreadSquares() {
        // With x = 50 * i no two squares share a place, so a position check cannot pass on the
        // wrong square: square 4 lies at (200, 80) and square 7 at (350, 140).
        for (int i = 0; i < 32; ++i)
            if (WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(i))
                block->setPosition(engine::Vec2(50.0f * i, 20.0f * (i % 8)));
    }
    static std::vector<int> rgbOf(engine::Node* node) {
        if (!node) return {};
        const engine::Color3B c = node->getColor();
        return {c.r, c.g, c.b};
    }
    // Index by the colour given to createPlayer(), not by the player number: player 1 here has
    // colour 3.
    static std::vector<int> tintOf(int colour) {
        const uint8_t* rgb = CObjectPlayer::kFigureTint[colour];
        return {rgb[0], rgb[1], rgb[2]};
    }

    boardtest::RegionTable regions;
    engine::Scene* stage = nullptr;
    Link link;
    _ITEM_INFO item;
    WinterFestivalMapPlayer* piece = nullptr;
    WinterFestivalMap* process = nullptr;
    int64_t now = 1000;
};

struct SuffixCase {
    int index;
    const char* withMarker;
    const char* plain;
};

// With 8 squares a side, the corners 0, 8, 16 and 24 have one-letter suffixes and the squares
// between them two letters. "_sp" is added on the lever square alone, and there only when the
// marker is asked for, so square 5 gives "LB" both times.
TEST_F(WinterBlockTest, IceSuffixesBySideCornerAndLever) {
    for (const SuffixCase& c : {SuffixCase{4, "LB_sp", "LB"}, SuffixCase{5, "LB", "LB"}, SuffixCase{0, "B", "B"},
                                SuffixCase{8, "L", "L"}, SuffixCase{12, "LT", "LT"}, SuffixCase{16, "T", "T"},
                                SuffixCase{20, "RT", "RT"}, SuffixCase{24, "R", "R"}, SuffixCase{28, "RB", "RB"}}) {
        WinterFestivalMapBlock* block = square(c.index);
        EXPECT_EQ(block->getBlockIceStringIdx(true), c.withMarker) << "square " << c.index;
        EXPECT_EQ(block->getBlockIceStringIdx(false), c.plain) << "square " << c.index;
        EXPECT_EQ(block->isVectexBlock(), c.index % 8 == 0);
        EXPECT_EQ(block->IsSpecialRgn(), c.index == 4);
    }
}

TEST_F(WinterBlockTest, ARepeatedMarkIsDrawnOnceAndTheOpenedOneEveryTime) {
    WinterFestivalMapBlock* lever = square(4);
    // The third argument is the state (0 off, 1 on, 2 opened) and the fourth the client player
    // whose piece gives the colour; player 1 has colour 3, hence green.
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
    CCZqSpriteACT* first = child(lever, WinterFestivalMapBlock::kTagMark);
    testsupport::HeldRef held(first);  // no replacement can take its address
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(markShown(lever), "sp_on_01");
    EXPECT_TRUE(trackShown(first, "<scene>green")) << "the player's colour";
    for (const char* other : {"<scene>red", "<scene>blue", "<scene>yellow", "<scene>pink", "<scene>skyblue"})
        EXPECT_FALSE(trackShown(first, other)) << other;

    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
    EXPECT_EQ(child(lever, WinterFestivalMapBlock::kTagMark), first) << "state 1 again draws nothing";

    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 2, 1);
    CCZqSpriteACT* opened = child(lever, WinterFestivalMapBlock::kTagMark);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, first);
    EXPECT_EQ(markShown(lever), "sp_open_01");
    // The state remembered after opened is already 0, so asking for 0 is a repeat and leaves the
    // opened mark in place.
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 0, 1);
    EXPECT_EQ(child(lever, WinterFestivalMapBlock::kTagMark), opened) << "opened is stored as off: off draws nothing";
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 2, 1);
    EXPECT_NE(child(lever, WinterFestivalMapBlock::kTagMark), opened) << "opened is drawn every time";

    // The delay runs from the moment of the call, and the state is compared with what the mark
    // last stored. After opened that is off, so on is drawn again.
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(300, nullptr, 1, 1);
    EXPECT_EQ(markShown(lever), "sp_open_01") << "posted";
    at(now + 301);
    EXPECT_EQ(markShown(lever), "sp_on_01");

    WinterFestivalMapBlock* plain = square(5);
    plain->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
    EXPECT_EQ(child(plain, WinterFestivalMapBlock::kTagMark), nullptr) << "no mark off a lever square";
}

TEST_F(WinterBlockTest, IceOnACornerGetsItsCurvesAndArrivalIceNone) {
    WinterFestivalMapBlock* corner = square(0);
    // The third argument asks for arrival ice, false here. The two curves are added beside the
    // square on the stage, not under its sprite, so they are looked up there.
    corner->BLOCK_INSTALL_ICE(0, nullptr, false);
    EXPECT_NE(child(corner, WinterFestivalMapBlock::kTagIce), nullptr);
    engine::Node* back = stage->getChildByTag(WinterFestivalMapBlock::kTagCurveBack);
    engine::Node* front = stage->getChildByTag(WinterFestivalMapBlock::kTagCurveFront);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    // One below the pieces' z-order, so a piece on the corner stands between the back curve and
    // the front one.
    EXPECT_EQ(back->getLocalZOrder(), corner->getPlayerZorder() - 1);
    EXPECT_EQ(front->getLocalZOrder(), WinterFestivalMapBlock::kCurveFrontZ);

    // The third argument is silent: the ice goes without an ending. The curves have to go in
    // either case, because they do not hang on the square's sprite and would stay behind.
    corner->BLOCK_REMOVE_ICE(0, nullptr, true);
    EXPECT_EQ(child(corner, WinterFestivalMapBlock::kTagIce), nullptr) << "silent: nothing plays";
    EXPECT_EQ(stage->getChildByTag(WinterFestivalMapBlock::kTagCurveBack), nullptr);
    EXPECT_EQ(stage->getChildByTag(WinterFestivalMapBlock::kTagCurveFront), nullptr);

    corner->BLOCK_INSTALL_ICE(0, nullptr, true);
    EXPECT_NE(child(corner, WinterFestivalMapBlock::kTagIce), nullptr);
    EXPECT_EQ(stage->getChildByTag(WinterFestivalMapBlock::kTagCurveBack), nullptr) << "arrival ice has no curves";

    // When removal is not silent, the ending is found under the ice's own tag. Finding a child
    // with kTagIce therefore does not prove that the square is still iced.
    corner->BLOCK_REMOVE_ICE(0, nullptr, false);
    CCZqSpriteACT* end = child(corner, WinterFestivalMapBlock::kTagIce);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->getMultiSceneName(end->aniGetDrawingNo()), "arrive_end_B");
}

TEST_F(WinterBlockTest, DistanceMarkAndLeverOnALeverSquare) {
    WinterFestivalMapBlock* lever = square(4);
    lever->BLOCK_VEHICLE_DISTANCE_EFFECT(0, nullptr);
    CCZqSpriteACT* tile = child(lever, WinterFestivalMapBlock::kTagDistance);
    ASSERT_NE(tile, nullptr);
    // The scene name is built from the ice suffix with the marker, so the lever square gives
    // "icetile_" followed by "LB_sp".
    EXPECT_STREQ(tile->getMultiSceneName(tile->aniGetDrawingNo()), "icetile_LB_sp");
    lever->BLOCK_CREATE_SPECIAL_BLOCK_DECO(0, nullptr);
    EXPECT_EQ(markShown(lever), "sp_off_01");
    CCZqSpriteACT* idle = child(lever, WinterFestivalMapBlock::kTagLever);
    ASSERT_NE(idle, nullptr);
    EXPECT_STREQ(idle->getMultiSceneName(idle->aniGetDrawingNo()), "bob_lever1_idle");
    // The pull takes the idle lever's place under the same tag, so the tag has to be looked up
    // again; the idle pointer is not used any more.
    lever->BLOCK_USE_VEHICLE_LEVER(0, nullptr);
    CCZqSpriteACT* pull = child(lever, WinterFestivalMapBlock::kTagLever);
    ASSERT_NE(pull, nullptr);
    EXPECT_STREQ(pull->getMultiSceneName(pull->aniGetDrawingNo()), "bob_lever1");
}

TEST_F(WinterBlockTest, TheOpeningEffectPlaysOnceOverTheSquareAboveItsPieces) {
    WinterFestivalMapBlock* lever = square(4);
    lever->setPosition(engine::Vec2(120, 80));
    // The effect is added to the square's parent and not to its sprite, so the number of the
    // stage's children tells whether it is there.
    const size_t before = stage->getChildrenCount();
    lever->BLOCK_SHOW_OPENING_EFFECT(300, nullptr);
    EXPECT_EQ(stage->getChildrenCount(), before) << "posted";
    at(now + 301);
    ASSERT_EQ(stage->getChildrenCount(), before + 1);
    auto* effect = dynamic_cast<CCZqSpriteACT*>(stage->getChildren().back());
    ASSERT_NE(effect, nullptr);
    EXPECT_STREQ(effect->getMultiSceneName(effect->aniGetDrawingNo()), "opning_eff1");
    EXPECT_EQ(effect->getPosition(), lever->getPosition());
    EXPECT_EQ(effect->getLocalZOrder(), lever->getPlayerZorder() + 1);
    // 40 frames are about 0.67 s of animation time. Moving the message clock with at() would not
    // advance the effect.
    for (int i = 0; i < 40; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(stage->getChildrenCount(), before) << "played once and gone";
}

TEST_F(WinterBlockTest, TheBoardBuildsTheMapsSquaresTheBobsleighTheLeversAndTheArrivalMark) {
    WinterFestivalMapBoard* board = WinterFestivalMapBoard::createBoard(kWinterMap);
    ASSERT_NE(board, nullptr);
    stage->addChild(board);
    // getMapBoard() and getMapBlock() reach the board through this global, so it has to be set
    // before either is used.
    g_pObjBoard = board;
    EXPECT_EQ(WinterFestivalMap::getMapBoard(), board);
    ASSERT_NE(board->getVehicle(), nullptr);
    EXPECT_EQ(board->getVehicle()->getParent(), board);
    EXPECT_EQ(board->getVehicle()->getLocalZOrder(), WinterFestivalMapBoard::kVehicleZ);
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(4);
    ASSERT_NE(lever, nullptr) << "the board's squares are the map's";
    // The board's squares have no art here: a holder sprite takes the mark. The lever starts off,
    // so an off mark draws nothing until the lever is marked otherwise.
    lever->setBlockSprite(CCZqSpriteACT::spriteMultiSceneWithFile("spr/bobsleigh.zqspr", "probe"));
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 0, -1);
    EXPECT_EQ(markShown(lever), "") << "a lever starts off";
    // Off is drawn only as a change from another state, so the lever is turned on first. The -1
    // passes no player.
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 0, -1);
    EXPECT_EQ(markShown(lever), "sp_off_01");
    // Squares run from 0 to 31; 32 is the first index past the end and gives null.
    EXPECT_EQ(WinterFestivalMap::getMapBlock(32), nullptr);
    WinterFestivalMapBlock* plain = WinterFestivalMap::getMapBlock(5);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(markShown(plain), "");
    CCZqSpriteACT* mark = board->getVehicleArrivalMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getOpacity(), 0) << "hidden until shown";
    EXPECT_TRUE(mark->aniGetPlayLoop());
    // The argument after the item is the colour and the last the player number. The cast shows
    // that the board makes this map's own kind of piece.
    CObjectPlayer* made = board->createObjectPlayer(&item, 0, 1);
    EXPECT_NE(dynamic_cast<WinterFestivalMapPlayer*>(made), nullptr);
    // Cleared while the board still exists, so that nothing reaches it through the global once the
    // stage is gone.
    g_pObjBoard = nullptr;
}

TEST_F(WinterBlockTest, TheLeverAndIceTintWithTheSquareAndBack) {
    WinterFestivalMapBlock* lever = square(4);
    lever->BLOCK_CREATE_SPECIAL_BLOCK_DECO(0, nullptr);
    lever->BLOCK_INSTALL_ICE(0, nullptr, false);
    lever->blockTint(0.2f, 80, 90, 100, false);
    // 30 frames of 0.01 s make 0.3 s, enough for the 0.2 s tint to reach its final colour.
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
    // These decorations are separate sprites under the square's sprite, so each has to be tinted
    // itself.
    for (int tag : {WinterFestivalMapBlock::kTagLever, WinterFestivalMapBlock::kTagMark, WinterFestivalMapBlock::kTagIce}) {
        CCZqSpriteACT* decoration = child(lever, tag);
        ASSERT_NE(decoration, nullptr) << tag;
        EXPECT_EQ(decoration->getColor().r, 80) << tag;
        EXPECT_EQ(decoration->getColor().b, 100) << tag;
    }
    lever->blockTintNormal(0.2f);
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
    EXPECT_EQ(child(lever, WinterFestivalMapBlock::kTagLever)->getColor().g, 255);
}

TEST_F(WinterBlockTest, ALeverSquareIsSelectedWithTheMapsFrame) {
    struct Case {
        int index;
        bool point;
        int tag;
        const char* scene;
    };
    // A point frame has one tag for the whole stage, while an area frame has the square's index
    // added to its tag, so the frames on squares 4 and 5 can stand side by side. The map's own
    // scenes belong to the lever square; square 5 keeps the plain ones.
    for (const Case& c : {Case{4, true, CObjectBlock::kTagPointSelect, "_winterfestival_1"},
                          Case{4, false, CObjectBlock::kTagSelectMark + 4, "winterfestival_1"},
                          Case{5, true, CObjectBlock::kTagPointSelect, "Point_Block_1"},
                          Case{5, false, CObjectBlock::kTagSelectMark + 5, "Block_1"}}) {
        // Squares 4 and 5 both use the point tag, so the earlier frame has to go first or the
        // lookup could return it for the next case.
        stage->removeChildByTag(CObjectBlock::kTagPointSelect, true);
        WinterFestivalMapBlock* block = square(c.index);
        block->renderBlockSelect(c.point);
        auto* frame = dynamic_cast<CCZqSpriteACT*>(stage->getChildByTag(c.tag));
        ASSERT_NE(frame, nullptr) << c.scene;
        EXPECT_STREQ(frame->getSceneName(frame->aniGetDrawingNo()), c.scene);
        EXPECT_EQ(frame->aniGetPlayLoop(), c.point) << c.scene;
    }
}

TEST_F(WinterBlockTest, StructuresFadeWhileTheSledPassesAndOthersStay) {
    WinterFestivalMapBlock* block = square(5);
    // The first value, 40, is also the base of the structures' tags: a structure is found on the
    // stage by 40 plus its kind number. 58 is therefore a structure of this square, and 48 is not.
    block->setZorders(40, 60, 1);
    engine::Node* villa = engine::Node::create();
    engine::Node* tower = engine::Node::create();
    engine::Node* stranger = engine::Node::create();
    stage->addChild(villa, 46, 40 + CObjectBlock::kTagVilla);
    stage->addChild(tower, 58, 40 + 18);
    stage->addChild(stranger, 48, 40 + 8);
    block->BLOCK_SET_OPACITY_STRUCTURE(100, nullptr, 80);
    at(now + 101);
    // The message only starts the fade. These 0.4 s of frames carry it through to its final
    // opacity.
    for (int frame = 0; frame < 40; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
    EXPECT_EQ(villa->getOpacity(), 80);
    EXPECT_EQ(tower->getOpacity(), 80);
    EXPECT_EQ(stranger->getOpacity(), 255) << "not one of the square's structures";
}

TEST_F(WinterBlockTest, AfterAReconnectionTheSledStandsAtTheEndOfTheRunFromTheLeverBehindThenEnds) {
    process = WinterFestivalMap::node();
    ASSERT_NE(process, nullptr);
    process->retain();
    link.process = process;
    WinterFestivalMapBoard* board = WinterFestivalMapBoard::createBoard(kWinterMap);
    ASSERT_NE(board, nullptr);
    stage->addChild(board);
    g_pObjBoard = board;
    WinterFestivalMapVehicleObject* sled = board->getVehicle();
    ASSERT_NE(sled, nullptr);
    // The fixture's piece stands in for the board's, which has no character art here.
    CInGameData::sharedClass()->setObjectPlayer(1, piece);
    spreadSquares();

    piece->updateForcePosition(4);  // on the lever itself: no run of 0 steps is drawn
    // The third argument is the client number of the driver. A run needs at least one step from
    // the lever, so on square 4 no layer is made.
    sled->VEHICLE_REVISION_READY(0, nullptr, 1);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr);

    piece->updateForcePosition(7);  // 3 squares after the lever on square 4
    sled->VEHICLE_REVISION_READY(200, nullptr, 1);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr) << "posted";
    at(now + 201);
    VehicleAnimationLayer* run = sled->getVehicleLayer();
    ASSERT_NE(run, nullptr);
    // "03" is the number of steps from the lever to the driver: 7 - 4 = 3. The next run of the
    // same length uses the same scene.
    EXPECT_STREQ(run->getMultiSceneName().c_str(), "bobsleigh_run1_03");
    // The run has already happened for a reconnecting player, so the layer is put at its end and
    // stopped there.
    EXPECT_FLOAT_EQ(run->aniGetCurrentTime(), run->aniGetLength()) << "held at its last frame";
    EXPECT_FALSE(run->isPlaying());
    EXPECT_EQ(sled->getLocalZOrder(), WinterFestivalMapVehicleObject::kWaitingZ);
    EXPECT_EQ(rgbOf(run->getControl("<scene>bob_tcv1")), tintOf(3)) << "in the driver piece's colour";

    // Removal swaps the held run for a short ending layer, so the sled's layer is not null right
    // afterwards. The volatilize flag is what marks the ending as a layer that is not kept.
    sled->VEHICLE_REMOVE(0, nullptr);
    VehicleAnimationLayer* end = sled->getVehicleLayer();
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->getMultiSceneName().c_str(), "bobsleigh_end_LB");
    EXPECT_TRUE(end->getVolatilize());
    EXPECT_EQ(sled->getPosition(), WinterFestivalMap::getMapBlock(7)->getBlockPositionByPlayer())
        << "the run from the lever ended on the driver's square";

    // Taken away, the sled has no driver: a layer drawn next keeps the sled's own colour.
    VehicleAnimationLayer* next = VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "probe");
    ASSERT_NE(next, nullptr);
    sled->setVehicleLayer(next);
    sled->VEHICLE_UPDATE_HELMET(0, nullptr, -1);
    EXPECT_EQ(rgbOf(next->getControl("<scene>bob_tcv1")), (std::vector<int>{255, 255, 255}));
}

// The board, the map process and the sled, the fixture's piece standing for player 1.
class WinterRideTest : public WinterBlockTest {
protected:
    // A fatal failure in the base SetUp returns from that function alone, so it is checked here
    // before stage and piece are used.
    void SetUp() override {
        WinterBlockTest::SetUp();
        if (HasFatalFailure()) return;
        match = wintertest::WinterStage::make();
        stage->addChild(match);
        // Takes the place of the link as the game scene, so that notices have a node to be added
        // to. The map process is given to both.
        CInGameData::sharedClass()->setSceneGame(match);
        // The server's messages name players by server number, while the sled and the pieces use
        // the client number, 1 here.
        server = cInGameHelper::sharedClass()->GetServPNum_ByPN(1);
        process = WinterFestivalMap::node();
        ASSERT_NE(process, nullptr);
        process->retain();
        link.process = process;
        match->process = process;
        board = WinterFestivalMapBoard::createBoard(kWinterMap);
        ASSERT_NE(board, nullptr);
        stage->addChild(board);
        g_pObjBoard = board;
        sled = board->getVehicle();
        ASSERT_NE(sled, nullptr);
        // Registered again after the board is built, so that lookups for player 1 give the
        // fixture's piece.
        CInGameData::sharedClass()->setObjectPlayer(1, piece);
    }
    // The 21-byte body holds the server number at offset 0 and the move type at offset 8; the rest
    // is zero. Type 12 lets a rider off, and type 11 leaves it aboard.
    void moved(int server, int moveType) {
        char body[21] = {};
        std::memcpy(body, &server, 4);
        std::memcpy(body + 8, &moveType, 4);
        process->OnReceive(netid::SC_MOVE_PLAYER, body, sizeof body);
    }
    // The get-off animation is added to the board and not to the sled, so it can go on while the
    // sled is taken away. Null means that no rider is getting off.
    engine::Node* getOffLayer() const {
        for (engine::Node* n : board->getChildren())
            if (auto* layer = dynamic_cast<VehicleAnimationLayer*>(n))
                if (layer->getMultiSceneName() == "charecter_getoff1") return layer;
        return nullptr;
    }
    // Advances animations and actions in steps of 1/60 s. It leaves now alone, so a posted message
    // still waits for at().
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    void bobsleighInfo(int side0Flag, int reconnect, int boardingSquare) {
        stSC_BOBSLEIGH_INFO info{};
        info.m_SpecialItemInfo[0].iUseFlag = side0Flag;
        // Filled with -1 because the zeroes from the braces would read as square 0. The array is
        // indexed by server number, and -1 means not aboard.
        for (int& square : info.iBoardingPNum) square = -1;
        if (server >= 0 && server < 4) info.iBoardingPNum[server] = boardingSquare;
        info.bReconnect = reconnect;
        // The player is the bobsleigh's master in each of these messages, so a boarding square
        // makes it the driver.
        info.iBobsleightMaster = server;
        process->OnReceive(winterid::SC_BOBSLEIGH_INFO, reinterpret_cast<char*>(&info), sizeof info);
    }
    VehicleAnimationLayer* boardLayer(const char* scene) const {
        for (engine::Node* n : board->getChildren())
            if (auto* layer = dynamic_cast<VehicleAnimationLayer*>(n))
                if (layer->getMultiSceneName() == scene) return layer;
        return nullptr;
    }
    bool iced(int square) {
        WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(square);
        // False without a sprite too, so squares have to be drawn before the answer means
        // anything. It stays true while the ice breaks, since the ending keeps the ice's tag.
        return block && block->getBlockSprite() && child(block, WinterFestivalMapBlock::kTagIce) != nullptr;
    }
    // Player 2 aboard since an earlier run, then the bobsleigh run of the driver from square 1 to
    // 4 with player 2 on it too: whether the run layer draws player 2's colour on seat 2 as the run
    // starts (the rider kept aboard) or not (it waits on its square to be picked up again).
    bool riderStaysAboardOnTheNextRun() {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        helper->GetPlayerInfo(2)->GetUserInfo()->userUID = 102;
        WinterFestivalMapPlayer* rider = WinterFestivalMapPlayer::createPlayer(&item, 5, 2);
        EXPECT_NE(rider, nullptr);
        if (!rider) return false;
        stage->addChild(rider);
        CInGameData::sharedClass()->setObjectPlayer(2, rider);
        rider->updateForcePosition(2);
        // Put aboard before the run message arrives. The question is whether that message keeps
        // this record or starts the rider afresh as waiting.
        sled->addPassenger(2, -1, false, WFVAP_ABOARD);
        piece->updateForcePosition(1);
        SScForceMoveSelectPlayer move{};
        move.iSvrPNum = server;
        // Entries of -1 are players who do not move; 0 would be a real square. Both the driver and
        // the rider are sent to 4.
        for (int& square : move.iNewPos) square = -1;
        move.iNewPos[server] = 4;
        move.iNewPos[helper->GetServPNum_ByPN(2)] = 4;
        move.iMoveType = NoTurn_ForceMoveType_BobsleighMove;
        const int64_t begin = now;
        process->OnReceive(netid::SC_FORCE_MOVE_SELECT_PLAYER, reinterpret_cast<char*>(&move), sizeof move);
        // The route 2, 3, 4 takes 3 * 40 ms, one step more makes 160, and 161 is one past the due
        // time.
        at(begin + 161);  // three squares of ice 40 ms apart, and one step more
        VehicleAnimationLayer* run = sled->getVehicleLayer();
        EXPECT_NE(run, nullptr);
        if (!run) return false;
        EXPECT_EQ(run->getMultiSceneName(), "bobsleigh_run1_03");
        // The seat colour control is made for riders who are aboard. A failed set-up also returns
        // false, but then one of the expectations above has already failed.
        return run->getControl("<scene>tcv1_2") != nullptr;
    }
    // Plain sprites stand in for the board's square art, which the board fixture lacks.
    void drawSquares() {
        // Marks and ice are children of the square's sprite, so a new sprite also clears what an
        // earlier case left there.
        for (int i = 0; i < 32; ++i)
            if (WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(i))
                block->setBlockSprite(CCZqSpriteACT::spriteMultiSceneWithFile("spr/bobsleigh.zqspr", "probe"));
        spreadSquares();
    }

    wintertest::WinterStage* match = nullptr;
    WinterFestivalMapBoard* board = nullptr;
    WinterFestivalMapVehicleObject* sled = nullptr;
    // Stays -1 until SetUp has asked the helper; bobsleighInfo() checks the range before using it
    // as an index.
    int server = -1;
};

TEST_F(WinterRideTest, TheRiderGetsOffAtTheEndSquareAndTakesTheSledWithItWhenLast) {
    piece->updateForcePosition(7);
    sled->addPassenger(1, -1, true, WFVAP_NEW_WAITING);
    // Besides the held layer this gives the sled its end square, 7. Without one the rider would be
    // put down at once and no get-off layer would appear.
    sled->VEHICLE_REVISION_READY(0, nullptr, 1);
    piece->setHiddenPlayer(true);
    ASSERT_NE(sled->getVehicleLayer(), nullptr);

    moved(server, 11);  // another move type leaves the rider aboard
    EXPECT_NE(sled->getPassenger(1), nullptr);

    moved(server, 12);
    EXPECT_EQ(sled->getPassenger(1), nullptr);
    engine::Node* off = getOffLayer();
    ASSERT_NE(off, nullptr);
    WinterFestivalMapBlock* end = WinterFestivalMap::getMapBlock(7);
    EXPECT_EQ(off->getPosition(), end->getBlockPositionByPlayer());
    EXPECT_EQ(off->getLocalZOrder(), end->getPlayerZorder() + 1);
    auto* layer = dynamic_cast<VehicleAnimationLayer*>(off);
    engine::Node* holder = layer->getControl("<_layer>character");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "the piece's idle figure rides in the layer";
    EXPECT_FALSE(piece->isVisible()) << "down only when the animation ends";

    // Runs the get-off animation to its end, which shows the piece. The message clock stands still
    // meanwhile, so the sled is still there.
    frames(0.75f);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_TRUE(piece->isVisible());
    // The sled's removal is posted 700 ms after the get-off: at 699 its layer is unchanged, and
    // two more milliseconds give 701.
    at(now + 699);
    EXPECT_STRNE(sled->getVehicleLayer()->getMultiSceneName().c_str(), "bobsleigh_end_LB");
    at(now + 2);
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    EXPECT_STREQ(sled->getVehicleLayer()->getMultiSceneName().c_str(), "bobsleigh_end_LB") << "removed after the get-off";
}

TEST_F(WinterRideTest, WithoutARecordOrEndSquareThePieceIsPutDownAtOnce) {
    piece->updateForcePosition(7);
    piece->setHiddenPlayer(true);
    sled->addPassenger(1, -1, true, WFVAP_NEW_WAITING);  // a new sled: it has run to no square
    sled->setVehicleLayer(VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "probe"));
    // The animation needs a square where the run ended. This sled has not run, so the piece is
    // shown directly and, with nobody left, the layer goes too.
    sled->VEHICLE_GET_OFF_PASSENGER(0, nullptr, 1);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(getOffLayer(), nullptr);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr) << "no rider left: the sled goes at once";

    // The record went with the first call. The second one still has to show the piece, or a player
    // without a record would stay hidden.
    piece->setHiddenPlayer(true);
    sled->VEHICLE_GET_OFF_PASSENGER(0, nullptr, 1);
    EXPECT_TRUE(piece->isVisible()) << "a player without a record is put down too";
}

TEST_F(WinterRideTest, ForcedGetOffEmptiesTheSledAndClearsEveryPiecesDebuffs) {
    piece->updateForcePosition(7);
    piece->setHiddenPlayer(true);
    piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffPush);
    piece->addChild(engine::Node::create(), 5, 1007);  // the push's effect
    // Adding the rider with destination 5 moves the piece there at once, so 5 is the square
    // expected after it is forced off, not the 7 it started on.
    sled->addPassenger(1, 5, false, WFVAP_ABOARD);
    sled->forceGetOffPlayers();
    EXPECT_EQ(sled->getPassenger(1), nullptr);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(piece->getCurBlockNum(), 5);
    EXPECT_EQ(piece->getChildByTag(1007), nullptr) << "the push's effect is taken off";
}

TEST_F(WinterRideTest, LeverMarksGoOffAtTheOwnTurnChangeAndAtTheDiceCall) {
    drawSquares();
    // The map finds the lever of side 0 through this record, so it has to name square 4 for the
    // mark to be turned off.
    WinterFestivalMap::getVehicleItemInfo(0)->iBlock = 4;
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(4);
    ASSERT_NE(lever, nullptr);
    // With remote 1 the turn belongs to another player and the mark stays on. With remote 0 it
    // goes off, and the dice call turns it off without any body.
    const struct {
        int id;
        int remote;
        const char* mark;
    } kCases[] = {{netid::SC_TURN_CHANGED, 1, "sp_on_01"},
                  {netid::SC_TURN_CHANGED, 0, "sp_off_01"},
                  {netid::SC_DO_TO_THROW_DICE, 0, "sp_off_01"}};
    for (const auto& c : kCases) {
        lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
        char body[16] = {};
        // The flag sits at offset 12 of the 16-byte turn message. The dice call below is sent with
        // a null body and length 0.
        std::memcpy(body + 12, &c.remote, 4);
        process->OnReceive(c.id, c.id == netid::SC_DO_TO_THROW_DICE ? nullptr : body,
                           c.id == netid::SC_DO_TO_THROW_DICE ? 0 : 16);
        EXPECT_EQ(markShown(lever), c.mark) << c.id << " remote " << c.remote;
    }
}

TEST_F(WinterRideTest, TheFirstLeverInUsePlaysTheIceOpeningOnceThenAFreedLeverLosesItsMark) {
    drawSquares();
    // The room info is shared by the tests, so the old value is kept here and written back at the
    // end.
    const uint8_t starters = gGlobal->getRoomInfo()->startUserNum;
    gGlobal->getRoomInfo()->startUserNum = 4;
    bobsleighInfo(0, 0, -1);
    EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(0)->iBlock, 4) << "the lever square of side 0";
    // 400 ms is past the 360 ms at which the sled would have started, so the opening was not
    // merely late.
    at(now + 400);
    EXPECT_FALSE(iced(0)) << "no lever in use: no opening";
    EXPECT_EQ(boardLayer("opening"), nullptr);

    const int64_t start = now;
    bobsleighInfo(1, 0, -1);
    // Ice one square after another, value 11 (40 ms) apart.
    EXPECT_TRUE(iced(0));
    // The first square is iced within the call and the next after 40 ms, so square k follows at k
    // * 40.
    EXPECT_FALSE(iced(1));
    at(start + 41);
    EXPECT_TRUE(iced(1));
    EXPECT_FALSE(iced(2));
    // The sled starts when the ice reaches the ninth square: 9 x 40 ms.
    at(start + 359);
    EXPECT_EQ(boardLayer("opening"), nullptr);
    at(start + 361);
    VehicleAnimationLayer* run = boardLayer("opening");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getLocalZOrder(), WinterFestivalMapBoard::kOpeningZ);
    ASSERT_NE(boardLayer("opening_b"), nullptr);
    EXPECT_EQ(boardLayer("opening_b")->getLocalZOrder(), WinterFestivalMapBoard::kOpeningBackZ);
    EXPECT_EQ(piece->getLocalZOrder(), 2053) << "pieces ride in front of the track";
    // The sled in this client's colour (black without a piece 0), player 1's seat in its own.
    EXPECT_EQ(run->getControl("<scene>bob_tcv1")->getColor(), engine::Color3B(0, 0, 0));
    const uint8_t* tint = CObjectPlayer::kFigureTint[3];
    EXPECT_EQ(run->getControl("<scene>tcv1_2")->getColor(), engine::Color3B(tint[0], tint[1], tint[2]));

    // The end after the run's length (1 s): the notice and the lever's opening effect.
    at(start + 360 + 1000);
    EXPECT_EQ(match->getChildrenCount(), 0u);
    // The opening was drawn when the clock stood at start + 361. Its length of 1000 ms puts the
    // end at start + 1361, and 1362 is one past that.
    at(start + 360 + 1002);
    ASSERT_EQ(match->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<WinterFestivalMapAppearSpecialFunctionPopup*>(match->getChildren().front()), nullptr);
    EXPECT_EQ(match->getChildren().front()->getLocalZOrder(), WinterFestivalMapBoard::kPopupZ);
    EXPECT_NE(piece->getLocalZOrder(), 2053) << "back on its square's z-order";

    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(4);
    // Turned on by hand so that the message saying the lever is free again has a mark to change.
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, nullptr, 1, 1);
    bobsleighInfo(0, 0, -1);
    EXPECT_EQ(markShown(lever), "sp_off_01") << "freed after the opening";
    bobsleighInfo(1, 0, -1);
    EXPECT_EQ(boardLayer("opening"), run) << "played once";
    gGlobal->getRoomInfo()->startUserNum = starters;
}

TEST_F(WinterRideTest, AfterAReconnectionTheRiderIsAboardAgainWithoutAnOpening) {
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(4);
    lever->setBlockSprite(
        CCZqSpriteACT::spriteMultiSceneWithFile("spr/bobsleigh.zqspr", "probe"));  // the mark's holder
    piece->updateForcePosition(7);
    // Reconnected, with the player's boarding square 7. The seat, the held run and the lever mark
    // are all rebuilt from this one message.
    bobsleighInfo(1, 1, 7);
    EXPECT_EQ(boardLayer("opening"), nullptr);
    const WinterFestivalPassengerInfo* rider = sled->getPassenger(1);
    ASSERT_NE(rider, nullptr);
    EXPECT_TRUE(rider->driver);
    // The helmet value 2 and the boarded flag say that the driver counts as already seated, so no
    // boarding animation is due.
    EXPECT_TRUE(rider->boarded);
    EXPECT_EQ(rider->helmet, 2);
    EXPECT_EQ(rider->seat, 0);
    EXPECT_FALSE(piece->isVisible());
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    EXPECT_STREQ(sled->getVehicleLayer()->getMultiSceneName().c_str(), "bobsleigh_run1_03");
    EXPECT_EQ(markShown(lever), "sp_on_01");
    CCZqSpriteACT* mark = child(lever, WinterFestivalMapBlock::kTagMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(trackShown(mark, "<scene>green")) << "in the driver's colour";
    EXPECT_FALSE(trackShown(mark, "<scene>red"));

    // Nobody aboard after the next reconnection: the riders go and nothing is rebuilt.
    bobsleighInfo(1, 1, -1);
    EXPECT_EQ(sled->getPassenger(1), nullptr);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr);
    EXPECT_TRUE(piece->isVisible());

    // Enough turns were played at the reconnection: the map counts as opened, and a lever in use
    // afterwards plays no opening.
    bobsleighInfo(1, 0, -1);
    // An opening would have put the sled on the board after 360 ms, so by 400 it would be seen.
    at(now + 400);
    EXPECT_EQ(boardLayer("opening"), nullptr) << "enough turns played: the opening is skipped";

    // Rebuilt outside the vehicle dice turn, the next run takes its riders on afresh.
    EXPECT_FALSE(riderStaysAboardOnTheNextRun());
}

}  // namespace

// Adds what the run tests need: telling whole ice from breaking ice by its scene name, and a
// forced move for the driver alone.
class WinterRunTest : public WinterRideTest {
protected:
    // The multi-scene the square's ice plays now, empty without ice.
    std::string iceScene(int q) {
        WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(q);
        CCZqSpriteACT* ice = block && block->getBlockSprite() ? child(block, WinterFestivalMapBlock::kTagIce) : nullptr;
        // An ice sprite that draws nothing at the moment counts as no ice, so a finished ending
        // gives an empty name too.
        const char* name = ice && ice->aniGetDrawingType() != 0 ? ice->getMultiSceneName(ice->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    // The square's ice plays its break.
    bool broken(int q) {
        // rfind with position 0 tests for the prefix, whatever the side's suffix: "ice_end_LB" and
        // "arrive_end_B" both count as breaking.
        const std::string scene = iceScene(q);
        return scene.rfind("ice_end_", 0) == 0 || scene.rfind("arrive_end_", 0) == 0;
    }
    void forceMove(int moveType, int from, int to) {
        // The message carries only the destination, so the piece has to stand on the start square
        // before it is received.
        piece->updateForcePosition(from);
        SScForceMoveSelectPlayer move{};
        move.iSvrPNum = server;
        for (int& square : move.iNewPos) square = -1;
        move.iNewPos[server] = to;
        move.iMoveType = moveType;
        process->OnReceive(netid::SC_FORCE_MOVE_SELECT_PLAYER, reinterpret_cast<char*>(&move), sizeof move);
    }
};

// The route leaves out the start and includes the destination, so its length is also the number of
// steps.
struct IceRouteCase {
    int from;
    int to;
    std::vector<int> route;  // the squares iced, 40 ms apart, in order
};

TEST_F(WinterRunTest, TheRunLaysIceSquareBySquareAlongTheRouteAndWrapsPastTheLastSquare) {
    // The fixture has ice art for squares 0 to 7 and arrival ice for square 0 only; the rest of a
    // route is checked by the run's squares.
    const IceRouteCase cases[] = {{1, 4, {2, 3, 4}}, {30, 1, {31, 0, 1}}, {31, 0, {0}}};
    // From 30 to 1 the route crosses the end of the board as 31, 0, 1. From 31 to 0 it is a single
    // square that is first and last at once.
    for (const IceRouteCase& c : cases) {
        SCOPED_TRACE(c.from);
        drawSquares();
        const int64_t begin = now;
        forceMove(NoTurn_ForceMoveType_BobsleighMove, c.from, c.to);
        ASSERT_NE(sled->getPassenger(1), nullptr);
        EXPECT_TRUE(sled->getPassenger(1)->driver);
        // Tells which squares of a case can be checked by their art: 2 and 3 for 1 to 4, 0 alone
        // for 30 to 1, and 0 as the destination for 31 to 0.
        auto drawn = [&c](int q) { return q == c.to ? q == 0 : q >= 0 && q <= 7; };
        for (size_t k = 0; k < c.route.size(); ++k) {
            // Square k of the route is due at k * 40 ms, and the step lands one past it. The
            // square after it must still be bare then.
            at(begin + static_cast<int64_t>(k) * 40 + 1);
            if (drawn(c.route[k])) { EXPECT_TRUE(iced(c.route[k])) << "square " << c.route[k] << " after " << k * 40 << " ms"; }
            if (k + 1 < c.route.size() && drawn(c.route[k + 1])) { EXPECT_FALSE(iced(c.route[k + 1])) << "the next one waits"; }
        }
        if (drawn(c.from)) { EXPECT_FALSE(iced(c.from)) << "the start square stays bare"; }
        // The run breaks the ice from the square after the start; the first route square here
        // breaks at once when its art is there.
        const int first = c.route.front();
        // One step for each route square and one more: 160 ms for three squares, 80 ms for one.
        const int64_t runAt = begin + static_cast<int64_t>(c.route.size() + 1) * 40;
        at(runAt - 2);
        if (drawn(first)) { EXPECT_FALSE(broken(first)) << "the run waits for the ice and one step more"; }
        at(runAt + 1);
        if (drawn(first)) { EXPECT_TRUE(broken(first)) << "square " << first; }
        // The driver gets off where the run ends.
        moved(server, 12);
        engine::Node* off = getOffLayer();
        ASSERT_NE(off, nullptr);
        EXPECT_EQ(off->getPosition(), WinterFestivalMap::getMapBlock(c.to)->getBlockPositionByPlayer());
        frames(0.75f);
        // Jumps far ahead so that messages still posted by this case run now and not in the middle
        // of the next one, whose begin is taken from the same clock.
        at(now + 1000000);
        // Leaves the sled without riders for the next case, which expects its driver to be taken
        // on by its own message.
        sled->forceGetOffPlayers();
    }
}

TEST_F(WinterRunTest, OtherForcedMovesLeaveTheSledAndTheIceAlone) {
    drawSquares();
    for (int type : {NoTurn_ForceMoveType_Normal, NoTurn_ForceMoveType_Push, NoTurn_ForceMoveType_Taxi_Driver_GetOut}) {
        forceMove(type, 1, 4);
        EXPECT_EQ(sled->getPassenger(1), nullptr);
        EXPECT_FALSE(iced(2));
    }
    // Shorter than the move record, so the message is dropped before any field is used.
    char shortBody[20] = {};
    process->OnReceive(netid::SC_FORCE_MOVE_SELECT_PLAYER, shortBody, sizeof shortBody);
    EXPECT_EQ(sled->getPassenger(1), nullptr);
}

TEST_F(WinterRunTest, TheRunStartsAfterTheIceBreaksItBehindTheSledAndEnds) {
    drawSquares();
    // Two bystanders: one on the route, one just past its end.
    WinterFestivalMapPlayer* others[2] = {};
    for (int k = 0; k < 2; ++k) {
        cInGameHelper::sharedClass()->GetPlayerInfo(2 + k)->GetUserInfo()->userUID = 102 + k;
        others[k] = WinterFestivalMapPlayer::createPlayer(&item, 4 + k, 2 + k);
        ASSERT_NE(others[k], nullptr);
        stage->addChild(others[k]);
        CInGameData::sharedClass()->setObjectPlayer(2 + k, others[k]);
    }
    others[0]->updateForcePosition(3);
    others[1]->updateForcePosition(5);
    const int64_t begin = now;
    forceMove(NoTurn_ForceMoveType_BobsleighMove, 1, 4);
    // The run is due at 3 * 40 + 40 = 160 ms, so 158 is just before it and 161 just after.
    at(begin + 158);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr) << "the run waits for the ice and one step more";
    at(begin + 161);
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    // The route is 2, 3, 4. The piece on 3 has to be lifted to the run's z-order, and the one on 5
    // keeps that of its square.
    EXPECT_EQ(others[0]->getLocalZOrder(), 2053) << "the piece on the route goes on the run's line";
    EXPECT_NE(others[1]->getLocalZOrder(), 2053) << "past the end square";
    EXPECT_STREQ(sled->getVehicleLayer()->getMultiSceneName().c_str(), "bobsleigh_run1_03") << "3 squares from side 1";
    // The run is placed with the sled at the origin and not on a square, unlike the waiting and
    // ending layers, which stand at a square's position.
    EXPECT_EQ(sled->getPosition(), engine::Vec2(0, 0));
    // Without a "broken" delay the ice breaks at once on the first square, then 90 ms apart.
    EXPECT_EQ(iceScene(2), "ice_end_LB");
    EXPECT_EQ(iceScene(3), "ice_start_LB");
    // The second break is due 90 ms after the run began: 88 ms leaves square 3 whole and 92 ms
    // breaks it.
    at(begin + 161 + 88);
    EXPECT_EQ(iceScene(3), "ice_start_LB");
    at(begin + 161 + 92);
    EXPECT_EQ(iceScene(3), "ice_end_LB");
    EXPECT_TRUE(sled->isGetInUser(1)) << "the driver rides to the end";
    moved(server, 12);
    engine::Node* off = getOffLayer();
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getPosition(), WinterFestivalMap::getMapBlock(4)->getBlockPositionByPlayer()) << "gets off at the end";
}

TEST_F(WinterRunTest, ARiderWaitingOnTheRouteGetsInInSlowMotionAndTheSpeedComesBack) {
    cInGameHelper::sharedClass()->GetPlayerInfo(2)->GetUserInfo()->userUID = 102;
    WinterFestivalMapPlayer* rider = WinterFestivalMapPlayer::createPlayer(&item, 5, 2);
    ASSERT_NE(rider, nullptr);
    stage->addChild(rider);
    CInGameData::sharedClass()->setObjectPlayer(2, rider);
    rider->updateForcePosition(3);
    drawSquares();
    piece->updateForcePosition(1);
    SScForceMoveSelectPlayer move{};
    move.iSvrPNum = server;
    for (int& square : move.iNewPos) square = -1;
    move.iNewPos[server] = 4;
    // The rider's destination is the square it stands on. It is not sent along to 4, but being
    // named in the message makes it a passenger waiting there.
    move.iNewPos[cInGameHelper::sharedClass()->GetServPNum_ByPN(2)] = 3;
    move.iMoveType = NoTurn_ForceMoveType_BobsleighMove;
    const int64_t begin = now;
    process->OnReceive(netid::SC_FORCE_MOVE_SELECT_PLAYER, reinterpret_cast<char*>(&move), sizeof move);
    ASSERT_NE(sled->getPassenger(2), nullptr);
    EXPECT_EQ(sled->getPassenger(2)->square, 3);
    // Seat 0 is the driver's. The rider already has its seat while it waits, before it is aboard.
    EXPECT_EQ(sled->getPassenger(2)->seat, 1) << "behind the driver";
    engine::Scheduler* clock = engine::Director::getInstance()->getScheduler();

    // The run starts when the clock is moved to begin + 161, so the moments inside the run are
    // counted from there.
    const int64_t run = begin + 161;
    at(run);
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    // The sled passes square 3 at its "block03" moment, 1500 ms into the run.
    at(run + 1498);
    EXPECT_FALSE(sled->isGetInUser(2));
    EXPECT_FLOAT_EQ(clock->getTimeScale(), 1.0f);
    at(run + 1502);
    EXPECT_TRUE(sled->isGetInUser(2));
    EXPECT_FALSE(rider->isVisible());
    // This map was built with its files on the search path, so slow motion goes through the
    // scheduler and not through the layer's own speed.
    EXPECT_FLOAT_EQ(clock->getTimeScale(), 0.04f) << "slow motion while the rider gets in";
    VehicleAnimationLayer* pickup = boardLayer("charecter_pickup_LB");
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->getLocalZOrder(), 2055);
    // The get-in pause is the pick-up's "update" (400 ms) and the helmet's "end" (500 ms).
    at(run + 1500 + 898);
    EXPECT_FLOAT_EQ(clock->getTimeScale(), 0.04f);
    // 400 + 500 = 900 ms after the pick-up at 1500. The pause runs on the message clock, so the
    // 0.04 time scale does not stretch it to 25 times its length.
    at(run + 1500 + 902);
    EXPECT_FLOAT_EQ(clock->getTimeScale(), 1.0f);
    // Takes the rider out of CInGameData while its piece still exists.
    CInGameData::sharedClass()->setObjectPlayer(2, nullptr);
}

TEST_F(WinterRunTest, TheSledComesToTheStartLineTheDriverBoardsAndItWaitsAtTheLever) {
    drawSquares();
    piece->updateForcePosition(4);
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(4);
    const int64_t begin = now;
    sled->VEHICLE_STAND_ON_START_LINE(0, nullptr, 1);
    // The arriving sled is a plain sprite under kLayerTag and is not yet the vehicle layer, which
    // stays null until the driver has boarded.
    auto* start = dynamic_cast<CCZqSpriteACT*>(sled->getChildByTag(WinterFestivalMapVehicleObject::kLayerTag));
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->getMultiSceneName(start->aniGetDrawingNo()), "b_start_01");
    EXPECT_EQ(start->getPosition(), lever->getPosition());
    EXPECT_EQ(sled->getLocalZOrder(), 1) << "behind the squares until the sled comes forward";
    // The event comes from the animation, so frames have to run for it. The message clock stays at
    // begin, which is why the driver has not boarded yet.
    frames(0.2f);
    EXPECT_EQ(sled->getLocalZOrder(), lever->getVehicleReadyZOrder()) << "its \"Z\" event brings it forward";
    EXPECT_EQ(sled->getPassenger(1), nullptr) << "the driver boards when the sled has arrived";

    // The boarding is posted 300 ms after the sled sets out, and its own moments are counted from
    // this step.
    at(begin + 302);
    ASSERT_NE(sled->getPassenger(1), nullptr);
    EXPECT_TRUE(sled->getPassenger(1)->driver);
    VehicleAnimationLayer* boarding = boardLayer("charecter_boarding1");
    ASSERT_NE(boarding, nullptr);
    EXPECT_EQ(boarding->getLocalZOrder(), 2054);
    EXPECT_EQ(boarding->getPosition(), lever->getBlockPositionByPlayer());
    EXPECT_EQ(boarding->getControl("<_layer>character")->getChildrenCount(), 1u);
    EXPECT_FALSE(piece->isVisible());

    at(begin + 302 + 398);
    EXPECT_EQ(sled->getVehicleLayer(), nullptr) << "ready at the boarding's \"end\" moment";
    // The boarding began at begin + 302 and its "end" moment lies 400 ms in, so 398 is before it
    // and 402 after.
    at(begin + 302 + 402);
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    EXPECT_STREQ(sled->getVehicleLayer()->getMultiSceneName().c_str(), "b_work_01");
    EXPECT_EQ(sled->getLocalZOrder(), WinterFestivalMapVehicleObject::kWaitingZ);
    EXPECT_EQ(sled->getPosition(), lever->getBlockPositionByPlayer());

    // The sled has not run yet: a rider getting off now is put down at once, without the get-off.
    moved(server, 12);
    // Standing at the lever gives the sled no end square; only a run or a rebuilt one does, and
    // the get-off animation depends on it.
    EXPECT_EQ(getOffLayer(), nullptr);
    EXPECT_TRUE(piece->isVisible());
}

TEST_F(WinterRunTest, TheVehicleDiceTurnFromALeverBringsTheSledToTheStartLineAfterTheStandOnDelay) {
    drawSquares();
    piece->updateForcePosition(4);
    WinterFestivalMap::getMapBlock(2)->BLOCK_INSTALL_ICE(0, nullptr, false);  // left by an earlier run
    // A rider left aboard by an earlier run, so that letting the riders off at the start of the
    // turn can be seen.
    sled->addPassenger(1, -1, true, WFVAP_NEW_WAITING);
    ASSERT_TRUE(iced(2));
    stSC_ATTACK_THROW_DICE turn{};
    turn.iSvrPNum = server;
    piece->updateForcePosition(4);
    const int64_t begin = now;
    process->OnReceive(netid::SC_ATTACK_THROW_DICE, reinterpret_cast<char*>(&turn), sizeof turn);
    EXPECT_FALSE(iced(2)) << "every square loses its ice at once";
    EXPECT_EQ(sled->getPassenger(1), nullptr) << "the riders are let off at once";
    // The stand-on delay is 250 ms: nothing stands on the start line at 248, and the sled is there
    // at 252.
    at(begin + 248);
    EXPECT_EQ(sled->getChildByTag(WinterFestivalMapVehicleObject::kLayerTag), nullptr);
    at(begin + 252);
    auto* start = dynamic_cast<CCZqSpriteACT*>(sled->getChildByTag(WinterFestivalMapVehicleObject::kLayerTag));
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->getMultiSceneName(start->aniGetDrawingNo()), "b_start_01");
    // Asked last, because the helper adds a second piece, moves the driver back to square 1 and
    // starts a run of its own.
    EXPECT_FALSE(riderStaysAboardOnTheNextRun()) << "a new vehicle dice turn takes its riders on afresh";
}

TEST_F(WinterRunTest, AnExtraThrowRebuildsAnEmptySledAroundTheDriverAndShowsItsNotice) {
    piece->updateForcePosition(7);
    stSC_ATTACK_THROW_DICE turn{};
    turn.iSvrPNum = server;
    // This flag makes it an extra throw. The driver on square 7 is no longer at the lever, so the
    // sled is not brought to the start line but rebuilt where the driver stands.
    turn.bDribble = 1;
    process->OnReceive(netid::SC_ATTACK_THROW_DICE, reinterpret_cast<char*>(&turn), sizeof turn);
    ASSERT_NE(sled->getPassenger(1), nullptr);
    EXPECT_TRUE(sled->getPassenger(1)->driver);
    EXPECT_FALSE(piece->isVisible());
    ASSERT_NE(sled->getVehicleLayer(), nullptr);
    EXPECT_STREQ(sled->getVehicleLayer()->getMultiSceneName().c_str(), "bobsleigh_run1_03")
        << "standing on the driver's square, 3 after the lever";
    // The notice is added to the match and not to the board, and is found by its z-order and kind
    // together.
    EXPECT_NE(match->getChildWithZorderTag(0x4000, IngameNoticeAutoClosePopup::kKind), nullptr);

    // Too short for the dice record, so it is dropped. The check after it shows that the extra
    // throw's setting survived.
    char shortBody[27] = {};
    process->OnReceive(netid::SC_ATTACK_THROW_DICE, shortBody, sizeof shortBody);  // changes nothing
    EXPECT_TRUE(riderStaysAboardOnTheNextRun()) << "the extra throw's run keeps the riders aboard";
}

// The starting state, with no dice turn received: a rider already aboard is treated as waiting
// when the run begins.
TEST_F(WinterRunTest, BeforeAnyVehicleDiceTurnARunTakesItsRidersOnAfresh) {
    EXPECT_FALSE(riderStaysAboardOnTheNextRun());
}

// Removing arrival ice clears the arrive mark: the next removal on the square ends plain ice.
TEST_F(WinterBlockTest, RemovingArrivalIceForgetsThatItWasArrivalIce) {
    WinterFestivalMapBlock* corner = square(0);
    corner->BLOCK_INSTALL_ICE(0, nullptr, true);
    // Plays the arrival ending and clears the arrive mark in the same step. The square holds one
    // such mark, which also decides the name of the next ending.
    corner->BLOCK_REMOVE_ICE(0, nullptr, false);
    CCZqSpriteACT* end = child(corner, WinterFestivalMapBlock::kTagIce);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->getMultiSceneName(end->aniGetDrawingNo()), "arrive_end_B");
    // The ending under the ice's tag is still there, so this second removal has something to
    // replace. With the mark cleared it picks "ice_end_B", where a leftover mark would give
    // "arrive_end_B" again.
    corner->BLOCK_REMOVE_ICE(0, nullptr, false);
    end = child(corner, WinterFestivalMapBlock::kTagIce);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->getMultiSceneName(end->aniGetDrawingNo()), "ice_end_B");
}
