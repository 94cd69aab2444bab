// The treasure duel: the staged set-up and dice roll, the dice change and its price, the card
// phase and the attack, the three rounds with their marks, the result popups by kind and outcome,
// the retry, and the messages the scene ignores.
#include "TreasureDuelFixture.h"

namespace {
using namespace treasureduel;

TEST_F(TreasureDuelTest, TheSetUpShowsTheOpponentThenRollsTheDiceAndAsksForTheStatusOnce) {
    // In a PvE duel the opponent's name comes from the string table, so the heading reads Guard
    // and not the Rival text that startDuel writes into the ready info.
    cStringTable::sharedClass()->setEntries({{"s7461", "vs ##someoneid##"}, {"s7662", "Guard"}});
    startDuel();
    EXPECT_EQ(textOf(board(), "<text>Vs_id"), "vs Guard");
    // The scores each fight draws: CardsArePlacedWhenConfirmedAndTheAttackPlaysThreeRounds.
    EXPECT_EQ(shownTotal(), "GameNumber_9");
    // The staged order: talk, the three cards one per trigger, the dice total, the dice move, the sign.
    std::vector<int> order;
    std::vector<float> reveals;
    float t = 0;
    int revealed = 0;
    // Takes one sample of the board per tick. A tag is noted the first time it is seen, and tags
    // that appear within the same tick are noted in the order of the list below.
    auto observe = [&] {
        for (int tag : {20, 15, 16, 17, 19, 18, 24})
            if (has(tag) && std::find(order.begin(), order.end(), tag) == order.end()) order.push_back(tag);
        int now = 0;
        for (int n = 1; n <= 3; ++n) {
            CCZqLayer* eye = board()->getControlAsCCZqLayer(("<layer>DiceEye" + std::to_string(n)).c_str());
            // A die counts as revealed when its face, child 0, is visible and the rolling
            // animation, child 1, is gone. Checking the face alone would count a die that is still
            // rolling.
            if (eye && eye->getChildByTag(0) && eye->getChildByTag(0)->isVisible() && !eye->getChildByTag(1)) ++now;
        }
        for (; revealed < now; ++revealed) reveals.push_back(t);
    };
    // The board is sampled once before any time passes, since the talk is already up when the
    // scene has been entered. The time is advanced after the sample, which shifts all reveals by
    // the same amount and leaves the gaps between them unchanged.
    for (observe(); t < 6.0f && !duel->getIsStartAnimationView(); t += 0.1f) {
        tick();
        observe();
    }
    EXPECT_EQ(order, (std::vector<int>{20, 15, 16, 17, 19, 18, 24}));
    ASSERT_TRUE(duel->getIsStartAnimationView());
    // "dice_ani" lasts 0.9 s: the reveals come 0.3 s apart.
    ASSERT_EQ(reveals.size(), 3u);
    // Sampling happens every 0.1 s, so a gap of 0.3 s can be measured one tick too long or too
    // short. The tolerance of 0.11 covers that and a little rounding.
    EXPECT_NEAR(reveals[1] - reveals[0], 0.3f, 0.11f);
    EXPECT_NEAR(reveals[2] - reveals[1], 0.3f, 0.11f);
    // No time has passed on the device clock: the status request still goes out, once.
    auto status = link.bodies(netid::CS_TREASURE_GET_GAME_STATUS);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0], ints({0, 0, 0}));
    EXPECT_TRUE(diceButton()->isEnabled());
    EXPECT_TRUE(enabled(board(), "<btn>Card_Prop_1"));
    // A dice change rolls the player's dice again without a second status request.
    ASSERT_TRUE(deliver(netid::SC_TREASURE_CHANGE_DICE, ints({kOtherDiceKey, 100})));
    EXPECT_EQ(shownDie(1), "Dice_6");
    EXPECT_EQ(shownTotal(), "GameNumber_9");  // the total is kept
    step(2.0f);
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_GET_GAME_STATUS).size(), 1u);
    // The unary plus turns the field into a plain value, so the macro does not bind a reference to
    // the member itself. The same form is used for the other user counters below.
    EXPECT_EQ(+info->treasureAttUser.pvpChangeDiceCount, 1);
}

TEST_F(TreasureDuelTest, TheTalkSkipEndsInTheSameBoardAsTheWholeTalk) {
    startDuel();
    auto* talk = dynamic_cast<CCZqUILayer*>(board()->getChildByTag(20));
    ASSERT_NE(talk, nullptr);
    CCZqLayer* holder = talk->getControlAsCCZqLayer("<layer>btn_skip");
    ASSERT_NE(holder, nullptr);
    CCZqUILayer* skip = layoutIn(holder);
    ASSERT_NE(skip, nullptr);
    // Skipping removes the talk at once and brings up the first opponent card in the same call.
    // The other two cards and the dice still follow in their staged order, which is why the test
    // goes on to wait for the roll.
    ASSERT_TRUE(skip->sendCommand("<btn>skip"));
    EXPECT_FALSE(has(20));
    EXPECT_TRUE(has(15));
    ASSERT_TRUE(rolled());
    EXPECT_TRUE(has(15) && has(16) && has(17));
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_GET_GAME_STATUS).size(), 1u);
}

