// The buff popups as the player meets them after an enchant and on a card: the title and first
// line of the gain popup in each state, the commands that close the popups, and the links that
// one card or one buff refreshes.
#include "ItemBuffPopupsFixture.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "screens/InGame/cInGameHelper.h"

namespace {

using itembufftest::ItemBuffPopups;

// A layout of the fixture with the buttons "<btn>okBtn", "<btn>other" and "<btn>close" added.
std::string withButtons(const std::string& layout) {
    std::string buttons;
    int x = 40;
    for (const char* name : {"<btn>okBtn", "<btn>other", "<btn>close"}) {
        // Each entry starts with a comma because it follows tracks that layout() has already
        // written; the buttons land at x 40, 100 and 160.
        buttons += R"(,{"name": ")" + std::string(name) + R"(", "scene": {"scene": "glow", "x": )" + std::to_string(x) +
                   R"(, "y": 20}})";
        x += 60;
    }
    // The layout ends in "]}", which closes the track array and then the object. Those two
    // characters are cut, the buttons appended and both closed again, so a layout with a different
    // ending would give broken JSON.
    return layout.substr(0, layout.size() - 2) + buttons + "]}";
}

// Builds on the base fixture once its SetUp has run: a second buff row, layouts with buttons to
// press, and texts equal to their own keys, so that a label shows which string was chosen.
class ItemBuffChecks : public ItemBuffPopups {
protected:
    void SetUp() override {
        ItemBuffPopups::SetUp();
        // Buff 4: kind 0 from level 1, kind 1 from level 2.
        BUFF_ABILITY_INFO three = *items->GetBuffAbilityInfo(3);
        BUFF_ABILITY_INFO four = datatest::zeroed<BUFF_ABILITY_INFO>();
        four.index = 4;
        // A zeroed pair would read as level 0, so the unused pairs are set to level -1 explicitly.
        for (auto& p : four.ability) p = {-1, 0};
        four.ability[0] = {1, 10};
        four.ability[1] = {2, 20};
        // Row 3 is read back from the table the base fixture loaded and written again, so the new
        // file holds both rows.
        root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{three, four});
        ASSERT_TRUE(items->LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
        root.put("spr/lobby_card_enchant.zqspr",
                 itembufftest::spriteFile({withButtons(itembufftest::layout("eventcard_pop1_3", 5)),
                                           withButtons(itembufftest::layout("eventcard_pop1_2", 2))}));
        root.put("spr/lobby_main.zqspr", itembufftest::spriteFile({withButtons(itembufftest::layout("eventcard_pop1_3", 5)),
                                                                   withButtons(itembufftest::layout("eventcard_pop2", 0))}));
        for (const char* key : {"s6615", "s6616", "s6634", "s6618", "s6635"}) gStrTable->setText(key, key);
        // This text keeps its placeholder, so the label also proves which level was filled in, as
        // in "s6617 3".
        gStrTable->setText("s6617", "s6617 ##LEVEL##");
    }
};

TEST_F(ItemBuffChecks, TheGainTitleNamesTheLimitTheNextLevelOrNothingLeft) {
    const struct {
        int exp;          // the card now: 120 is level 2, 250 level 3 (the top)
        int buffRow;
        int previousExp;  // before the enchant
        const char* title;
        const char* info;
    } cases[] = {
        {250, 3, 120, "s6616", "s6618"},    // at the enchant limit
        {120, 3, 0, "s6615", "s6617 3"},    // level 3 still locked
        {120, 4, 0, "s6634", "s6635"},      // level 2 opened, nothing left to open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        cRondelItem* card = buffedCard(c.exp, 3);
        // buffedCard() stores buff 55 with row 3 on each pass; the stored record is then switched
        // to the row of the case before the levels are compared.
        buffs->GetItemBuffInfo(55)->GetItemBuffInfo()->BuffUID = c.buffRow;
        BUFF_ENCHANT_COMPARE_LEVEL compare{};
        ASSERT_TRUE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), c.previousExp, 3, &compare));
        cItemBuffEnchantGainPopup* gain = cItemBuffEnchantGainPopup::node();
        ASSERT_NE(gain, nullptr);
        ASSERT_TRUE(gain->InitBuffEnchantGainPopup(100, c.previousExp, compare));
        EXPECT_EQ(textOf(gain, "<text>title"), c.title);
        EXPECT_EQ(textOf(gain, "<text>info1"), c.info);
        // The earlier experience is passed in beside the card, and the card must come out of the
        // comparison and the popup with its present value.
        EXPECT_EQ(card->GetHaveItem()->EnchantExp, c.exp);
    }
}

