// The zombie map's messages reaching the squares, pieces and HUD: the laboratories built with the
// board, the dash path marked and cleared, the attack-ready and power-supply effects, the shelter
// defence, infection and cure, the pieces' death at the game end, and the toll-up panel closed by
// an attack.
#include <cmath>
#include <limits>

#include "ZombiePiecesFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Zombie/CZombieResult.h"
#include "screens/InGame/Maps/Zombie/CZombieUIHud.h"
#include "zqrender/XSprAniData.h"

namespace zombietest {
namespace {

using namespace zombie;

class Wiring : public ZombiePieces {
protected:
    void SetUp() override {
        ZombiePieces::SetUp();
        if (HasFatalFailure()) return;
        setDashLengths(4, 6);
    }
    CCZqSpriteACT* layerOf(int square, int offset) const {
        return dynamic_cast<CCZqSpriteACT*>(boardChild(blocks[square]->getBaseZorder() + offset));
    }
    int instantCount(const char* scene) const {
        int n = 0;
        for (engine::Node* child : zombieBoard->getChildren())
            if (std::string(shownName(dynamic_cast<CCZqSprite*>(child))) == scene) ++n;
        return n;
    }
    CCZqSpriteACT* instant(const char* scene) const {
        for (engine::Node* child : zombieBoard->getChildren())
            if (std::string(shownName(dynamic_cast<CCZqSprite*>(child))) == scene) return dynamic_cast<CCZqSpriteACT*>(child);
        return nullptr;
    }
    static stSTRUCT_INFO owned(int server, int level) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        info.iPayTollCnt = level;
        return info;
    }
    // 4605 of the server player for a square with the record.
    void receiveStruct(int server, int square, const stSTRUCT_INFO& info) {
        Bytes body;
        body.i32(server).i32(square);
        body.raw(reinterpret_cast<const char*>(&info), sizeof info);
        body.i32(0);
        receive(netid::SC_UPDATE_STRUCT_INFO, body);
    }
    // The board lays out its own zombie squares in place of the fixture's.
    void layOutOwnBoard() {
        CInGameData* data = CInGameData::sharedClass();
        for (CObjectBlock* old : std::vector<CObjectBlock*>(data->getObjectBlocks())) zombieBoard->removeChild(old, true);
        data->Init();
        ASSERT_TRUE(zombieBoard->initBoard(zombie::kMapKind));
        ASSERT_EQ(data->getObjectBlocks().size(), 32u);
        for (int i = 0; i < 32; ++i) {
            blocks[i] = dynamic_cast<cZombieBlock*>(data->getObjectBlock(i));
            ASSERT_NE(blocks[i], nullptr);
        }
        for (int slot = 0; slot < 4; ++slot) {
            if (!zombiePieces[slot]->getParent()) zombieBoard->addChild(zombiePieces[slot]);
            data->setObjectPlayer(slot, zombiePieces[slot]);
        }
    }
    // The board's HUDs of the four seats, this device's first.
    void seatHuds() {
        stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
        for (int i = 0; i < 4; ++i) etc->values[3 + i] = kServers[i];
        zombieBoard->BOARD_SET_STARTINFO(0, nullptr, false);
        for (int slot = 0; slot < 4; ++slot) ASSERT_NE(cZombieMap::GetMapUIHud(slot), nullptr) << slot;
    }
    // The attack result of this device's player throwing 3 and 4 for the damage.
    void receiveAttack(int damage, int hp, bool dashCancel, int skillUid = 0) {
        Bytes attack;
        attack.i32(kMine).i32(damage).i32(hp).i32(3).i32(4).i32(0).i32(0).i32(0).i32(dashCancel ? 1 : 0).i32(0);
        attack.raw(skill(skillUid, 0).get().data(), 32);
        receive(netid::SC_ZOMBIKING_ATTACK, attack);
    }
};

TEST_F(Wiring, TheBoardBuildsItsLaboratories) {
    layOutOwnBoard();
    if (HasFatalFailure()) return;
    for (int square : {kCornerLab, kLab}) EXPECT_STREQ(shownName(layerOf(square, cZombieBlock::kLayerLaboratory)), "Laboratory_2_0");
    EXPECT_EQ(layerOf(kTour, cZombieBlock::kLayerLaboratory), nullptr);
    EXPECT_NE(dynamic_cast<CZombieResult*>(process->createResultPopup()), nullptr);
}

// Option 157 = 4: a dash from 4 to 8 marks 5, 6, 7 and 8 one "_b" (0.25 s) after another once the
// notice (1 s) is over (this king's art has no warning look); the dash takes the marks away.
TEST_F(Wiring, ADashAnnouncementMarksItsPathAndTheDashClearsIt) {
    placeTheKing();
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 4, 8, 0}));
    runFor(960);
    EXPECT_EQ(layerOf(5, cZombieBlock::kLayerDashWarning), nullptr);
    runFor(60);
    EXPECT_STREQ(shownName(layerOf(5, cZombieBlock::kLayerDashWarning)), "dash_warning_1_a");
    EXPECT_EQ(layerOf(6, cZombieBlock::kLayerDashWarning), nullptr);
    runFor(250);
    EXPECT_NE(layerOf(6, cZombieBlock::kLayerDashWarning), nullptr);
    runFor(500);
    for (int square : {5, 6, 7, 8}) EXPECT_NE(layerOf(square, cZombieBlock::kLayerDashWarning), nullptr) << square;
    EXPECT_EQ(layerOf(9, cZombieBlock::kLayerDashWarning), nullptr);
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 8, EZMT_DASH_MOVE, 0}));
    runFor(520);
    EXPECT_STREQ(shownName(layerOf(5, cZombieBlock::kLayerDashWarning)), "dash_warning_1_c");
    EXPECT_STREQ(shownName(layerOf(8, cZombieBlock::kLayerDashWarning)), "dash_warning_6_c");
}