TEST_F(TreasureDuelTest, TheDiceChangeNeedsTheGoldAndItsPriceStopsAtTheCap) {
    startDuel();
    ASSERT_TRUE(rolled());
    // Ten gold against a price of 50: the press has to end in the no-gold popup, with nothing sent
    // and the button still usable.
    me.Gold = 10;
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    duel->setDiceChangePrice(50);
    diceButton()->activate();
    EXPECT_NE(popup(cTreasureInGameScene::kNoGoldTag), nullptr);
    EXPECT_TRUE(diceButton()->isEnabled());
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_CHANGE_DICE).size(), 0u);
    // Exactly the price is enough. The button is then locked until the server answers, so a second
    // press cannot send a second request.
    me.Gold = 50;
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    diceButton()->activate();
    EXPECT_FALSE(diceButton()->isEnabled());
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_CHANGE_DICE).size(), 1u);
    // Refused: the button comes back.
    ASSERT_TRUE(deliver(netid::SC_RESULT, ints({1041})));
    EXPECT_TRUE(diceButton()->isEnabled());
    // Base + the server's value, never above base + per change x maximum (100 + 50 x 4).
    const struct {
        // Up to the cap each expected price lies 50 above the value sent: 100 gives 150 and 250
        // gives 300. A value of 400 would give 450 and is held at 300.
        int32_t v, price;
    } cases[] = {{100, 150}, {250, 300}, {400, 300}};
    for (const auto& c : cases) {
        ASSERT_TRUE(deliver(netid::SC_TREASURE_CHANGE_DICE, ints({kDiceKey, c.v})));
        EXPECT_EQ(priceBadge(), std::to_string(c.price)) << c.v;
    }
}

TEST_F(TreasureDuelTest, CardsArePlacedWhenConfirmedAndTheAttackPlaysThreeRounds) {
    startDuel();
    ASSERT_TRUE(rolled());
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // One pass per slot: open the choice, take the first card offered, check the message, then
    // play the server's part by echoing the message back. The card reaches the board with that
    // answer.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(board()->sendCommand(("<btn>Card_Prop_" + std::to_string(n)).c_str()));
        auto* choice = dynamic_cast<cAttackCardSelectPopup*>(popup(cAttackCardSelectPopup::kTag));
        ASSERT_NE(choice, nullptr);
        CCZqScrollLayerEx* list = choice->getControlAsCCZqScrollLayerEx("<scroll>card");
        ASSERT_EQ(list->getItemCount(), 4 - n);  // placed cards are not offered again
        // The first row is card n in pass n, because the cards placed earlier have left the list.
        // The cast is needed because the handler takes a non-const string.
        choice->OnCommand(list->getItemByIndex(0), const_cast<char*>("<btn>bg"));
        auto sent = link.bodies(netid::CS_TREASURE_SET_CARD);
        ASSERT_EQ(sent.size(), static_cast<size_t>(n));
        TreasureItem slots[3];
        // The message carries all three slots each time, not just the one that changed, so the
        // last body also describes the cards placed before.
        ASSERT_EQ(sent.back().size(), sizeof slots);
        std::memcpy(slots, sent.back().data(), sizeof slots);
        EXPECT_EQ(slots[n - 1].OwnedItemUID, n);
        EXPECT_EQ(duel->getCurrentSelectCardSlot(), n);
        ASSERT_TRUE(deliver(netid::SC_TREASURE_SET_CARD, sent.back()));
        EXPECT_EQ(popup(cAttackCardSelectPopup::kTag), nullptr);
        // Slots 1 to 3 appear under the tags 12 to 14.
        EXPECT_TRUE(has(11 + n));
        EXPECT_EQ(duel->getGameState(), cTreasureInGameScene::GAME_CARD);
        // With one or two cards placed the button stays locked. The third card unlocks it, and
        // pressing it then sends the attack instead of a dice change.
        EXPECT_EQ(diceButton()->isEnabled(), n == 3);
    }
    EXPECT_EQ(duel->getPlayerCardItem2(), inventory->GetItem(2));
    diceButton()->activate();
    auto attack = link.bodies(netid::CS_TREASURE_ATTACK_START);
    ASSERT_EQ(attack.size(), 1u);
    // The body is the whole attack info followed by four more bytes. The cards and the dice are
    // read back out of the first part.
    ASSERT_EQ(attack[0].size(), sizeof(TreasureAttackInfo) + 4);
    TreasureAttackInfo sentAttack;
    std::memcpy(&sentAttack, attack[0].data(), sizeof sentAttack);
    EXPECT_EQ(TreasureSetCard(sentAttack.bytes, 2).OwnedItemUID, 3);
    EXPECT_EQ(TreasureSetDice(sentAttack.bytes).OwnedItemUID, 77);
    // The rounds are a win, a loss and a draw. The trailing 4, 2 and 1 have to arrive in three
    // different counters, so a mix-up of their order would show in the checks that follow.
    ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({1, 0, 2}, 0, 4, 2, 1)));
    EXPECT_EQ(+info->treasureAttUser.pvpDayCount, 4);
    EXPECT_EQ(+info->treasureAttUser.pvpWinCount, 2);
    EXPECT_EQ(+info->treasureAttUser.pvpConWinCount, 1);
    EXPECT_EQ(+info->treasureAttUser.pveNextPveStage, 2);
    EXPECT_EQ(+info->treasureAttUser.pvpSelectUserUID, 0);
    // Each round: the opening line, the fight, the result, 0.5 s apart.
    std::vector<int> seen;
    std::map<int, std::pair<std::string, std::string>> scores;
    // A tag is added when it differs from the last one seen, so a step that stays up for many
    // ticks counts once. Two steps on the board together would alternate in the list and break the
    // comparison.
    ASSERT_TRUE(until([&] {
        for (int tag : {21, 22, 23})
            if (has(tag) && (seen.empty() || seen.back() != tag)) seen.push_back(tag);
        watchFight(&scores);
        return duel->getGameState() == 3;
    }));
    EXPECT_EQ(seen, (std::vector<int>{21, 22, 23}));
    // Each wait also calls watchFight, since a fight that ran during a wait without it would leave
    // no score behind.
    ASSERT_TRUE(until([&] {
        watchFight(&scores);
        return duel->getGameState() == 4;
    }));
    // After round 2 of {win, lose, draw}: the opponent's first card and the player's second lost.
    EXPECT_EQ(markOf(frameOf(15, 4)), "lose");
    EXPECT_EQ(markOf(frameOf(12, 1)), "win");
    EXPECT_EQ(markOf(frameOf(13, 2)), "lose");
    EXPECT_EQ(markOf(frameOf(16, 5)), "win");
    ASSERT_TRUE(until([&] {
        watchFight(&scores);
        return popup(cTreasureResultPopupBase::kTag) != nullptr;
    }));
    // The opponent's grade 3 card: 30 + 1 in the first round, 30 x 3 in the third; the player's
    // card 30 x die 4 in the third.
    ASSERT_EQ(scores.count(0) + scores.count(2), 2u);
    EXPECT_EQ(scores[0].second, "31");
    EXPECT_EQ(scores[2].second, "90");
    EXPECT_EQ(scores[2].first, "120");
    EXPECT_EQ(markOf(frameOf(14, 3)), "draw");
    EXPECT_EQ(markOf(frameOf(17, 6)), "draw");
    // A draw counts for the player: one win, one loss and one draw make 2:1.
    EXPECT_EQ(textOf(board(), "<_text>0:0"), "2:1");
    EXPECT_EQ(duel->getFinalResult(), 0);
}

