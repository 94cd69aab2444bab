// Conquest attacks on the loopback peer: the damage of one hit from the region tables, the
// rhythm of an attack's projectiles (squares 300 ms apart after the lead, the camps 1 s before
// the last square's end), the effect-done request at the camps' end and the normal damage, and
// the dice factor of the attack.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Maps/Conquest/CAttackObject.h"
#include "ui/cImgNumber.h"
#include "engine/Director.h"
#include "model/Data/RgnRecords.h"

namespace {

using namespace conquesttest;

class ConquestAttackTest : public Conquest {
protected:
    ConquestAttackTest() {
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            const std::vector<_BOMBER_ATTACK> bombers = {{1, 100}, {2, 200}};
            put("Data/BomberAttack.dat", datatest::ContentRoot::bytesOf(bombers));
            std::vector<_STRUCT_ATTACK> lines;
            for (int line = 1; line <= 4; ++line) lines.push_back({line, 100, {10, 20, 30}});
            put("Data/StructAttack.dat", datatest::ContentRoot::bytesOf(lines));
            const std::vector<BASECAMP_DICE> dice = {{7, 1, 35}, {5, 1, 60}};
            put("Data/BaseCampDice.dat", datatest::ContentRoot::bytesOf(dice));
            const std::vector<_TOUR_SHIELD> shields = {{5, 25}};
            put("Data/TourShield.dat", datatest::ContentRoot::bytesOf(shields));
        };
    }
    static void build(int index, int server, std::initializer_list<int> structures, int landmarkLevel = 0) {
        stSTRUCT_INFO info = record(index);
        info.bOwnerFlag = 1;
        info.OwnerServPNum = server;
        for (int s : structures) info.stStruct[s] = 1;
        info.cLandMarkLevel = static_cast<int8_t>(landmarkLevel);
        square(index)->setStructInfo(info);
    }
    static void edit(int index, const std::function<void(stSTRUCT_INFO&)>& change) {
        stSTRUCT_INFO info = record(index);
        change(info);
        square(index)->setStructInfo(info);
    }
    // A projectile of the attack, as the handlers make them.
    static CAttackObject* shot(int from, int to, double factor, int attackKind) {
        CAttackObject* attack = CAttackObject::spriteMultiSceneWithFile("spr/GameEffectNormalAttack.zqspr", "0501_12");
        if (!attack) return nullptr;
        attack->setAttackRgnNum(from);
        attack->setDefenceRgnNum(to);
        attack->setDiceDamage(factor);
        attack->setAttackKindType(attackKind);
        return attack;
    }
    std::vector<CAttackObject*> boardShots(const char* file) const {
        std::vector<CAttackObject*> out;
        for (engine::Node* child : board->getChildren()) {
            auto* attack = dynamic_cast<CAttackObject*>(child);
            if (attack && attack->getResolvedFileName().find(file) != std::string::npos) out.push_back(attack);
        }
        return out;
    }
    // The shot among a landmark's two sprites: the one that carries the attack.
    static CAttackObject* carrier(const std::vector<CAttackObject*>& sprites) {
        for (CAttackObject* sprite : sprites)
            if (sprite->getAttackRgnNum() != 0) return sprite;
        return nullptr;
    }
    static Bytes attackResult(int server, int dice1, int dice2, int allAttack, int newHp, int target) {
        Bytes b;
        b.i32(server).i32(dice1).i32(dice2).i32(0).i32(allAttack).i32(0).i32(newHp).i32(target).u8(0).zeros(64);
        return b;
    }
};

TEST_F(ConquestAttackTest, OneHitsDamageFollowsTheRegionTablesTheSupportAndTheFactor) {
    // The attacker's villa on square 5 (line 1) hits the rival's camp on 12; the attacker's own
    // camp is on 20.
    struct Case {
        const char* name;
        std::function<void()> setup;
        int from;
        int kind;
        double factor;
        int attackKind;
        int damage;
    };
    const auto villa = [] { build(5, kMine, {1}); };
    // The villa and this player's camp on 20 holding 80 energy.
    const auto energy = [&] {
        villa();
        camp(20, kMine, 1, 900, 900);
        edit(20, [](stSTRUCT_INFO& s) { s.iBaseCampEnergy = 80; });
    };
    const std::vector<Case> cases = {
        {"a villa with factor 0 counting as 1", villa, 5, 0, 0.0, 3, 100},
        {"the dice factor", villa, 5, 0, 1.5, 3, 150},
        {"the truncation toward zero", villa, 5, 0, 0.333, 3, 33},
        {"a kind above 6", villa, 5, 7, 1.0, 3, 0},
        {"the defender's tour shield of 25 %",
         [&] {
             villa();
             build(kTour, kRival, {});
             edit(kTour, [](stSTRUCT_INFO& s) { s.iPayTollCnt = 5; });
         },
         5, 0, 1.0, 3, 75},
        {"the camp's energy, shared by the one supporting square", energy, 5, 0, 1.0, 3, 180},
        {"the energy is no part of a line attack", energy, 5, 0, 0.0, 2, 100},
        {"a bomb on the target, with the energy shared by the square and the bomb",
         [&] {
             energy();
             edit(12, [](stSTRUCT_INFO& s) { s.cBomb = 1; });
         },
         5, 6, 1.0, 3, 140},
        {"a landmark of level 1 hits with its second bonus", [] { build(5, kMine, {1, 4}, 1); }, 5, 3, 1.0, 3, 20},
        {"a structure hit of a landmark square is 0", [] { build(5, kMine, {1, 4}, 1); }, 5, 0, 1.0, 3, 0},
        {"a permanent camp hits with its attack",
         [&] {
             villa();
             camp(20, kMine, 1, 900, 900);
             edit(20, [](stSTRUCT_INFO& s) { s.iBaseCampAttack = 50; });
         },
         20, 4, 1.0, 3, 50},
        {"two villa squares share the card bonus, not the base",
         [] {
             build(5, kMine, {1});
             build(6, kMine, {1, 2});
         },
         6, 1, 1.0, 3, 100},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 32; ++i) square(i)->setStructInfo(stSTRUCT_INFO{});
        camp(12, kRival, 1, 900, 900);
        c.setup();
        CAttackObject* attack = shot(c.from, 12, c.factor, c.attackKind);
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(CAttackObject::CalculateAttack(attack, c.kind), c.damage) << c.name;
    }
    EXPECT_EQ(CAttackObject::CalculateAttack(nullptr, 0), 0);
}

