// The treasure defence lobby: the difficulty from the cards' grades, the registration and what it
// sends, the running defence's gold and its end, and the reward answer with its checked count.
#include <cstring>
#include <string>

#include "screens/Treasure/TreasureDefenceRecords.h"
#include "screens/Treasure/cTreasureCardSelect.h"
#include "screens/Treasure/cTreasureDefReward.h"
#include "ui/cImgNumber.h"
#include "TreasureDefendLobbyFixture.h"

namespace {
using namespace treasurehub;

// The highest of the three grades decides, whatever the slot or the sum: 5, 2, 2 adds up to 9 and
// gives 3, while 3, 4, 4 adds up to 11 and gives only 2.
TEST_F(TreasureDefendLobbyTest, TheCardsGradesGiveTheDifficulty) {
    const struct {
        int grades[3];
        int difficulty;
    } cases[] = {{{3, 4, 4}, 2}, {{5, 2, 2}, 3}, {{2, 3, 3}, 1}};
    for (const auto& c : cases) EXPECT_EQ(cTreasurePvpDefendLobby::DifficultyOfGrades(c.grades), c.difficulty);
}

TEST_F(TreasureDefendLobbyTest, RegisteringNeedsThreeCardsAndADiceAndSendsTheSet) {
    const int grades[3] = {3, 4, 4};
    for (int i = 0; i < 3; ++i) own(i + 1, kCard, grades[i]);
    own(12, 60003, 0, 9);
    enter(SCENE_TREASUREPVPDEFEND);
    link.waitFor(netid::CS_TREASURE_DEF_CHECK);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_CHECK, checkBody()));  // nothing registered: free to choose
    CCZqUILayerEx* layout = defend->getBgLayer();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(enabled(layout, "<btn>cardslot1"));
    EXPECT_FALSE(enabled(layout, "<btn>defend1"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    for (int slot = 1; slot <= 3; ++slot) {
        // SetDefendCard takes no slot of its own; the card goes to the slot chosen last, so the
        // slot has to be set before each card.
        defend->setCurrentSelectCardSlot(slot);
        defend->SetDefendCard(inventory->GetItem(slot));
        EXPECT_FALSE(shown(layout, ("<_scene>cardslot" + std::to_string(slot) + "_ani").c_str()));
    }
    EXPECT_TRUE(shown(layout, "<_scene>dice_ani"));
    layout->sendCommand("<btn>defend1");  // the button is off without a dice; the press alone is refused
    // Without waiting for the link to drain, a count of 0 could just mean that a registration is
    // still on its way to the peer.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_DEF_REG), 0);
    defend->SetDefendDice(inventory->GetItem(12));
    EXPECT_TRUE(enabled(layout, "<btn>defend1"));
    ASSERT_TRUE(layout->sendCommand("<btn>defend1"));
    const std::vector<char> body = link.waitFor(netid::CS_TREASURE_DEF_REG);
    // The body is the difficulty in 4 bytes, then 76 bytes of chosen items laid out as 16-byte
    // records: the cards at 4, 20 and 36, the dice at 52.
    ASSERT_EQ(body.size(), 4u + 76);
    int32_t difficulty, card2, dice;
    std::memcpy(&difficulty, &body[0], 4);
    // The second card's record starts at 4 + 16 = 20 and its grade lies 4 bytes into it, so byte
    // 24 holds the 4 that card was given above.
    std::memcpy(&card2, &body[4 + 16 + 4], 4);
    std::memcpy(&dice, &body[4 + 48], 4);
    // Worked out from the cards by the client: grades 3, 4, 4 have 4 as their highest, which gives
    // difficulty 2.
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(card2, 4);
    EXPECT_EQ(dice, 60003);

    // The answer registers the defence and plays its start.
    TreasureDefRegInfo reg{};
    reg.difficulty = 2;
    reg.defRegistTime = now;
    reg.defRewardTime = now + 7200;
    reg.defRewardFlag = 1;
    std::vector<char> answer(sizeof reg);
    std::memcpy(answer.data(), &reg, sizeof reg);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_REG, answer));
    EXPECT_EQ(int64_t{info->treasureDefUser.defRewardTime}, now + 7200);
    EXPECT_EQ(int64_t{info->treasureDefUser.defRewardFlag}, 1);
    EXPECT_NE(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateStart), nullptr);
    EXPECT_FALSE(enabled(layout, "<btn>defend1"));
    // The start animation has to play out before the running one takes its place on the gate; 0.9
    // seconds is long enough for that.
    step(0.9f);
    EXPECT_EQ(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateStart), nullptr);
    EXPECT_NE(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateRunning), nullptr);
}