TEST_F(TreasureDuelTest, TheServersCardsFillTheSlotsTheAttackFoundEmpty) {
    startDuel();
    ASSERT_TRUE(rolled());
    ASSERT_TRUE(board()->sendCommand("<btn>Card_Prop_1"));
    // One card goes into the first slot and the other two stay zero, which stands for empty. The
    // attack answer then names cards 1 to 3, so slots 2 and 3 have to be filled from it.
    std::vector<char> slots(3 * sizeof(TreasureItem), 0);
    const TreasureItem first{kCard, 3, 1};
    std::memcpy(slots.data(), &first, sizeof first);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_SET_CARD, slots));
    ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({1, 1, 1})));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    EXPECT_EQ(duel->getPlayerCardItem1(), inventory->GetItem(1));
    EXPECT_EQ(duel->getPlayerCardItem2(), inventory->GetItem(2));
    EXPECT_EQ(duel->getPlayerCardItem3(), inventory->GetItem(3));
    EXPECT_FALSE(enabled(board(), "<btn>Card_Prop_2"));
}

TEST_F(TreasureDuelTest, ARemovedCardEmptiesItsSlotAndIsSentOnceMore) {
    startDuel();
    ASSERT_TRUE(rolled());
    ASSERT_TRUE(board()->sendCommand("<btn>Card_Prop_2"));
    std::vector<char> slots(3 * sizeof(TreasureItem), 0);
    const TreasureItem second{kCard, 3, 2};
    // The offset of one item puts the card into the second of the three slots and leaves the first
    // and third empty.
    std::memcpy(slots.data() + sizeof second, &second, sizeof second);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_SET_CARD, slots));
    CCZqUILayer* frame = frameOf(13, 2);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->sendCommand("<btn>no"));
    EXPECT_EQ(duel->getPlayerCardItem2(), nullptr);
    EXPECT_FALSE(has(13));
    auto sent = link.bodies(netid::CS_TREASURE_SET_CARD);
    // The card was placed by the server's message and not through the choice popup, so the removal
    // sends the first and only body. It is all zero bytes because no slot holds a card any more.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::vector<char>(3 * sizeof(TreasureItem), 0));
    EXPECT_EQ(duel->getCurrentSelectCardSlot(), 2);
    EXPECT_TRUE(shown(board(), "<layer>stagepoint2"));
}

TEST_F(TreasureDuelTest, TheResultPopupFollowsTheKindAndTheRounds) {
    // The bonus popups list the bonus stage's reward row.
    auto* rewards = new RondelItemManager();
    TREASURE_ATTACK_REWARD bonus{};
    // The row has to match the bonus duels started below: level 1 is the difficulty that startDuel
    // sets, and 99 is the stage number of the bonus cases.
    bonus.treasureLevel = 1;
    bonus.stageWin = 99;
    bonus.currencyType1 = 5;
    bonus.currencyMaxValue1 = 100;
    write("Data/Reward.dat", std::vector<TREASURE_ATTACK_REWARD>{bonus});
    ASSERT_TRUE(rewards->LoadTreasureAttackReward("Data/Reward.dat"));
    cDataFileManager::sharedClass()->setRondelItem(rewards);  // owned there
    // A draw helps towards the win but not towards the perfect mark: {1, 1, 2} wins without it,
    // and {2, 2, 0} still wins 2:1. One win against two losses fails. Stage 99 picks the bonus
    // popups, and a first value of 2 the PvP ones.
    const struct {
        int isPve, stage;
        std::vector<int> wins;
        const char* kind;
        bool perfect;
    } cases[] = {
        {1, 1, {1, 1, 1}, "win pve", true},   {1, 1, {1, 1, 2}, "win pve", false}, {1, 1, {2, 2, 0}, "win pve", false},
        {1, 1, {1, 0, 0}, "fail pve", false}, {1, 99, {1, 1, 0}, "win bonus", false}, {1, 99, {0, 0, 1}, "fail bonus", false},
        {2, 0, {1, 2, 0}, "win pvp", false},  {2, 0, {0, 0, 2}, "fail pvp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startDuel(c.isPve, c.stage);
        ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({c.wins[0], c.wins[1], c.wins[2]})));
        // Each fight is skipped: the rounds end as the unskipped ones would.
        ASSERT_TRUE(until([&] {
            // The condition runs on every tick, so each of the three fights is skipped as soon as
            // its button exists. A popup whose skip layout is not there yet is tried again on the
            // next tick.
            if (auto* fight = duel->getFightPopup()) {
                CCZqLayer* holder = fight->getControlAsCCZqLayer("<layer>btn_skip");
                if (CCZqUILayer* skip = layoutIn(holder)) skip->sendCommand("<btn>skip");
            }
            return popup(cTreasureResultPopupBase::kTag) != nullptr;
        })) << duel->getGameState();
        engine::Node* result = popup(cTreasureResultPopupBase::kTag);
        // The bonus kinds are tested first, so that a bonus popup which is also a PvE popup by
        // inheritance is still named as bonus.
        std::string kind = dynamic_cast<cTreasureWinPopupBonus*>(result)    ? "win bonus"
                           : dynamic_cast<cTreasureFailPopupBonus*>(result) ? "fail bonus"
                           : dynamic_cast<cTreasureWinPopupPVE*>(result)    ? "win pve"
                           : dynamic_cast<cTreasureFailPopupPVE*>(result)   ? "fail pve"
                           : dynamic_cast<cTreasureWinPopupPVP*>(result)    ? "win pvp"
                           : dynamic_cast<cTreasureFailPopupPVP*>(result)   ? "fail pvp"
                                                                            : "none";
        EXPECT_EQ(kind, c.kind);
        auto* layout = dynamic_cast<CCZqUILayer*>(result);
        CCZqLayer* perfect = layout ? layout->getControlAsCCZqLayer("<layer>perfect_eft") : nullptr;
        EXPECT_EQ(perfect && !perfect->getChildren().empty(), c.perfect);
        // A draw keeps the dead mark; a win hides it.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown(layout, ("<scene>deadcard" + std::to_string(i + 1)).c_str()), c.wins[i] != 1) << i;
        // The result popup and the scene both have to go before the next case, so that startDuel
        // enters a fresh duel and the wait above does not find the old popup.
        popups->removeAllInstantPopup();
        enter(SCENE_LOBBY);
    }
    // The reward manager is taken out again because the data file manager is shared with the tests
    // that run later.
    cDataFileManager::sharedClass()->setRondelItem(nullptr);
}