TEST_F(ConquestAttackTest, SquaresFireInTheirRhythmTheCampsLastAndTheEffectDoneWaitsForTheirEnd) {
    // Buildings on 5 and 6 and a landmark on 7 of this player, his camp on 20; the rival's camp
    // on 12 falls from 900 to 600 HP. Lead: the dice popup 1 s + its warning 500 ms + 400 ms.
    build(5, kMine, {2});
    build(6, kMine, {2});
    build(7, kMine, {4});
    camp(20, kMine, 1, 900, 900);
    camp(12, kRival, 1, 900, 900);
    const int64_t start = nowMs;
    receive(netid::SC_ATTACK_BASECAMP_UPDATE, attackResult(kMine, 3, 4, 0, 600, 12));
    at(start + 3001);
    const int64_t t0 = start + 3001;
    EXPECT_EQ(conquest->getNormalDamage(), 300 / (2 + 2 * 1 + 5 * 1));
    EXPECT_EQ(record(12).iBaseCampCurHp, 600);
    EXPECT_EQ(boardShots("LandMarkAttack").size(), 0u);
    // The landmark is third: lead + 600 ms; both its body and its shot appear.
    at(t0 + 1900 + 600);
    EXPECT_EQ(boardShots("LandMarkAttack").size(), 0u);
    at(t0 + 1900 + 601);
    const std::vector<CAttackObject*> landmark = boardShots("LandMarkAttack");
    ASSERT_EQ(landmark.size(), 2u);
    CAttackObject* landmarkShot = carrier(landmark);
    ASSERT_NE(landmarkShot, nullptr);
    EXPECT_DOUBLE_EQ(landmarkShot->getDiceDamage(), 0.35);
    EXPECT_EQ(landmarkShot->getStructType(), CAttackObject::kLandMark);
    EXPECT_EQ(landmarkShot->getDefenceRgnNum(), 12);
    // It ends 800 ms later, at lead + 1400: the camp fires 1 s before, at lead + 400.
    EXPECT_EQ(boardShots("FortressAttack").size(), 1u);
    // The camp's shot lasts 1 s: T = lead + 1400; the effect-done request goes at T.
    at(t0 + 1900 + 1400);
    EXPECT_TRUE(nothingSent(6055));
    at(t0 + 1900 + 1401);
    EXPECT_EQ(sent(6055), body({kMine}));
}

TEST_F(ConquestAttackTest, TheAllAttackDoublesWhateverTheDiceElseTheDicePercentShows) {
    struct Case {
        int allAttack;
        int dice1, dice2;
        double factor;
        const char* percent;  // the number shown, "" for the all attack's popup
    } cases[] = {{1, 3, 4, 2.0, ""}, {0, 3, 4, 0.35, "35"}, {0, 1, 4, 0.6, "60"}};
    for (const Case& c : cases) {
        for (int i = 0; i < 32; ++i) square(i)->setStructInfo(stSTRUCT_INFO{});
        board->removeAllChildrenWithCleanup(true);
        stageNode->removeChildByFrontBitTag(0x4000);
        build(7, kMine, {4});
        camp(12, kRival, 1, 900, 900);
        const int64_t start = nowMs;
        receive(netid::SC_ATTACK_BASECAMP_UPDATE, attackResult(kMine, c.dice1, c.dice2, c.allAttack, 800, 12));
        at(start + 3001);
        auto* popup = dynamic_cast<CCZqPopupX*>(stageNode->getChildWithZorderTag(0x4000, 0));
        ASSERT_NE(popup, nullptr);
        if (*c.percent) {
            for (const char* name : {"<_imgNum>num1", "<_imgNum>num2"}) {
                auto* number = dynamic_cast<cImgNumber*>(popup->getControlX(name));
                ASSERT_NE(number, nullptr);
                EXPECT_EQ(std::string(number->getText().c_str()), c.percent);
            }
        }
        at(start + 3001 + 1900 + 1);
        const std::vector<CAttackObject*> landmark = boardShots("LandMarkAttack");
        ASSERT_EQ(landmark.size(), 2u) << c.allAttack;
        ASSERT_NE(carrier(landmark), nullptr);
        EXPECT_DOUBLE_EQ(carrier(landmark)->getDiceDamage(), c.factor);
        at(start + 10000);
    }
}

