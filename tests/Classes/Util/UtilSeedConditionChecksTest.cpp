// The refusals of a seed as the player meets them: the box shown over the current scene and its
// text, and the dual-deck reminder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "PopupFixture.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"

namespace {

// Runs the seed checks with a real scene and popup manager, because a refusal is seen both in the
// returned bool and in the box left on the current scene.
class SeedConditionChecks : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
        // With no backend the audio engine has no device to play through, so the sounds of a box
        // need no hardware.
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        cSoundManager::sharedClass()->Init();
        // Short templates that keep one letter before each value, so that an expected body shows
        // which limit landed in which place.
        cStringTable::sharedClass()->setEntries({
            {"tr4911", "L##PlayerLevel## C##MinorCharGrade##-##MaxCharGrade## P##MinorPendantGrade##-##MaxPendantGrade## x##PendantAmount##"},
            {"tr4913", "L##PlayerLevel##"},
            {"v66_1039", "Set your dual deck"},
        });
        scenes = cSceneManager::sharedClass();
        lobby = popuptest::TestScene::make(SCENE_LOBBY);
        // The lobby is entered, added and made current, and the transition is finished, before a
        // check runs; the boxes need a current scene to attach to.
        lobby->onEnter();
        scenes->AddScene(lobby);
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        popups = cPopUpManager::sharedClass();
        putSlots({0, 0, 0, 0});
        // Two lucky items of different grades, 2 for skill 501 and 3 for skill 502, both within
        // the upper bounds the tests below set.
        putSkills({skillRow(501, 2), skillRow(502, 3)});
    }
    void TearDown() override {
        lobby->onExit();
        engine::AudioEngine::end();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->clear();
        AccountTables::TearDown();
    }
    // Loads a table holding this single row. A test that asks for a higher seed writes its own
    // file with a row for each seed up to that one.
    void putLimit(const LimitEquipInfo& row) {
        root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{row});
        ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    }
    // The refusal box over the current scene, or null.
    cMessageBox* box() const { return dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(813)); }

    testsupport::LayerLinks links;
    cSceneManager* scenes = nullptr;
    cPopUpManager* popups = nullptr;
    popuptest::TestScene* lobby = nullptr;
    // Puts the default font name back when the fixture is destroyed, since SetUp overwrites a
    // static that other tests share.
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

// The seed asks for level 12, and the player's level of 0 fails that. The refusal must list the
// seed's limits in full, not just the level that failed.
TEST_F(SeedConditionChecks, ALevelBelowTheSeedsShowsItsLimitsAndRefuses) {
    LimitEquipInfo row{};
    row.Seed = 0;
    row.AccountMin = 12;
    row.AccountMax = 99;
    row.CharacterMin = 1;
    row.CharacterMax = 3;
    row.SkillMin = 0;
    row.SkillMax = 4;
    row.SkillCount = 2;
    row.Active = 1;
    // Two rows with equal limits, for seeds 0 and 1. The test asks for seed 1, and seed 5 further
    // down has no row.
    root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{row, [&] {
                                                                    LimitEquipInfo r = row;
                                                                    r.Seed = 1;
                                                                    return r;
                                                                }()});
    ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    // Without a level table the own level is 0, which no seed lets in.
    EXPECT_FALSE(cUtil::CheckSeedCondition(1, false));
    cMessageBox* shown = box();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getType(), 6);
    // The row's numbers pass through the template in order: level 12, card grades 1 to 3, lucky
    // item grades 0 to 4, and 2 items. Grade names come from cUtil, so this test does not depend
    // on their spelling.
    EXPECT_EQ(shown->getBodyText(), "L12 C" + std::string(cUtil::GetGradeString(1).c_str()) + "-" +
                                        cUtil::GetGradeString(3).c_str() + " P" + cUtil::GetGradeString(0).c_str() +
                                        "-" + cUtil::GetGradeString(4).c_str() + " x2");
    EXPECT_FALSE(cUtil::CheckSeedCondition(5, false));  // no row
}

// The same deck passes first and is refused after one item's count drops to 0, so the expiry alone
// causes the refusal.
TEST_F(SeedConditionChecks, AnExpiredLuckyItemOfADeckRefusesWithTheExpiryText) {
    LimitEquipInfo row{};
    row.CharacterMax = 5;
    row.SkillMax = 5;
    row.SkillCount = 4;
    row.AccountMin = 1;
    row.AccountMax = 99;
    row.Active = 1;
    putLimit(row);
    addLucky(70, 501);
    cSkillItem* used = addLucky(71, 502);
    // The items sit in places 0 and 2 with a gap between them. The one that expires is behind the
    // gap, so a check that stopped at the first empty place would miss it.
    cDeckInfo* deck = inv->addDeckInfo([] {
        stDECK_INFO d = datatest::zeroed<stDECK_INFO>();
        d.DeckNum = 3;
        d.OwnedSkillUID[0] = 70;
        d.OwnedSkillUID[2] = 71;
        return d;
    }());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(cUtil::CheckDeckSeedConditionLuckyItem(0, 2, deck));
    EXPECT_EQ(box(), nullptr);
    // Changes the inventory's own record through the pointer addLucky returned, which is why the
    // next check sees it without a reload.
    used->GetSkillItem()->RemainCount = 0;
    EXPECT_FALSE(cUtil::CheckDeckSeedConditionLuckyItem(0, 2, deck));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getBodyText(), cUtil::GetStringForResultCode(1165).c_str());
    // A null deck is refused, not taken as a deck without items.
    EXPECT_FALSE(cUtil::CheckDeckSeedConditionLuckyItem(0, 2, nullptr));
    inv->clearDeckInfoList();
}

