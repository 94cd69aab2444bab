// The treasure attack lobby and its day's first difficulty choice: the search and its price, the
// search answer written into the login info, the opponent's item chances in turn, today's results
// and the buttons that need three usable cards.
#include <cstring>

#include "screens/Treasure/cTreasureDifficultChoicePopup.h"
#include "TreasureAttackLobbyFixture.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace {
using namespace treasurehub;

// The fixture sets a base of 100, 50 more for each search and a cap of 4 searches. Three searches
// cost 100 + 3 x 50 = 250; four cost 300, and nine cost no more than that.
TEST_F(TreasureAttackLobbyTest, TheSearchPriceGrowsWithTheSearchesUpToTheCap) {
    cStringTable::sharedClass()->setEntries({{"s7449", "##searchgold## gold"}});
    const struct {
        int searches, price;
    } cases[] = {{0, 100}, {3, 250}, {4, 300}, {9, 300}};
    // A difficulty already chosen today lets the lobby open without the choice popup of the day's
    // first visit.
    info->treasureAttUser.pvpTodayDifficulty = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searches);
        // The count is set before the lobby is entered, since the price label is checked right
        // after the entry; leaving at the end of each case makes the next entry build a new lobby.
        cTreasureExternInfo::sharedClass()->setTreasureUserSearchGold(c.searches);
        enter(SCENE_TREASUREPVPATTACK);
        EXPECT_EQ(cTreasurePvpAttackLobby::SearchPrice(), c.price);
        EXPECT_EQ(textOf(lobby(), "<_text>gold"), std::to_string(c.price) + " gold");
        enter(SCENE_LOBBY);
    }
}

// Walks through a first visit: the choice popup opens on hard, easy and normal are refused, ok
// sends the search, and the answer is written into the login info at fixed byte offsets.
TEST_F(TreasureAttackLobbyTest, TheDaysFirstVisitChoosesADifficultyAndItsSearchAnswerIsKept) {
    cStringTable::sharedClass()->setEntries({{"s7453", "Found ##userid##"}, {"s8009", "easy needs cards"},
                                             {"s8010", "normal needs cards"}, {"s7449", "##searchgold##"},
                                             {"s7963", "##mode## chosen"}, {"s7967", "easy"}, {"s7968", "normal"},
                                             {"s7969", "hard"}});
    // Three cards that only hard accepts: the easy and normal buttons below are refused with a
    // hint. The tests that play difficulty 1 or 2 pass 3 here instead of 5.
    for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 5);
    enter(SCENE_TREASUREPVPATTACK);
    auto* choice = dynamic_cast<cTreasureDifficultChoicePopup*>(popups->getInstantPopupByTag(cTreasureDifficultChoicePopup::kTag));
    ASSERT_NE(choice, nullptr);
    // Hard at first: its line says so and only its button carries the selection effect.
    auto chosen = [&] {
        EXPECT_EQ(textOf(choice, "<text>info1"), "hard chosen");
        for (const char* layer : {"<layer>selectEft_easy", "<layer>selectEft_nomal", "<layer>selectEft_hard"}) {
            engine::Node* place = choice->getControl(layer);
            ASSERT_NE(place, nullptr) << layer;
            // Both sides are truth values: the effect must be there for the hard layer and must be
            // missing for the other two.
            EXPECT_EQ(place->getChildByTag(cTreasureDifficultChoicePopup::kSelectEffectTag) != nullptr,
                      std::strcmp(layer, "<layer>selectEft_hard") == 0)
                << layer;
        }
    };
    chosen();
    // Flushing comes before counting, so a request still on its way cannot make the zero count
    // pass.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_USER_SEARCH), 0);
    const struct {
        const char* button;
        const char* hint;
    } refusals[] = {{"<btn>easy", "easy needs cards"}, {"<btn>normal", "normal needs cards"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.button);
        ASSERT_TRUE(choice->sendCommand(r.button));
        chosen();
        auto* hint = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cTreasureDifficultChoicePopup::kHintTag));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(textOf(hint, "<text>body"), r.hint);
    }
    // Enough time for the hint to close by itself, while the choice popup stays open for the ok
    // button.
    step(3.2f);
    EXPECT_EQ(popups->getInstantPopupByTag(cTreasureDifficultChoicePopup::kHintTag), nullptr);
    ASSERT_TRUE(choice->sendCommand("<btn>ok"));
    const std::vector<char> search = link.waitFor(netid::CS_TREASURE_USER_SEARCH);
    ASSERT_EQ(search.size(), 4u);
    // The request's body is just the difficulty in four bytes. It is copied out because a char
    // buffer need not be aligned for an int.
    int32_t difficulty;
    std::memcpy(&difficulty, search.data(), 4);
    EXPECT_EQ(difficulty, 3);
    EXPECT_EQ(attack->getDifficult(), 3);

    // A name filling all 68 bytes is cut within them.
    const int32_t pieces[3] = {0, 0, 0};
    ASSERT_TRUE(deliver(netid::SC_TREASURE_USER_SEARCH, searchBody(pieces, std::string(68, 'x'), 7)));
    // Time for the answer to be handled and for the choice popup to close.
    step(0.5f);
    EXPECT_EQ(popups->getInstantPopupByTag(cTreasureDifficultChoicePopup::kTag), nullptr);
    // Read by byte offset and not by field name, so a change in the struct's layout fails here:
    // the opponent's id is at 164, the 68 bytes of the name start at 172 and the first card is at
    // 252.
    const char* bytes = reinterpret_cast<const char*>(info);
    int64_t user;
    std::memcpy(&user, bytes + 164, 8);
    EXPECT_EQ(user, 900);
    // Of the 68 letters sent 67 remain, since the last byte is needed for the terminator. The
    // length is bounded by 68, so the read stays within the field even if no terminator is there.
    EXPECT_EQ(std::string(bytes + 172, strnlen(bytes + 172, 68)), std::string(67, 'x'));
    int32_t card;
    std::memcpy(&card, bytes + 252, 4);
    EXPECT_EQ(card, kCard);
    EXPECT_EQ(int64_t{info->treasureAttUser.pvpSearchCount}, 7);
    EXPECT_EQ(int64_t{info->treasureAttUser.pvpTodayDifficulty}, 3);
    // The count of 7 from the answer goes to two places: the login info and the value from which
    // the next search price is worked out.
    EXPECT_EQ(cTreasureExternInfo::sharedClass()->getTreasureUserSearchGold(), 7);
    EXPECT_TRUE(attack->getIsSearched());
    auto* text = dynamic_cast<CCZqUILayer*>(lobby()->getControlAsCCZqLayer("<layer>search")->getChildByTag(cTreasurePvpAttackLobby::kSearchTextTag));
    EXPECT_EQ(textOf(text, "<text>search"), "Found " + std::string(67, 'x'));

    // The chance keys land at 336.
    const int32_t more[3] = {5, 0, 7};
    // A second answer replaces the first one's data. Its three keys of four bytes each fill the
    // bytes from 336 to 347, and the 0 in the middle stays in its place.
    ASSERT_TRUE(deliver(netid::SC_TREASURE_USER_SEARCH, searchBody(more, "Bob", 8)));
    int32_t keys[3];
    std::memcpy(keys, bytes + 336, 12);
    EXPECT_EQ(keys[0], 5);
    EXPECT_EQ(keys[1], 0);
    EXPECT_EQ(keys[2], 7);
}

