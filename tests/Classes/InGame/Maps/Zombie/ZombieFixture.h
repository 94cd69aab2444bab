#pragma once
// A zombie match (map kind 7) on the loopback game peer: this device's player in slot 0
// (server 2), opponents in slots 1..3 (servers 0, 1, 3), 32 squares, zombie-map pieces, the
// zombie board on a match scene node that hands out the zombie map process, the king's art,
// and a clock stepped in frames of 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/Maps/VariantMatch.h"
#include "screens/InGame/Maps/Zombie/CZombieEnemy.h"
#include "screens/InGame/Maps/Zombie/CZombiePlayer.h"
#include "screens/InGame/Maps/Zombie/ZombieRecords.h"
#include "screens/InGame/Maps/Zombie/cZombieBoard.h"
#include "screens/InGame/Maps/Zombie/cZombieBlock.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqSprite.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "model/Account/cInventory.h"
#include "model/Data/PosType.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalDataManager.h"
#include "engine/Director.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace zombietest {

using netclient::Bytes;
using netclient::readI32;

constexpr int kMine = 2;   // slot 0
constexpr int kRival = 0;  // slot 1

using Stage = maptest::VariantStage;

using maptest::ints;

// An HP gauge as its owner drew it: the owner's popup child at the gauge's z-order (3000 on the
// board, 6 on the king), and a bar of the gauge's "<layer>gauge_hp" by its z-order (4 the front
// bar, 3 the one behind it, 2 the trailing bar).
constexpr int kBoardGaugeZ = cZombieBoard::kHpPanelOrder;
constexpr int kKingGaugeZ = CZombieEnemy::kHpGaugeZ;
inline CCZqPopupX* gaugeOf(engine::Node* owner, int zorder) {
    if (!owner) return nullptr;
    for (engine::Node* child : owner->getChildren())
        if (auto* gauge = dynamic_cast<CCZqPopupX*>(child); gauge && child->getLocalZOrder() == zorder) return gauge;
    return nullptr;
}
inline CCZqSprite* barOf(CCZqPopupX* gauge, int zorder) {
    engine::Node* bars = gauge ? gauge->getControlX("<layer>gauge_hp") : nullptr;
    if (!bars) return nullptr;
    for (engine::Node* child : bars->getChildren())
        if (auto* bar = dynamic_cast<CCZqSprite*>(child); bar && child->getLocalZOrder() == zorder) return bar;
    return nullptr;
}
// The text a number of a gauge shows ("<none>" without that number).
inline std::string numberText(CCZqPopupX* panel, const char* name) {
    auto* number = panel ? dynamic_cast<cImgNumber*>(panel->getControlX(name)) : nullptr;
    return number ? std::string(number->getText().c_str()) : std::string("<none>");
}

// The remaining-turn text the board's information panel shows ("<none>" on the ordinary panel).
inline std::string panelTurnText(const CObjectBoard* board) {
    CCZqPopupX* panel = board ? board->getGameInfoPanel() : nullptr;
    auto* text = panel ? dynamic_cast<CCZqFont*>(panel->getControlX("<text>turn_num")) : nullptr;
    return text ? std::string(text->getText().c_str()) : std::string("<none>");
}