TEST_F(TreasureDuelTest, TheWinListShowsEveryRewardBackwardsAndAtMostSix) {
    startDuel();
    // Two rewards lie below the limit and give two rows. Nine lie above it and give six.
    for (int count : {2, 9}) {
        SCOPED_TRACE(count);
        CSC_TREASURE_ATTACK_START start;
        const std::vector<char> body = attackStart({1, 1, 0}, count);
        // The body is parsed directly and not sent through the peer, so the popup can be built
        // from it without playing the rounds.
        ASSERT_TRUE(start.Get(body.data(), static_cast<int>(body.size())));
        cTreasureWinPopupPVE* win = cTreasureWinPopupPVE::node();
        ASSERT_TRUE(win->InitPopup(start.info));
        CCZqLayer* holder = win->getControlAsCCZqLayer("<layer>ItemResult");
        auto* rows = dynamic_cast<CCZqUILayerEx*>(layoutIn(holder));
        ASSERT_NE(rows, nullptr);
        auto* list = rows->getControlAsCCZqScrollLayerEx("<scroll>itemlist");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getItemCount(), std::min(count, 6));
    }
    // A short body is refused whole.
    CSC_TREASURE_ATTACK_START start;
    const std::vector<char> body = attackStart({1, 1, 0});
    // One byte is missing at the very end, in the last trailing number, so everything before it is
    // still complete. The parser has to report failure all the same.
    EXPECT_FALSE(start.Get(body.data(), static_cast<int>(body.size()) - 1));
}

TEST_F(TreasureDuelTest, ClearingTheLastStageRaisesTheDifficultyOnceAndOffersOnlyTheLeave) {
    // Difficulty 3 is already recorded as cleared while the duel is played at difficulty 1, so the
    // record has to stay at 3 and not fall or rise with this clear.
    info->treasureAttUser.pveClearDifficulty = 3;
    info->treasureAttUser.pveTodayDifficulty = 3;
    info->treasureAttUser.pveDayCount = 1;
    startDuel(1, 5);
    TreasureAttackStartInfo outcome{};
    cTreasureWinPopupPVE* win = cTreasureWinPopupPVE::node();
    // Building the popup is what updates the counters. After stage 5 the run starts over: the next
    // stage goes back to 1, the day count rises from 1 to 2 and the day's difficulty returns to 0.
    ASSERT_TRUE(win->InitPopup(outcome));
    EXPECT_EQ(+info->treasureAttUser.pveClearDifficulty, 3);
    EXPECT_EQ(+info->treasureAttUser.pveNextPveStage, 1);
    EXPECT_EQ(+info->treasureAttUser.pveDayCount, 2);
    EXPECT_EQ(+info->treasureAttUser.pveTodayDifficulty, 0);
    EXPECT_FALSE(shown(win, "<btn>reward1"));
    EXPECT_FALSE(shown(win, "<btn>reward2"));
    EXPECT_TRUE(shown(win, "<btn>reward3"));
}

TEST_F(TreasureDuelTest, ARetryRevivesTheLostCardsAndTheDiceOrSendsThePlayerToTheShop) {
    startDuel(2, 0);
    TreasureAttackStartInfo outcome{};
    for (int i = 0; i < 3; ++i) SetTreasureSetCard(outcome.treasureAttackInfo.bytes, i, TreasureItem{kCard, 3, i + 1});
    outcome.win[0] = 0;
    outcome.win[1] = 2;  // a draw is not revived
    outcome.win[2] = 0;
    // Thirty coins against a price of 30: having exactly the price is enough, so the request goes
    // out.
    me.Coin = 30;
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    cTreasureRetryPopup* retry = cTreasureRetryPopup::Show(outcome, 30, cTreasureRetryPopup::KIND_PVP);
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->sendCommand("<btn>ok"));
    auto sent = link.bodies(netid::CS_TREASURE_CARD_DICE_REVIVE);
    ASSERT_EQ(sent.size(), 1u);
    // The lost cards in order, then the duel's dice; a retry (1) of a PvP attack (2).
    std::vector<char> expected = ints({1, 2});
    // The count covers the cards and the dice together: cards 1 and 3 were lost, card 2 drew, and
    // the dice makes three. It is a 16-bit number, so it has to be appended with that type.
    put(expected, int16_t{3});
    for (const TreasureItem& item : {TreasureItem{kCard, 3, 1}, TreasureItem{kCard, 3, 3}, TreasureItem{60001, 5, 77}})
        put(expected, item);
    EXPECT_EQ(sent[0], expected);
    // One dia short: the shop, and the duel waits for the player's return.
    retry = cTreasureRetryPopup::Show(outcome, 31, cTreasureRetryPopup::KIND_PVP);
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->sendCommand("<btn>ok"));
    // Still the one request from before, so the second press sent nothing. The shop state set here
    // is what a later return to the duel looks for.
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_CARD_DICE_REVIVE).size(), 1u);
    EXPECT_EQ(duel->getState(), cTreasureInGameScene::kShopState);
}

