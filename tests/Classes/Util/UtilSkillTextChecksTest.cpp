// Lucky-item description texts as tooltips show them: the template of each mode with the values
// at a level, the highest values, the activation count and the bonus of a socketed jewel.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "UtilRulesFixture.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/cUtil.h"

namespace {

constexpr int kDual = 501;    // two details of types 3 and 4, dual type 2, activations 1 to 5
constexpr int kSingle = 502;  // one detail of type 3; its second detail has no type
constexpr int kLinked = 503;  // two details linked (SkillLink_Type 1)

// Loads three skills that differ in how their second detail counts, a dictionary entry for each,
// and jewels to socket. The tests then compare whole texts, so a wrong template, value or bonus
// shows up.
class SkillTextChecks : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        _SKILL_UID_INFO dual = rulestest::skill(kDual, 3, 10, 30, 5);
        dual.effect[1] = {4, 2, 6};
        dual.SkillLink_Type = 2;
        dual.skillactivecount_Min = 1;
        dual.skillactivecount_Max = 5;
        _SKILL_UID_INFO single = rulestest::skill(kSingle, 3, 10, 24, 7);
        // The upper value 9 is there to be ignored: with type 0 the detail must yield 0 even at
        // the top level.
        single.effect[1] = {0, 0, 9};
        _SKILL_UID_INFO linked = rulestest::skill(kLinked, 3, 10, 30, 5);
        linked.effect[1] = {4, 2, 6};
        linked.SkillLink_Type = 1;
        putSkills({dual, single, linked});
        std::multimap<int, _LuckyItemDictionary> dictionary;
        for (int id : {kDual, kSingle, kLinked}) {
            _LuckyItemDictionary row = datatest::zeroed<_LuckyItemDictionary>();
            row.id = id;
            // The key number equals the mode, and the texts below start with "m" and the same
            // digit, so the output shows which template a mode picked.
            for (int m = 0; m < 9; ++m) std::snprintf(row.descriptionKeys[m], sizeof row.descriptionKeys[m], "tpl%d", m);
            dictionary.emplace(id, row);
        }
        gDataFileMan->setLuckItemDictionary(dictionary);
        std::map<std::string, std::string> texts{{"-", "-"}};
        for (int m = 0; m < 9; ++m)
            texts["tpl" + std::to_string(m)] =
                "m" + std::to_string(m) + " ##skillvalue##/##skillvalue2## x##SkillActiveNum##";
        gStrTable->setEntries(texts);
        // Jewels 1 and 2 add 7 to skill type 3; only jewel 1 is a skill jewel.
        JEWEL_INFO alpha = datatest::zeroed<JEWEL_INFO>();
        alpha.GroupID = 1;
        alpha.JewelID = 1;
        alpha.IsAlphaSkill = 1;
        alpha.SkillType = 3;
        alpha.SkillValue = 7;
        JEWEL_INFO plain = alpha;
        plain.JewelID = 2;
        plain.IsAlphaSkill = 0;
        // Both jewels carry the same type and value, so the skill mark is the only thing that can
        // make their results differ.
        root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{alpha, plain});
        ASSERT_TRUE(items.LoadJewelInfo("Data/JewelInfo.dat"));
    }
};

// Values run evenly from level 1 to the skill's top level. For the dual skill at level 3 of 5 the
// first is 10 + (30 - 10) * 2 / 4 = 20, the second 2 + (6 - 2) * 2 / 4 = 4, and the activations 1
// + (5 - 1) * 2 / 4 = 3. Mode -1 has no template and gives an empty text.
TEST_F(SkillTextChecks, HudAndBasicModesFillTheirOwnTemplates) {
    const struct {
        int skill, level, mode;
        const char* text;
    } cases[] = {
        {kDual, 1, 2, "m2 10/2 x1"},      {kDual, 3, 3, "m3 20/4 x3"},
        {kDual, 3, 4, "m4 20/4 x3"},      {kDual, 3, 5, "m5 20/4 x3"},
        {kDual, 3, 6, "m6 20/4 x3"},      {kDual, 3, 7, "m7 20/4 x3"},
        {kDual, 5, 8, "m8 30/6 x5"},      {kDual, 3, -1, ""},
        {kSingle, 7, 4, "m4 24/0 x##SkillActiveNum##"},  // no activation count: placeholder kept
        {kLinked, 5, 2, "m2 30/0 x##SkillActiveNum##"},  // linked details: the second gives nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(c.skill, c.level, c.mode, false, nullptr), c.text)
            << c.skill << " level " << c.level << " mode " << c.mode;
    }
}