// The attacker's power plants light up; the laboratory under its piece shows its buff layer only
// when it has one.
TEST_F(Wiring, AnAttackTurnLightsTheAttackersPowerPlantsAndItsLaboratory) {
    blocks[kTour]->setOwnerStructInfo(owned(kMine, 2));
    blocks[kBeach]->setOwnerStructInfo(owned(kRival, 1));
    zombiePieces[0]->setCurBlockNum(kLab);
    zombiePieces[1]->setCurBlockNum(kCornerLab);
    const struct {
        int server;
        const char* plant;
        int buffHidden;
    } cases[] = {{kMine, "1_attack_2", 0}, {3, nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({c.server, 0, 0, 0}));
        if (c.plant) { EXPECT_EQ(instantCount(c.plant), 1); }
        EXPECT_EQ(instantCount("1_attack_1"), 0) << "another player's plant";
        CCZqSpriteACT* lab = instant("EFT_Lab_Power_2");
        if (c.server == kMine) {
            ASSERT_NE(lab, nullptr);
            XTrackData* buff = lab->getTrack("EFT_Lab_Power_2", "<scene>buff");
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->bHidden, c.buffHidden);
            lab->removeFromParent();
        } else {
            EXPECT_EQ(lab, nullptr) << "its piece stands on no laboratory";
        }
    }
}

// A tourist spot turning from level 0 to a level above shows its work; the laboratories join only
// on the device of the turn's player.
TEST_F(Wiring, APowerPlantStartingWorkLightsTheLaboratoriesOfTheTurnsDevice) {
    receiveStruct(kMine, kTour, owned(kMine, 2));
    EXPECT_EQ(instantCount("1_a_2"), 1);
    EXPECT_EQ(instantCount("EFT_Lab_Work_2"), 2);
    receiveStruct(kRival, kBeach, owned(kRival, 1));
    EXPECT_EQ(instantCount("1_a_1"), 1);
    EXPECT_EQ(instantCount("EFT_Lab_Work_2"), 2) << "not this device's player";
    // A record that changes nothing starts nothing again; a rise from a level above 0 is no start.
    receiveStruct(kMine, kTour, owned(kMine, 2));
    EXPECT_EQ(instantCount("1_a_2"), 1);
    EXPECT_EQ(instantCount("EFT_Lab_Work_2"), 2);
    receiveStruct(kMine, kTour, owned(kMine, 3));
    EXPECT_EQ(instantCount("1_a_3"), 0);
}

