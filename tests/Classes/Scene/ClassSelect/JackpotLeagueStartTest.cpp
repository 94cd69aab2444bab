// The jackpot league scene's start button: the fee row of the seed, league and wins, the player's
// currency against it, the league's opening hours and the checks before a match (expired lucky
// items count only in the slots the card grade opens).
#include <cstddef>
#include <vector>

#include "ClassSelectFixture.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "model/Data/LeagueTableRecords.h"
#include "support/DrawnText.h"

namespace classselect {
namespace {

constexpr int64_t kTenFifteen = kEleven - 45 * 60;
constexpr int kHighSeed = 5;

class JackpotLeagueStart : public ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        startSeasons();
        cGlobal::sharedClass()->setSelectSeedType(kHighSeed);
        // For the high stake wins 0-2 pay 40 of currency 2, wins 3-9 pay 90; the low stake's row
        // is never taken.
        {
            datatest::ContentRoot root;
            root.putRecords("Data/jf.dat", std::vector<JACKPOT_ATTENDANCE_FEE>{{kJackpotFeeGroup, kHighSeed - 1, 0, 9, 2, 7, 0},
                                                                          {kJackpotFeeGroup, kHighSeed, 0, 2, 2, 40, 0},
                                                                          {kJackpotFeeGroup, kHighSeed, 3, 9, 2, 90, 0}});
            ASSERT_TRUE(tables.LoadJackpotChampionAttendanceFee("Data/jf.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));  // the table root restores the paths as it goes
        scene = cJackpotLeagueScene::node();
        ASSERT_NE(scene, nullptr);
        scene->retain();
        bg = CCZqUILayer::simpleUI("spr/jackpotleague.zqspr", "jackpot_match");
        ASSERT_NE(bg, nullptr);
        scene->addChild(bg, -1, cJackpotLeagueScene::kBackgroundTag);
        scene->setLeagueID(kJackpotLeague);
        now = kTenFifteen;
    }
    void TearDown() override {
        if (scene) scene->release();
        ClassSelectTest::TearDown();
    }
    bool startShown() const { return visible(bg, "<btn>start") && visible(bg, "<_text>start"); }
    bool offShown() const { return visible(bg, "<btn>game_play_off") && visible(bg, "<_text>start_d"); }
    // An expired lucky item in that slot of the player.
    void expiredLuckyItemIn(int slot) {
        OWNED_SKILL_INFO item{};
        item.ownedSkillUID = 900 + slot;
        item.SkillUID = 1;
        item.ExpireDate = 1;
        item.RemainCount = 1;
        cGlobal::sharedClass()->getInventory()->AddSkillItem(&item);
        const int64_t uid = item.ownedSkillUID;
        std::memcpy(reinterpret_cast<char*>(&me()->skillSlotinfo[slot]) + offsetof(OWNED_SKILL_INFO, ownedSkillUID), &uid,
                    sizeof(uid));
    }

    cJackpotLeagueScene* scene = nullptr;
    CCZqUILayer* bg = nullptr;
};

TEST_F(JackpotLeagueStart, TheFeeOfTheWinsIsShownAndComparedWithTheCurrency) {
    struct Case {
        int wins;
        int64_t coin;
        const char* amount;
        bool affordable;
    };
    for (const Case& c : {Case{0, 40, "40", true}, Case{2, 39, "40", false}, Case{3, 89, "90", false}, Case{9, 500, "90", true}}) {
        SCOPED_TRACE(c.wins);
        scene->setCurWinCount(c.wins);
        me()->Coin = c.coin;
        me()->Coin_P = 0;
        scene->UpdateCurrency();
        EXPECT_TRUE(startShown());
        EXPECT_FALSE(visible(bg, "<btn>game_play_off"));
        EXPECT_EQ(label(bg, "<_text>start"), c.amount);
        EXPECT_EQ(label(bg, "<_text>start_d"), c.amount);
        EXPECT_EQ(scene->isAffordableFee(), c.affordable);
        // Too little currency paints the amount in the warning colour with an outline.
        CCZqFont* text = bg->getControlAsCCZqFont("<_text>start");
        const std::vector<engine::Color4B> drawn = testsupport::drawnColours(text);
        ASSERT_EQ(drawn.size(), c.affordable ? 1u : 2u) << "an outline pass under the text";
        if (!c.affordable) { EXPECT_EQ(drawn.front(), engine::Color4B(83, 45, 45, 255)); }
        if (!c.affordable) { EXPECT_EQ(text->getTextColor().r, 238); }
        ASSERT_EQ(bg->getControl("<layer>currency")->getChildrenCount(), 1U);  // the picture replaced, not piled
    }
}

TEST_F(JackpotLeagueStart, WinsWithoutAFeeRowAreFreeAndShowNoAmount) {
    scene->setCurWinCount(12);
    me()->Coin = 0;
    scene->UpdateCurrency();
    EXPECT_TRUE(scene->isAffordableFee());
    EXPECT_TRUE(startShown());
    EXPECT_EQ(bg->getControl("<layer>currency")->getChildrenCount(), 0U);
}

TEST_F(JackpotLeagueStart, OutsideTheOpeningHoursTheButtonIsOff) {
    now = kEleven;  // the league is open 10:00 to 10:30
    scene->UpdateCurrency();
    EXPECT_TRUE(offShown());
    EXPECT_FALSE(visible(bg, "<btn>start"));
    now = kTenFifteen;
    scene->UpdateCurrency();
    EXPECT_TRUE(startShown());
    EXPECT_FALSE(visible(bg, "<_text>start_d"));
}

TEST_F(JackpotLeagueStart, OnlyTheSlotsTheCardGradeOpensAreCheckedForExpiry) {
    expiredLuckyItemIn(2);
    me()->stCharInfo.gradeType = 2;  // slots 0 and 1
    EXPECT_TRUE(scene->CheckStartJackpotLeague(true, true));
    me()->stCharInfo.gradeType = 3;
    EXPECT_FALSE(scene->CheckStartJackpotLeague(true, true));
    scene->UpdateCurrency();
    EXPECT_TRUE(offShown());
}

TEST_F(JackpotLeagueStart, AQueuedOrderPopupOfTheSceneStopsAStartUnlessIgnored) {
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString("later"), ZqString(""));
    ASSERT_NE(box, nullptr);
    cPopUpManager::sharedClass()->insertOrderPopup(box, 69, SCENE_JACKPOT_LEAGUE, false, true);
    EXPECT_FALSE(scene->CheckStartJackpotLeague(false, true));
    EXPECT_TRUE(scene->CheckStartJackpotLeague(true, true));
}

}  // namespace
}  // namespace classselect
