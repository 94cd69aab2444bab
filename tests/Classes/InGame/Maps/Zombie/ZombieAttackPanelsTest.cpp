// The zombie board's attack-dice panels and the line attack: the queue on the dice-info panel,
// the attack panel with its kill preview and idle looks, the time the throw's steps give the
// attack acknowledgement, the damage shares of the line attack, the attack odd/even choice and
// the estimate of when the damage lands.
#include <string>

#include "ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/cStringTable.h"
#include "support/HeldRef.h"

namespace zombietest {
namespace {

using namespace zombie;

constexpr double kSlackMs = 70.0;

class Panels : public Zombie {
protected:
    Panels() { regions.extraFiles = writeAttackTables; }
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        addBonusArt();
        cStringTable::sharedClass()->clear();
        receiveGameInfo(4, 5000, 2000);
        ASSERT_NE(theKing(), nullptr);
    }
    CCZqPopupX* panel(int tag) const { return dynamic_cast<CCZqPopupX*>(zombieBoard->getChildByTag(tag)); }
    // The multi-scene a number slot of a panel shows, "" when empty.
    static std::string slotScene(CCZqPopupX* p, const char* slot, int entry) {
        engine::Node* holder = p ? p->getControlX(slot) : nullptr;
        auto* number = holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(entry)) : nullptr;
        if (!number) return "";
        const char* name = number->getMultiSceneName(number->aniGetDrawingNo());
        return name ? name : "?";
    }
    static std::string badgeText(CCZqMenuItemSprite* button, const char* name) {
        auto* badge = dynamic_cast<CCZqSpriteACT*>(button->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE));
        CCZqFont* text = badge ? badge->getControlAsCCZqFont(name) : nullptr;
        return text ? std::string(text->getText().c_str()) : "<none>";
    }
    static std::string textOf(CCZqPopupX* p, const char* name) {
        auto* text = p ? dynamic_cast<CCZqFont*>(p->getControlX(name)) : nullptr;
        return text ? std::string(text->getText().c_str()) : "<none>";
    }
};

TEST_F(Panels, TheDiceInfoPanelShowsTheServersQueueAndThenTheBoardsOwn) {
    layOutBoard();
    CCZqPopupX* info = panel(cZombieBoard::kTagDiceInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), 3001);
    EXPECT_FALSE(info->getControlX("<scene>dice_cs1")->isVisible());
    receive(netid::SC_DICE_QUEUE_INFO, ints({7, 4, 0, EDCS_ZOMBIKING_REMOVE}));
    EXPECT_EQ(slotScene(info, "<layer>num_1", 0), "num_7_stop");
    EXPECT_EQ(slotScene(info, "<layer>num_2", 1), "num_4_stop");
    EXPECT_EQ(slotScene(info, "<layer>num_3", 2), "");
    EXPECT_TRUE(info->getControlX("<scene>dice_cs2")->isVisible());
    EXPECT_FALSE(info->getControlX("<scene>dice_cs3")->isVisible());
    // An attack-add change only keeps the values; the board's own queue shows on request.
    receive(netid::SC_DICE_QUEUE_INFO, ints({9, 0, 0, 1}));
    EXPECT_EQ(slotScene(info, "<layer>num_1", 0), "num_7_stop");
    const int mine[3] = {3, 0, 0};
    zombieBoard->setLocalQueue(mine);
    zombieBoard->BOARD_QUEUE_DICEINFO_BEFOR_UPDATE(0, process);
    EXPECT_EQ(slotScene(info, "<layer>num_1", 0), "num_3_stop");
    EXPECT_EQ(slotScene(info, "<layer>num_2", 1), "");
}