TEST_F(Wiring, TheShelterDefendsOnItsSquareAndTheDefenceSkillWhereThePieceStands) {
    receive(netid::SC_SHELTER_DEFENCE, ints({7}));
    EXPECT_EQ(instantCount("character_defense"), 1);
    receive(netid::SC_SHELTER_DEFENCE, ints({32}));
    receive(netid::SC_SHELTER_DEFENCE, ints({-1}));
    EXPECT_EQ(instantCount("character_defense"), 1);
    const struct {
        int skill;
        float seconds;
        int64_t afterMs;  // -1: never
    } cases[] = {{66, 0.5f, 500},
                 {66, -2.0f, 0},
                 {65, 0.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        for (engine::Node* left = instant("character_defense"); left; left = instant("character_defense"))
            left->removeFromParent();
        Bytes body;
        body.i32(kRival).i32(0).i32(0).i32(0).i32(c.skill);
        for (int i = 20; i < 44; ++i) body.u8(0);
        body.raw(reinterpret_cast<const char*>(&c.seconds), 4);
        body.i32(0).i32(0);
        receive(netid::SC_SKILL_ACTIVE, body);
        if (c.afterMs > 0) {
            runFor(c.afterMs - 40);
            EXPECT_EQ(instantCount("character_defense"), 0);
        }
        runFor(c.afterMs > 0 ? 60 : 20);
        EXPECT_EQ(instantCount("character_defense"), c.afterMs < 0 ? 0 : 1);
        if (CCZqSpriteACT* effect = instant("character_defense")) {
            EXPECT_EQ(effect->getPosition(), blocks[3]->getBlockPositionByPlayer());
        }
    }
    EXPECT_EQ(cZombieMap::skillEffectDelayMs(1e9f), 60000);
}

// Whether the piece's idle activity is drawn from that file.
bool drawnFrom(CObjectPlayer* piece, const std::string& file) {
    CCZqSpriteACT* idle = piece->getActivitySpr(ZqString("activity_Idle"));
    return idle && idle->getResolvedFileName() == file;
}

// Infection 100 ms late: the change effect, the zombie look after the effect's "transStart"
// (0.25 s) and the alarm after the transform (0.8 s); only this device's piece acknowledges.
TEST_F(Wiring, AnInfectionChangesThePieceAndACureChangesItBack) {
    seatHuds();
    if (HasFatalFailure()) return;
    CZombiePlayer* rival = dressed(1);
    CZombiePlayer* mine = dressed(0);
    receive(netid::SC_TRANS_USER, ints({kRival, EUTT_HUMAN_TO_ZOMBI}));
    runFor(120);
    EXPECT_NE(rival->getChildByTag(CZombiePlayer::kTagTransformFront), nullptr);
    EXPECT_FALSE(rival->isZombie());
    runFor(260);
    EXPECT_TRUE(rival->isZombie());
    EXPECT_TRUE(drawnFrom(rival, CZombiePlayer::kZombieFile));
    EXPECT_EQ(rival->getChildByTag(CZombiePlayer::kTagInfectAlarm), nullptr);
    // The HUD wears the zombie turn colour once the infection alarm shows.
    auto zombieLook = [] {
        CCZqPopupX* hud = cZombieMap::GetMapUIHud(1) ? cZombieMap::GetMapUIHud(1)->getHudPopup() : nullptr;
        const std::string colour = shownName(hud ? hud->getControlAsCCZqSprite("<_scene>hudTurnColor") : nullptr);
        return colour.size() > 7 && colour.compare(colour.size() - 7, 7, "_zombie") == 0;
    };
    EXPECT_FALSE(zombieLook());
    runFor(820);
    EXPECT_NE(rival->getChildByTag(CZombiePlayer::kTagInfectAlarm), nullptr);
    EXPECT_TRUE(zombieLook());
    EXPECT_EQ(count(netid::CS_TRANS_USER_EFFECT), 0);
    receive(netid::SC_TRANS_USER, ints({kMine, EUTT_HUMAN_TO_ZOMBI}));
    EXPECT_EQ(whenSent(netid::CS_TRANS_USER_EFFECT, 300), 102);
    runFor(400);
    EXPECT_TRUE(mine->isZombie());
    // The cure at once: the heal effect, the character again after its "transStart" (0.15 s).
    receive(netid::SC_TRANS_USER, ints({kRival, EUTT_ZOMBI_TO_HUMAN}));
    runFor(200);
    EXPECT_FALSE(rival->isZombie());
    EXPECT_TRUE(drawnFrom(rival, "spr/human.zqspr"));
    EXPECT_EQ(count(netid::CS_TRANS_USER_EFFECT), 1);
}

TEST_F(Wiring, TheGameInformationSetsEachPieceWithoutAnimation) {
    CZombiePlayer* rival = dressed(1);
    Bytes info = king(4, 500, 300);
    info.u8(0).u8(0).u8(1).u8(0).i32(-1);  // server 2 (slot 0) is a zombie
    receive(netid::SC_GAME_INFO_ZOMBI_MAP, info);
    EXPECT_TRUE(zombiePieces[0]->isZombie());
    EXPECT_FALSE(rival->isZombie());
    EXPECT_EQ(zombiePieces[0]->getChildByTag(CZombiePlayer::kTagTransformFront), nullptr);
}

// "Die" lasts 0.3 s: each joined piece acknowledges 2 s after its death.
TEST_F(Wiring, TheGameEndAcknowledgesAfterThePiecesDeath) {
    for (int slot = 0; slot < 4; ++slot) dressed(slot)->PLAYER_ZOMBIE_TRANSFORM(0, process, true, false, nullptr);
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({0, EENT_GAMEEND}));
    EXPECT_EQ(whenSent(netid::CS_ZOMBI_GAME_OVER_EFFECT, 2250), -1);
    EXPECT_GE(whenSent(netid::CS_ZOMBI_GAME_OVER_EFFECT, 200), 0);
}

