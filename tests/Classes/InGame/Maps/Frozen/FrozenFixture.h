#pragma once
// A frozen match (map kind 10) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3); 32 frozen squares (12 a frozen centre,
// 20 a temple, 0 the start), frozen pieces, the frozen board on a match scene node that hands
// out the map process, an install count of 3 in option 199, the rip-off table, the frozen art,
// and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/Maps/Frozen/CFrozenBlock.h"
#include "screens/InGame/Maps/Frozen/CFrozenBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/Frozen/CFrozenPlayer.h"
#include "screens/InGame/Maps/Frozen/FrozenRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"
#include "model/Data/RgnRecords.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace frozentest {

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
constexpr int kCentre = 12;
constexpr int kTemple = 20;
constexpr int kInstallCount = 3;

using Stage = maptest::VariantStage;

// A frozen piece that notes the alarm bubbles it was asked to show (kind, duration).
class FrozenPiece : public CFrozenPlayer {
public:
    static FrozenPiece* make(int slot) {
        auto* piece = new FrozenPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        if (delayMs <= 0) alarms.push_back({alarm, durationMs});
        CFrozenPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    int lastAlarm() const { return alarms.empty() ? -1 : alarms.back().first; }
    int lastAlarmMs() const { return alarms.empty() ? -1 : alarms.back().second; }
    std::vector<std::pair<int, int>> alarms;
};

using maptest::ints;

class Frozen : public maptest::VariantMatch {
protected:
    Frozen() {
        regions.kinds = {0, frozen::kMapKind};
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            options[frozen::Type_Frozen_Road_Install_Count] = kInstallCount;
        };
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            squares[kCentre].iPosType = PosType_FrozenCenter;
            squares[kTemple].iPosType = PosType_Temple;
        };
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            const std::vector<stRipoffPrices> prices = {{1, 10}, {6, 60}, {8, 80}, {8, 99}};
            put("Data/FrozenRipoffPrices.dat", datatest::ContentRoot::bytesOf(prices));
        };
    }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        ROOMINFO* info = cGlobal::sharedClass()->getRoomInfo();
        info->mapKind = frozen::kMapKind;
        openStageNode();
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&regions.globalData());  // option 199
        ASSERT_NO_FATAL_FAILURE(useProcess(process = CFrozenMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(frozenBoard = CFrozenBoard::node()));
        searchArt({"/frozen", "/popups"});
        const stMapRgnInfo* record = CInGameData::getMapData();
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 32; ++i) {
            CFrozenBlock* block = CFrozenBlock::createBlock(frozen::kMapKind, i);
            ASSERT_NE(block, nullptr);
            block->setUserData(const_cast<stMapRgnInfo*>(record));
            block->initBlock();
            block->setZorders(1000 + 40 * i, 1020 + 40 * i, i);
            frozenBoard->addChild(block, i);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            FrozenPiece* piece = FrozenPiece::make(slot);
            piece->setCurBlockNum(slot * 2);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            frozenBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            frozenPieces[slot] = piece;
        }
    }
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        maptest::VariantMatch::TearDown();
    }
    void setFrozen(int square, bool on) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bIsFrozen = on ? 1 : 0;
        blocks[square]->setStructInfo(info);
    }
    void own(int square, int server, bool landmark) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.stStruct[PROPERTY_LANDMARK] = landmark ? 1 : 0;
        blocks[square]->setStructInfo(info);
    }
    std::vector<int> inState(int state) const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->getState() == state) out.push_back(static_cast<int>(i));
        return out;
    }
    // Sends the server's slip move for a piece standing on a square and steps the clock 5 s; the
    // squares the piece stands on from frame to frame, in order (a fast slide passes several
    // squares in one frame).
    std::vector<int> slipCrossed(int server, CFrozenPlayer* piece, int from, int destination) {
        piece->setCurBlockNum(from);
        Bytes move;
        move.i32(server).i32(destination).i32(CFrozenPlayer::kMoveSlip).u8(0).i32(-1).i32(0);
        receive(netid::SC_MOVE_PLAYER, move);
        std::vector<int> crossed{from};
        const int64_t start = nowMs;
        while (nowMs < start + 5000) {
            frame();
            if (crossed.back() != piece->getCurBlockNum()) crossed.push_back(piece->getCurBlockNum());
        }
        return crossed;
    }
    std::vector<int> frozenSquares() const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->getStructInfo().bIsFrozen != 0) out.push_back(static_cast<int>(i));
        return out;
    }
    engine::Node* sceneChild(int tag) const { return stageNode->getChildWithZorderTag(frozen::kPopupZ, tag); }
    engine::Node* boardChild(int tag) const { return frozenBoard->getChildWithZorderTag(frozen::kPopupZ, tag); }

    CFrozenMap* process = nullptr;
    CFrozenBoard* frozenBoard = nullptr;
    std::vector<CFrozenBlock*> blocks;
    FrozenPiece* frozenPieces[4] = {};
};

}  // namespace frozentest
