// Exclusive lucky items: group tests, choices, the in-match exchange maps and private sets with
// their local file.
#include <fstream>
#include <sstream>

#include "AccountTablesFixture.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/LuckyItem/cLuckyItemPrivateSetGainPopup.h"
#include "model/cPopUpManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using accounttest::AccountTables;

constexpr int kPrivate = 4;

class LuckyItems : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        cLuckyItemManager::purgeSharedClass();
        lucky = cLuckyItemManager::sharedClass();
        // The data path is pointed at the test's own root before a set file is read or written, so
        // the tests leave no list elsewhere.
        ZqFileUtils::SetCDNDataPath((root.path() + "/").c_str());
        me()->userUID = 4242;
        // Card 500 (character 7) is exclusive in grades 2 and 4; card 600 (character 8) in grade 4.
        putItems({itemRow(500, 2, 7), itemRow(600, 2, 8)});
        // Each entry is a character, a grade and the kind that makes the pair exclusive. Character
        // 7 in grade 3 is left out on purpose.
        putCardKinds({{7, 2, kPrivate}, {7, 4, kPrivate}, {8, 4, kPrivate}});
        // The numbers are skill id, grade and group. 300 and 301 share group 1 in grades 3 and 5,
        // 302 is group 2, 303 is group 3, and 310 has no group. 900 to 902 are the skills that the
        // others are exchanged for.
        putSkills({skillRow(300, 3, 1), skillRow(301, 5, 1), skillRow(302, 4, 2), skillRow(303, 4, 3), skillRow(310, 3),
                   skillRow(900, 3), skillRow(901, 5), skillRow(902, 4)});
        // Card 500 grade 2 wants groups 1 and 2; grade 4 wants groups 1, 2 and 3; card 600 wants 3.
        putPrivateSkills({privateRow(1, 3, 500, 2, 900), privateRow(1, 5, 500, 2, 901), privateRow(2, 4, 500, 2, 902),
                          privateRow(1, 3, 500, 4, 900), privateRow(2, 4, 500, 4, 902), privateRow(3, 4, 500, 4, 902),
                          privateRow(3, 4, 600, 4, 902)});
    }
    void TearDown() override {
        AccountTables::TearDown();
    }
    // Writes the player's slot directly, with the owned item's id and its skill id together, since
    // both describe the same lucky item.
    void equip(int slot, int64_t uid, int skill) {
        me()->skillSlotinfo[slot].ownedSkillUID = uid;
        me()->skillSlotinfo[slot].SkillUID = skill;
    }
    // Reads the set file as it is on disk, apart from the manager's list in memory. A file that
    // does not exist gives an empty text.
    std::string fileText() const {
        std::ifstream in(lucky->getCompletePrivateSetPath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    cLuckyItemManager* lucky = nullptr;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(LuckyItems, TablesAnswerByCardGradeAndGroup) {
    EXPECT_TRUE(lucky->isPrivateGroupCharacter(7, 2));
    EXPECT_FALSE(lucky->isPrivateGroupCharacter(7, 3));
    // Groups are counted, not rows: card 500 in grade 2 has three rows, but two of them belong to
    // group 1 in different grades.
    EXPECT_EQ(lucky->getMaxPrivateLuckyItemCount(500, 2), 2);
    EXPECT_EQ(lucky->getMaxPrivateLuckyItemCount(500, 4), 3);
    ASSERT_NE(lucky->getPrivateSkillInfoByEquipIndex(500, 4, 2), nullptr);
    // Equip indexes start at 0, so index 2 is the third group wanted and index 3 is past the end.
    EXPECT_EQ(lucky->getPrivateSkillInfoByEquipIndex(500, 4, 2)->iPrivateGroupID, 3);
    EXPECT_EQ(lucky->getPrivateSkillInfoByEquipIndex(500, 4, 3), nullptr);
    ASSERT_NE(lucky->getPrivateSkillInfo(1, 5, 500, 2), nullptr);
    // The item's grade chooses the row within a group: grade 5 of group 1 gives 901, where grade 3
    // would give 900.
    EXPECT_EQ(lucky->getPrivateSkillInfo(1, 5, 500, 2)->iExchangeLuckyItemUID, 901);
    const _SKILL_UID_INFO* group3 = skills->GetSkillUIDInfo(303);
    EXPECT_EQ(lucky->getEquipIndexPrivateSetLuckyItem(500, 4, group3), 2);
    // Group 3 is wanted in grade 4 but not in grade 2, so the same item has index 2 for one and
    // none for the other.
    EXPECT_EQ(lucky->getEquipIndexPrivateSetLuckyItem(500, 2, group3), -1);
    EXPECT_EQ(lucky->getEquipIndexPrivateSetLuckyItem(500, 4, skills->GetSkillUIDInfo(310)), -1);  // group 0
    // The group and grade are taken from the skill itself: 301 is group 1 in grade 5, which leads
    // to 901.
    EXPECT_EQ(lucky->getActiveExchangedPrivateSetSkillUID(500, 2, skills->GetSkillUIDInfo(301)), 901);
    EXPECT_EQ(lucky->getActiveExchangedPrivateSetSkillUID(500, 2, group3), -1);
}

TEST_F(LuckyItems, AGradeTwoCardCountsOnlyItsFirstTwoSlots) {
    addLucky(1, 300);
    addLucky(2, 302);
    stCHARINFO card{};
    card.itemInfoUID = 500;
    card.gradeType = 2;
    equip(0, 1, 300);
    equip(2, 2, 302);  // slot 2 is closed for grade 2
    // Both groups are equipped, yet group 2 sits in a slot that does not count, so the set is
    // incomplete until the item is also in slot 1.
    EXPECT_FALSE(lucky->isApplyCharSkillByEquipPrivateSkill(&card));
    EXPECT_TRUE(lucky->getIsPrivateLuckItem(&card, 1));
    EXPECT_FALSE(lucky->getIsPrivateLuckItem(&card, 2));
    equip(1, 2, 302);
    EXPECT_TRUE(lucky->isApplyCharSkillByEquipPrivateSkill(&card));
    EXPECT_TRUE(lucky->getIsActivePrivateSkill(&card));
    // The player overloads read the card from the player's record, so it has to be stored there
    // first.
    me()->stCharInfo = card;
    EXPECT_TRUE(lucky->getIsPrivateLuckItem(me(), 2));
    EXPECT_TRUE(lucky->isActivePrivateSetLuckyItem(me(), skills->GetSkillUIDInfo(300)));
    EXPECT_FALSE(lucky->isActivePrivateSetLuckyItem(me(), skills->GetSkillUIDInfo(303)));

    // The same for a deck whose card is the owned grade-2 card.
    addCard(50, 500, 2);
    stDECK_INFO deck{};
    deck.DeckNum = 1;
    deck.OwnedCardUID = 50;
    deck.OwnedSkillUID[0] = 1;
    deck.OwnedSkillUID[2] = 2;
    cDeckInfo* d = inv->addDeckInfo(deck);
    EXPECT_FALSE(lucky->getIsActivePrivateSkill(d));
    // The arguments are deck type, deck number and slot. The slot holds a fitting item, and the
    // answer is still no.
    EXPECT_FALSE(lucky->getIsPrivateLuckItem(0, 1, 2));  // slot 2 of a grade-2 card
    EXPECT_TRUE(lucky->getIsPrivateLuckItem(0, 1, 0));
    // The change is made through the pointer that addDeckInfo returned, and the manager sees it
    // without the deck being added again.
    d->GetDeckInfo()->OwnedSkillUID[1] = 2;
    EXPECT_TRUE(lucky->getIsActivePrivateSkill(d));
}

TEST_F(LuckyItems, BestChoicesPreferGradeThenEnchantThenTheLaterItem) {
    addLucky(1, 300, 9);  // grade 3
    addLucky(2, 301, 0);  // grade 5
    addLucky(3, 301, 0);  // a complete tie: the later wins
    addLucky(4, 302, 7);
    // Grade outranks enchant: item 1 with enchant 9 loses to the grade 5 items. Items 2 and 3 tie
    // at enchant 0, so 3 is chosen. Item 4 belongs to group 2.
    EXPECT_EQ(lucky->getHighestGradeOwnedSkillUIDByPrivateGroupID(1), 3);
    EXPECT_EQ(lucky->getHighestGradeOwnedSkillUIDByPrivateGroupID(9), -1);
    // A dual deck leaves out the group's items of its other half.
    stDECK_INFO half{};
    half.DeckType = 1;
    half.DeckNum = 12;
    half.OwnedSkillUID[0] = 3;
    // Decks 11 and 12 of type 1 are two halves of one dual deck, and item 3 is equipped in 12.
    inv->addDeckInfo(half);
    half.DeckNum = 11;
    half.OwnedSkillUID[0] = 0;
    inv->addDeckInfo(half);
    // For deck 11 item 3 is taken by the other half, so the next best, 2, is chosen. Deck 12 may
    // keep its own item 3. Deck 21 does not exist and gives -1.
    EXPECT_EQ(lucky->getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(1, 11, 1), 2);
    EXPECT_EQ(lucky->getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(1, 12, 1), 3);
    EXPECT_EQ(lucky->getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(1, 21, 1), -1);

    addCard(10, 500, 4, 50);
    addCard(11, 500, 4, 90);
    addCard(12, 500, 4, 90);
    addCard(13, 500, 2, 500);  // grade 3 or below never counts
    // Cards 11 and 12 tie at 90 and the earlier one wins, the opposite of the tie rule for lucky
    // items above.
    EXPECT_EQ(lucky->getHighestLevelOwnedItemUIDByPrivateCharacter(500, 4), 11);
    EXPECT_EQ(lucky->getHighestLevelOwnedItemUIDByPrivateCharacter(500, 2), -1);
}

TEST_F(LuckyItems, InMatchExchangeKeepsTheFirstEntryPerSkill) {
    USERINFO u{};
    u.stCharInfo.ownedItemUID = 77;
    u.stCharInfo.itemInfoUID = 500;
    u.stCharInfo.gradeType = 2;
    u.skillSlotinfo[0].SkillUID = 301;
    u.skillSlotinfo[1].SkillUID = 310;  // no group
    u.skillSlotinfo[2].SkillUID = 303;  // group 3 is not this card's
    u.skillSlotinfo[3].SkillUID = -1;
    // The exchange map is built from the player data held by the in-game helper, so the player
    // must be set before the manager is asked to apply it.
    cInGameHelper::sharedClass()->SetPlayerInfo(1, &u);
    lucky->applyPrivateSetLuckyItemForInGame(1);
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(1, 301), 901);
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(1, 310), -1);
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(1, 303), -1);
    // Player 4 was never applied and -1 is no player index; both give -1 like a skill without an
    // exchange.
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(4, 301), -1);
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(-1, 301), -1);
    lucky->ClearForInGame();
    EXPECT_EQ(lucky->getEquipLuckyItemByExchangedSkillUIDForInGame(1, 301), -1);
}