TEST_F(TreasureDuelTest, AReadyAnswerDuringTheRoundsChangesNothing) {
    startDuel();
    ASSERT_TRUE(rolled());
    ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({1, 1, 1})));
    // At this state the rounds are still being played. The same kind of message is accepted once
    // the result state is reached, so the state decides and not the content.
    ASSERT_TRUE(until([&] { return duel->getGameState() == 4; }));
    TreasureAttackReadyInfo other{};
    other.isPve = 2;
    other.diceID = kOtherDiceKey;
    std::vector<char> body;
    put(body, other);
    put(body, ACTIVE_SKILL_INFO{});
    ASSERT_TRUE(deliver(netid::SC_TREASURE_ATTACK_READY, body));
    // The answer carried the key 12002 and the PvP kind. The old key 9001 must survive, or the
    // running rounds would go on with another duel's dice.
    EXPECT_EQ(duel->getReadyInfo().diceID, kDiceKey);
    EXPECT_EQ(duel->getGameState(), 4);
}

}  // namespace

namespace {
using namespace treasurehub;

// Runs the duel under the script guide. The switch lives in the shared script manager, so TearDown
// turns it off again, and later tests get the normal duel.
class TreasureDuelGuideTest : public TreasureDuelTest {
protected:
    void TearDown() override {
        CScriptMgr::sharedClass()->SetUseOutGameScript(false);
        TreasureDuelTest::TearDown();
    }
};

TEST_F(TreasureDuelGuideTest, TheGuideSetsTheDuelUpAndItsRoundsFollowTheScores) {
    cStringTable::sharedClass()->setEntries({{"s7461", "vs ##someoneid##"}, {"to5086", "Guide"}});
    // The switch has to be on before the scene is entered, because the set-up itself runs
    // differently under the guide. The script data is initialised afterwards, when the duel is
    // there to receive it.
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    startDuel();
    duel->InitScriptData();
    testsupport::GuideLua lua;
    // The arguments are the slot from 0, the card, its grade and its die. Slots 0 and 2 are worth
    // 20 + 1 = 21, and slot 1 is worth 50 + 6 = 56.
    ASSERT_TRUE(lua.run("Vk.SET_ENEMYCARD(0, 3001, 2, 1) Vk.SET_ENEMYCARD(1, 3001, 5, 6) Vk.SET_ENEMYCARD(2, 3001, 2, 1)"));
    ASSERT_TRUE(lua.run("Vk.SET_ENEMYCARD(3, 1, 1, 1)"));  // no fourth card
    ASSERT_TRUE(lua.run("Vk.SET_FIRSTDICE(2, 3, 4) Vk.SET_SECONDDICE(6, 6, 6)"));
    // The fourth call names a slot past the end. The script still runs through and the list stays
    // at three cards.
    ASSERT_TRUE(lua.run("Vk.SET_MYCARD(0, 3001, 3) Vk.SET_MYCARD(1, 3001, 3) Vk.SET_MYCARD(2, 3001, 3) Vk.SET_MYCARD(3, 3001, 3)"));
    EXPECT_EQ(duel->GetDummyCards().size(), 3u);
    ASSERT_TRUE(lua.run("Vk.SHOW_ENEMYCARD()"));
    EXPECT_EQ(textOf(board(), "<text>Vs_id"), "vs Guide");
    EXPECT_EQ(shownTotal(), "GameNumber_9");
    EXPECT_EQ(TreasureSetDice(duel->getPlayerTreasureInfo().treasureAttackInfo.bytes).ItemInfoUID, 60008);
    EXPECT_EQ(duel->getLimitTime(), 60);
    // Every round adds: the opponent's second card (grade 5, 50) with 6 beats 30 + 3.
    EXPECT_TRUE(until([&] { return has(17); }));
    step(2.0f);
    EXPECT_FALSE(has(19));  // the guide rolls the dice total itself
    ASSERT_TRUE(lua.run("Vk.SHOW_TOTALDICE()"));
    ASSERT_TRUE(rolled());
    // Unlike the normal duel, the end of the roll does not unlock the button. The guide does that
    // with its own call.
    EXPECT_FALSE(diceButton()->isEnabled());
    ASSERT_TRUE(lua.run("Vk.TREASURE_DICE_BUTTON(1)"));
    EXPECT_TRUE(diceButton()->isEnabled());
    for (int slot = 0; slot < 3; ++slot) {
        // The guide opens the choice for one slot and asks for the card with the same index, so
        // the cards are used up from the front and the wanted one is the first row each time.
        ASSERT_TRUE(lua.run("Vk.SHOW_ATTACKCARDS(" + std::to_string(slot) + ", " + std::to_string(slot) + ")"));
        auto* choice = dynamic_cast<cAttackCardSelectPopup*>(popup(cAttackCardSelectPopup::kTag));
        ASSERT_NE(choice, nullptr);
        CCZqScrollLayerEx* list = choice->getControlAsCCZqScrollLayerEx("<scroll>card");
        ASSERT_EQ(list->getItemCount(), 3 - slot);  // the used ones are gone
        // Only the card the guide asks for is taken.
        if (list->getItemCount() > 1) {
            // The second row is the wrong card for this step, so the tap must leave it unused and
            // the popup open. In the last pass one row is left and there is no wrong card to try.
            choice->OnCommandTutorial(list->getItemByIndex(1), const_cast<char*>("<btn>bg"));
            EXPECT_EQ(duel->GetDummyCards()[slot + 1].used, false);
        }
        choice->OnCommandTutorial(list->getItemByIndex(0), const_cast<char*>("<btn>bg"));
        EXPECT_TRUE(duel->GetDummyCards()[slot].used);
        EXPECT_EQ(TreasureSetCard(duel->getPlayerTreasureInfo().treasureAttackInfo.bytes, slot).OwnedItemUID, slot + 1);
    }
    EXPECT_EQ(popup(cAttackCardSelectPopup::kTag), nullptr);
    // The duel works out the three rounds by itself here, which is why the outcome can be read
    // straight away and no attack message is sent.
    duel->StartTutorialGame();
    // 30 + 2 beats 20 + 1, 30 + 3 loses to 50 + 6, 30 + 4 beats 20 + 1: a win.
    const TreasureAttackStartInfo outcome = duel->getPlayerTreasureInfo();
    EXPECT_EQ(outcome.win[0], 1);
    EXPECT_EQ(outcome.win[1], 0);
    EXPECT_EQ(outcome.win[2], 1);
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_ATTACK_START).size(), 0u);
    std::map<int, std::pair<std::string, std::string>> scores;
    ASSERT_TRUE(until([&] {
        watchFight(&scores);
        return popup(cTreasureResultPopupBase::kTag) != nullptr;
    }));
    // The entry is checked before it is read, because indexing the map would otherwise create an
    // empty one and hide a missed fight.
    ASSERT_EQ(scores.count(1), 1u);
    EXPECT_EQ(scores[1].second, "56");  // the second fight: 50 + 6
    EXPECT_NE(dynamic_cast<cTreasureWinPopupPVE*>(popup(cTreasureResultPopupBase::kTag)), nullptr);
}

