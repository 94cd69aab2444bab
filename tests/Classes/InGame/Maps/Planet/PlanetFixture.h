/*
 * Builds a full planet match for each test and gives helpers to drive and inspect it. The
 * constructor prepares the region edits, and SetUp then installs the map process and board before
 * it creates squares and pieces, which are registered both in CInGameData and in the fixture's own
 * arrays. Tests feed packet bodies or call the board directly, step time with runFor, and read the
 * outcome from square states, scene names and child nodes.
 */
#pragma once
// A planet match (map kind 15) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3); 32 planet squares of 8 per side, 100
// apart, with the special squares 4, 12, 20 and 28 and square i's sub orbit at (1000 + 10 i,
// 2000 - 10 i); planet pieces that note their bubbles, the planet board on a match scene node
// that hands out the map process, the planet art, and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/InGame/Maps/Planet/CPlanetBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetMap.h"
#include "screens/InGame/Maps/Planet/CPlanetPlayer.h"
#include "screens/InGame/Maps/Planet/PlanetRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/RgnRecords.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace planettest {

using netclient::Bytes;

// These are server numbers, as used in packets and by own(). The piece array is indexed by slot,
// so this device's piece is planetPieces[0].
constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1
// One on each side of eight squares, so square / 8 numbers them 0 to 3.
constexpr int kSpecials[4] = {4, 12, 20, 28};

using Stage = maptest::VariantStage;

// A planet piece that notes the bubbles it was asked to show.
class PlanetPiece : public CPlanetPlayer {
public:
    // Autoreleased: the piece must be given a parent to stay alive.
    static PlanetPiece* make(int slot) {
        auto* piece = new PlanetPiece();
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    // A call that still has a delay is passed on but not noted, so alarms lists only requests that
    // were due at once.
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        if (delayMs <= 0) alarms.push_back(alarm);
        CPlanetPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    // Gives -1 when no bubble has been noted.
    int lastAlarm() const { return alarms.empty() ? -1 : alarms.back(); }
    std::vector<int> alarms;
};

class TestPlanetBoard : public CPlanetBoard {
public:
    static TestPlanetBoard* make() {
        auto* board = new TestPlanetBoard();
        board->init();
        board->autorelease();
        return board;
    }
};

using maptest::ints;

class Planet : public maptest::VariantMatch {
protected:
    // The edit is set in the constructor so that a derived fixture can wrap it in its own
    // constructor, calling the saved one first and then changing more squares before SetUp runs.
    Planet() {
        regions.kinds = {0, planet::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int square : kSpecials) squares[square].iPosType = PosType_Special;
            squares[0].iPosType = PosType_Start;
            squares[8].iPosType = PosType_DesertedIsland;
            squares[16].iPosType = PosType_Event;
            squares[24].iPosType = PosType_SpaceTravel;
        };
    }
    // The base fixture is told of no squares, since SetUp below creates the planet's own.
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = planet::kMapKind;
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = CPlanetMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(planetBoard = TestPlanetBoard::make()));
        searchArt({"/planet", "/popups"});
        const stMapRgnInfo* record = CInGameData::getMapData();
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 32; ++i) {
            CPlanetBlock* block = CPlanetBlock::createBlock(planet::kMapKind, i);
            ASSERT_NE(block, nullptr);
            // All squares share this one record; the cast is there because the setter takes a
            // pointer to non-const data.
            block->setUserData(const_cast<stMapRgnInfo*>(record));
            block->setPosition(engine::Vec2(100.0f * static_cast<float>(i), 0));
            block->initBlock();
            // Z-orders are 40 apart per square, with the front 20 above the base: square 9 gets
            // 1360 and 1380, and its sub orbit is at (1090, 1910).
            block->setZorders(1000 + 40 * i, 1020 + 40 * i, i);
            block->InitSubOrbitPos(subOrbit(i));
            planetBoard->addChild(block, i);
            CInGameData::sharedClass()->addObjectBlock(block);
            // Squares are appended in order, so the index in blocks is the square number.
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            PlanetPiece* piece = PlanetPiece::make(slot);
            piece->setCurBlockNum(slot * 2 + 1);
            // The base fixture's piece is removed and its pointer cleared before the planet piece
            // takes over the slot, leaving one piece per player. The pieces start on squares 1, 3,
            // 5 and 7.
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            planetBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            planetPieces[slot] = piece;
        }
    }
    static engine::Vec2 subOrbit(int i) {
        return engine::Vec2(1000.0f + 10.0f * static_cast<float>(i), 2000.0f - 10.0f * static_cast<float>(i));
    }
    void runFor(int64_t ms) { runTo(nowMs, ms); }
    // Square numbers come out in ascending order, so the result can be compared with a literal
    // list.
    std::vector<int> inState(int state) const {
        std::vector<int> out;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->getState() == state) out.push_back(static_cast<int>(i));
        return out;
    }
    void own(int square, int server, bool landmark) {
        // Edits a copy and writes it back, which keeps the other structure fields. Passing false
        // for landmark also removes one set by an earlier call.
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.stStruct[PROPERTY_LANDMARK] = landmark ? 1 : 0;
        blocks[square]->setStructInfo(info);
    }
    // The 20035 body: server number, u16 count, (square, to-sub) entries.
    static std::vector<char> orbitList(int server, int count, std::vector<std::pair<int, int>> entries) {
        Bytes b;
        b.i32(server);
        // The count is written as given and not taken from entries, so a body can announce a
        // different number than it holds.
        b.i16(static_cast<int16_t>(count));
        for (const auto& e : entries) {
            b.i32(e.first);
            b.i32(e.second);
        }
        return b;
    }
    // Null when the tag is absent or the child is another type; sceneOf turns that null into an
    // empty string.
    CCZqSpriteACT* boardSprite(int tag) const { return dynamic_cast<CCZqSpriteACT*>(planetBoard->getChildByTag(tag)); }
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    engine::Node* sceneChild(int tag) const { return stageNode->getChildWithZorderTag(planet::kPopupZ, tag); }
    engine::Node* boardChild(int tag) const { return planetBoard->getChildWithZorderTag(planet::kPopupZ, tag); }

    CPlanetMap* process = nullptr;
    TestPlanetBoard* planetBoard = nullptr;
    std::vector<CPlanetBlock*> blocks;
    PlanetPiece* planetPieces[4] = {};
};

}  // namespace planettest