TEST_F(ItemBuffChecks, EveryCommandClosesThePopups) {
    cRondelItem* card = buffedCard(120, 3);
    BUFF_ENCHANT_COMPARE_LEVEL compare{};
    ASSERT_TRUE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 0, 3, &compare));
    for (const char* command : {"<btn>okBtn", "<btn>other"}) {
        SCOPED_TRACE(command);
        cItemBuffEnchantGainPopup* gain = cItemBuffEnchantGainPopup::node();
        ASSERT_TRUE(gain->InitBuffEnchantGainPopup(100, 0, compare));
        // The test's own reference keeps the popup alive once it has left the stage; without it
        // getParent() could read a freed node. The release() below balances it.
        gain->retain();
        stage->addChild(gain);
        gain->sendCommand(command);
        // Ten frames of 0.1 s give the popup time to leave the stage if it does not do so at once.
        step(1.0f);
        EXPECT_EQ(gain->getParent(), nullptr);
        gain->release();
    }
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    ASSERT_TRUE(tip->InitBuffToolTipPopup(100, 0));
    tip->retain();
    stage->addChild(tip);
    tip->sendCommand("<btn>close");
    step(1.0f);
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    cEventTargetToolTipPopup* target = cEventTargetToolTipPopup::node();
    ASSERT_TRUE(target->InitEventTargetToolTipPopup(0));
    target->retain();
    stage->addChild(target);
    target->sendCommand("<btn>close");
    step(1.0f);
    EXPECT_EQ(target->getParent(), nullptr);
    target->release();
}

TEST_F(ItemBuffChecks, OneCardOrOneBuffRefreshesOnlyItsOwnLinks) {
    putItems({itemRow(500, 2, 7), itemRow(501, 2, 7)});
    // Cards 100 and 101 share item 500 and grade 4, so buff 55 fits both; card 102 holds item 501
    // and must stay out of it.
    cRondelItem* first = addCard(100, 500, 4, 120);
    cRondelItem* other = addCard(101, 500, 4, 120);
    cRondelItem* elsewhere = addCard(102, 501, 4, 120);
    _ITEM_BUFF_INFO b{};
    b.EventBuffUID = 55;
    b.StockUID = 500;
    b.Grade = 4;
    b.BuffUID = 3;
    b.ApplyLevel = 3;
    b.DurationDate = -1;
    buffs->AddItemBuffInfo(&b);
    // The card overload links just the card it is given, although card 101 matches the same buff.
    buffs->UpdateRondelItemBuff(first);
    EXPECT_EQ(first->getEventBuffUID(), 55);
    EXPECT_EQ(other->getEventBuffUID(), 0);
    // The cast selects the overload that takes a buff uid, which links the matching cards, here
    // the still unlinked card 101.
    buffs->UpdateRondelItemBuff(static_cast<int64_t>(55));
    EXPECT_EQ(other->getEventBuffUID(), 55);
    EXPECT_EQ(elsewhere->getEventBuffUID(), 0);
    ASSERT_NE(buffs->GetHaveItemBuff(100), nullptr);
    EXPECT_EQ(buffs->GetHaveItemBuff(100)->BuffUID, 3);
    // A buff whose every ability waits above the apply level links nothing.
    b.EventBuffUID = 56;
    b.StockUID = 501;
    // Row 4 opens at levels 1 and 2. The card, at level 2, has reached both, but an apply level of
    // 0 holds both back, so no link is made.
    b.ApplyLevel = 0;
    b.BuffUID = 4;
    buffs->AddItemBuffInfo(&b);
    buffs->UpdateRondelItemBuff(static_cast<int64_t>(56));
    EXPECT_EQ(elsewhere->getEventBuffUID(), 0);
}

}  // namespace

namespace {

TEST_F(ItemBuffChecks, TheMatchToolTipShowsAPlayersCardWithItsOwnSockets) {
    root.put("spr/pop_notice.zqspr", itembufftest::spriteFile({itembufftest::layout("eventcard_pop1_3", 5)}));
    USERINFO user = datatest::zeroed<USERINFO>();
    user.userUID = 42;
    user.stCharInfo.itemInfoUID = 500;
    user.stCharInfo.gradeType = 4;
    user.stCharInfo.EnchantExp = 260;  // level 3: every ability open
    cInGameHelper::sharedClass()->SetPlayerInfo(1, &user);
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(1);
    ASSERT_NE(player, nullptr);
    // The buff is written into the player's own record and is not added to the buff manager, so
    // the tool tip has to take it from the seat.
    _ITEM_BUFF_INFO* buff = player->GetCardBuffInfo();
    buff->EventBuffUID = 77;
    buff->StockUID = 500;
    buff->Grade = 4;
    buff->BuffUID = 3;
    buff->ApplyLevel = 3;
    buff->DurationDate = -1;
    // Group 1, jewel 7: the row of the jewel table that adds 4 to the skill's type.
    player->GetCardSocketInfo()->Socket[0] = {1, 7};
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->InitBuffToolTipPopup(1));
    EXPECT_EQ(std::string(tip->getSprFileName().c_str()), "spr/pop_notice.zqspr");
    EXPECT_EQ(std::string(tip->getMultiSceneName().c_str()), "eventcard_pop1_3");
    // The time line stays empty here, although a DurationDate of -1 reads "forever" in
    // GetRemainTimeText().
    EXPECT_EQ(textOf(tip, "<text>time"), "");
    // The lines follow the ability levels 0, 1, 2 and 3. The skill gives 20 at level 3 and the
    // socketed jewel adds the (+4); the row has four used pairs, so the fifth line is empty.
    const char* lines[][2] = {{"<text>buff1", "C0"}, {"<text>buff2", "A10"}, {"<text>buff3", "B20"},
                              {"<text>buff4", "up 20(+4)"}, {"<text>buff5", ""}};
    for (const auto& l : lines) EXPECT_EQ(textOf(tip, l[0]), l[1]) << l[0];
    EXPECT_FALSE(cItemBuffToolTipPopup::node()->InitBuffToolTipPopup(3));  // an empty seat
}

}  // namespace
