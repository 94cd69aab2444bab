#pragma once
// A control match (map kind 9) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3); 32 control squares with the control
// centres on squares 8 and 24; control pieces on squares 10, 11, 20 and 9; the control board
// with its gauge; a match scene node that hands out the map process; a clock stepped in frames
// of 1/60 s. The squares note which of them an odd/even choice marks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Maps/Control/CControlPlayer.h"
#include "screens/InGame/Maps/Control/ControlRecords.h"
#include "screens/InGame/Maps/Control/cControlBlock.h"
#include "screens/InGame/Maps/Control/cControlBoard.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace controltest {

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // server number of slot 0
constexpr int kRival = 0;  // server number of slot 1
constexpr int kCentre = 8;
constexpr int kSecondCentre = 24;
constexpr int kPieceSquares[4] = {10, 11, 20, 9};

using Stage = maptest::VariantStage;

// A control square that notes the odd/even marks it is given.
class MarkedSquare : public cControlBlock {
public:
    static MarkedSquare* make(int index) {
        auto* square = new MarkedSquare();
        square->init();
        square->autorelease();
        square->m_mapKind = control::kMapKind;
        square->m_index = index;
        return square;
    }
    void renderBlockSelect(bool point) override {
        if (point) marked = true;
    }
    // The squares start on side 0; a test names another side (the dolls' art follows it).
    void setSide(int side) { m_side = side; }
    bool marked = false;
};

using maptest::ints;

class Control : public maptest::VariantMatch {
protected:
    Control() {
        regions.kinds = {0, control::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            squares[kCentre].iPosType = control::kPosTypeControlCenter;
            squares[kSecondCentre].iPosType = control::kPosTypeControlCenter;
        };
    }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = control::kMapKind;
        gDataFileMan = cDataFileManager::sharedClass();
        searchArt({"/control", "/oddeven", "/popups"});
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = cControlMap::node()));
        process->initMustVisibleMsg();
        ASSERT_NO_FATAL_FAILURE(useBoard(controlBoard = cControlBoard::node()));
        controlBoard->initDiceButtons();
        for (int i = 0; i < 32; ++i) {
            MarkedSquare* square = MarkedSquare::make(i);
            const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
            square->setZorders(at.baseZorder, at.frontZorder, at.depth);
            square->setPosition(engine::Vec2(static_cast<float>(i * 30), 100));
            controlBoard->addChild(square);
            CInGameData::sharedClass()->addObjectBlock(square);
            squares.push_back(square);
        }
        for (int slot = 0; slot < 4; ++slot) {
            CControlPlayer* piece = CControlPlayer::node();
            ASSERT_NE(piece, nullptr);
            piece->setPnum(slot);
            piece->setCurBlockNum(kPieceSquares[slot]);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            controlBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            controlPieces[slot] = piece;
        }
    }
    void TearDown() override {
        if (gDataFileMan) gDataFileMan->setClientOption(0, 66);
        process = nullptr;  // the map slot of the fixture holds and releases it
        maptest::VariantMatch::TearDown();
    }
    void runFor(int64_t ms) {
        const int64_t end = nowMs + ms;
        while (nowMs < end) frame();
    }
    // The ms from now at which the first request of the id reaches the peer, -1 within limit.
    int64_t whenSent(int id, int64_t limit) {
        const int64_t start = nowMs;
        const int before = count(id);
        while (nowMs <= start + limit) {
            frame();
            if (flushed() && count(id) > before) return nowMs - start;
        }
        return -1;
    }
    std::vector<int> squaresInState(int state) const {
        std::vector<int> out;
        for (MarkedSquare* square : squares)
            if (square->getState() == state) out.push_back(square->getBlockIndex());
        return out;
    }
    std::vector<int> markedSquares() const {
        std::vector<int> out;
        for (MarkedSquare* square : squares)
            if (square->marked) out.push_back(square->getBlockIndex());
        return out;
    }
    engine::Node* dollOf(int square) const { return controlBoard->getChildByTag(squares[square]->dollTag()); }
    engine::Node* scenePopup(int layer, int tag) const { return stageNode->getChildWithZorderTag(layer, tag); }

    cControlMap* process = nullptr;
    cControlBoard* controlBoard = nullptr;
    std::vector<MarkedSquare*> squares;
    CControlPlayer* controlPieces[4] = {};
};

}  // namespace controltest