TEST_F(Panels, TheKillPreviewNamesTheSumsThatKillThroughCheckedTexts) {
    cStringTable::sharedClass()->setEntries({{"s7575", "kill from %d"}, {"s7574", "pair %d"}, {"s8016", "pairs %d %d"}});
    const struct {
        int queue[3];
        int hp;
        const char* first;  // "" hidden
        const char* second;
    } cases[] = {
        {{5, 0, 0}, 16, "pair 5", "kill from 11"},
        {{5, 6, 0}, 30, "pairs 5 6", ""},
        {{6, 6, 0}, 54, "pair 6", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        zombieBoard->setLocalQueue(c.queue);
        zombieBoard->setKingHp(c.hp, 100);
        zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(0, process, kMine);
        CCZqPopupX* preview = panel(cZombieBoard::kTagKillPreview);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getLocalZOrder(), 3002);
        EXPECT_EQ(preview->getControlX("<_text>text_1")->isVisible(), *c.first != 0);
        if (*c.first) { EXPECT_EQ(textOf(preview, "<_text>text_1"), c.first); }
        EXPECT_EQ(preview->getControlX("<_scene>icon_2")->isVisible(), *c.second != 0);
        if (*c.second) { EXPECT_EQ(textOf(preview, "<_text>text_2"), c.second); }
        zombieBoard->removeChildByTag(cZombieBoard::kTagKillPreview);
    }
    // A text whose conversions are not its integers shows the numbers alone; no killing sum, no panel.
    cStringTable::sharedClass()->setEntries({{"s7575", "kill from %s"}, {"s8016", "%d"}});
    EXPECT_EQ(cZombieBoard::formatNumbers("s7575", 11, 0, 1), "11");
    EXPECT_EQ(cZombieBoard::formatNumbers("s8016", 5, 6, 2), "5, 6");
    zombieBoard->setKingHp(5000, 5000);
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(0, process, kMine);
    EXPECT_EQ(panel(cZombieBoard::kTagKillPreview), nullptr);
}

TEST_F(Panels, TheAttackPanelOpensWithTheQueueThenIdlesAndTheGaugeSwitchesItsLook) {
    const int queue[3] = {7, 0, 0};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setServerQueue(queue);
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT(0, process, kMine);
    CCZqPopupX* open = panel(cZombieBoard::kTagAttackPanel);
    testsupport::HeldRef held(open);  // no replacement can take its address
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getLocalZOrder(), 3002);
    EXPECT_EQ(slotScene(open, "<_layer>num_1", 0), "board_num_7");
    EXPECT_EQ(slotScene(open, "<_layer>num_2", 1), "");
    // "dice_open" lasts 1.8 s: the idle look comes after a whole second.
    runFor(960);
    EXPECT_EQ(panel(cZombieBoard::kTagAttackPanel), open);
    runFor(80);
    CCZqPopupX* idle = panel(cZombieBoard::kTagAttackPanel);
    ASSERT_NE(idle, open);
    EXPECT_EQ(std::string(idle->getMultiSceneName().c_str()), "dice_action");
    EXPECT_EQ(slotScene(idle, "<_layer>num_2", 1), "Num_ani");
    // A 7 would pair: the hint shows the first entry on its single-entry background.
    CCZqPopupX* hint = panel(cZombieBoard::kTagSameHint);
    ASSERT_NE(hint, nullptr);
    auto* background = dynamic_cast<CCZqSprite*>(hint->getControlX("<scene>text_x2"));
    EXPECT_STREQ(background->getMultiSceneName(background->aniGetDrawingNo()), "info_bg_2");
    EXPECT_FALSE(hint->getControlX("<scene>dice_num_1")->isVisible());
    EXPECT_TRUE(hint->getControlX("<scene>dice_num_3")->isVisible());
    zombieBoard->playingDiceGauge();
    EXPECT_EQ(std::string(panel(cZombieBoard::kTagAttackPanel)->getMultiSceneName().c_str()), "dice_attack_3_2");
    zombieBoard->stopDiceGauge();
    EXPECT_EQ(std::string(panel(cZombieBoard::kTagAttackPanel)->getMultiSceneName().c_str()), "dice_action");
    // Without an attack panel the gauge changes nothing.
    zombieBoard->removeChildByTag(cZombieBoard::kTagAttackPanel);
    zombieBoard->playingDiceGauge();
    EXPECT_EQ(panel(cZombieBoard::kTagAttackPanel), nullptr);
}