TEST_F(SkillTextChecks, ADualSkillFindsAJewelOfItsSecondType) {
    // Jewel 3 adds to type 4, the second detail of the dual skill only.
    JEWEL_INFO second = datatest::zeroed<JEWEL_INFO>();
    second.GroupID = 1;
    second.JewelID = 3;
    second.IsAlphaSkill = 1;
    second.SkillType = 4;
    second.SkillValue = 2;
    // Taken as a copy, not a pointer, because the table it comes from is loaded anew two lines
    // below.
    JEWEL_INFO alpha = *gGlobal->getInventory()->getRondelItemManager()->GetJewelInfo(1);
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{alpha, second});
    ASSERT_TRUE(items.LoadJewelInfo("Data/JewelInfo.dat"));
    // A socket is a pair of group and jewel id, and {0, 0} is an empty one. The jewel sits in the
    // middle, so the search must go on past an empty first socket.
    stSOCKET_INFO sockets[3] = {{0, 0}, {1, 3}, {0, 0}};
    EXPECT_TRUE(cUtil::haveJewelWithSkillUID(kDual, sockets));
    ASSERT_NE(cUtil::getJewelInfoWithSkillUID(kDual, sockets), nullptr);
    EXPECT_EQ(cUtil::getJewelInfoWithSkillUID(kDual, sockets)->JewelID, 3);
    EXPECT_FALSE(cUtil::haveJewelWithSkillUID(kLinked, sockets));  // dual type 1: detail 0 only
    // The bonus stands behind the value of the detail whose type it matches: here the second,
    // 4(+2), while the first stays a bare 20.
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(kDual, 3, 0, true, sockets), "m0 20/4(+2) x3");
}

TEST_F(SkillTextChecks, TheOwnedItemTextTakesItsLevelAndTheGivenSockets) {
    // The plain jewel 2 comes before the skill jewel 1. The search has to pass it over, and the
    // bonus is 7 once, not 14.
    stSOCKET_INFO sockets[3] = {{1, 2}, {1, 1}, {0, 0}};
    OWNED_SKILL_INFO owned{};
    owned.SkillUID = kDual;
    owned.enchantNum = 5;
    EXPECT_EQ(cUtil::getSkillMainDescription(owned, sockets), "m0 30(+7)/6 x5");
    stSOCKET_INFO plainOnly[3] = {{1, 2}, {0, 0}, {0, 0}};
    EXPECT_EQ(cUtil::getSkillMainDescription(owned, plainOnly), "m0 30/6 x5");
    // No skill row has uid 999, and the text is then empty.
    owned.SkillUID = 999;
    EXPECT_EQ(cUtil::getSkillMainDescription(owned, sockets), "");
}

// Follows the whole chain: deck type 1, number 2 names card 4400, the binding for 4400 holds jewel
// 1, and that jewel adds to type 3. A break at any link, such as deck number 3, means no jewel is
// found.
TEST_F(SkillTextChecks, TheDeckFormsLookThroughTheDecksCard) {
    USERINFO me = datatest::zeroed<USERINFO>();
    gGlobal->SetMyPlayerInfo(&me);
    ASSERT_NE(gGlobal->GetMyPlayerInfoInLobby(), nullptr);
    addDeck(1, 2, false, 4400);
    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 4400;
    bind.Socket[0] = {1, 1};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);
    EXPECT_TRUE(cUtil::haveJewelWithSkillTypeDeck(3, 1, 2));
    EXPECT_FALSE(cUtil::haveJewelWithSkillTypeDeck(4, 1, 2));
    EXPECT_FALSE(cUtil::haveJewelWithSkillTypeDeck(3, 1, 3));  // no such deck
    EXPECT_TRUE(cUtil::haveJewelWithSkillUIDDeck(kDual, 1, 2));
    ASSERT_NE(cUtil::getJewelInfoWithSkillUIDDeck(kDual, 1, 2), nullptr);
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUIDDeck(kDual, 3, 0, 1, 2), "m0 20(+7)/4 x3");
    // Mode 1 shows the highest values whatever level is passed: level 3 still reads 30, 6 and 5
    // activations, where mode 0 above gives 20, 4 and 3. The jewel's bonus is the same in both.
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUIDDeck(kDual, 3, 1, 1, 2), "m1 30(+7)/6 x5");
}

}  // namespace
