// The board's purchase question on a match: which offer it opens and where, the answer it
// gives at once when nothing can be built, and a bought cell reaching the game peer.
#include <gtest/gtest.h>

#include "DecisionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/CPurchaseLandMarkPopUp.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "screens/InGame/Popup/CPurchaseTouristPopUp.h"

#include <algorithm>

namespace ingamepopup {
namespace {

constexpr int kSquare = 3;
constexpr int kArriveSound = 41;

class BoardPurchaseAsk : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        sounds[kArriveSound] = "Sound/se41.wav";
        data.write(sounds[kArriveSound], "audio");
        ZqFileUtils::ClearSearchPath();
        (*cSoundManager::sharedClass()->getSETable())[kArriveSound] = sounds[kArriveSound];
        board = CObjectBoard::node();
        ASSERT_NE(board, nullptr);
        match->addChild(board);
    }
    int arriveSounds() const {
        const std::vector<int> played = soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), kArriveSound));
    }
    engine::Node* offer(int tag) { return match->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, tag); }

    CObjectBoard* board = nullptr;
};

TEST_F(BoardPurchaseAsk, NothingToBuildAnswersNoChangeAtOnceAndShowsTheSquaresBubble) {
    build(kSquare, {PROPERTY_LAND, PROPERTY_VILLA, PROPERTY_BUILDING, PROPERTY_HOTEL});
    board->BOARD_POP_STRUCT_ASK(0, nullptr, kSquare, kServer, 4, 0);
    for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(offer(tag), nullptr) << tag;
    // 3114: UNum, square, no, five empty cells, server number.
    EXPECT_EQ(sent(3114),
              netclient::Bytes().i32(kUNum).i32(kSquare).u8(0).raw("\0\0\0\0\0", 5).i32(kServer).get());
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(kSquare);
    EXPECT_EQ(square->getAlarmKind(), 41);
    EXPECT_EQ(square->getAlarmTime(), 4000);
    EXPECT_EQ(arriveSounds(), 1);
}

TEST_F(BoardPurchaseAsk, BuildFlagsAndSquareTypeChooseTheOfferAndItsTag) {
    struct Case {
        int square, flags, kind;
        int tag;
        const char* what;
    };
    const Case cases[] = {
        {kSquare, 2, 0, 0, "landmark"},    // build flags & 3 = 2: the landmark offer, at tag 0
        {kSquare, 1, 0, 0, "landmark"},    // any of the two low bits
        {tourSquare, 4, 0, 0, "tourist"},  // the other offers stand at the low two bits, 0 by then
        {kSquare, 4, 0, 0, "city"},
    };
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.flags) + " " + std::to_string(c.kind));
        match->removeChildByFrontBitTag(CObjectBoard::LAYER_DECISION);
        board->BOARD_POP_STRUCT_ASK(0, nullptr, c.square, kServer, c.flags, c.kind);
        engine::Node* popup = offer(c.tag);
        ASSERT_NE(popup, nullptr);
        const std::string what = c.what;
        if (what == "landmark") { EXPECT_NE(dynamic_cast<CPurchaseLandMarkPopUp*>(popup), nullptr); }
        if (what == "tourist") { EXPECT_NE(dynamic_cast<CPurchaseTouristPopUp*>(popup), nullptr); }
        if (what == "city") { EXPECT_NE(dynamic_cast<CPurchasePopUp*>(popup), nullptr); }
        EXPECT_EQ(arriveSounds(), ++played);
    }
    EXPECT_TRUE(nothingSent(3114));
}

TEST_F(BoardPurchaseAsk, AQueuedAskCarriesAllFourArgumentsAndATapOnBuySendsTheChosenCell) {
    board->BOARD_POP_STRUCT_ASK(300, nullptr, kSquare, kServer, 0, 0);
    EXPECT_EQ(offer(0), nullptr);
    at(nowMs + 301);
    auto* popup = dynamic_cast<CPurchasePopUp*>(offer(0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBlockIndex(), kSquare);
    EXPECT_TRUE(shown(popup, "<_scene>villaCheck1"));
    EXPECT_FALSE(shown(popup, "<_scene>buildingCheck1"));
    command(popup, "<btn>ok");
    const std::vector<char> body = sent(3114);
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(body[8], 1);
    // The land and the villa, ticked in advance.
    EXPECT_EQ(std::vector<char>(body.begin() + 9, body.begin() + 14), (std::vector<char>{1, 1, 0, 0, 0}));
}

// A square off the map drops the question quietly.
TEST_F(BoardPurchaseAsk, ASquareWithoutItsObjectOpensNothing) {
    board->BOARD_POP_STRUCT_ASK(0, nullptr, 77, kServer, 0, 0);
    for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(offer(tag), nullptr);
    EXPECT_EQ(arriveSounds(), 0);
    EXPECT_TRUE(nothingSent(3114));
}

}  // namespace
}  // namespace ingamepopup
