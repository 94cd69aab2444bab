// The zombie king's own gauge, shadow and marks: the gauge at the art's bound with its bars and
// numbers, the change numbers of a heal and of damage, the total damage over the king, the
// shadow that follows the king and dims with it, the grade-up mark, and the voice drawn from the
// king's voice table.
#include <cstring>
#include <string>
#include <vector>

#include "ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqAudioHelper.h"
#include "model/Data/cDataFileManager.h"
#include "engine/AudioEngine.h"

namespace zombietest {
namespace {

using namespace zombie;

// The gauge's numbers draw the stake digits of the bonus fixtures.
class KingGauge : public Zombie {
protected:
    // Puts a king with 600 of 1000 HP on square 4 through the game information, as the server
    // would, and moves the players' pieces to square 20, away from him. The tests below rely on
    // these numbers.
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        addBonusArt();
        receiveGameInfo(4, 1000, 600);
        ASSERT_NE(theKing(), nullptr);
        for (CZombiePlayer* piece : zombiePieces) piece->setCurBlockNum(20);
        runFor(300);  // the gauge's opening
    }
    std::string number(const char* name) const {
        auto* n = dynamic_cast<cImgNumber*>(gaugeOf(theKing(), kKingGaugeZ)->getControlX(name));
        return n ? std::string(n->getText().c_str()) : std::string("<none>");
    }
    // Opacity runs from 0 to 255, so -1 can only mean that the control is missing.
    int opacityOf(const char* name) const {
        engine::Node* n = gaugeOf(theKing(), kKingGaugeZ)->getControlX(name);
        return n ? n->getOpacity() : -1;
    }
};

TEST_F(KingGauge, TheGameInformationGivesTheKingItsGaugeAtTheArtsBound) {
    CCZqPopupX* gauge = gaugeOf(theKing(), kKingGaugeZ);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getParent(), theKing());
    EXPECT_EQ(gauge->getLocalZOrder(), 6);
    EXPECT_FLOAT_EQ(gauge->getPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(gauge->getPosition().y, 50.0f);
    // The front bar over the middle one over the trailing one.
    const std::pair<int, const char*> bars[] = {{4, "gauge2_hp"}, {3, "gauge2_hp3"}, {2, "gauge2_hp2"}};
    for (const auto& [order, scene] : bars) {
        CCZqSprite* bar = barOf(gauge, order);
        ASSERT_NE(bar, nullptr) << order;
        EXPECT_STREQ(bar->getMultiSceneName(bar->aniGetDrawingNo()), scene) << order;
    }
    EXPECT_EQ(number("<_imgNum>hp"), "600");
    EXPECT_EQ(number("<_imgNum>max_hp"), "1000");
    EXPECT_EQ(number("<_imgNum>total_damage"), "");
    EXPECT_EQ(theKing()->getHp(), 600);
    // The refresh of the game information measured the bars.
    runFor(600);
    // 600 of 1000 is 0.6. The gauge is looked up again after the run instead of using the earlier
    // pointer, so a rebuilt gauge would be measured too.
    EXPECT_NEAR(barOf(gaugeOf(theKing(), kKingGaugeZ), 4)->aniGetProgressRatio(), 0.6f, 0.02f);
}

// Every case starts again from 600 of 1000. The heal to 900 and the damage to 300 both change the
// HP by 300, so they share one expected text and differ in the control that shows it. The case to
// 80 has neither flag and shows no change number, but 0.08 is below a tenth and makes the bars
// blink; the case to 600 changes nothing.
TEST_F(KingGauge, AHealAndDamageShowTheirChangeAndTheBarsBlinkAtATenth) {
    const struct {
        int to;
        bool heal, damage;
        const char* shown;  // the change number that counts, or null
        bool sparkle, blinks;
    } cases[] = {
        {900, true, false, "<_imgNum>total_damage_plus", true, false},
        {300, false, true, "<_imgNum>total_damage_sum", false, false},
        {80, false, false, nullptr, false, true},
        {600, false, false, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Recreating the gauge resets the HP, the change numbers and the blinking left by the case
        // before.
        theKing()->createZombieHp(600, 1000);
        EXPECT_EQ(theKing()->updateHpGauge(c.to, c.heal, c.damage), 400);
        // The sparkle is checked before any time runs, as it is added by the update itself and
        // only for the heal flag.
        EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagHeal) != nullptr, c.sparkle);
        runFor(600);
        // Only the change number of the kind counts; the other stays empty.
        for (const char* name : {"<_imgNum>total_damage_plus", "<_imgNum>total_damage_sum"})
            if (!c.shown || std::strcmp(name, c.shown) != 0) { EXPECT_EQ(number(name), "") << name; }
        if (c.shown) {
            EXPECT_EQ(number(c.shown), "-300");
            EXPECT_EQ(opacityOf(c.shown), 255);
        }
        EXPECT_EQ(number("<_imgNum>hp"), std::to_string(c.to));
        EXPECT_EQ(barOf(gaugeOf(theKing(), kKingGaugeZ), 4)->getActionByTag(CZombieEnemy::kTagBlinkFront) != nullptr, c.blinks);
        EXPECT_EQ(barOf(gaugeOf(theKing(), kKingGaugeZ), 3)->getActionByTag(CZombieEnemy::kTagBlinkMiddle) != nullptr, c.blinks);
        // Together with the 600 ms above this makes 2300 ms, by which time the change number has
        // faded out and the trailing bar has caught up with the new HP.
        runFor(1700);
        if (c.shown) { EXPECT_EQ(opacityOf(c.shown), 0); }
        EXPECT_NEAR(barOf(gaugeOf(theKing(), kKingGaugeZ), 2)->aniGetProgressRatio(), c.to / 1000.0f, 0.02f);
    }
}