// The throw's steps with the fixture's lengths: the end number 0.1 s; the counts 0.3 s each and
// the queue count 0.2 s; the double's "damagefont" 0.4 s; the bonus total 0.7 s; a second before
// the close; the line attack 2 s; the dying look 1 s.
TEST_F(Panels, TheThrowsStepsGiveTheAttackAcknowledgementItsTime) {
    const struct {
        int grade, critical, pendingHp;
        double ackMs;
    } cases[] = {
        {0, 0, 1800, 3000}, {4, 0, 1800, 3400}, {0, 0, 0, 4000}, {0, 50, 1800, 3700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << " " << c.critical << " " << c.pendingHp);
        const int queue[3] = {7, 7, 0};
        zombieBoard->setLocalQueue(queue);
        zombieBoard->setNextDice(3, 4);
        zombieBoard->setZombieKingAttackGrade(c.grade);
        zombieBoard->setCriticalDamage(c.critical);
        zombieBoard->setAttacker(kMine);
        theKing()->setPendingHp(c.pendingHp);
        zombieBoard->BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(0, process);
        EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_ATTACK_EFFECT, 6000)), c.ackMs, kSlackMs);
        for (int tag = cZombieBoard::kTagAttackPanel; tag <= cZombieBoard::kTagLastPanel; ++tag)
            EXPECT_EQ(zombieBoard->getChildByTag(tag), nullptr) << tag;
        if (c.pendingHp <= 0) { EXPECT_EQ(theKing()->getState(), CZombieEnemy::kDie); }
        runFor(1500);
        theKing()->ZOMBIE_ENEMY_ACTIVITY_IDLE(0, process);
        theKing()->setActive(true);
    }
    // The sequence let go of its attacker and its critical damage: the same throw ended again
    // (as a script ends it) adds neither the last attacker's squares nor the critical 50.
    ownSquare(12, kMine, 0, {1});  // 5 for this device's player
    const int queue[3] = {7, 7, 0};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setZombieKingAttackGrade(0);
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(0, process);
    EXPECT_EQ(powerPlantShown(3000), "<none>");
}

TEST_F(Panels, TheThrowsSumsAreCountedOneAfterAnother) {
    const int queue[3] = {7, 5, 0};
    zombieBoard->setLocalQueue(queue);
    int length = 100;
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_IDLE_RESULT(0, process, &length);
    // Two counts of 0.3 s, no equal sums (0.3 s more), the queue count 0.2 s.
    EXPECT_EQ(length, 100 + 300 + 300 + 300 + 200);
    EXPECT_EQ(std::string(panel(cZombieBoard::kTagAttackPanel)->getMultiSceneName().c_str()), "dice_attack_3_1");
    EXPECT_NE(zombieBoard->getChildByTag(cZombieBoard::kTagQueueCount), nullptr);
    const auto total = [&] {
        auto* p = panel(cZombieBoard::kTagTotal);
        auto* n = p ? dynamic_cast<cImgNumber*>(p->getControlX("<_imgNum>total_num")) : nullptr;
        return n ? std::string(n->getText().c_str()) : std::string("<none>");
    };
    // The queue count 0.2 s, then each count's "numpos" 0.1 s into it.
    runFor(250);
    EXPECT_EQ(total(), "<none>");
    runFor(100);
    EXPECT_EQ(total(), "7");
    runFor(300);
    EXPECT_EQ(total(), "12");
}

TEST_F(Panels, ADoubleLightsItsPairAndShowsTheDoubledSumThenTheBonusTotal) {
    const int queue[3] = {7, 7, 3};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setZombieKingAttackGrade(4);
    zombieBoard->setAttacker(kMine);
    zombieBoard->setCriticalDamage(50);
    int length = 0;
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_MULTIPLE_ATTACK(0, process, 4, &length);
    EXPECT_EQ(length, 400);  // "damagefont" of "x2"
    EXPECT_NE(zombieBoard->getChildByTag(cZombieBoard::kTagSameMark), nullptr);
    EXPECT_NE(zombieBoard->getChildByTag(cZombieBoard::kTagSameMark + 1), nullptr);
    EXPECT_EQ(zombieBoard->getChildByTag(cZombieBoard::kTagSameMark + 2), nullptr);
    EXPECT_NE(zombieBoard->getChildByTag(cZombieBoard::kTagMultipleText), nullptr);
    const auto total = [&] {
        auto* p = panel(cZombieBoard::kTagTotal);
        auto* n = p ? dynamic_cast<cImgNumber*>(p->getControlX("<_imgNum>total_num")) : nullptr;
        return n ? std::string(n->getText().c_str()) : std::string("<none>");
    };
    // "text_200" lasts 0.5 s: then the queue's 17 doubled.
    runFor(540);
    EXPECT_EQ(total(), "34");
    // The bonus: its text 0.6 s, then the doubled sum, the squares' bonus (none) and the critical 50.
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(0, process, 4, 50, &length);
    EXPECT_EQ(length, 700);
    EXPECT_NE(panel(cZombieBoard::kTagPowerPlantText), nullptr);
    runFor(640);
    EXPECT_EQ(total(), "84");
    // The critical damage counts once: the next bonus total is the doubled sum alone.
    zombieBoard->BOARD_ATTACK_QUEUE_DICEINFO_EFFECT_POWER_PLANT_RESULT(0, process, 4, 50, &length);
    runFor(640);
    EXPECT_EQ(total(), "34");
}

