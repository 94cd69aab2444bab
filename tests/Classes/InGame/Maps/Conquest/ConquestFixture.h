#pragma once
// A conquest match (map kind 6) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3); 32 squares with the base-camp squares
// 4, 12, 20 and 28, the tour square 1 and the beach square 2; a recording board and pieces; a
// match scene node holding the conquest map process where the squares look for it; the conquest
// sprite files; the virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/PosType.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace conquesttest {

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
constexpr int kThird = 1;  // slot 2
constexpr int kCamps[4] = {4, 12, 20, 28};
constexpr int kSideCamp = 3;  // a second camp square on side 1, beside 4
constexpr int kTour = 1;
constexpr int kBeach = 2;

using Stage = maptest::VariantStage;

class Conquest : public maptest::VariantMatch {
protected:
    Conquest() {
        regions.kinds = {0, cDominianMap::kMapKind};
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            const std::vector<_BOMBER_ATTACK> bombers = {{1, 100}, {2, 200}};
            put("Data/BomberAttack.dat", datatest::ContentRoot::bytesOf(bombers));
        };
    }
    void editSquares(std::vector<stRgnInfo>& squares) override {
        for (int camp : kCamps) squares[camp].iPosType = PosType_BaseCamp;
        squares[kSideCamp].iPosType = PosType_BaseCamp;
        squares[kTour].iPosType = PosType_Tour;
        squares[kBeach].iPosType = PosType_Beach;
    }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayerColorIndex(slot);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = cDominianMap::kMapKind;
        searchArt({"/conquest"});
        openStageNode();
        conquest = cDominianMap::node();
        ASSERT_NE(conquest, nullptr);
        conquest->retain();
        map->release();
        map = conquest;
        stageNode->map = conquest;
        stageNode->addChildWithZorderTag(conquest, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    }
    void TearDown() override {
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        CInGameData::sharedClass()->setSceneGame(&scene);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        moneytest::Match::TearDown();
        gGlobal = nullptr;
    }
    static CObjectBlock* square(int index) { return CInGameData::sharedClass()->getObjectBlock(index); }
    static stSTRUCT_INFO record(int index) { return square(index)->getStructInfo(); }
    // A camp of the server player on the square.
    static void camp(int index, int server, int level, int hp, int maxHp, bool temporary = false) {
        stSTRUCT_INFO info = record(index);
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.cBaseCampLevel = static_cast<int8_t>(level);
        info.iBaseCampCurHp = hp;
        info.iBaseCampMaxHp = maxHp;
        info.bTempBaseCamp = temporary ? 1 : 0;
        square(index)->setStructInfo(info);
    }
    static void own(int index, int server) {
        stSTRUCT_INFO info = record(index);
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        square(index)->setStructInfo(info);
    }
    // The player record's cash of a slot (the play-state block's money).
    void setCash(int slot, int64_t cash) {
        std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + 5, &cash, sizeof cash);
    }
    static std::vector<char> body(std::vector<int32_t> words) {
        Bytes b;
        for (int32_t w : words) b.i32(w);
        return b;
    }
    static Bytes noSkill() {
        Bytes b;
        b.zeros(32);
        return b;
    }
    engine::Node* onStage(int zorder, int tag) const { return stageNode->getChildWithZorderTag(zorder, tag); }
    engine::Node* onBoard(int zorder, int tag) const { return board->getChildWithZorderTag(zorder, tag); }

    cDominianMap* conquest = nullptr;
};

}  // namespace conquesttest