TEST_F(KingGauge, TheTotalDamageShowsOverTheKingForTwoSecondsAtItsSidesHeight) {
    const struct {
        int square;
        float y;
    } heights[] = {{16, -94.0f}, {13, -56.0f}, {19, -56.0f}, {12, 12.0f}, {0, 12.0f}};
    // The height depends on the square alone here: 16 gives -94, the squares three steps to either
    // side of it, 13 and 19, give -56, and 12, one step further, is already back at 12 like square
    // 0.
    for (const auto& h : heights) EXPECT_FLOAT_EQ(CZombieEnemy::totalDamageY(8, h.square), h.y) << h.square;
    theKing()->dispalyTotalDamage(250);
    runFor(100);
    EXPECT_EQ(number("<_imgNum>total_damage"), "-250");
    EXPECT_EQ(opacityOf("<_imgNum>total_damage"), 255);
    auto* shown = gaugeOf(theKing(), kKingGaugeZ)->getControlX("<_imgNum>total_damage");
    EXPECT_FLOAT_EQ(shown->getPositionY(), 12.0f);  // the king stands on square 4
    // With the 100 ms before, this is 2.6 s, past the two seconds of display and the fade that
    // follows.
    runFor(2500);
    EXPECT_EQ(opacityOf("<_imgNum>total_damage"), 0);
}

TEST_F(KingGauge, TheShadowFollowsTheKingsRunAndFadesWhenItDies) {
    // The shadow is a child of the board and not of the king, so it does not move along by itself:
    // its position and z order have to be set at every block the king reaches.
    CCZqSpriteACT* shadow = theKing()->getShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), zombieBoard);
    CObjectBlock* start = CInGameData::sharedClass()->getObjectBlock(4);
    EXPECT_EQ(shadow->getPosition(), start->getBlockPositionByPlayer());
    // Two below the z order of a player on that block, so the shadow lies under the pieces
    // standing there.
    EXPECT_EQ(shadow->getLocalZOrder(), start->getPlayerZorder() - 2);
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 6, EZMT_NONE_MOVE, 0}));
    // The acknowledgement marks the end of the run, so the shadow is compared with the target
    // block only after it. A result below 0 would mean that nothing was sent within 3 s.
    ASSERT_GE(whenSent(netid::CS_ZOMBIKING_MOVE_EFFECT, 3000), 0);
    CObjectBlock* end = CInGameData::sharedClass()->getObjectBlock(6);
    EXPECT_EQ(shadow->getPosition(), end->getBlockPositionByPlayer());
    EXPECT_EQ(shadow->getLocalZOrder(), end->getPlayerZorder() - 2);
    EXPECT_FLOAT_EQ(shadow->getScaleY(), 1.0f);
    int length = 0;
    theKing()->ZOMBIE_ENEMY_ACTIVITY_DIE(0, process, &length);
    // The gauge goes at once when the death starts, while the shadow fades over the length that
    // the call reports.
    EXPECT_FALSE(gaugeOf(theKing(), kKingGaugeZ)->isVisible());
    runFor(length + 300);
    EXPECT_EQ(shadow->getOpacity(), 0);
}