// Breaks one condition at a time and restores it before the next, so that each box text can be
// traced to one cause. The last check, with everything restored, passes and shows nothing.
TEST_F(SeedConditionChecks, TheOwnLuckyItemsAndCardAreCheckedInTurnEachWithItsBox) {
    // MAX_PLAYER_LEVEL is a global, so the old value is saved before it is changed and comes back
    // when the test ends.
    testsupport::ScopedRestore<int> cap{MAX_PLAYER_LEVEL};
    MAX_PLAYER_LEVEL = 20;  // with an empty level table every player is of this level
    g->setRgnInfo(std::make_unique<CRgnInfo>());
    LimitEquipInfo row{};
    row.Seed = 2;
    row.AccountMin = 1;
    row.AccountMax = 99;
    row.CharacterMin = 1;
    row.CharacterMax = 3;
    row.SkillMax = 5;
    row.SkillCount = 4;
    row.Active = 1;
    std::vector<LimitEquipInfo> rows(3, row);
    // Seeds 0, 1 and 2 share the limits; the test works with seed 2.
    for (int i = 0; i < 3; ++i) rows[i].Seed = i;
    root.putRecords("Data/seed.dat", rows);
    ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    putItems({itemRow(20001, 2, 7)});
    cRondelItem* card = addCard(300, 20001, 4);
    cSkillItem* lucky = addLucky(9000, 501);
    // The player's record names the card and the lucky item by owned uid, the same 300 and 9000
    // under which they were added above.
    me()->stCharInfo.ownedItemUID = 300;
    me()->skillSlotinfo[0].ownedSkillUID = 9000;
    me()->skillSlotinfo[0].SkillUID = 501;
    const std::string expired = cUtil::GetStringForResultCode(1165).c_str();
    const std::string limits = cUtil::GetSeedConditionText(&rows[2], 2);
    ASSERT_FALSE(limits.empty());
    // Reads the box's text and then removes the box, so that a box from one check cannot be taken
    // for the result of the next. An empty string means no box was shown.
    auto refusal = [&]() -> std::string {
        cMessageBox* shown = box();
        std::string text = shown ? shown->getBodyText() : "";
        popups->removeInstantPopupByTag(813);
        return text;
    };
    // A grade-4 card out of the seed's bounds 1 to 3.
    EXPECT_FALSE(cUtil::CheckSeedCondition(2, false));
    EXPECT_EQ(refusal(), limits);
    // An expired lucky item refuses first.
    lucky->GetSkillItem()->RemainCount = 0;
    EXPECT_FALSE(cUtil::CheckSeedCondition(2, false));
    EXPECT_EQ(refusal(), expired);
    lucky->GetSkillItem()->RemainCount = -1;
    // A card within the bounds whose uses are spent.
    card->GetHaveItem()->gradeType = 2;
    card->GetHaveItem()->shUseNum = 0;
    EXPECT_FALSE(cUtil::CheckSeedCondition(2, false));
    EXPECT_EQ(refusal(), expired);
    card->GetHaveItem()->shUseNum = -1;
    EXPECT_TRUE(cUtil::CheckSeedCondition(2, false));
    EXPECT_EQ(box(), nullptr);
}

// The reminder is returned to the caller and also registered under tag 178, and both must be the
// same box. Cancelling it must free the tag, or the manager would go on reporting a closed box.
TEST_F(SeedConditionChecks, TheDualDeckReminderIsInstantPopup178) {
    cMessageBox* reminder = cUtil::showNotSettingDualDeckMessage();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(178), reminder);
    EXPECT_EQ(reminder->getType(), 23);
    EXPECT_EQ(reminder->getBodyText(), "Set your dual deck");
    EXPECT_FALSE(cUtil::isPossiblePlayMainDualDeck());
    // Its own handler closes it under its tag.
    EXPECT_TRUE(reminder->sendCommand("<btn>cancelBtn"));
    EXPECT_EQ(popups->getInstantPopupByTag(178), nullptr);
}

}  // namespace
