// The card scene's answers, sent by the loopback game peer as bytes: each updates the account
// model whichever scene is shown, and a body that cannot be read whole changes nothing.
#include "CardSceneFixture.h"

#include "model/Account/cJewelManager.h"
#include "model/Account/cMailBoxInfo.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"

namespace cardscenetest {
namespace {

using Answers = CardSceneTest;

// 4107: five consumed uids, the result card, its sockets, the mix kind (257 bytes).
Body mixResult(const int64_t (&consumed)[5], const stRONDEL_ITEM& result, uint8_t kind = 1) {
    // The body is 5 x 8 bytes of uids, 184 for the card, 32 for its sockets and 1 for the kind:
    // 257. The sockets carry the card's own uid, under which the jewel binding is looked up later;
    // unused material slots are sent as 0.
    Body b;
    for (int64_t uid : consumed) b.put(uid);
    b.put(result).put(CardSceneTest::socketOf(result.OwnedItemUID, 3)).put(kind);
    return b;
}

// 4109: the card, sockets, reward lucky item, reward mail, result, list bytes L, count N, uids.
Body enchantResult(const stRONDEL_ITEM& record, int32_t listBytes, int32_t n, const std::vector<int64_t>& uids,
                   int64_t mailKey = 0, int64_t rewardUID = 0) {
    // listBytes and n are separate from uids so that a test can make them disagree with the list
    // or with each other. Reward and mail are zeroed first, and a uid or key of 0 stands for no
    // reward or no mail.
    Body b;
    OWNED_SKILL_INFO reward{};
    reward.ownedSkillUID = rewardUID;
    reward.SkillUID = 500;
    _MailBoxInfo mail{};
    mail.uID = mailKey;
    b.put(record).put(CardSceneTest::socketOf(0)).put(reward).put(mail).put<int32_t>(1).put(listBytes).put(n);
    for (int64_t uid : uids) b.put(uid);
    return b;
}

TEST_F(Answers, BodiesHaveTheirStatedSizes) {
    const int64_t none[5] = {};
    EXPECT_EQ(mixResult(none, card(1)).size(), 257);
    EXPECT_EQ(enchantResult(card(1), 0, 0, {}).size(), 184 + 32 + 36 + 463 + 12);
}

TEST_F(Answers, MixResultReplacesItsMaterialsWithTheNewCardEvenInTheLobby) {
    for (int64_t uid : {11, 12, 13, 14, 15, 16}) addCard(uid, kCardItem, 1);
    const int64_t consumed[5] = {11, 12, 13, 14, 15};
    deliver(4107, mixResult(consumed, card(50)));
    for (int64_t uid : consumed) EXPECT_FALSE(owned(uid)) << uid;
    EXPECT_TRUE(owned(16));
    ASSERT_TRUE(owned(50));
    EXPECT_TRUE(inv->GetItem(50)->getIsNew());
    ASSERT_NE(cJewelManager::sharedClass()->GetJewelBindItem(50), nullptr);
    EXPECT_EQ(val(cJewelManager::sharedClass()->GetJewelBindItem(50)->GetHaveItem()->Socket[0].GroupID), 3);
    EXPECT_EQ(cards->getLastResultCardUID(), 0) << "the compose tab's members change only while current";
}

TEST_F(Answers, ACurrencyResultAddsNoCardAndJoinsThePendingCurrencies) {
    addCard(11, kCardItem, 1);
    // The pending list belongs to the class, not to an object, and may hold earlier entries;
    // clearing it makes the count of 1 below meaningful.
    cCurrencyDirectNoticePopup::PendingList().clear();
    const int64_t consumed[5] = {11, 0, 0, 0, 0};
    // The fixture's currency item makes this result a currency, so uid 60 does not become a card;
    // its type 2 and amount 30 go to the pending list instead.
    deliver(4107, mixResult(consumed, card(60, kCurrencyItem)));
    EXPECT_FALSE(owned(11));
    EXPECT_FALSE(owned(60));
    EXPECT_TRUE(cards->getDirectCurrencyPending());
    const auto& pending = cCurrencyDirectNoticePopup::PendingList();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].CurrencyType, 2);
    EXPECT_EQ(pending[0].value, 30);
}

