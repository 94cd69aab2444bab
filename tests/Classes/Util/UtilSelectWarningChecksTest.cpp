/*
 * Asks cUtil whether picking a given card or lucky item by hand deserves a warning, and compares
 * the box's text, type and tag. The fixture loads one card and two lucky items of grades 3 and 4,
 * and each test adds owned copies that differ in grade or enchant level. A null result means that
 * no warning is due. The expected bodies are string keys, and the key tells which warning was
 * chosen and whether the pick was for sale or for material.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "PopupFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "screens/Common/cMessageBox.h"

// The warnings shown when a card or lucky item is picked by hand for sale or as a material.
namespace {

class UtilSelectWarningChecks : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        gGlobal = cGlobal::sharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);
        _ITEM_INFO card = datatest::zeroed<_ITEM_INFO>();
        card.itemInfoUID = 20001;
        card.itemType = ITEM_TYPE_CHARACTERCARD;
        card.characterType = 7;
        root.putRecords("Data/ItemList.dat", std::vector<_ITEM_INFO>{card});
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        // The types load before the skill rows, whose details refer to type 1.
        std::vector<_SKILL_TYPE_INFO> types{{0, {0, 0, 0, 0}, 0}, {1, {0, 0, 0, 0}, 0}};
        root.putRecords("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        std::vector<_SKILL_UID_INFO> luckies;
        // The uid carries the grade: 5003 is the grade 3 item and 5004 the grade 4 one.
        for (int grade : {3, 4}) {
            _SKILL_UID_INFO s = datatest::zeroed<_SKILL_UID_INFO>();
            s.skillUID = 5000 + grade;
            s.effect[0].skillType = 1;
            s.itemGrade = grade;
            s.growSkillType = -1;
            luckies.push_back(s);
        }
        root.putRecords("Data/SkillUIDList.dat", luckies);
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
    }
    void TearDown() override {
        // The managers are members of this fixture and die after TearDown, so the inventory must
        // let go of their addresses first.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr);
        gDataFileMan = nullptr;
        gGlobal = nullptr;
        PopupTest::TearDown();
    }
    void addCard(int64_t uid, int grade) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = 20001;
        r.gradeType = grade;
        r.shUseDay = -1;
        // Set to -1 because a zeroed record would hold 0, which stands for a card with no uses
        // left.
        r.shUseNum = -1;
        cGlobal::sharedClass()->getInventory()->AddItem(&r, false);
    }
    void addLucky(int64_t uid, int skillUID, int enchant) {
        OWNED_SKILL_INFO r{};
        r.ownedSkillUID = uid;
        r.SkillUID = skillUID;
        r.enchantNum = enchant;
        r.ExpireDate = -1;
        r.RemainCount = -1;
        cGlobal::sharedClass()->getInventory()->AddSkillItem(&r);
    }
    // Gives a readable word for a missing box, so a failed comparison is reported instead of
    // reading through null.
    static std::string body(const cMessageBox* box) { return box ? box->getBodyText() : std::string("(none)"); }

    datatest::ContentRoot root;
    RondelItemManagerClient items;
    SkillManagerClient skills;
};

// Card 1 is of grade 4 and warns; card 2 is of grade 1 and does not. The first argument picks the
// text: v66_1086 for a sale, v66_1085 for a material.
TEST_F(UtilSelectWarningChecks, AnSClassCardWarnsAndAPlainOneDoesNot) {
    addCard(1, 4);
    addCard(2, 1);
    cMessageBox* sale = cUtil::CheckCharacterCardManualSelectWarning(true, 1, -1);
    EXPECT_EQ("v66_1086", body(sale));
    // EXPECT_EQ does not stop the test, so the pointer is tested before use.
    if (sale) {
        EXPECT_EQ(5, sale->getType());
    }
    // A tag other than -1 registers the box under that number, here 640.
    EXPECT_EQ("v66_1085", body(cUtil::CheckCharacterCardManualSelectWarning(false, 1, 640)));
    EXPECT_TRUE(popups->getIsInstantPopupByTag(640));
    EXPECT_EQ(nullptr, cUtil::CheckCharacterCardManualSelectWarning(true, 2, -1));
    // No owned card has uid 99; an unknown uid gives no warning rather than an error.
    EXPECT_EQ(nullptr, cUtil::CheckCharacterCardManualSelectWarning(true, 99, -1));
}

// The third argument is a set of bits: 1 asks about the grade, 2 about the enchant level, 3 about
// both. Item 11 is of grade 4 and not enchanted, so it answers to 1 and 3 but not to 2. Item 12 is
// of grade 3 with enchant level 2, so it answers to 2 and 3 but not to 1. Item 13 has neither and
// stays silent even for 3.
TEST_F(UtilSelectWarningChecks, LuckyItemsWarnByTheKindsAsked) {
    addLucky(11, 5004, 0);
    addLucky(12, 5003, 2);
    addLucky(13, 5003, 0);
    EXPECT_EQ("v66_1086", body(cUtil::CheckLuckyItemManualSelectWarning(true, 11, 1, -1)));
    EXPECT_EQ("v66_1085", body(cUtil::CheckLuckyItemManualSelectWarning(false, 11, 3, -1)));
    EXPECT_EQ(nullptr, cUtil::CheckLuckyItemManualSelectWarning(true, 11, 2, -1));
    // Enchanted items have their own pair of texts, v66_1084 for a sale and v66_1083 for a
    // material.
    EXPECT_EQ("v66_1084", body(cUtil::CheckLuckyItemManualSelectWarning(true, 12, 3, -1)));
    EXPECT_EQ("v66_1083", body(cUtil::CheckLuckyItemManualSelectWarning(false, 12, 2, -1)));
    EXPECT_EQ(nullptr, cUtil::CheckLuckyItemManualSelectWarning(true, 12, 1, -1));
    EXPECT_EQ(nullptr, cUtil::CheckLuckyItemManualSelectWarning(true, 13, 3, -1));
}

}  // namespace