TEST_F(ConquestAttackTest, AShotsHitShowsItsDamageLowersTheShownHpAndShakesTheBoard) {
    // A landmark of level 0 hits with its first bonus, 10, doubled by the all attack.
    build(7, kMine, {4});
    camp(12, kRival, 1, 900, 900);
    const int64_t start = nowMs;
    receive(netid::SC_ATTACK_BASECAMP_UPDATE, attackResult(kMine, 3, 4, 1, 800, 12));
    at(start + 3001);
    at(start + 3001 + 1900 + 1);
    ASSERT_NE(carrier(boardShots("LandMarkAttack")), nullptr);
    EXPECT_EQ(onBoard(0x4000, 19), nullptr);
    for (int frame = 0; frame < 25; ++frame) engine::Director::getInstance()->mainLoop(0.02f);  // its hit at 400 ms
    auto* popup = dynamic_cast<CCZqPopupX*>(onBoard(0x4000, 19));
    ASSERT_NE(popup, nullptr);
    auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>damage"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(std::string(number->getText().c_str()), "20");
    EXPECT_EQ(square(12)->getShownBaseCampHp(), 900 - 20);
    EXPECT_EQ(board->getChildByTag(CAttackObject::kTagTargetMark), nullptr);  // a hit clears the target mark
    EXPECT_TRUE(pending(BOARD_TEL_ATTACK_SHAKE));  // the shake, 100 ms after the hit
}

TEST_F(ConquestAttackTest, LineAndTemporaryCampAttacksFireOneSideAndTheirCampsThenSendTheirEffectDone) {
    // Buildings of this player on 5 (side 0) and 13 (side 1); the rival's camp on 12 (side 1).
    struct Case {
        const char* name;
        int id;
        std::vector<char> message;
        int campStart;  // ms after the handler's telegram
        int T;
        int effectDone;
        int structType, attackKind;
    } cases[] = {
        // Warning 700 ms + 400: square 13 fires at 1100 and ends at 1800; the permanent camp on
        // 20 fires 1 s before, its shot of 1 s ends at 1800.
        {"line", netid::SC_LINE_ATTACK_BASECAMP, Bytes().i32(kMine).i32(12).i32(0).i32(700).zeros(32), 800, 1800,
         6057, CAttackObject::kBaseCamp, CAttackObject::kLineAttack},
        // Warning 600 ms + 400: square 5 beside the temporary camp on 3 fires at 1000, ends at 1700.
        {"temporary camp", netid::SC_TEMP_ATTACK_BASECAMP,
         Bytes().i32(kMine).i32(kSideCamp).i32(12).i32(0).i32(700).zeros(32), 700, 1700, 6061,
         CAttackObject::kTempBaseCamp, CAttackObject::kTempCampAttack},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 32; ++i) square(i)->setStructInfo(stSTRUCT_INFO{});
        board->removeAllChildrenWithCleanup(true);
        build(5, kMine, {2});
        build(13, kMine, {2});
        camp(12, kRival, 1, 900, 900);
        if (c.id == netid::SC_LINE_ATTACK_BASECAMP) camp(20, kMine, 1, 900, 900);
        else camp(kSideCamp, kMine, 1, 500, 500, true);
        const int before = count(c.effectDone);
        const int64_t start = nowMs;
        receive(c.id, c.message);
        at(start + 801);
        const int64_t t0 = start + 801;
        EXPECT_EQ(record(12).iBaseCampCurHp, 700) << c.name;
        EXPECT_EQ(conquest->getNormalDamage(), 200 / (1 + 5)) << c.name;
        at(t0 + c.campStart);
        EXPECT_TRUE(boardShots("FortressAttack").empty()) << c.name;
        at(t0 + c.campStart + 1);
        const std::vector<CAttackObject*> camps = boardShots("FortressAttack");
        ASSERT_EQ(camps.size(), 1u) << c.name;
        EXPECT_EQ(camps[0]->getStructType(), c.structType);
        EXPECT_EQ(camps[0]->getAttackKindType(), c.attackKind);
        EXPECT_DOUBLE_EQ(camps[0]->getDiceDamage(), 1.0);
        at(t0 + c.T);
        EXPECT_TRUE(flushed());
        EXPECT_EQ(count(c.effectDone), before) << c.name;
        at(t0 + c.T + 1);
        EXPECT_EQ(sent(c.effectDone), body({kMine})) << c.name;
        at(nowMs + 5000);
    }
}

}  // namespace
