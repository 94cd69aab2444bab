/*
 * Puts a four-player crane match together so that tests can hand it server messages, step its
 * clock and read the requests it sends back. The Crane constructor only describes the squares and
 * table files; SetUp then runs the base set-up, fills the shared globals, and adds the map
 * process, the board, the squares and the pieces in that order. The free functions build table
 * rows and message bodies in the byte layout of their records. Global state is shared with the
 * other tests of the program, so TearDown takes back the item manager, the client option, the tick
 * source and the start turn.
 */
#pragma once
// A claw crane match (map kind 11) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3), 32 crane squares (12 a crane centre),
// crane pieces, the crane board, the crane tables and the disturb-count item, a match scene node
// that hands out the map process, and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMap.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapBlock.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapPlayer.h"
#include "screens/InGame/Maps/ClawCrane/ClawCraneRecords.h"
#include "screens/InGame/Maps/ClawCrane/cClawCranBoard.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "support/TestRoot.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "zqrender/ZqFileUtils.h"
#include "wire/NetProtocol.h"

namespace cranetest {

using netclient::Bytes;
using netclient::readI32;

// Messages carry server numbers while the map process answers in slots, so a body sent for kRival
// (0) shows up as player 1 and one for kMine (2) as player 0.
constexpr int kMine = 2;    // slot 0
constexpr int kRival = 0;   // slot 1
constexpr int kCraneCenter = 12;

using Stage = maptest::VariantStage;

// The item table answers for the disturb-count item only.
class Items : public RondelItemManager {
public:
    // Hands out a pointer to the fixture's own record, so a test that changes the item or clears
    // present is seen at the next lookup.
    const _ITEM_INFO* GetItemInfo(int id) override { return id == clawcrane::kDisturbItem && present ? &item : nullptr; }
    _ITEM_INFO item{};
    bool present = true;
};

// Builds one row of the crane table. The weights are read by index for the four sides of the
// board, so the list must hold at least four entries.
inline stCraneProbability row(int kind, int value, int excluded, std::vector<int> weights, const char* sound = "-1") {
    stCraneProbability r{};
    r.iGachaType = kind;
    r.iValue = value;
    r.bExclusion = excluded;
    for (int i = 0; i < 4; ++i) r.iLineWeight[i] = weights[static_cast<size_t>(i)];
    std::strncpy(r.szMyTextKey, "cr_my", sizeof r.szMyTextKey);
    std::strncpy(r.szOtherTextKey, "cr_other", sizeof r.szOtherTextKey);
    std::strncpy(r.szWarningTextKey, "cr_warn", sizeof r.szWarningTextKey);
    // The record starts zeroed and the copy leaves the last byte alone, so a long sound name is
    // cut but still ends in a NUL.
    std::strncpy(r.szSoundName, sound, sizeof r.szSoundName - 1);
    return r;
}

inline stPullOutInfo goods(int kind, int value, bool jackpot = false) {
    stPullOutInfo g;
    g.iGachaType = kind;
    g.iValue = value;
    g.bJackPot = jackpot ? 1 : 0;
    return g;
}

inline std::vector<char> dollChoice(int server, std::vector<stPullOutInfo> list, int64_t time) {
    SScPullOutDollChoice m{};
    m.iSvrPNum = server;
    // The message has five fixed slots: a shorter list is filled up with default entries, which
    // count as empty, and entries after the fifth are ignored.
    for (size_t i = 0; i < 5; ++i) m.PullOutInfo[i] = i < list.size() ? list[i] : stPullOutInfo{};
    m.i64ServerTime = time;
    const char* p = reinterpret_cast<const char*>(&m);
    return {p, p + sizeof m};
}

using maptest::ints;

class Crane : public maptest::VariantMatch {
protected:
    Crane() {
        regions.kinds = {0, clawcrane::kMapKind};
        // Build goods: 3 is the headline, 9 left out of the doll choice, 2 weighs nothing on side 2.
        // Gold: 10 the headline. Bombs: only the headline.
        probabilities = {row(0, 1, 0, {1, 1, 1, 1}), row(0, 2, 0, {1, 0, 1, 1}), row(0, 3, 0, {1, 1, 1, 1}),
                         row(0, 9, 1, {1, 1, 1, 1}), row(1, 5, 0, {1, 1, 1, 1}),  row(1, 10, 0, {1, 1, 1, 1}),
                         row(2, 1, 0, {1, 1, 1, 1}), row(4, 7, 0, {1, 1, 1, 1})};
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[kCraneCenter].iPosType = PosType_CraneCenter; };
        // The callback reads the rows and the limit through this when it runs, so a derived
        // fixture has to change them before the files are written.
        regions.extraFiles = [this](const std::function<void(const std::string&, const std::string&)>& put) {
            put("Data/CraneProbability.dat", datatest::ContentRoot::bytesOf(probabilities));
            std::vector<stCraneOption> options(17, stCraneOption{});
            // Each option holds one value in four places: at most 5 disturb counts held, 2 in one
            // pull-out and, with limit at 3, 3 purchases.
            options[TYPE_MAX_HAVE_BLOCKING_COUNT] = {{5, 5, 5, 5}};
            options[TYPE_ONE_PULL_OUT_MAX_HAVE_BLOCKING_COUNT] = {{2, 2, 2, 2}};
            options[TYPE_LIMIT_ADD_BLOCKING_COUNT] = {{limit, limit, limit, limit}};
            put("Data/CraneOption.dat", datatest::ContentRoot::bytesOf(options));
            std::vector<stPullOutType> types;
            // Only the goods types 1 and 2 are known to the table, which lets a notice test use 8
            // as an unknown one.
            for (int id : {1, 2}) {
                stPullOutType t{};
                t.iValue[0] = id;
                types.push_back(t);
            }
            put("Data/CranePullOutType.dat", datatest::ContentRoot::bytesOf(types));
        };
    }
    // The base is told of no squares because SetUp makes the 32 crane squares itself.
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        ROOMINFO* info = cGlobal::sharedClass()->getRoomInfo();
        info->mapKind = clawcrane::kMapKind;
        info->startUserNum = 4;
        info->cTeamFlag = 0;
        info->shMAXGameTurnCount = 30;
        info->shLeftGameTurnCount = 20;
        BLOCKING_START_TURN = 5;
        items.item.itemInfoUID = clawcrane::kDisturbItem;
        items.item.isOnSale = 1;
        items.item.currencyType = 2;
        items.item.duration = 1;
        items.item.sellPrice = 100;
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        gDataFileMan = cDataFileManager::sharedClass();
        // The value comes first and the option number second: this sets option 78 to 1, which the
        // accelerometer needs.
        gDataFileMan->setClientOption(1, 78);
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(crane = CClawCraneMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(craneBoard = cClawCranBoard::node()));
        // The crane's own notices come before the shared popups' file of the same name.
        searchArt({"/crane", "/popups"});
        for (int i = 0; i < 32; ++i) {
            CClawCraneMapBlock* block = CClawCraneMapBlock::createBlock(clawcrane::kMapKind, i);
            ASSERT_NE(block, nullptr);
            craneBoard->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            CClawCraneMapPlayer* piece = CClawCraneMapPlayer::node();
            ASSERT_NE(piece, nullptr);
            piece->setPnum(slot);
            // The pieces start on squares 0, 2, 4 and 6, all on the first side of the board.
            piece->setCurBlockNum(slot * 2);
            // The base's plain piece makes way for the crane piece; its entry is cleared so that
            // no pointer to the removed node stays behind.
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            craneBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            cranes[slot] = piece;
        }
    }
    void TearDown() override {
        // A test's tick source may refer to a local variable that is gone by now, so it is dropped
        // before anything else is taken down.
        CClawCraneMap::setTickSource(nullptr);
        // SetUp can stop before the map process exists, and TearDown still runs then.
        if (crane) crane->setAccelerometerEnabled(false);
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        if (gDataFileMan) gDataFileMan->setClientOption(0, 78);
        BLOCKING_START_TURN = 0;
        maptest::VariantMatch::TearDown();
    }
    // The disturb counts of a player's buff state: held (byte 1) and purchases (byte 2).
    void setCounts(int slot, int held, int bought) {
        // Three held give 0x300 and three bought give 0x30000, so the two counts never overlap
        // while each stays below 256.
        helper->GetPlayerInfo(slot)->SetBuffState(static_cast<int32_t>((held << 8) | (bought << 16)), 0, 0);
    }
    // The ms after start at which the first request of the id reaches the peer, -1 within limit.
    int64_t whenSent(int id, int64_t start, int64_t limit) {
        // Requests of the same id sent earlier are counted first, so only a new one ends the wait.
        const int before = count(id);
        // The limit is tested before each frame, so the last frame may end slightly past it and a
        // request found there still counts.
        while (nowMs <= start + limit) {
            frame();
            if (flushed() && count(id) > before) return nowMs - start;
        }
        return -1;
    }

    std::vector<stCraneProbability> probabilities;
    // Purchases of disturb counts allowed to one player; it goes into the option table.
    int limit = 3;
    Items items;
    CClawCraneMap* crane = nullptr;
    cClawCranBoard* craneBoard = nullptr;
    std::vector<CClawCraneMapBlock*> blocks;
    CClawCraneMapPlayer* cranes[4] = {};
};

}  // namespace cranetest