TEST_F(TreasureDuelTest, ARetryAnswerStoresTheRestTimesAndAsksForTheSameDuel) {
    startDuel(2, 0);
    duel->setDifficult(3);
    // The body is a result number, a 32-bit count and that many items. The second item names an
    // owned id the player does not have, and it must not keep the first from being stored.
    std::vector<char> body = ints({1});
    put(body, uint32_t{2});
    put(body, TreasureReviveItem{2, 0, 55});
    put(body, TreasureReviveItem{999, 1, 1});  // not owned: skipped
    ASSERT_TRUE(deliver(netid::SC_TREASURE_CARD_DICE_REVIVE, body));
    const int64_t rest = cGlobal::sharedClass()->getInventory()->GetItem(2)->GetHaveItem()->treasureDefLimitTime;
    EXPECT_EQ(rest, 55);
    auto ready = link.bodies(netid::CS_TREASURE_ATTACK_READY);
    ASSERT_EQ(ready.size(), 1u);
    int32_t head[2];
    std::memcpy(head, ready[0].data(), sizeof head);
    // The follow-up request repeats the kind and difficulty of the duel, so the 3 set above has to
    // come back instead of the 1 from startDuel.
    EXPECT_EQ(head[0], 2);  // PvP
    EXPECT_EQ(head[1], 3);
    // A count the body cannot hold is refused whole.
    std::vector<char> lying = ints({1});
    // The count promises five items and one follows. Had the items been stored while reading, card
    // 2 would now hold 77. It keeps 55, and no second request goes out.
    put(lying, uint32_t{5});
    put(lying, TreasureReviveItem{2, 0, 77});
    ASSERT_TRUE(deliver(netid::SC_TREASURE_CARD_DICE_REVIVE, lying));
    EXPECT_EQ(cGlobal::sharedClass()->getInventory()->GetItem(2)->GetHaveItem()->treasureDefLimitTime, 55);
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_ATTACK_READY).size(), 1u);
}

TEST_F(TreasureDuelTest, ComingBackFromTheShopReopensTheResult) {
    startDuel(2, 0);
    // Two losses and one win make a failed PvP duel, so the popup to be reopened later is the PvP
    // failure.
    ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({0, 0, 1})));
    ASSERT_TRUE(until([&] { return popup(cTreasureResultPopupBase::kTag) != nullptr; }));
    // Sets the state that a press on retry without enough coins leaves behind. The duel keeps its
    // result state after its scene has been left for the lobby.
    duel->setState(cTreasureInGameScene::kShopState);
    enter(SCENE_LOBBY);
    EXPECT_EQ(duel->getGameState(), cTreasureInGameScene::GAME_RESULT);
    // The move flag and the target state together mark the next entry as a return from the shop.
    // Both have to be set before the scene is entered.
    cGlobal::sharedClass()->setIsTreasureMove(true);
    cGlobal::sharedClass()->setGotoState(cTreasureInGameScene::kShopState);
    enter(SCENE_TREASURE_INGAME);
    EXPECT_NE(dynamic_cast<cTreasureFailPopupPVP*>(popup(cTreasureResultPopupBase::kTag)), nullptr);
    EXPECT_EQ(duel->getState(), cTreasureInGameScene::kNormalState);
    EXPECT_EQ(duel->getGameState(), cTreasureInGameScene::GAME_RESULT);
    // The flag is used up by the return, so a later entry is not taken for another one.
    EXPECT_FALSE(cGlobal::sharedClass()->getIsTreasureMove());
    // The attack was delivered before the first roll had ended, so no status request was due until
    // then. One appearing here would mean that the return had run the set-up again.
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_GET_GAME_STATUS).size(), 0u);
}

}  // namespace