TEST_F(Wiring, TheCountdownHealsOnTheLaboratories) {
    layOutOwnBoard();
    if (HasFatalFailure()) return;
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({5, EENT_NORMAL}));
    EXPECT_EQ(instantCount("InfectMark15"), 0);
    runFor(1000);
    EXPECT_EQ(instantCount("InfectMark15"), 2);
}

// A run ending on a human piece on a landmark shows the landmark's defence there; a run onto an
// empty landmark does not.
TEST_F(Wiring, TheKingsAttackingArrivalShowsTheLandmarksDefence) {
    placeTheKing();
    for (CZombiePlayer* piece : zombiePieces) piece->setCurBlockNum(20);
    stSTRUCT_INFO landmark = owned(kRival, 0);
    landmark.stStruct[4] = 1;
    for (int square : {6, 10}) blocks[square]->setStructInfo(landmark);
    zombiePieces[1]->setCurBlockNum(6);
    // The defence shows (and is gone again) before the run's acknowledgement.
    auto defenceSeen = [&](const char* scene) {
        const int acks = count(netid::CS_ZOMBIKING_MOVE_EFFECT);
        bool seen = false;
        for (int64_t end = nowMs + 4000; nowMs < end && count(netid::CS_ZOMBIKING_MOVE_EFFECT) == acks;) {
            frame();
            flushed();
            seen = seen || instantCount(scene) > 0;
        }
        return seen;
    };
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 6, EZMT_NONE_MOVE, 0}));
    EXPECT_TRUE(defenceSeen("guard_1_06_attack"));
    receive(netid::SC_ZOMBI_KING_MOVE, ints({6, 10, EZMT_NONE_MOVE, 0}));
    EXPECT_FALSE(defenceSeen("guard_2_10_attack"));
    EXPECT_EQ(theKing()->getCurBlock(), 10);
}

// An attack closes this device's toll-up panel at once; the line attack flashes the attacker's
// HUD; a cancelled dash takes the path's marks away.
TEST_F(Wiring, AnAttackClosesTheTollUpPanelFlashesTheAttackerAndCancelsTheDashPath) {
    seatHuds();
    if (HasFatalFailure()) return;
    placeTheKing();
    CZombieUIHud* mine = cZombieMap::GetMapUIHud(0);
    mine->setZombieState(true, false);
    mine->viewTollUpUI(false);
    ASSERT_NE(mine->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 4, 8, 0}));
    runFor(2000);
    ASSERT_NE(layerOf(5, cZombieBlock::kLayerDashWarning), nullptr);
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 0, 0, 0}));
    receiveAttack(14, 286, true);
    EXPECT_EQ(mine->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
    engine::Node* effects = mine->getHudPopup() ? mine->getHudPopup()->getControlX("<layer>attack_effect") : nullptr;
    ASSERT_NE(effects, nullptr);
    bool flashed = false;
    for (int64_t end = nowMs + 8000; nowMs < end && !flashed;) {
        frame();
        flashed = effects->getChildByTag(CZombieUIHud::kTagDamageFlash) != nullptr;
    }
    EXPECT_TRUE(flashed);
    EXPECT_GE(whenSent(netid::CS_ZOMBIKING_ATTACK_EFFECT, 8000), 0);
    // The marks' closing looks have played and gone.
    for (int square : {5, 6, 7, 8}) EXPECT_EQ(layerOf(square, cZombieBlock::kLayerDashWarning), nullptr) << square;
}

TEST_F(Wiring, TheLuckyEffectClosesTheTollUpPanelWhenItPlays) {
    seatHuds();
    if (HasFatalFailure()) return;
    CZombieUIHud* mine = cZombieMap::GetMapUIHud(0);
    mine->setZombieState(true, false);
    mine->viewTollUpUI(false);
    ACTIVE_SKILL_INFO lucky{};
    lucky.iSkillUID = 5;
    lucky.iSkillType = 1;
    zombieBoard->BOARD_HUD_LUCKY_EFFECT(300, process, 1, lucky, 1);
    EXPECT_NE(mine->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
    runFor(320);
    EXPECT_EQ(mine->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
}

}  // namespace
}  // namespace zombietest