TEST_F(TreasureDefendLobbyTest, ARunningDefenceGrowsItsGoldToTheMaximumAndShowsItsEnd) {
    for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 5);
    // Started 50 minutes ago with 120 to run, so 70 minutes are left. At 30 gold a minute the
    // whole defence is worth 3600.
    registered(now - 50 * 60, now - 50 * 60 + 120 * 60);
    enter(SCENE_TREASUREPVPDEFEND);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_CHECK, checkBody()));
    EXPECT_EQ(defend->getDifficult(), 3);
    auto* running = dynamic_cast<CCZqUILayerEx*>(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateRunning));
    ASSERT_NE(running, nullptr);
    cImgNumber* gold = running->getControlAsImgNumber("<_imgNum>gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_STREQ(gold->getText().c_str(), "1500");  // 0.5 a second for the 50 minutes gone
    // The registered cards sit in their slots and the choice is closed.
    EXPECT_EQ(defend->getDefendCardItem2(), cGlobal::sharedClass()->getInventory()->GetItem(2));
    EXPECT_FALSE(enabled(defend->getBgLayer(), "<btn>cardslot1"));

    // Clock and frames move separately: now is what the device clock returns, and the step lets
    // the scheduled method run and read it. The 0.6 seconds after it give the count-up time to
    // reach its new value.
    now += 5;
    step(5.0f);
    step(0.6f);
    EXPECT_STREQ(gold->getText().c_str(), "1,502");  // 2.5 more; the count-up groups its digits

    now += 70 * 60;  // past the end
    step(1.0f);
    EXPECT_NE(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateEnded), nullptr);
    step(0.6f);
    std::string digits;
    // The number is grouped, and std::stoll stops at the first comma: "3,600" would be read as 3
    // and pass the limit below whatever the gold was. So only the digits are kept.
    for (char ch : std::string(gold->getText().c_str()))
        if (ch >= '0' && ch <= '9') digits += ch;
    // std::stoll throws on an empty string, so the test has to stop here if no digit was shown.
    ASSERT_FALSE(digits.empty());
    // The clock now stands 7205 seconds after the start, 5 past the end. Unlimited, 0.5 a second
    // would give 3602.5, so staying within 3600 shows that the gold stops with the defence.
    EXPECT_LE(std::stoll(digits), 3600) << "never past the maximum";
}

TEST_F(TreasureDefendLobbyTest, ACancelClearsTheDefenceAndItsNotificationsAndABadCountIsIgnored) {
    registered(now - 60, now + 600);
    enter(SCENE_TREASUREPVPDEFEND);
    // A count the body cannot hold, also once multiplied in 32 bits: ignored whole.
    for (uint32_t count : {2u, 0x0CCCCCCDu}) {
        SCOPED_TRACE(count);
        // The body holds one record of 20 bytes. A count of 2 needs 40; 0x0CCCCCCD x 20 is
        // 4294967300, which is 4 in 32 bits and would seem to fit.
        ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_REWARD, rewardBody(1, count, 1)));
        EXPECT_EQ(int64_t{info->treasureDefUser.defRewardFlag}, 1);
        EXPECT_TRUE(host::JavaSide::instance()->getCancelled().empty());
    }
    // The same message serves both ends of a defence: flag 1 without records is the cancel, flag 0
    // with records, as in the next test, the reward taken.
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_REWARD, rewardBody(1, 0, 0)));
    EXPECT_EQ(int64_t{info->treasureDefUser.defRewardFlag}, 0);
    EXPECT_EQ(int64_t{info->treasureDefUser.defRewardTime}, 0);
    EXPECT_EQ(host::JavaSide::instance()->getCancelled(), (std::vector<int>{106, 107, 108}));
    EXPECT_NE(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateOpening), nullptr);
    // No reward to show once the gate has opened.
    step(0.7f);
    for (engine::Node* child : defend->getChildren()) EXPECT_EQ(dynamic_cast<cTreasureDefReward*>(child), nullptr);
}