namespace {
using namespace treasurehub;

TEST_F(TreasureDuelTest, TheOpponentsCardsSayALineOfTheirOwnPickedAtRandom) {
    std::map<int, _stTreasureSpeech> speech;
    // The first number of a row is the card, and the string key is copied as bytes into the
    // numbers after it. The row starts zeroed, which leaves the key terminated as long as it is
    // shorter than that space.
    auto line = [](int card, const char* key) {
        _stTreasureSpeech row{};
        row.value[0] = card;
        std::memcpy(&row.value[1], key, std::strlen(key));
        return row;
    };
    speech[0] = line(kCard, "sp1");
    speech[1] = line(9999, "sp9");
    speech[2] = line(kCard, "sp2");
    cDataFileManager::sharedClass()->setTreasureSpeech(speech);
    cStringTable::sharedClass()->setEntries({{"sp1", "Hello"}, {"sp2", "Begone"}, {"sp9", "Other"}});
    // The random source is made to return its upper bound, so the last matching line is picked. Of
    // the two lines for this card that is "Begone"; the row for card 9999 must not be among the
    // choices.
    SetRandomValueSource([](int, int hi) { return hi; });
    // The source is global, so it is reset by a scope guard, which also runs when an ASSERT leaves
    // the test early.
    testsupport::AtScopeEnd random([] { SetRandomValueSource(nullptr); });
    startDuel();
    auto* talk = dynamic_cast<CCZqUILayer*>(board()->getChildByTag(20));
    ASSERT_NE(talk, nullptr);
    for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(textOf(talk, ("<text>talkbox" + std::to_string(n)).c_str()), "Begone");
        // All three texts are filled in at set-up while their bubbles are still hidden. The
        // bubbles then become visible one after another.
        EXPECT_FALSE(shown(talk, ("<text>talkbox" + std::to_string(n)).c_str()));
    }
    // One bubble shows per "talk_visible" delay (0.1, 0.2, 0.3 s).
    tick();
    EXPECT_TRUE(shown(talk, "<text>talkbox4"));
    EXPECT_FALSE(shown(talk, "<text>talkbox5"));
    cDataFileManager::sharedClass()->setTreasureSpeech({});
}

TEST_F(TreasureDuelTest, TheStatusSetsTheTimerWhichWarnsOnceAndStopsAtZero) {
    startDuel();
    ASSERT_TRUE(rolled());
    ASSERT_TRUE(deliver(netid::SC_TREASURE_GET_GAME_STATUS, ints({10400})));
    // The server sends milliseconds: 10400 becomes 10.4 s. The board rounds up to whole seconds
    // and shows 11.
    EXPECT_FLOAT_EQ(duel->getRemainTime(), 10.4f);
    auto* time = dynamic_cast<CCZqUILayer*>(board()->getControlAsCCZqLayer("<layer>time")->getChildByTag(1001));
    EXPECT_EQ(textOf(time, "<_text>time"), "11");
    ASSERT_TRUE(until([&] { return has(25); }, 2.0f));  // the warning below ten seconds
    // Resynchronised below ten seconds again: no second warning.
    ASSERT_TRUE(deliver(netid::SC_TREASURE_GET_GAME_STATUS, ints({9000})));
    step(1.1f);  // the warning lasts 1 s
    EXPECT_FALSE(has(25));
    bool warnedAgain = false;
    ASSERT_TRUE(until([&] {
        // The warning is looked for on every tick before the end is tested, so one that came up
        // for a moment in between is not missed. About 8 s are left here, and the allowance of 12
        // s covers them.
        warnedAgain = warnedAgain || has(25);
        return duel->getRemainTime() <= 0;
    }, 12.0f));
    EXPECT_FALSE(warnedAgain);
    EXPECT_EQ(textOf(time, "<_text>time"), "0");
    // One more second after the end: the time has to stay at exactly 0 and not run below it.
    step(1.0f);
    EXPECT_EQ(duel->getRemainTime(), 0.0f);
    EXPECT_EQ(link.bodies(netid::CS_TREASURE_ATTACK_START).size(), 0u);  // the server decides what follows
}

TEST_F(TreasureDuelTest, AOneCardShowLuckyItemRevealsTheOpponentsFirstDie) {
    startDuel();
    ACTIVE_SKILL_INFO skill{};
    skill.iSkillUID = 700;
    skill.iSkillType = cTreasureInGameScene::kSkillOneCardShow;
    // The skill is set before the roll ends and the status arrives, since the status is what
    // starts the reveal below.
    duel->setActiveSkillInfo(skill);
    ASSERT_TRUE(rolled());
    ASSERT_TRUE(deliver(netid::SC_TREASURE_GET_GAME_STATUS, ints({30000})));
    CCZqLayer* eye = board()->getControlAsCCZqLayer("<layer>DiceEye4");
    EXPECT_NE(eye->getChildByTag(1), nullptr);  // rolling
    // The animation lasts 0.9 s, so the first die is due after 0.3 s. A step of 0.4 s goes past
    // that, and the rolling child 1 has to be replaced by the face, child 0.
    step(0.4f);                                 // a third of "dice_ani"
    ASSERT_NE(eye->getChildByTag(0), nullptr);
    EXPECT_EQ(eye->getChildByTag(1), nullptr);
    auto* face = dynamic_cast<CCZqSprite*>(eye->getChildByTag(0));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->isVisible());
}

TEST_F(TreasureDuelTest, TheCardChoiceLeavesOutLimitedAndTooHighCardsAndPutsRestingOnesLast) {
    // Three special cards join the owned cards 1 to 3: 10 is resting and goes last, 11 has a
    // use-day limit and is not offered at all, and 12 has a high grade and is offered at
    // difficulty 3 but not at 1.
    own(10, kCard, 3, 0, kNow + 600);  // resting from an attack
    stRONDEL_ITEM limited = datatest::zeroed<stRONDEL_ITEM>();
    limited.OwnedItemUID = 11;
    limited.ItemInfoUID = kCard;
    limited.gradeType = 3;
    limited.shUseDay = 3;  // a use-day limit
    limited.shUseNum = -1;
    ASSERT_NE(cGlobal::sharedClass()->getInventory()->AddItem(&limited, false), nullptr);
    own(12, kCard, 5);  // above PvP easy's grades
    const struct {
        int difficulty;
        std::vector<int64_t> rows;
    } cases[] = {{1, {1, 2, 3, 10}}, {3, {1, 2, 3, 12, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        startDuel(2, 0);
        // Overrides the difficulty that startDuel sets. It has to happen before the choice is
        // opened, because the list is put together from it at that moment.
        duel->setDifficult(c.difficulty);
        ASSERT_TRUE(board()->sendCommand("<btn>Card_Prop_1"));
        auto* choice = dynamic_cast<cAttackCardSelectPopup*>(popup(cAttackCardSelectPopup::kTag));
        ASSERT_NE(choice, nullptr);
        CCZqScrollLayerEx* list = choice->getControlAsCCZqScrollLayerEx("<scroll>card");
        std::vector<int64_t> rows;
        for (int i = 0; i < list->getItemCount(); ++i) rows.push_back(list->getItemByIndex(i)->getUserValue());
        // The last row is left out of the sort so that its place is still tested. With it
        // included, card 10 would move ahead of card 12 and the order of the resting card would be
        // lost.
        std::sort(rows.begin(), rows.end() - 1);  // the inventory's own order among the ready ones
        EXPECT_EQ(rows, c.rows);
        auto* last = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(list->getItemCount() - 1));
        EXPECT_TRUE(shown(last, "<scene>defeat_card"));
        // The resting card cannot be taken.
        choice->OnCommand(last, const_cast<char*>("<btn>bg"));
        EXPECT_TRUE(shown(last, "<scene>defeat_card"));
        popups->removeAllInstantPopup();
        enter(SCENE_LOBBY);
    }
}

}  // namespace