TEST_F(Answers, MessagesThatCannotBeReadWholeChangeNothing) {
    for (int64_t uid : {11, 12}) addCard(uid, kCardItem, 1);
    const int64_t consumed[5] = {11, 12, 0, 0, 0};
    Body shortMix = mixResult(consumed, card(50));
    // Drops the final byte, the mix kind, which leaves 256 of 257 bytes with the uids and the card
    // still readable.
    shortMix.bytes.pop_back();
    // 7010: money, a count of 3 with two uids present.
    Body sale;
    // A count of 3 needs 24 bytes of uids, but 16 are there. 11 and 12 are owned, so an answer
    // applied as far as it could be read would remove them.
    sale.put<int64_t>(100).put<int32_t>(3).put<int64_t>(11).put<int64_t>(12);
    // 8121: sockets, a count of 2 with one uid.
    Body extend;
    extend.put(socketOf(12, 4)).put<int32_t>(2).put<int64_t>(11);
    // 8126 and 8127: counts beyond the jewels present.
    Body trade;
    // The leading jewel 900 is whole, while the list after it counts two and holds one, so the
    // check on 900 catches a partial store.
    trade.put(stRONDEL_JEWEL{900, 1}).put<uint16_t>(2).put(stRONDEL_JEWEL{901, 1});
    Body resell;
    resell.put<int32_t>(1).put<int64_t>(5).put<int32_t>(-1);
    // 8030: a negative count.
    Body albums;
    albums.put<int32_t>(-1);
    const struct {
        int id;
        const Body* body;
    } cases[] = {{4107, &shortMix}, {7010, &sale}, {8121, &extend}, {8126, &trade}, {8127, &resell}, {8030, &albums}};
    for (const auto& c : cases) {
        deliver(c.id, *c.body);
        // Each case runs on the state the one before left, so these checks keep passing only if no
        // earlier case changed what they look at.
        EXPECT_TRUE(owned(11)) << c.id;
        EXPECT_TRUE(owned(12)) << c.id;
        EXPECT_FALSE(owned(50)) << c.id;
        EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(900), nullptr) << c.id;
        EXPECT_EQ(cJewelManager::sharedClass()->GetJewelBindItem(12), nullptr) << c.id;
    }
}

TEST_F(Answers, EnchantListIsTakenOnlyWhenItsByteLengthMatchesItsCount) {
    for (int64_t uid : {10, 11, 12}) addCard(uid, kCardItem, 1);
    stRONDEL_ITEM better = card(10);
    // The raised experience marks the record, so its value shows whether the answer was applied:
    // 250 if taken, 0 if not.
    better.EnchantExp = 250;
    const struct {
        int32_t listBytes;
        int32_t n;
        std::vector<int64_t> uids;
        bool taken;
    } cases[] = {{24, 2, {11, 12}, false},  // L is not 8 x N
                 {16, 2, {11}, false},      // the list is cut short
                 {-8, -1, {}, false},       // a negative count
                 {16, 2, {11, 12}, true}};
    // The accepted case comes last because it removes 11 and 12. In the negative case -8 equals 8
    // x -1, so the lengths agree and only the sign of the count can reject it.
    for (const auto& c : cases) {
        deliver(4109, enchantResult(better, c.listBytes, c.n, c.uids));
        EXPECT_EQ(val(inv->GetItem(10)->GetHaveItem()->EnchantExp), c.taken ? 250 : 0) << c.listBytes << "/" << c.n;
        EXPECT_EQ(owned(11), !c.taken) << c.listBytes << "/" << c.n;
        EXPECT_EQ(owned(12), !c.taken) << c.listBytes << "/" << c.n;
    }
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(527), nullptr) << "the lobby is current: no effect";
}

TEST_F(Answers, EnchantRewardGoesToTheInventoryOrTheMailbox) {
    addCard(10, kCardItem, 1);
    // The mail key is 0 here and 77 in the second answer; the key decides where the lucky item
    // goes.
    deliver(4109, enchantResult(card(10), 0, 0, {}, 0, 321));
    EXPECT_NE(inv->GetSkillItem(321), nullptr) << "no mail: the lucky item is added";
    const int mails = g->getTotalMailBoxCount();
    deliver(4109, enchantResult(card(10), 0, 0, {}, 77, 322));
    EXPECT_EQ(inv->GetSkillItem(322), nullptr) << "a mail holds it instead";
    EXPECT_EQ(g->getTotalMailBoxCount(), mails + 1);
    EXPECT_EQ(g->getMailBoxList()->count(77), 1u);
}

