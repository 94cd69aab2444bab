// A raised owned temple square: its ownership mark on the board is lifted above the square and
// fades to a quarter while the square stands raised; an unowned square leaves such a mark alone.
#include <gtest/gtest.h>

#include "Classes/InGame/Maps/Temple/TempleFixture.h"
#include "screens/InGame/Maps/Temple/CTemplePopups.h"
#include "screens/InGame/Maps/Temple/CTempleResult.h"
#include "model/InGame/GameOverRecords.h"

namespace {

using namespace templetest;
using namespace temple;

using TempleSquareChecks = Temple;

TEST_F(TempleSquareChecks, ARaisedOwnedSquareLiftsAndFadesItsOwnershipMark) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        cTempleBlock* block = blocks[owned ? 9 : 11];
        const int z = block->getBaseZorder();
        engine::Node* mark = engine::Node::create();
        templeBoard->addChild(mark, 5, block->getBlockIndex() + CObjectBlock::kTagProtectMarker);
        stSTRUCT_INFO info = block->getStructInfo();
        info.bOwnerFlag = owned ? 1 : 0;
        info.OwnerServPNum = kRival;
        block->setStructInfo(info);
        block->setLandUp(true);
        block->BLOCK_LAND_UP_EFFECT(0, nullptr);
        block->BLOCK_LAND_UP(0, nullptr);
        runFor(600);
        EXPECT_EQ(mark->getLocalZOrder(), owned ? z + 1 : 5);
        EXPECT_EQ(mark->getOpacity(), owned ? 64 : 255);
    }
}

}  // namespace

namespace {

using namespace templetest;
using namespace temple;

// Square 0 is the start square.
class TempleBoardChecks : public Temple {
protected:
    TempleBoardChecks() {
        auto temples = regions.edit;
        regions.edit = [temples](std::vector<stRgnInfo>& squares) {
            temples(squares);
            squares[0].iPosType = 4;
        };
    }
};

// A temple notice asked twice stands once, over one dimmed back; a later notice of the other
// kind stands beside it under its own tag.
TEST_F(TempleBoardChecks, ANoticeAskedTwiceStandsOnceOverOneBack) {
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeLandUp);
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeLandUp);
    int notices = 0, backs = 0;
    for (engine::Node* child : templeBoard->getChildren()) {
        if (dynamic_cast<CTempleNoticeChoosePopUp*>(child)) ++notices;
        if (child->getLocalZOrder() == -99) ++backs;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(backs, 1);
    templeBoard->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeBuildUp);
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeLandUp), nullptr);
    EXPECT_NE(templeBoard->getChildWithZorderTag(kLayerTurnPopup, kNoticeBuildUp), nullptr);
}

// The gargoyle effect of a piece on a start square plays nothing and leaves the length alone.
TEST_F(TempleBoardChecks, TheGargoyleEffectOnAStartSquarePlaysNothing) {
    templePieces[0]->setCurBlockNum(0);
    const size_t before = templeBoard->getChildrenCount();
    int length = -7;
    templeBoard->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, nullptr, 0, 0, &length);
    EXPECT_EQ(length, -7);
    EXPECT_EQ(templeBoard->getChildrenCount(), before);
    // From an ordinary square the temple square of its side plays the effect and tells its length.
    templePieces[0]->setCurBlockNum(2);
    templeBoard->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, nullptr, 0, 2, &length);
    EXPECT_GT(length, 0);
    EXPECT_EQ(templeBoard->getChildrenCount(), before + 1);
}

}  // namespace

namespace {

using namespace templetest;
using namespace temple;

using TemplePieceChecks = Temple;

// The Hermes icon stands once on the piece however often it is asked for and goes on removal;
// the flight effect comes under its own tag.
TEST_F(TemplePieceChecks, TheHermesIconStandsOnceAndGoesOnRemoval) {
    CTemplePlayer* piece = templePieces[0];
    piece->PLAYER_TEMPLE_HERMES_ICON(0, nullptr, false);
    piece->PLAYER_TEMPLE_HERMES_ICON(0, nullptr, false);
    int icons = 0;
    for (engine::Node* child : piece->getChildren())
        if (child->getTag() == 1020) ++icons;
    EXPECT_EQ(icons, 1);
    piece->PLAYER_TEMPLE_HERMES_EFFECT(0, nullptr);
    EXPECT_NE(piece->getChildByTag(1021), nullptr);
    piece->PLAYER_TEMPLE_HERMES_ICON(0, nullptr, true);
    EXPECT_EQ(piece->getChildByTag(1020), nullptr);
}

}  // namespace

namespace {

using namespace templetest;
using namespace temple;

using TempleResultChecks = Temple;

// The temple result names the monopoly scene "bonus_icon7" for a normal finish only; any other
// finish keeps the base's scene of that finish.
TEST_F(TempleResultChecks, ANormalFinishShowsTheTempleSceneAndOthersTheBasesOne) {
    CTempleResult* result = CTempleResult::node();
    ASSERT_NE(result, nullptr);
    GAMEOVERRESULT over{};
    result->setResult(&over);
    over.FinishType = FinishType_Normal;
    EXPECT_EQ(result->getMonopolyMultiSceneName(static_cast<EFinishType>(1)), "bonus_icon7");
    over.FinishType = 1;
    EXPECT_EQ(result->getMonopolyMultiSceneName(static_cast<EFinishType>(1)), "bonus_icon19");
    result->setResult(nullptr);
}

}  // namespace
