// The card screens' script: an enchant consumes its materials and raises the target, a slot's
// and a deck's equip are answered with what they now hold, and a request that names what the
// player does not own, or is not whole, gets no answer and changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CardScript.h"
#include "model/Account/AccountRecords.h"

namespace {

// Builds card requests as raw bytes and hands them straight to a CardScript, with no peer or
// connection between. The builders append their fields through put, so the order of the put calls
// is the layout of the request. An answer is checked either by copying a record out of its bytes
// or by comparing it with a request of the same layout, and an empty answer means a refusal. Each
// test makes its own script, because an accepted request changes what the script holds, and the
// uids used rely on the cards and items a new script starts with.
template <class T>
void put(std::vector<char>& body, T value) {
    // The width written is that of the argument's type, so a caller must pass exactly the type the
    // field has. The copy goes through memcpy because a field may start at an unaligned offset.
    body.resize(body.size() + sizeof value);
    std::memcpy(body.data() + body.size() - sizeof value, &value, sizeof value);
}

// An enchant request: the target, the list's byte length and count, the materials.
std::vector<char> enchant(int64_t target, const std::vector<int64_t>& materials, int32_t listBytes) {
    // listBytes is taken as given and not worked out from the materials, so a test can send a
    // length that disagrees with the count.
    std::vector<char> body;
    put(body, target);
    put(body, listBytes);
    // Without the cast the count would go out as a size_t and, where that is eight bytes, shift
    // every uid after it.
    put(body, static_cast<int32_t>(materials.size()));
    for (int64_t uid : materials) put(body, uid);
    return body;
}

std::vector<char> deckEquip(int32_t kind, int32_t number, int32_t position, int64_t uid) {
    std::vector<char> body;
    put(body, kind);
    put(body, number);
    put(body, position);
    put(body, uid);
    return body;
}

std::vector<char> slotEquip(int32_t slot, int64_t uid) {
    std::vector<char> body;
    put(body, slot);
    put(body, uid);
    return body;
}

int32_t expOf(const gamepeer::CardScript& script, int64_t uid) {
    for (const auto& card : script.Cards())
        if (card.uid == uid) return card.exp;
    // No card has this uid; -1 cannot be confused with a card that has no experience yet.
    return -1;
}

TEST(CardScript, AnEnchantConsumesItsMaterialsAndRaisesTheTarget) {
    gamepeer::CardScript script;
    const size_t owned = script.Cards().size();
    // Two materials of eight bytes make the list length 16, and the whole body is 8 + 4 + 4 + 16 =
    // 32 bytes.
    const std::vector<char> answer = script.EnchantAnswer(enchant(9004, {9003, 9002}, 16));
    ASSERT_FALSE(answer.empty());
    stRONDEL_ITEM target{};
    std::memcpy(&target, answer.data(), sizeof target);
    const int64_t uid = target.OwnedItemUID;
    const int32_t exp = target.EnchantExp;
    EXPECT_EQ(uid, 9004);
    // The target starts at 300 and gains 250 from each of the two materials, which gives 800; the
    // next check finds the same value in the script's own cards.
    EXPECT_EQ(exp, 300 + 2 * 250);
    EXPECT_EQ(expOf(script, 9004), 800);
    EXPECT_EQ(script.Cards().size(), owned - 2);
    // The answer ends with the list's byte length, its count and the consumed uids.
    int64_t last = 0;
    // The consumed uids keep the order of the request, so the last eight bytes hold 9002 and not
    // 9003.
    std::memcpy(&last, answer.data() + answer.size() - 8, 8);
    EXPECT_EQ(last, 9002);
}

TEST(CardScript, AnEnchantThatIsNotWholeOrNotOwnedGetsNoAnswer) {
    gamepeer::CardScript script;
    const size_t owned = script.Cards().size();
    struct Case {
        std::vector<char> body;
        const char* why;
    } cases[] = {
        {enchant(9004, {9003}, 12), "the byte length is not eight a material"},
        {enchant(9004, {9004}, 8), "the target is its own material"},
        {enchant(9004, {4242}, 8), "a material the player does not own"},
        {enchant(4242, {9003}, 8), "a target the player does not own"},
        {enchant(9004, {}, 0), "no material"},
    };
    // One script serves all the cases, so a refusal that removed a card would also show in the
    // cases after it.
    for (const Case& c : cases) {
        EXPECT_TRUE(script.EnchantAnswer(c.body).empty()) << c.why;
        EXPECT_EQ(script.Cards().size(), owned) << c.why;
    }
    // The length and count are right for one material here; only the extra byte makes the body
    // wrong, 25 bytes where 24 are described.
    std::vector<char> longer = enchant(9004, {9003}, 8);
    longer.push_back(0);
    EXPECT_TRUE(script.EnchantAnswer(longer).empty()) << "bytes after the list";
}

TEST(CardScript, ASlotHoldsTheOwnedItemItWasGivenOrNothing) {
    gamepeer::CardScript script;
    // The answer has the request's own layout, so an accepted equip reads back as the same slot
    // and uid.
    EXPECT_EQ(script.EquipSlotAnswer(slotEquip(2, 7003)), slotEquip(2, 7003));
    EXPECT_EQ(script.EquipSlotAnswer(slotEquip(0, -1)), slotEquip(0, -1)) << "emptied";
    EXPECT_TRUE(script.EquipSlotAnswer(slotEquip(4, 7003)).empty()) << "there are four slots";
    EXPECT_TRUE(script.EquipSlotAnswer(slotEquip(1, 4242)).empty()) << "an item the player does not own";
}

// A deck record's number, card and lucky items, copied out of the packed record.
struct DeckSeen {
    int32_t number = 0;
    int64_t card = 0;
    int64_t items[4] = {};
};

DeckSeen deckOf(const std::vector<char>& answer) {
    DeckSeen seen;
    stDECK_INFO deck{};
    EXPECT_EQ(answer.size(), sizeof deck);
    // EXPECT_EQ only records the failure, and ASSERT_EQ cannot be used in a function that returns
    // a value, so this return keeps the copy below from reading past a short or empty answer.
    if (answer.size() != sizeof deck) return seen;
    std::memcpy(&deck, answer.data(), sizeof deck);
    seen.number = deck.DeckNum;
    seen.card = deck.OwnedCardUID;
    for (int i = 0; i < 4; ++i) seen.items[i] = deck.OwnedSkillUID[i];
    return seen;
}

TEST(CardScript, ADeckTakesAnOwnedCardOrLuckyItem) {
    gamepeer::CardScript script;
    DeckSeen deck = deckOf(script.DeckEquipAnswer(deckEquip(0, 2, 1, 9005)));
    EXPECT_EQ(deck.number, 2);
    EXPECT_EQ(deck.card, 9005);
    // Position 1 set the card; position 4 lands in the second lucky item, items[1]. The answer is
    // the whole deck, so it also shows what the earlier request left there.
    deck = deckOf(script.DeckEquipAnswer(deckEquip(0, 2, 4, 7002)));
    EXPECT_EQ(deck.card, 9005) << "the card stays";
    EXPECT_EQ(deck.items[1], 7002);
    EXPECT_TRUE(script.DeckEquipAnswer(deckEquip(0, 2, 1, 4242)).empty()) << "a card the player does not own";
    EXPECT_TRUE(script.DeckEquipAnswer(deckEquip(1, 11, 1, 9005)).empty()) << "the script has no dual deck";
    EXPECT_TRUE(script.DeckEquipAnswer(deckEquip(0, 7, 1, 9005)).empty()) << "no deck of that number";
    EXPECT_TRUE(script.DeckEquipAnswer(deckEquip(0, 2, 2, 9005)).empty()) << "the dice's place";
}

}  // namespace