TEST_F(LuckyItems, CompletedSetsAreReportedOnceAndKeptInTheirFile) {
    EXPECT_EQ(lucky->checkHavePrivateSet(), -1);
    addCard(1, 500, 4);
    addCard(2, 600, 4);
    addLucky(10, 300);  // group 1
    addLucky(11, 302);  // group 2
    EXPECT_EQ(lucky->checkHavePrivateSet(), -1);  // 500/4 still needs group 3, 600/4 needs group 3
    addLucky(12, 303);  // group 3 completes both at once
    // A set is coded as card id times 1000 plus grade, so card 600 in grade 4 is 600004. Two sets
    // are completed by this call, the later one is returned, and both are written to the file.
    EXPECT_EQ(lucky->checkHavePrivateSet(), 600004);
    EXPECT_EQ(fileText(), "500004\n600004\n");
    EXPECT_EQ(lucky->checkHavePrivateSet(), -1);
    EXPECT_EQ(fileText(), "500004\n600004\n");

    // A fresh start reads the file back: nothing is announced twice.
    lucky->Init();
    // Init leaves the list in memory empty but not the file. The next check loads it, which is why
    // that check finds nothing new and the text is filled afterwards.
    EXPECT_EQ(lucky->makeCompletePrivateSetString(), "");
    EXPECT_EQ(lucky->checkHavePrivateSet(), -1);
    EXPECT_EQ(lucky->makeCompletePrivateSetString(), "500004\n600004\n");
}