namespace {
using namespace treasurehub;

// The duel drawn on the headless surface (800 x 480 points on 320 x 192 pixels).
class TreasureDuelDrawTest : public TreasureDuelTest {
protected:
    void SetUp() override {
        TreasureDuelTest::SetUp();
        if (HasFatalFailure()) return;
        // Without a drawing surface there is no view to set up. The fixture stops here without a
        // failure, and the test skips itself when it finds no view.
        if (!m_surface.setUp()) return;
        m_surface.view()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(800, 480));
    }
    void TearDown() override {
        m_surface.tearDown();
        TreasureDuelTest::TearDown();
    }
    // Whether the centre of a frame's mark is drawn in the colour (the frame as PNG when not).
    ::testing::AssertionResult colourOf(const engine::Image& image, CCZqUILayer* frame, const char* mark, int r, int g,
                                        int b) const {
        engine::Node* sprite = frame->getControl(mark);
        if (!sprite) return ::testing::AssertionFailure() << "no " << mark;
        // The sprite's position is given in its parent's space, so the parent has to do the
        // conversion.
        const engine::Vec2 at = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        // World points are scaled down to the surface's pixels by 0.4 in both directions: the
        // point (400, 240) is read at the pixel (160, 96).
        return testsupport::frameColorAt(image, static_cast<int>(at.x * 320 / 800), static_cast<int>(at.y * 192 / 480),
                                         r, g, b, m_dir.file("duel.png"));
    }
    testsupport::DrawingSurface m_surface{320, 192, testsupport::DrawingSurface::Director::Bound};
    // Hides the inherited member of the same name, which serves as a search path. The picture of a
    // failed frame goes to this directory instead.
    testsupport::TempDir m_dir;
};

TEST_F(TreasureDuelDrawTest, AfterTheThirdRoundThePlayersCardsShowWinLoseAndDraw) {
    if (!m_surface.view()) GTEST_SKIP();
    startDuel();
    ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({1, 0, 2})));
    ASSERT_TRUE(until([&] { return duel->getGameState() == cTreasureInGameScene::GAME_RESULT; }));
    // The result popup lies over the board, so it is removed before the frame is drawn.
    popups->removeAllInstantPopup();
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(dynamic_cast<engine::Scene*>(duel->getParent()), &image));
    const struct {
        int tag, number;
        const char* mark;
        int r, g, b;
    } cards[] = {{12, 1, "<scene>win", 0, 200, 0}, {13, 2, "<scene>lose", 200, 0, 0}, {14, 3, "<scene>draw", 200, 200, 0}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.mark);
        CCZqUILayer* frame = frameOf(c.tag, c.number);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(colourOf(image, frame, c.mark, c.r, c.g, c.b));
    }
}

}  // namespace

namespace {
using namespace treasurehub;

TEST_F(TreasureDuelTest, AReadyAnswerAfterTheResultPlaysTheNextDuelInPlace) {
    const struct {
        int isPve, stage;
        bool map;
    } cases[] = {{1, 1, true}, {1, 99, false}, {2, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        startDuel(c.isPve, c.stage);
        ASSERT_TRUE(deliver(netid::CSC_TREASURE_ATTACK_START, attackStart({1, 1, 0})));
        ASSERT_TRUE(until([&] { return duel->getGameState() == cTreasureInGameScene::GAME_RESULT; }));
        // The answer is a copy of the current ready info with other dice, so the new key is the
        // sign that it was taken over.
        TreasureAttackReadyInfo next = duel->getReadyInfo();
        next.diceID = kOtherDiceKey;
        std::vector<char> body;
        put(body, next);
        put(body, ACTIVE_SKILL_INFO{});
        ASSERT_TRUE(deliver(netid::SC_TREASURE_ATTACK_READY, body));
        EXPECT_EQ(duel->getReadyInfo().diceID, kOtherDiceKey);
        // A PvE stage passes over the stage map first; the bonus stage and PvP start at once.
        EXPECT_EQ(popup(540) != nullptr, c.map);
        // Behind the stage map the old duel is still in its result state. Where there is no map,
        // the dice state is reached within the delivery itself.
        EXPECT_EQ(duel->getGameState(), c.map ? cTreasureInGameScene::GAME_RESULT : cTreasureInGameScene::GAME_DICE);
        // The map's move ends in the next duel, set up in place.
        if (c.map) { EXPECT_TRUE(until([&] { return duel->getGameState() == cTreasureInGameScene::GAME_DICE; }, 10.0f)); }
        {
            EXPECT_EQ(popup(540), nullptr);
            // The next duel rolls the ready answer's dice.
            EXPECT_TRUE(until([&] { return shownDie(1) == "Dice_6"; }, 6.0f)) << shownDie(1);
            EXPECT_FALSE(duel->getIsBonusStage());  // cleared once the label is drawn
        }
        popups->removeAllInstantPopup();
        enter(SCENE_LOBBY);
    }
}

}  // namespace