TEST_F(TreasureDefendLobbyTest, ATakenRewardOpensTheGateAndShowsEveryReward) {
    registered(now - 7200, now - 1);
    enter(SCENE_TREASUREPVPDEFEND);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_REWARD, rewardBody(0, 3, 3)));
    // The reward waits for the gate: its popup becomes a child of the lobby only after the opening
    // animation is over.
    step(0.7f);  // the gate's opening
    EXPECT_EQ(gate()->getChildByTag(cTreasurePvpDefendLobby::kGateOpening), nullptr);
    cTreasureDefReward* reward = nullptr;
    for (engine::Node* child : defend->getChildren())
        if (auto* r = dynamic_cast<cTreasureDefReward*>(child)) reward = r;
    ASSERT_NE(reward, nullptr);
    CCZqLayer* items = reward->getControlAsCCZqLayer("<layer>item");
    // The three rewards share one layout, so the layer has a single child and not one for each
    // record.
    ASSERT_EQ(items->getChildrenCount(), 1u);
    auto* layout = dynamic_cast<CCZqUILayer*>(items->getChildren().at(0));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(std::string(layout->getMultiSceneName().c_str()), "pop_item2");  // the layout of several rewards
    EXPECT_EQ(int64_t{info->treasureDefUser.defRewardFlag}, 0);
}

TEST_F(TreasureDefendLobbyTest, TheCardChoiceListsFreeCardsFirstAndCountsARestDown) {
    cStringTable::sharedClass()->setEntries({{"s7520", "rest ##remaintime##:##remainminute##:##remainsecond##"}});
    own(1, kCard, 3);
    own(2, kCard, 4);
    own(3, kCard, 2, 0, 0, now + 90);  // resting from a defence
    own(4, kCard, 1);                  // grade 1 never defends
    own(5, kCard, 5);
    enter(SCENE_TREASUREPVPDEFEND);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_CHECK, checkBody()));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Card 5 is put in slot 1 before the list for slot 2 opens, so that the list has a chosen card
    // to leave out.
    defend->setCurrentSelectCardSlot(1);
    defend->SetDefendCard(inventory->GetItem(5));
    ASSERT_TRUE(defend->getBgLayer()->sendCommand("<btn>cardslot2"));
    EXPECT_EQ(defend->getCurrentSelectCardSlot(), 2);
    auto* choice = dynamic_cast<cTreasureCardSelect*>(popups->getInstantPopupByTag(cTreasureCardSelect::kTag));
    ASSERT_NE(choice, nullptr);
    CCZqScrollLayerEx* list = choice->getControlAsCCZqScrollLayerEx("<scroll>card");
    std::vector<int64_t> listed;
    for (int i = 0; i < list->getItemCount(); ++i) listed.push_back(list->getItemByIndex(i)->getUserValue());
    // In the inventory's order (higher grades first), the chosen card 5 left out, the resting one last.
    EXPECT_EQ(listed, (std::vector<int64_t>{2, 1, 3}));
    auto* resting = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(2));
    EXPECT_TRUE(shown(resting, "<scene>ing_card"));
    EXPECT_EQ(textOf(resting, "<_text>time"), "rest 0:01:30");
    now += 1;
    // The rest runs to now + 90, so it reads 0:01:30 at first. The clock moves on by one second
    // and the open list has to follow without being built again.
    step(1.0f);
    EXPECT_EQ(textOf(resting, "<_text>time"), "rest 0:01:29");
    // Row 0 is card 2. Pressing its background puts it into slot 2, the slot whose button opened
    // the list, and closes the popup.
    choice->OnCommand(list->getItemByIndex(0), const_cast<char*>("<btn>bg"));
    EXPECT_EQ(defend->getDefendCardItem2(), inventory->GetItem(2));
    EXPECT_EQ(popups->getInstantPopupByTag(cTreasureCardSelect::kTag), nullptr);
    // The registered items the server names are kept for the other screens.
    TreasureDefItem_Game items{{1, 2, 5}, 12, 0};
    std::vector<char> body(sizeof items);
    std::memcpy(body.data(), &items, sizeof items);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_DEF_ITEM, body));
    EXPECT_EQ(int64_t{cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo().defDiceOwnedItemUID}, 12);
}

}  // namespace