TEST_F(Panels, TheLineAttacksSharesTakeTheDamageOffOneAfterAnother) {
    zombieBoard->createZombieKingHp(2000, 5000);
    theKing()->createZombieHp(2000, 5000);
    theKing()->setPendingHp(1000);
    zombieBoard->setAttackDamage(1000);
    EXPECT_EQ(cZombieBoard::lineAttackScene(15, 5), "attack_3_02");
    EXPECT_EQ(cZombieBoard::lineAttackScene(3, 1), "attack_1_01");
    int length = 0;
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(0, process, 4, 0, &length);
    EXPECT_EQ(length, 2000);
    // The shot at 0.4 s; the shares of 30, 30 and 40 % at 0.6, 0.7 and 0.9 s.
    runFor(450);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kShot);
    const struct {
        int atMs, hp;
    } shares[] = {{650, 1700}, {750, 1400}, {950, 1000}};
    int now = 450;
    for (const auto& s : shares) {
        runFor(s.atMs - now);
        now = s.atMs;
        EXPECT_EQ(theKing()->getHp(), s.hp) << s.atMs;
        EXPECT_EQ(zombieBoard->getKingHp(), s.hp) << s.atMs;
    }
    // The pending HP and the total damage land with the money's way in (1 s).
    runFor(150);
    auto* total = dynamic_cast<cImgNumber*>(gaugeOf(theKing(), kKingGaugeZ)->getControlX("<_imgNum>total_damage"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(std::string(total->getText().c_str()), "-1000");
    EXPECT_EQ(theKing()->getHp(), 1000);
    // A dash-cancelling attack plays the critical shot.
    zombieBoard->setDashCancel(true);
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(0, process, 4, 0, nullptr);
    runFor(450);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kCriticalShot);
}

TEST_F(Panels, TheDamageLandsAfterTheEndNumberTheMoneysWayInAndTwoSeconds) {
    const int queue[3] = {7, 7, 0};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setNextDice(3, 4);
    zombieBoard->setAttacker(kMine);
    const struct {
        int grade, critical, delayMs;
    } cases[] = {{0, 0, 100 + 1000 + 2000}, {4, 0, 100 + 400 + 1000 + 2000}, {0, 50, 100 + 600 + 700 + 1000 + 1000 + 2000}};
    for (const auto& c : cases) {
        zombieBoard->setZombieKingAttackGrade(c.grade);
        zombieBoard->setCriticalDamage(c.critical);
        EXPECT_EQ(zombieBoard->GetZombieKingAttackHudUIUpdateDelay(), c.delayMs) << c.grade << " " << c.critical;
    }
}

TEST_F(Panels, TheAttackOddEvenChoiceGoesOutAndTheThrowCarriesIt) {
    layOutBoard();
    cPlayer* me = helper->GetPlayerInfo(0);
    me->SetOddEvenRemain(2);
    me->SetOddEvenTotal(5);
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 0, 0, 0}));
    runFor(400);
    CCZqMenuItemSprite* odd = zombieBoard->getOddButton();
    CCZqMenuItemSprite* even = zombieBoard->getEvenButton();
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(even, nullptr);
    odd->activate();
    EXPECT_EQ(me->GetOddEvenRemain(), 1);
    // The badge's "%d of %s" is no format of the two counts: the uses left show alone.
    EXPECT_EQ(badgeText(odd, "<text>odd_count"), "1");
    std::vector<char> use = sent(netid::CS_USE_DICE_FUNC);
    ASSERT_GE(use.size(), 12u);
    EXPECT_EQ(readI32(use, 4), 1);
    EXPECT_EQ(readI32(use, 8), kMine);
    // Even takes over; the odd button lets go without giving the use back.
    even->activate();
    EXPECT_EQ(readI32(sent(netid::CS_USE_DICE_FUNC), 4), 2);
    EXPECT_EQ(odd->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    EXPECT_EQ(badgeText(even, "<text>even_count"), "1 of 5");
    EXPECT_EQ(me->GetOddEvenRemain(), 1);
    zombieBoard->getDiceButton()->activate();
    const std::vector<char> attack = sent(netid::CS_ZOMBIKING_ATTACK);
    ASSERT_EQ(attack.size(), 12u);
    EXPECT_EQ(readI32(attack, 8), 2);
}

}  // namespace
}  // namespace zombietest
