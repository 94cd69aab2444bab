#pragma once
// A water cannon match (map kind 12) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3); 32 squares of 8 per side with a cannon
// centre on 4, 12, 20 and 28, the island on 8, the event on 16, space travel on 24 and the
// start on 0; water cannon pieces, the water cannon board on a match scene node that hands out
// the map process, the water move table, the water art, and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBlock.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBoard.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMap.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonPlayer.h"
#include "screens/InGame/Maps/WaterCannon/WaterCannonRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace watertest {

using netclient::Bytes;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
constexpr int kCannons[4] = {4, 12, 20, 28};

using Stage = maptest::VariantStage;

// A water cannon piece that notes the alarm bubbles it was asked to show and its lose poses.
class WaterPiece : public CWaterCannonPlayer {
public:
    static WaterPiece* make(int slot) {
        auto* piece = new WaterPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        if (delayMs <= 0) alarms.push_back(alarm);
        CWaterCannonPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    void PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine* sender) override {
        if (delayMs <= 0) ++loses;
        CWaterCannonPlayer::PLAYER_ACTIVITY_LOSE(delayMs, sender);
    }
    void PLAYER_EFFECT_MINIGAME_IN(int delayMs, CStateMachine* sender) override {
        if (delayMs <= 0) ++bonusIns;
        CWaterCannonPlayer::PLAYER_EFFECT_MINIGAME_IN(delayMs, sender);
    }
    void PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) override {
        if (delayMs <= 0) bonusOuts.push_back(kind);
        CWaterCannonPlayer::PLAYER_EFFECT_MINIGAME_OUT(delayMs, sender, kind);
    }
    void PLAYER_ACTIVE(int delayMs, CStateMachine* sender) override {
        if (delayMs <= 0) ++actives;
        CWaterCannonPlayer::PLAYER_ACTIVE(delayMs, sender);
    }
    int lastAlarm() const { return alarms.empty() ? -1 : alarms.back(); }
    std::vector<int> alarms;
    int loses = 0;
    int bonusIns = 0;
    int actives = 0;
    std::vector<int> bonusOuts;
};

// The water cannon board with HUDs a test hands it.
class HudWaterBoard : public CWaterCannonBoard {
public:
    static HudWaterBoard* make() {
        auto* board = new HudWaterBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void putHud(int slot, CUIHud* hud) { m_huds[slot] = hud; }
};

using maptest::ints;

// The cannon records' body: a first word and four (square, start, end, type) records.
inline std::vector<char> cannons(std::vector<std::vector<int32_t>> sides) {
    std::vector<int32_t> words = {kMine};
    for (const auto& side : sides) words.insert(words.end(), side.begin(), side.end());
    return ints(words);
}

// The slide timing of the examples: 5 squares, start 60 high in 300 ms, base step 200 ms,
// speed-up from 1 by 30 ms to 3, slow-down by 40 ms, last step 500 ms, first wait 100 ms.
inline _stWaterCannonMoveInfo slideRecord(int key) { return {key, 60, 300, 200, 1, 30, 3, 40, 500, 100}; }

class WaterCannon : public maptest::VariantMatch {
protected:
    WaterCannon() {
        regions.kinds = {0, watercannon::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int square : kCannons) squares[square].iPosType = PosType_CannonCenter;
            squares[0].iPosType = PosType_Start;
            squares[8].iPosType = PosType_DesertedIsland;
            squares[16].iPosType = PosType_Event;
            squares[24].iPosType = PosType_SpaceTravel;
        };
    }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = watercannon::kMapKind;
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = CWaterCannonMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(waterBoard = HudWaterBoard::make()));
        {
            // The water move table for slides of 1 to 7 squares, read from a folder of its own.
            datatest::ContentRoot root;
            std::vector<_stWaterCannonMoveInfo> rows;
            for (int key = 1; key <= 7; ++key) rows.push_back(slideRecord(key));
            root.putRecords("Data/WaterMoveInfo.dat", rows);
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadWaterCannonMoveInfo("Data/WaterMoveInfo.dat"));
        }
        searchArt({"/watercannon", "/popups"});
        const stMapRgnInfo* record = CInGameData::getMapData();
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 32; ++i) {
            CWaterCannonBlock* block = CWaterCannonBlock::createBlock(watercannon::kMapKind, i);
            ASSERT_NE(block, nullptr);
            block->setUserData(const_cast<stMapRgnInfo*>(record));
            block->initBlock();
            block->setZorders(1000 + 40 * i, 1020 + 40 * i, i);
            waterBoard->addChild(block, i);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            WaterPiece* piece = WaterPiece::make(slot);
            piece->setCurBlockNum(slot * 2 + 1);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            waterBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            waterPieces[slot] = piece;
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
    // The board child of a tag as an effect sprite, or null.
    CCZqSpriteACT* boardSprite(int tag) const { return dynamic_cast<CCZqSpriteACT*>(waterBoard->getChildByTag(tag)); }
    // The multi-scene a sprite plays ("" without one).
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    std::string jetScene(int tag) const { return sceneOf(boardSprite(tag)); }
    engine::Node* sceneChild(int tag) const { return stageNode->getChildWithZorderTag(watercannon::kPopupZ, tag); }
    engine::Node* boardChild(int tag) const { return waterBoard->getChildWithZorderTag(watercannon::kPopupZ, tag); }

    CWaterCannonMap* process = nullptr;
    HudWaterBoard* waterBoard = nullptr;
    std::vector<CWaterCannonBlock*> blocks;
    WaterPiece* waterPieces[4] = {};
};

}  // namespace watertest
