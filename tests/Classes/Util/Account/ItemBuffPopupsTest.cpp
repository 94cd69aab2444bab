// The three buff popups over small sprite files: which layout each opens, the ability lines with
// their tags, and the enchant-gain popup opening its new line on the virtual clock.
#include "ItemBuffPopupsFixture.h"

namespace {

using itembufftest::ItemBuffPopups;

TEST_F(ItemBuffPopups, ToolTipFillsTheLinesInLevelOrderWithTheCardSockets) {
    buffedCard(260, 3);  // level 3: everything active
    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 100;
    bind.Socket[0] = {1, 7};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->InitBuffToolTipPopup(100, 0));
    EXPECT_EQ(std::string(tip->getMultiSceneName().c_str()), "eventcard_pop1_3");  // three counted pairs
    EXPECT_EQ(textOf(tip, "<text>time"), "forever");
    // Levels 0, 1, 2, 3: kinds 2, 0, 1 and the skill, its jewel bonus from the card's own sockets.
    const struct {
        const char* line;
        const char* text;
        int tag;
    } lines[] = {{"<text>buff1", "C0", 10}, {"<text>buff2", "A10", 11}, {"<text>buff3", "B20", 12},
                 {"<text>buff4", "up 20(+4)", 13}, {"<text>buff5", "", -100}};
    for (const auto& l : lines) {
        EXPECT_EQ(textOf(tip, l.line), l.text) << l.line;
        if (l.tag != -100) {
            EXPECT_EQ(tagOf(tip, l.line), l.tag) << l.line;
        }
    }
}

TEST_F(ItemBuffPopups, LayoutsFollowTheTypeAndFillingStopsAtTheFirstMissingLine) {
    buffedCard(0, 3);  // level 1
    cItemBuffToolTipPopup* swap = cItemBuffToolTipPopup::node();
    ASSERT_TRUE(swap->InitBuffToolTipPopup(100, 2));
    EXPECT_EQ(std::string(swap->getMultiSceneName().c_str()), "eventcard_popup1_swap_equip_3");
    EXPECT_EQ(std::string(swap->getSprFileName().c_str()), "spr/lobby_card_character.zqspr");
    EXPECT_EQ(textOf(swap, "<text>buff1"), "C0");
    EXPECT_EQ(textOf(swap, "<text>buff2"), "A10");
    EXPECT_EQ(swap->getControl("<text>buff3"), nullptr);  // two lines in this layout
    cItemBuffToolTipPopup* other = cItemBuffToolTipPopup::node();
    ASSERT_TRUE(other->InitBuffToolTipPopup(100, 9));  // any other type: the main file's popup1
    EXPECT_EQ(std::string(other->getSprFileName().c_str()), "spr/lobby_main.zqspr");
    EXPECT_EQ(std::string(other->getMultiSceneName().c_str()), "eventcard_popup1_3");
    // Locked lines carry the level they wait for.
    EXPECT_EQ(textOf(other, "<text>buff3"), "b2/20");
    EXPECT_EQ(textOf(other, "<text>buff4"), "skill at 3 up 10");
    EXPECT_FALSE(cItemBuffToolTipPopup::node()->InitBuffToolTipPopup(100, 4));  // no dual-control file
    EXPECT_FALSE(cItemBuffToolTipPopup::node()->InitBuffToolTipPopup(999, 0));  // no such card

    cEventTargetToolTipPopup* target = cEventTargetToolTipPopup::node();
    ASSERT_TRUE(target->InitEventTargetToolTipPopup(2));
    EXPECT_EQ(std::string(target->getMultiSceneName().c_str()), "eventcard_pop2_swap_equip");
    cEventTargetToolTipPopup* plain = cEventTargetToolTipPopup::node();
    ASSERT_TRUE(plain->InitEventTargetToolTipPopup(0));
    EXPECT_EQ(std::string(plain->getSprFileName().c_str()), "spr/lobby_main.zqspr");
    EXPECT_EQ(std::string(plain->getMultiSceneName().c_str()), "eventcard_pop2");
}

TEST_F(ItemBuffPopups, EnchantGainShowsTheOldStateThenOpensTheNewLineOnTheClock) {
    cRondelItem* card = buffedCard(120, 3);  // level 2 now, level 1 before the enchant
    BUFF_ENCHANT_COMPARE_LEVEL compare{};
    ASSERT_TRUE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 0, 3, &compare));
    cItemBuffEnchantGainPopup* gain = cItemBuffEnchantGainPopup::node();
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(gain->InitBuffEnchantGainPopup(100, 0, compare));
    stage->addChild(gain);
    EXPECT_EQ(textOf(gain, "<text>title"), "opens later");
    EXPECT_EQ(textOf(gain, "<text>info1"), "next at 3");
    // The card and buff are back to their present state; the lines still show the old one.
    EXPECT_EQ(card->GetHaveItem()->EnchantExp, 120);
    EXPECT_EQ(buffs->GetItemBuffInfo(55)->GetItemBuffInfo()->ApplyLevel, 3);
    EXPECT_EQ(textOf(gain, "<text>buff3"), "b2/20");
    // Only the line the enchant opened gets the effect.
    CCZqSprite* effect = effectOf(gain, "<text>buff3");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effectOf(gain, "<text>buff2"), nullptr);
    EXPECT_EQ(effectOf(gain, "<text>buff4"), nullptr);
    EXPECT_FALSE(effect->isVisible());

    step(1.9f);
    EXPECT_FALSE(effect->isVisible());
    step(0.2f);  // 2.1 s
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(textOf(gain, "<text>buff3"), "b2/20");
    step(0.3f);  // 2.4 s: past 2.0 + 0.3
    EXPECT_EQ(textOf(gain, "<text>buff3"), "B20");
    EXPECT_EQ(textOf(gain, "<text>buff4"), "skill at 3 up 10");  // not opened: as drawn before
    gain->removeFromParent();
}

}  // namespace
