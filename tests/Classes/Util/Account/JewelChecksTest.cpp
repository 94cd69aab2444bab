// Jewel kinds, their effect texts and the abilities read from a card's open sockets.
#include "AccountTablesFixture.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "ui/Text/cStringTable.h"

namespace {

using accounttest::AccountTables;

// Ability pairs are index then value. Indexes not listed stay zero, as does the skill type of a
// plain ability jewel.
JEWEL_INFO jewel(int id, std::initializer_list<std::pair<int, int>> abilities, int skillType) {
    JEWEL_INFO j = datatest::zeroed<JEWEL_INFO>();
    j.GroupID = 1;
    j.JewelID = id;
    for (const auto& a : abilities) j.ability[a.first] = a.second;
    j.SkillType = skillType;
    return j;
}

class JewelChecks : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        putItems({itemRow(7, 39), itemRow(8, 39), itemRow(9, 39)});
        root.putRecords("Data/JewelInfo.dat",
                        std::vector<JEWEL_INFO>{jewel(7, {{0, 3}, {2, 5}}, 0), jewel(8, {{1, 4}}, 0),
                                                jewel(9, {}, 4)});
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"s6602", "A##VALUE##"}, {"s6603", "B##VALUE##"}, {"s6604", "C##VALUE##"}});
    }
    void TearDown() override {
        gStrTable = nullptr;
        AccountTables::TearDown();
    }
};

TEST_F(JewelChecks, KindsAndEffectTexts) {
    cJewelManager* jm = cJewelManager::sharedClass();
    // The kind follows from the row's content: jewel 7 has abilities 0 and 2 and gives 1, jewel 8
    // has ability 1 and gives 0, jewel 9 has a skill type and gives 2. An id without a row gives
    // -1.
    EXPECT_EQ(jm->getJewelType(7), 1);
    EXPECT_EQ(jm->getJewelType(8), 0);
    EXPECT_EQ(jm->getJewelType(9), 2);
    EXPECT_EQ(jm->getJewelType(10), -1);
    // Zero abilities add no text and the rest are joined by a line break, so {0: 3, 2: 5} becomes
    // A3 and C5 without a B line.
    EXPECT_EQ(jm->GetJewelAbilityInfoByText(7), "A3\nC5");
    EXPECT_EQ(jm->GetJewelAbilityInfoByText(8), "B4");
}

TEST_F(JewelChecks, ARecordsSocketsAreReadUpToItsOpenCount) {
    cJewelManager* jm = cJewelManager::sharedClass();
    stRONDEL_ITEM_SOCKET record{};
    record.OwnedItemUID = 50;
    record.Socket[0].GroupID = 1;
    record.Socket[0].JewelID = 7;
    record.Socket[1].GroupID = 2;
    record.Socket[1].JewelID = 0;
    // Group 0 marks the socket as closed although it names jewel 8. Were it read, out[2][1] would
    // become 4.
    record.Socket[2].GroupID = 0;
    record.Socket[2].JewelID = 8;
    // Filling with -1 tells an untouched row from a written one, since a row that is read also
    // gets zeros for the abilities its jewel lacks.
    int out[3][13];
    for (auto& row : out) {
        for (int& v : row) v = -1;
    }
    ASSERT_TRUE(jm->GetJewelAbilityInfo(&record, out, nullptr));
    EXPECT_EQ(out[0][0], 3);
    EXPECT_EQ(out[0][2], 5);
    EXPECT_EQ(out[0][1], 0);
    EXPECT_EQ(out[1][0], -1);  // an empty socket leaves its row
    EXPECT_EQ(out[2][1], -1);  // past the open count
}

}  // namespace