TEST_F(KingGauge, AGradeUpShowsTheInfectionMarkOfItsGrade) {
    const struct {
        int grade;
        int lengthMs;
    } cases[] = {{3, 800}, {2, 700}, {5, 700}};
    for (const auto& c : cases) {
        int length = 0;
        theKing()->ZOMBIE_ENEMY_GRADEUP_ALARM(100, process, c.grade, &length);
        // The reported length includes the delay of 100 ms: grade 3 gives 900, grades 2 and 5 give
        // 800.
        EXPECT_EQ(length, 100 + c.lengthMs) << c.grade;
        // 50 ms past the delay, so the mark has been added but is still far from its end.
        runFor(150);
        engine::Node* mark = theKing()->getChildByTag(CZombieEnemy::kTagGradeUpAlarm);
        ASSERT_NE(mark, nullptr) << c.grade;
        EXPECT_EQ(mark->getLocalZOrder(), 6);
        // For grade 3 the total is now 950 ms against a length of 900. The mark has to be gone
        // before the next case, which looks for its own under the same tag.
        runFor(c.lengthMs);
        EXPECT_EQ(theKing()->getChildByTag(CZombieEnemy::kTagGradeUpAlarm), nullptr) << c.grade;
    }
}

// Copies at most the size of the field, so a name that fills it has no terminator, as a record
// from the table may have. Shorter names are followed by zeros from the initialisation.
stZombieKingVoice voice(const char* name) {
    stZombieKingVoice v{};
    std::memcpy(v.szFileName, name, std::min(std::strlen(name), sizeof v.szFileName));
    return v;
}

// The draw wraps around the table: 5 with four entries takes index 1, whose name was cut to 16
// bytes and is read without running past the field. A name with a path in it and an empty name
// both give silence, and so does an empty table, where there is no size to divide by.
TEST(ZombieVoice, TheDrawPicksABoundedPlainNameOrSilence) {
    const std::vector<stZombieKingVoice> voices = {voice("zo_King_A01.mp3"), voice("zo_King_A02_long.mp3"),
                                                   voice("../secret.mp3"), voice("")};
    EXPECT_EQ(cZombieMap::pickZombieVoice(voices, 0), "zo_King_A01.mp3");
    EXPECT_EQ(cZombieMap::pickZombieVoice(voices, 5), "zo_King_A02_long");  // 16 bytes, no terminator
    EXPECT_EQ(cZombieMap::pickZombieVoice(voices, 2), "");
    EXPECT_EQ(cZombieMap::pickZombieVoice(voices, 3), "");
    EXPECT_EQ(cZombieMap::pickZombieVoice({}, 7), "");
}

TEST_F(KingGauge, TheKingsCreationPlaysOneVoiceOfItsTableAfterTheVoiceDelay) {
    // With a single entry the draw can only give this voice, so the test does not depend on
    // chance.
    cDataFileManager::sharedClass()->setZomvieKingVoiceInfo({voice("zo_King_A01.mp3")});
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
    CCZqAudioHelper::sharedHelper()->setSEOn(true);
    // Drops the calls recorded during SetUp, so that only sounds from the king's creation are
    // counted.
    audio->clear();
    // Counts the recorded calls that begin with playEffect and contain the path of the voice;
    // rfind with position 0 is a test for the prefix.
    const auto voices = [&] {
        int played = 0;
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect", 0) == 0 && call.find("Sound/voice/zo_King_A01.mp3") != std::string::npos) ++played;
        return played;
    };
    receive(netid::SC_ZOMBI_KING_CREATE, king(2, 1000, 1000).i32(0).i32(2));
    // Four players: 4800 ms; the appearance notice 0.4 s, then the voice delay 0.3 s.
    runFor(4800 + 400 + 250);
    EXPECT_EQ(voices(), 0);
    runFor(100);
    EXPECT_EQ(voices(), 1);
    // Two more seconds show that the voice is neither repeated nor drawn a second time.
    runFor(2000);
    EXPECT_EQ(voices(), 1);
    // The table belongs to a shared object that outlives this test, so it is emptied again for the
    // tests that follow.
    cDataFileManager::sharedClass()->setZomvieKingVoiceInfo({});
}

}  // namespace
}  // namespace zombietest