TEST_F(LuckyItems, ANewSetQueuesItsPopupOutsideRoomMoves) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    addCard(2, 600, 4);
    addLucky(12, 303);
    // The set is already complete here, so the refusal comes from the room move alone. The empty
    // list shows that the set was not recorded, and it can still be announced later.
    g->setIsRoomMove(true);
    EXPECT_FALSE(lucky->checkHavePriveSetShowGainPopup());  // not even checked while moving
    EXPECT_EQ(lucky->makeCompletePrivateSetString(), "");
    g->setIsRoomMove(false);
    EXPECT_TRUE(lucky->checkHavePriveSetShowGainPopup());
    // The new popup is expected in the ordered queue under order 12, carrying the card and grade
    // of the set.
    auto* popup = dynamic_cast<cLuckyItemPrivateSetGainPopup*>(popups->getChildByOrder(12));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemId(), 600);
    EXPECT_EQ(popup->getGrade(), 4);
    EXPECT_FALSE(lucky->checkHavePriveSetShowGainPopup());
    // The queue belongs to a shared manager, so the popup is taken out before the test ends.
    popups->removeAllOrderPopup();
}

TEST_F(LuckyItems, TheSetFileIsReadStrictly) {
    const std::string path = lucky->getCompletePrivateSetPath();
    ASSERT_FALSE(path.empty());
    {
        std::ofstream out(path);
        // Between two good codes come a negative number, zero, letters, a number too large for its
        // type, digits with a letter behind them and a 40-digit line. The last code has no line
        // break and must still be read.
        out << "500004\n-3\n0\nabc\n99999999999999999999\n12x\n" << std::string(40, '7') << "\n600004";
    }
    lucky->loadCompletePrivateSet();
    EXPECT_EQ(lucky->makeCompletePrivateSetString(), "500004\n600004\n");
    // Saving writes the list from memory, so the rejected lines disappear from the file and the
    // last code gets its line break.
    lucky->saveCompletePrivateSet();
    EXPECT_EQ(fileText(), "500004\n600004\n");
    std::ifstream temp(path + ".tmp");
    EXPECT_FALSE(temp.good());  // renamed over the list, nothing left beside it
}

}  // namespace