// Cards one and three have a chance, and the key 0 means none. The effects carry the base tag plus
// the card's index, so tags 0 and 2 are expected and tag 1 never appears.
TEST_F(TreasureAttackLobbyTest, ItemChancesAppearInTurnAndSkipACardWithout) {
    enterWithChances({5, 7});
    if (HasFatalFailure()) return;
    const int32_t pieces[3] = {5, 0, 7};
    ASSERT_TRUE(deliver(netid::SC_TREASURE_USER_SEARCH, searchBody(pieces, "Bob", 1)));
    auto effect = [&](int i) { return lobby()->getChildByTag(cTreasurePvpAttackLobby::kChanceEffectTag + i); };
    EXPECT_EQ(effect(0), nullptr);
    step(0.5f);  // the opponent's cards have come in: the first chance at once
    EXPECT_NE(effect(0), nullptr);
    EXPECT_EQ(effect(2), nullptr);
    // The second effect waits for the first: after 0.6 seconds more it is still missing, and at
    // 0.8 it is there.
    step(0.6f);
    EXPECT_EQ(effect(2), nullptr);
    step(0.2f);  // one effect's length later, the next card with a chance
    EXPECT_NE(effect(2), nullptr);
    EXPECT_EQ(effect(1), nullptr);

    // Pressing a chance shows what it yields inside its card.
    auto* cards = dynamic_cast<CCZqUILayer*>(lobby()->getControlAsCCZqLayer("<layer>card1")->getChildByTag(cTreasurePvpAttackLobby::kCardLayoutTag));
    ASSERT_NE(cards, nullptr);
    // The third card, index 2 in the effects above, whose key is 7.
    CCZqLayer* slot = cards->getControlAsCCZqLayer("<_layer>card3");
    auto* item = dynamic_cast<CCZqUILayer*>(slot->getChildByTag(cTreasurePvpAttackLobby::kItemLayoutTag));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->sendCommand("<btn>itemchance"));
    EXPECT_NE(slot->getChildByTag(cTreasurePvpAttackLobby::kChancePopupTag), nullptr);
}