class Zombie : public maptest::VariantMatch {
protected:
    Zombie() { regions.kinds = {0, zombie::kMapKind}; }
    int squareCount() const override { return 0; }
    void SetUp() override {
        maptest::VariantMatch::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        cGlobal::sharedClass()->getRoomInfo()->mapKind = zombie::kMapKind;
        openStageNode();
        ASSERT_NO_FATAL_FAILURE(useProcess(process = cZombieMap::node()));
        ASSERT_NO_FATAL_FAILURE(useBoard(zombieBoard = cZombieBoard::node()));
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombie"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        // Text controls need a font file: the localisation manager names its default first, the
        // test font then takes its place (whatever tests ran before).
        CLocalizeManager::sharedClass();
        font = std::make_unique<testsupport::ScopedRestore<std::string>>(CCZqUILayer::s_defaultFontName,
                                                                        ::testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(zombie::kMapKind, i);
            ASSERT_NE(block, nullptr);
            const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
            block->setZorders(at.baseZorder, at.frontZorder, at.depth);
            block->setPosition(engine::Vec2(100.0f + 10.0f * i, 50.0f));
            zombieBoard->addChild(block, at.depth);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            CZombiePlayer* piece = CZombiePlayer::node();
            ASSERT_NE(piece, nullptr);
            piece->setPnum(slot);
            piece->setCurBlockNum(slot * 2 + 1);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = nullptr;
            zombieBoard->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            zombiePieces[slot] = piece;
        }
    }
    // The board's squares as the zombie map makes them, in place of the plain ones (each also
    // into made[i] when given), the fixture's pieces staying the match's pieces.
    void makeZombieSquares(cZombieBlock** made = nullptr) {
        CInGameData* data = CInGameData::sharedClass();
        for (CObjectBlock* old : std::vector<CObjectBlock*>(data->getObjectBlocks())) zombieBoard->removeChild(old, true);
        data->Init();
        for (int i = 0; i < 32; ++i) {
            cZombieBlock* block = cZombieBlock::createBlock(zombie::kMapKind, i);
            ASSERT_NE(block, nullptr);
            block->initBlock();
            const CObjectBoard::BlockLayout at = CObjectBoard::blockLayout(i, 32, 8);
            block->setZorders(at.baseZorder, at.frontZorder, at.depth);
            block->setPosition(engine::Vec2(100.0f + 10.0f * i, 50.0f));
            zombieBoard->addChild(block, at.depth);
            data->addObjectBlock(block);
            if (made) made[i] = block;
        }
        for (int slot = 0; slot < 4; ++slot) data->setObjectPlayer(slot, zombiePieces[slot]);
    }
    // The board's own layout with its game-information panel; the fixture's zombie pieces stay
    // the match's pieces.
    void layOutBoard() {
        ASSERT_TRUE(zombieBoard->initBoard(zombie::kMapKind));
        for (int slot = 0; slot < 4; ++slot) {
            if (!zombiePieces[slot]->getParent()) zombieBoard->addChild(zombiePieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, zombiePieces[slot]);
        }
    }
    void TearDown() override {
        if (dashOptionsSet) cGlobal::sharedClass()->getInventory()->setGlobalDataManager(savedOptions);
        font.reset();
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
    // No turn is running: this device controls no player for it.
    void noTurn() { helper->setNowTurnPNum(-1); }
    // A king record: square, max HP, HP, grade.
    static Bytes king(int square, int maxHp, int hp, int grade = 1) {
        Bytes b;
        b.i32(square).i32(maxHp).i32(hp).i32(grade).i32(0).i32(0).i32(0);
        return b;
    }
    // The dash lengths of dash grades 1 and 2 (options 157 and 158) until the test ends.
    void setDashLengths(int first, int second) {
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        if (!dashOptionsSet) savedOptions = inventory->getGlobalDataManager();
        dashOptionsSet = true;
        inventory->setGlobalDataManager(&dashOptions);
        dashOptions.SetForceOptionData({_OPTION_DATA{157, first}, _OPTION_DATA{158, second}});
    }
    // The bonus the attack sequence's power-plant text shows (the attacker's squares and the
    // critical damage), "<none>" when no such text comes within the limit.
    std::string powerPlantShown(int64_t limitMs) {
        const int64_t end = nowMs + limitMs;
        while (nowMs <= end) {
            auto* text = dynamic_cast<CCZqPopupX*>(zombieBoard->getChildByTag(cZombieBoard::kTagPowerPlantText));
            auto* number = text ? dynamic_cast<cImgNumber*>(text->getControlX("<_imgNum>total_num")) : nullptr;
            if (number) return number->getText().c_str();
            frame();
        }
        return "<none>";
    }
    CZombieEnemy* theKing() const { return process->GetZombieEnemy(); }
    // The game information of a living king without a countdown.
    void receiveGameInfo(int square, int maxHp, int hp) {
        Bytes info = king(square, maxHp, hp);
        info.u8(0).u8(0).u8(0).u8(0).i32(-1);
        receive(netid::SC_GAME_INFO_ZOMBI_MAP, info);
    }
    // The gauges' numbers draw the stake digits of the bonus fixtures.
    static void addBonusArt() {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
    }

    cZombieMap* process = nullptr;
    cZombieBoard* zombieBoard = nullptr;
    CZombiePlayer* zombiePieces[4] = {};
    std::unique_ptr<testsupport::ScopedRestore<std::string>> font;
    GlobalDataManager dashOptions;
    GlobalDataManager* savedOptions = nullptr;
    bool dashOptionsSet = false;
};

// The zombie tables of the attack bonus: tour row 10, 20, 30; power-plant row 3, 6, 9; plus
// damage 5 for one building, 8 for two.
inline void writeAttackTables(const std::function<void(const std::string&, const std::string&)>& write) {
    const int32_t multi[6] = {3, 6, 9, 10, 20, 30};
    write("Data/ZombiAttackMulti.dat", std::string(reinterpret_cast<const char*>(multi), sizeof multi));
    const int32_t plus[6] = {0, 0, 1, 5, 2, 8};
    write("Data/ZombiPlusDamage.dat", std::string(reinterpret_cast<const char*>(plus), sizeof plus));
}

// The owner of a square, its level and the cells built on it.
inline void ownSquare(int square, int server, int level, const std::vector<int>& built) {
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = server;
    info.iPayTollCnt = level;
    for (int cell : built) info.stStruct[cell] = 1;
    CInGameData::sharedClass()->getObjectBlock(square)->setStructInfo(info);
}

// Tour squares 10 and 13, a power-plant square 11, and the zombie tables of the attack bonus.
class AttackBonus : public Zombie {
protected:
    AttackBonus() { regions.extraFiles = writeAttackTables; }
    void editSquares(std::vector<stRgnInfo>& squares) override {
        squares[10].iPosType = PosType_Tour;
        squares[11].iPosType = PosType_Beach;
        squares[13].iPosType = PosType_Tour;
    }
    static void own(int square, int server, int level, const std::vector<int>& built) {
        ownSquare(square, server, level, built);
    }
};

}  // namespace zombietest
