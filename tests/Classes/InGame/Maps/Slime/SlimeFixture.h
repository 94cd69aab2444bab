#pragma once
// A slime match (map kind 13) on the loopback peer: this device's player in slot 0 (server 2),
// opponents in slots 1..3 (servers 0, 1, 3); 32 slime squares with the launchers on 4, 12, 20
// and 28 (0 the start, 2 the bonus square, 8 the island, 16 an event, 24 the world tour), slime
// pieces, the slime board on a match scene node that hands out the map process, the angle
// table (square 6 has no record), the slime art, and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Slime/CSlimeBlock.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "screens/InGame/Maps/Slime/CSlimeMap.h"
#include "screens/InGame/Maps/Slime/CSlimePlayer.h"
#include "screens/InGame/Maps/Slime/SlimeRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace slimetest {

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
constexpr int kLaunchers[4] = {4, 12, 20, 28};

using Stage = maptest::VariantStage;

// A slime piece that notes the alarm bubbles it was asked to show.
class SlimePiece : public CSlimePlayer {
public:
    static SlimePiece* make(int slot) {
        auto* piece = new SlimePiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        if (delayMs <= 0) alarms.push_back(alarm);
        CSlimePlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    int lastAlarm() const { return alarms.empty() ? -1 : alarms.back(); }
    std::vector<int> alarms;
};

// The slime board noting its chance-card notices.
class NoticeSlimeBoard : public CSlimeBoard {
public:
    static NoticeSlimeBoard* make() {
        auto* board = new NoticeSlimeBoard();
        board->init();
        board->m_mapKind = slime::kMapKind;
        board->autorelease();
        return board;
    }
    void BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine* sender, const char* key) override {
        if (delayMs <= 0) notices.push_back(key ? key : "");
        CSlimeBoard::BOARD_POP_CHANCECARD_NOTICE(delayMs, sender, key);
    }
    std::vector<std::string> notices;
};

using maptest::ints;

// The multi-scene a sprite or layer plays ("" without one).
inline std::string sceneOf(engine::Node* node) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) {
        const char* name = sprite->getMultiSceneName(sprite->aniGetDrawingNo());
        return name ? name : "";
    }
    if (auto* layer = dynamic_cast<CCZqUILayer*>(node)) return layer->getMultiSceneName().c_str();
    return "";
}

class Slime : public maptest::VariantMatch {
protected:
    Slime() {
        regions.kinds = {0, slime::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int i = 0; i < 32; ++i) squares[i].iPosType = PosType_State;
            for (int square : kLaunchers) {
                squares[square].iPosType = PosType_FlyingCenter;
                squares[square].cOwnClass = 0;
            }
            squares[0].iPosType = PosType_Start;
            squares[2].iPosType = PosType_Macau;
            squares[8].iPosType = PosType_DesertedIsland;
            squares[16].iPosType = PosType_Event;
            squares[24].iPosType = PosType_SpaceTravel;
        };
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            // The black hole of range 0: a name key filling its 16 bytes, a short description.
            stFlyingItemInfo item{};
            item.iValue[2] = slime::FLYING_TYPE_BLACKHOLE;
            item.iValue[3] = 0;
            std::memcpy(reinterpret_cast<char*>(&item) + 20, "slime_black_hole", 16);
            std::memcpy(reinterpret_cast<char*>(&item) + 36, "about_hole", 10);
            put("Data/FlyingItemInfo.dat", std::string(reinterpret_cast<const char*>(&item), sizeof item));
        };
    }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = slime::kMapKind;
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = CSlimeMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(slimeBoard = NoticeSlimeBoard::make()));
        {
            // Angle variants by target square: entry side + 1 of the record; square 6 has none.
            datatest::ContentRoot root;
            std::vector<stSlimeAngle> rows;
            for (int square = 0; square < 32; ++square)
                if (square != 6) rows.push_back({{square, 1, 2, 3, 1}});
            root.putRecords("Data/SlimeAngle.dat", rows);
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadSlimeAngle("Data/SlimeAngle.dat"));
        }
        searchArt({"/slime", "/bonus", "/popups"});
        const stMapRgnInfo* record = CInGameData::getMapData();
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 32; ++i) {
            CSlimeBlock* block = CSlimeBlock::createBlock(slime::kMapKind, i);
            ASSERT_NE(block, nullptr);
            block->setUserData(const_cast<stMapRgnInfo*>(record));
            block->initBlock();
            block->setZorders(1000 + 40 * i, 1020 + 40 * i, i);
            slimeBoard->addChild(block, i);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            SlimePiece* piece = SlimePiece::make(slot);
            piece->setCurBlockNum(slot * 2 + 1);
            piece->setWalkTarget(slot * 2 + 1);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            slimeBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            slimePieces[slot] = piece;
        }
    }
    std::vector<int> inState(int state) const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->getState() == state) out.push_back(static_cast<int>(i));
        return out;
    }
    void own(int square, int server, bool landmark) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.stStruct[PROPERTY_LANDMARK] = landmark ? 1 : 0;
        blocks[square]->setStructInfo(info);
    }
    engine::Node* boardChild(int tag) const { return slimeBoard->getChildByTag(tag); }
    engine::Node* sceneChild(int tag) const { return stageNode->getChildWithZorderTag(slime::kPopupZ, tag); }

    CSlimeMap* process = nullptr;
    NoticeSlimeBoard* slimeBoard = nullptr;
    std::vector<CSlimeBlock*> blocks;
    SlimePiece* slimePieces[4] = {};
};

}  // namespace slimetest