// Each digit is one of today's duels, the rightmost being the first: 2 is a win and 1 a loss. 122
// therefore reads win, win, loss for the duels one to three.
TEST_F(TreasureAttackLobbyTest, TodaysResultsReadTheDigitsFromTheRight) {
    info->treasureAttUser.pvpTodayDifficulty = 1;
    info->treasureAttUser.pvpConWinCount = 122;
    info->treasureAttUser.pvpDayCount = 3;
    TreasureItem stored{kCard, 3, 0};
    // A stored first card is enough for the lobby to take the opponent as already searched.
    std::memcpy(info->treasureAttUser.pvpSelectTreasureDefInfo.bytes, &stored, sizeof stored);
    enter(SCENE_TREASUREPVPATTACK);
    EXPECT_TRUE(shown(lobby(), "<scene>win1"));
    EXPECT_TRUE(shown(lobby(), "<scene>win2"));
    EXPECT_FALSE(shown(lobby(), "<scene>win3"));
    EXPECT_TRUE(shown(lobby(), "<scene>lose3"));
    EXPECT_FALSE(shown(lobby(), "<scene>lose1"));
    // A stored opponent is shown again without a new search.
    EXPECT_TRUE(attack->getIsSearched());
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_USER_SEARCH), 0);
}

TEST_F(TreasureAttackLobbyTest, SearchAndAttackNeedThreeUsableCardsAndARefusedSearchFreesTheButtons) {
    info->treasureAttUser.pvpTodayDifficulty = 1;
    const struct {
        int cards;
        bool open;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // The ids are cleared before each case, so the second case owns exactly three cards and
        // none left from the first.
        for (int64_t uid = 1; uid <= 3; ++uid) cGlobal::sharedClass()->getInventory()->DelItem(uid);
        for (int i = 0; i < c.cards; ++i) own(1 + i, kCard, 3);
        // The peer's count runs on over both cases, so each one waits for one request more than it
        // had seen before.
        const int before = link.count(netid::CS_TREASURE_USER_SEARCH);
        enter(SCENE_TREASUREPVPATTACK);
        link.waitFor(netid::CS_TREASURE_USER_SEARCH, before + 1);  // no stored opponent: searched at once
        // The button is locked while the answer is outstanding, so a second search cannot be sent
        // meanwhile.
        EXPECT_FALSE(enabled(lobby(), "<btn>search"));
        int32_t code = 1049;
        std::vector<char> result(4);
        std::memcpy(result.data(), &code, 4);
        ASSERT_TRUE(deliver(netid::SC_RESULT, result));
        // The refusal ends the waiting, but the card rule still applies: with two cards search and
        // attack stay locked, and only Rating opens in both cases.
        EXPECT_EQ(enabled(lobby(), "<btn>search"), c.open);
        EXPECT_EQ(enabled(lobby(), "<btn>attack"), c.open);
        EXPECT_TRUE(enabled(lobby(), "<btn>Rating"));
        enter(SCENE_LOBBY);
    }
}

// Without gold the search leads to the shop and sends nothing. The attack is still possible, and
// the server's ready answer moves the game into the duel scene with the chosen difficulty and
// dice.
TEST_F(TreasureAttackLobbyTest, TooLittleGoldOpensTheShopAndTheReadyAnswerOpensTheDuel) {
    for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 3);
    USERINFO me{};
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);  // no gold
    info->treasureAttUser.pvpTodayDifficulty = 2;
    TreasureItem stored{kCard, 3, 0};
    std::memcpy(info->treasureAttUser.pvpSelectTreasureDefInfo.bytes, &stored, sizeof stored);
    enter(SCENE_TREASUREPVPATTACK);
    step(0.6f);  // the stored opponent's cards have come in: the buttons are free
    ASSERT_TRUE(enabled(lobby(), "<btn>search"));
    ASSERT_TRUE(lobby()->sendCommand("<btn>search"));
    EXPECT_NE(popups->getInstantPopupByTag(cSceneManager::kGotoShopTag), nullptr);
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_USER_SEARCH), 0);
    // The shop popup is cleared away so that the attack button starts from a lobby with nothing
    // over it.
    popups->removeAllInstantPopup();

    ASSERT_TRUE(lobby()->sendCommand("<btn>attack"));
    EXPECT_NE(popups->getInstantPopupByTag(cTreasureItemSelectPopup::kTag), nullptr);
    // The dice is set directly instead of being picked in the popup; its id matches the one in the
    // ready answer below.
    attack->setDiceItem(TreasureItem{60003, 0, 12});
    TreasureAttackReadyInfo ready{};
    ready.diceID = 60003;
    // The ready data is followed by a zeroed skill record, so the body has the full length of both
    // structs.
    std::vector<char> body(sizeof ready + sizeof(ACTIVE_SKILL_INFO), '\0');
    std::memcpy(body.data(), &ready, sizeof ready);
    ASSERT_TRUE(deliver(netid::SC_TREASURE_ATTACK_READY, body));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_INGAME);
    EXPECT_EQ(duel->getDifficult(), 2);
    // The last value of the item, 12, is the owned item's id, so the duel received this very dice
    // and not just one of the same kind.
    EXPECT_EQ(int64_t{duel->getSelectDice().OwnedItemUID}, 12);
    EXPECT_EQ(int64_t{duel->getReadyInfo().diceID}, 60003);
}

}  // namespace