TEST_F(Answers, PeriodUpdatesSetCardsAndLuckyItemsByType) {
    addCard(10, kCardItem, 1);
    addLucky(20, 500);
    auto entry = [](int32_t type, int64_t uid, int64_t expiry, int32_t uses) {
        ExpirePeriodItem e{};
        e.itemType = type;
        e.ownedUID = uid;
        e.expireTime = expiry;
        e.useCount = uses;
        return e;
    };
    // Type 39 is neither 2 for cards nor 42 for lucky items, so both entries are passed over
    // although their uids 10 and 20 exist.
    Body jewelOnly;
    jewelOnly.put<uint16_t>(2).put(entry(39, 10, 5, 5)).put(entry(39, 20, 5, 5));
    deliver(8203, jewelOnly);
    EXPECT_EQ(val(inv->GetItem(10)->GetHaveItem()->shUseDay), -1);
    EXPECT_EQ(val(inv->GetSkillItem(20)->GetSkillItem()->ExpireDate), -1);
    Body cut;
    cut.put<uint16_t>(2).put(entry(2, 10, 99, 3));
    deliver(8203, cut);
    EXPECT_EQ(val(inv->GetItem(10)->GetHaveItem()->shUseDay), -1) << "a count beyond the body changes nothing";
    Body both;
    // For a card the expiry goes to shUseDay and the uses to shUseNum; for a lucky item the same
    // fields go to ExpireDate and RemainCount.
    both.put<uint16_t>(2).put(entry(2, 10, 1800000000, 3)).put(entry(42, 20, 1800000100, 4));
    deliver(8203, both);
    EXPECT_EQ(val(inv->GetItem(10)->GetHaveItem()->shUseDay), 1800000000);
    EXPECT_EQ(val(inv->GetItem(10)->GetHaveItem()->shUseNum), 3);
    EXPECT_EQ(val(inv->GetSkillItem(20)->GetSkillItem()->ExpireDate), 1800000100);
    EXPECT_EQ(val(inv->GetSkillItem(20)->GetSkillItem()->RemainCount), 4);
}

TEST_F(Answers, InventoryMaximumIsStoredAndTheSameMaximumAsksNothing) {
    showCards();
    Body same;
    same.put<int32_t>(40);
    deliver(8039, same);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardScene::kMaxInvenConfirmTag), nullptr);
    Body bigger;
    bigger.put<int32_t>(50);
    deliver(8039, bigger);
    EXPECT_EQ(val(me()->MaxCardInventory), 50);
    Body none;
    none.put<int32_t>(0);
    deliver(8039, none);
    EXPECT_EQ(val(me()->MaxCardInventory), 50) << "a maximum of 0 is not taken";
}

TEST_F(Answers, SafeChoiceKeepsOneCardAndRewardRemovesTheExpiredOne) {
    addCard(30, kCardItem, 1);
    // Sockets are bound to 30 first, so the test can show that they go with the card.
    const stRONDEL_ITEM_SOCKET old = socketOf(30, 2);
    cJewelManager::sharedClass()->AddJewelBindItem(&old);
    Body choice;
    choice.put<int64_t>(31).put(card(31)).put(socketOf(31, 5)).put<int64_t>(30);
    deliver(8042, choice);
    EXPECT_FALSE(owned(30));
    EXPECT_EQ(cJewelManager::sharedClass()->GetJewelBindItem(30), nullptr);
    ASSERT_TRUE(owned(31));
    // Unlike the mix result in the lobby, this answer sets the last result uid without showCards
    // having been called.
    EXPECT_EQ(cards->getLastResultCardUID(), 31);
    addLucky(40, 500);
    Body rewardCard;
    // The first number picks the store as in the period update: 2 looks for the uid among cards,
    // 42 among lucky items.
    rewardCard.put<int32_t>(2).put<int64_t>(31);
    deliver(8204, rewardCard);
    EXPECT_FALSE(owned(31));
    Body rewardLucky;
    rewardLucky.put<int32_t>(42).put<int64_t>(40);
    deliver(8204, rewardLucky);
    EXPECT_EQ(inv->GetSkillItem(40), nullptr);
}

TEST_F(Answers, JewelAnswersStoreTheirJewels) {
    Body trade;
    trade.put(stRONDEL_JEWEL{900, 2}).put<uint16_t>(1).put(stRONDEL_JEWEL{901, 3});
    deliver(8126, trade);
    ASSERT_NE(cJewelManager::sharedClass()->GetJewelItem(900), nullptr);
    EXPECT_EQ(val(cJewelManager::sharedClass()->GetJewelItem(900)->GetHaveItem()->Quantity), 2);
    EXPECT_EQ(val(cJewelManager::sharedClass()->GetJewelItem(901)->GetHaveItem()->Quantity), 3);
    Body sale;
    // The quantity in a sale answer is a change and not a total: 3 held plus -3 leaves 0, and a
    // jewel at 0 is removed.
    sale.put<int32_t>(1).put<int64_t>(50).put<int32_t>(1).put(stRONDEL_JEWEL{901, -3});
    deliver(8127, sale);
    EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(901), nullptr) << "the change empties the jewel";
}

}  // namespace
}  // namespace cardscenetest
