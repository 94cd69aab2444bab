#pragma once
// A temple match (map kind 8) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3), 32 temple squares laid out as the board
// lays them (temple squares 4, 12, 20 and 28, the start 0, the island 8), temple pieces, the
// temple board on a match scene node that hands out the map process, the temple art, and a
// clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/InGame/Maps/Temple/CTemplePlayer.h"
#include "screens/InGame/Maps/Temple/TempleRecords.h"
#include "screens/InGame/Maps/Temple/cTempleBlock.h"
#include "screens/InGame/Maps/Temple/cTempleBoard.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace templetest {

// A square drawn raised: it stands on the board one above its base z-order (its rest is its depth).
inline bool drawnRaised(const cTempleBlock* square) {
    return square && square->getParent() && square->getLocalZOrder() == square->getBaseZorder() + 1;
}

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
constexpr int kSquares = 32;
constexpr int kTempleSquares[] = {4, 12, 20, 28};

using Stage = maptest::VariantStage;

using maptest::ints;

class Temple : public maptest::VariantMatch {
protected:
    Temple() {
        regions.kinds = {0, temple::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int square : kTempleSquares) squares[square].iPosType = PosType_Temple;
        };
    }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = temple::kMapKind;
        gDataFileMan = cDataFileManager::sharedClass();
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = cTempleMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(templeBoard = cTempleBoard::node()));
        searchArt({"/temple", "/popups"});
        for (int i = 0; i < kSquares; ++i) {
            auto* block = dynamic_cast<cTempleBlock*>(cTempleBlock::createBlock(temple::kMapKind, i));
            ASSERT_NE(block, nullptr);
            const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, kSquares, 8);
            block->setZorders(at.baseZorder, at.frontZorder, at.depth);
            block->setPosition(engine::Vec2(100.0f + 10.0f * i, 50.0f));
            templeBoard->addChild(block, at.depth);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            CTemplePlayer* piece = CTemplePlayer::node();
            ASSERT_NE(piece, nullptr);
            piece->setPnum(slot);
            piece->setCurBlockNum(slot * 2 + 1);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            templeBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            templePieces[slot] = piece;
        }
    }
    void TearDown() override {
        if (gDataFileMan) gDataFileMan->setClientOption(0, cTempleBlock::kClientOptionLandUpHeight);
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
    // A square-state change (4605) of a square with its raised byte.
    void squareState(int server, int square, bool raised) {
        std::vector<char> body = ints({server, square});
        body.resize(120, 0);
        body[8 + temple::kLandUpOffset] = raised ? 1 : 0;
        receive(netid::SC_UPDATE_STRUCT_INFO, body);
    }
    // A full game state (4308) whose records raise the given squares.
    static std::vector<char> gameInfo(std::vector<int> raised, int bytes = temple::kGameInfoBytes) {
        std::vector<char> body(static_cast<size_t>(bytes), 0);
        for (int server = 0; server < 4; ++server) std::memset(body.data() + 4 + 4 * server, 0xFF, 4);
        for (int square : raised) {
            const size_t at = temple::kGameInfoFirstSquare + square * temple::kStructBytes + temple::kLandUpOffset;
            if (at < body.size()) body[at] = 7;  // any byte but 0 counts as set
        }
        return body;
    }
    // The board's children at a drawing order.
    int boardChildrenAt(int zorder) const {
        int n = 0;
        for (engine::Node* child : templeBoard->getChildren())
            if (child->getLocalZOrder() == zorder) ++n;
        return n;
    }

    // The square that a walk without a step (4514 to the piece's own square) marks as the piece's
    // arrival: the aimed square of a run-in the server announced, else the piece's own; -1
    // without a mark.
    int standingWalkArrival(int slot) {
        CTemplePlayer* piece = templePieces[slot];
        const int here = piece->getCurBlockNum();
        piece->setWalkTarget(here);
        piece->setDestBlockNum(here);
        templeBoard->BOARD_ARRIVAL_MARK(0, nullptr, here, 1, slot, nullptr);
        std::vector<char> walk = ints({cInGameHelper::sharedClass()->GetServPNum_ByPN(slot), here, 0});
        walk.push_back(0);  // forward
        const std::vector<char> tail = ints({-1, 0});
        walk.insert(walk.end(), tail.begin(), tail.end());
        receive(netid::SC_MOVE_PLAYER, walk);
        CCZqSpriteACT* mark = maptest::arrivalMarkOf(templeBoard);
        if (!mark) return -1;
        for (int i = 0; i < kSquares; ++i)
            if (mark->getPosition().distance(blocks[i]->getBlockPositionByPlayer()) < 0.5f) return i;
        return -1;
    }

    cTempleMap* process = nullptr;
    cTempleBoard* templeBoard = nullptr;
    std::vector<cTempleBlock*> blocks;
    CTemplePlayer* templePieces[4] = {};
};

}  // namespace templetest
