// The buff messages through the scene manager's fan-out, the buff list's rows and closing, and
// the buy popup's ticking, totals, purse check and extension request.
#include <cstring>

#include "MailFixture.h"
#include "screens/Buff/cBuffBuyItemSlot.h"
#include "screens/Buff/cBuffBuyPopup.h"
#include "screens/Event/cBuffDirectInfoPopup.h"
#include "screens/Event/cBuffListPopup.h"
#include "screens/Mission/cMissionScreenLinks.h"
#include "model/Account/PlayerRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Mission/BuffRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/PopupOrders.h"
#include "wire/RoomMessages.h"

namespace mailtest {
namespace {

// Owned lists, updates and notices are fed in as server messages, the popups they lead to are
// worked by pressing their named buttons, and the requests that come out are read back as bytes.
// The buff manager sits in the middle: it gives each owned buff a state from its end date, its
// applied mark and its table row, and the popups draw and act on that state. These ids are the
// table's four buffs, two priced in dia, one in gold and one that cannot be bought, so a test
// chooses its case by the buffs it lists.
constexpr int kDiaBuff = 61;
constexpr int kGoldBuff = 62;
constexpr int kDiaBuff2 = 63;
constexpr int kFixedBuff = 64;  // not buyable
constexpr int kBuffItem = 5201;
// Each buff of the table has its own price, which its row shows.
int priceOf(int id) { return id == kDiaBuff ? 10 : id == kGoldBuff ? 300 : id == kDiaBuff2 ? 20 : 5; }

MY_BUFF_INFO wire(int id, int64_t expire) {
    MY_BUFF_INFO r{};
    r.uid = 9000 + id;
    r.BuffCD = id;
    r.StartDate = 1;
    r.ExpireDate = expire;
    return r;
}

// Writes each part at its offset, with the owned records starting at byte 8 and the ids following
// directly. Tests that need a broken message change the finished body, by cutting it or by
// overwriting a count.
std::vector<char> listBody(const std::vector<MY_BUFF_INFO>& owned, const std::vector<int32_t>& applied) {
    std::vector<char> body;
    put<uint32_t>(body, 0, static_cast<uint32_t>(owned.size()));
    put<uint32_t>(body, 4, static_cast<uint32_t>(applied.size()));
    size_t at = 8;
    for (const MY_BUFF_INFO& r : owned) {
        put(body, at, r);
        at += sizeof r;
    }
    for (int32_t id : applied) {
        put(body, at, id);
        at += 4;
    }
    return body;
}

// The last n ids of a list request.
std::vector<int32_t> idsIn(const std::vector<char>& body, size_t n) {
    // Reads from the end so that the fields ahead of the ids need not be known: for n = 2 and a
    // body of 16 bytes it reads at 8 and 12. A body too short for n ids gives an empty list, which
    // then fails the caller's comparison.
    std::vector<int32_t> ids;
    if (body.size() < n * 4) return ids;
    for (size_t at = body.size() - n * 4; at + 4 <= body.size(); at += 4) ids.push_back(read<int32_t>(body, at));
    return ids;
}

// Gives every test the same four table rows, a limit of two days for "ending soon", and an empty
// buff manager. The manager and the inventory are shared objects that live on between tests, so
// what is set here has to be undone at the end.
class BuffPopupsTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        std::vector<_BUFF_SYSTEM_DATA_INFO> rows = {buffRow(kDiaBuff, 2, priceOf(kDiaBuff)),
                                                    buffRow(kGoldBuff, 5, priceOf(kGoldBuff)),
                                                    buffRow(kDiaBuff2, 2, priceOf(kDiaBuff2)),
                                                    buffRow(kFixedBuff, 2, priceOf(kFixedBuff))};
        // Row 3 is the fixed buff; without this it could be extended like the others.
        rows[3].isBuy = 0;
        useTables({itemRow(kBuffItem, 51, kDiaBuff)}, rows);
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[231] = 2;  // ending within two days
        putRows("Data/Option.dat", options);
        ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
        data.RestoreOptionData();
        // Kept so that the inventory can be given back its own data when the test ends.
        savedData = g->getInventory()->getGlobalDataManager();
        g->getInventory()->setGlobalDataManager(&data);
        buffs = cBuffSystemManager::sharedClass();
        buffs->ClearBuffSystemInfo();
        buffs->setPendingNoticeKind(0);
        cStringTable::sharedClass()->setText("v61_1136", "reward!");
        // The time format is filled in by its marks, so 3600 seconds left read "0 01:00:00".
        cStringTable::sharedClass()->setText("v59_1232", "##DAY## ##HOUR##:##MIN##:##SEC##");
    }
    // The inventory must let go of the option data here, since that data is a member of this
    // fixture and is destroyed with it.
    void TearDown() override {
        buffs->ClearBuffSystemInfo();
        buffs->setReserveExpireList({});
        g->getInventory()->setGlobalDataManager(savedData);
        MailTest::TearDown();
    }
    // Gives -1 for a buff that is not in the owned list, so a test can tell "not owned" from every
    // real state.
    int stateOf(int id) {
        const BUFF_SYSTEM_INFO* b = buffs->GetBuffSystemInfo(id);
        return b ? b->BuffState : -1;
    }
    cBuffListPopup* openList() {
        cBuffListPopup* list = cBuffListPopup::node();
        EXPECT_NE(list, nullptr);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, tagPOPMGR_instant_cBuffListPopup, true);
        return list;
    }
    // The row of that buff, found by the price it shows.
    static cBuffInfoList* rowOf(cBuffListPopup* list, int id) {
        // The rows are not looked up by position, as the list may order them in its own way. This
        // works because the four prices, 10, 300, 20 and 5, all differ; two equal prices would
        // make the first match win.
        CCZqScrollLayer* scroll = list && list->getContent() ? list->getContent()->getControlAsCCZqScrollLayer("<scroll>item_list") : nullptr;
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cBuffInfoList*>(scroll->getItemByIndex(i)))
                if (shown(row, "<_text>price") == std::to_string(priceOf(id))) return row;
        return nullptr;
    }
    // Looks the popup up again each time, and gives null once it is closed or if another type
    // holds the tag.
    cBuffBuyPopup* buyPopup() {
        return dynamic_cast<cBuffBuyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffBuyPopup));
    }

    GlobalDataManager data;
    GlobalDataManager* savedData = nullptr;
    cBuffSystemManager* buffs = nullptr;
};

// An applied buff becomes active and an owned one that is not applied is locked. The two bad
// bodies, one a byte short and one claiming a record more than it holds, must be dropped whole:
// the first list's two buffs stay and the third never appears.
TEST_F(BuffPopupsTest, TheOwnedListMarksAppliedBuffsAndIgnoresABodyShortOfItsCounts) {
    receive(8205, listBody({wire(kDiaBuff, now() + 10 * 86400), wire(kGoldBuff, now() + 10 * 86400)}, {kDiaBuff}));
    EXPECT_EQ(stateOf(kDiaBuff), BUFF_STATE_ACTIVE);
    EXPECT_EQ(stateOf(kGoldBuff), BUFF_STATE_LOCKED);

    std::vector<char> cut = listBody({wire(kDiaBuff2, now() + 86400)}, {});
    cut.resize(cut.size() - 1);
    receive(8205, cut);
    std::vector<char> claimed = listBody({wire(kDiaBuff2, now() + 86400)}, {});
    put<uint32_t>(claimed, 0, 2);  // two records claimed, one held
    receive(8205, claimed);
    EXPECT_EQ(buffs->getOwnedBuffs().size(), 2u);
    EXPECT_EQ(stateOf(kDiaBuff2), -1);
}

TEST_F(BuffPopupsTest, AnEndedBuffQueuesTheBuyPopupFilledWithItForTheLobby) {
    cSceneMissionScreens screens;
    cMissionScreens::set(&screens);
    // An end date equal to the current time already counts as ended, even for a buff that is
    // marked as applied.
    receive(8205, listBody({wire(kDiaBuff, now()), wire(kGoldBuff, now() + 10 * 86400)}, {kDiaBuff, kGoldBuff}));
    ASSERT_EQ(stateOf(kDiaBuff), BUFF_STATE_EXPIRED_BUYABLE);
    buffs->CheckAndShowEndBuffPop();
    auto* queued = dynamic_cast<cBuffBuyPopup*>(
        cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_buffsystem_check_popup, SCENE_LOBBY));
    ASSERT_NE(queued, nullptr);
    ASSERT_NE(queued->getSlot(0), nullptr);
    EXPECT_EQ(queued->getSlot(0)->getInfo().BuffCD, kDiaBuff);
    // The gold buff still has ten days left, so the popup has one slot and no second.
    EXPECT_EQ(queued->getSlot(1), nullptr);
    EXPECT_EQ(cBuffSystemManager::GetBuffBuyPopup(), queued);
    cBuffSystemManager::RemoveBuffBuyPopup();
    // The screens object is local to this test, so the link to it has to be cleared before it goes
    // out of scope.
    cMissionScreens::set(nullptr);
}

// The notice is not lost while the mailbox covers the lobby: its kind is kept as pending, and the
// next owned list shows the effect and sets the kind back to 0, so it is shown once.
TEST_F(BuffPopupsTest, ARewardEffectWaitsWhileTheMailboxIsOpenAndShowsWithTheNextList) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_NE(openMailbox(1), nullptr);
    receive(8207, {});
    EXPECT_EQ(buffs->getPendingNoticeKind(), 2);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Reward_Effect_Popup));
    receive(8205, listBody({wire(kDiaBuff, now() + 10 * 86400)}, {kDiaBuff}));
    auto* effect = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Reward_Effect_Popup));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(shown(effect, "<text>v59_1062"), "reward!");
    EXPECT_EQ(buffs->getPendingNoticeKind(), 0);
}

// The body is three 4-byte values: the item, the flag and one more. The buff is found through the
// item's table row, so item 5201 leads to buff 61.
TEST_F(BuffPopupsTest, ABuffGrantedByAnItemIsQueuedOnlyWithFlagOne) {
    std::vector<char> body;
    put<int32_t>(body, 0, kBuffItem);
    put<int32_t>(body, 4, 0);
    put<int32_t>(body, 8, 0);
    receive(8208, body);
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());
    put<int32_t>(body, 4, 1);
    // The flag is already 1 here, so it is the missing last value alone that makes this message be
    // ignored.
    std::vector<char> cut(body.begin(), body.begin() + 8);
    receive(8208, cut);
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());
    receive(8208, body);
    EXPECT_EQ(buffs->getDirectInfoQueue().count(kDiaBuff), 1u);
    // The queue belongs to the shared manager; a leftover entry would be seen by later tests.
    buffs->DeleteBuffDirectInfo(kDiaBuff);
}

TEST_F(BuffPopupsTest, ListRowsFollowTheStateTable) {
    // The first buff has an hour left, which is inside the two-day limit, and the other two are
    // over. The gold and the fixed buff differ only in whether they can be bought, which decides
    // between the two expired states.
    receive(8205, listBody({wire(kDiaBuff, now() + 3600), wire(kGoldBuff, now() - 10), wire(kFixedBuff, now() - 10)}, {}));
    ASSERT_EQ(stateOf(kDiaBuff), BUFF_STATE_LOCKED_ENDING_BUYABLE);
    ASSERT_EQ(stateOf(kGoldBuff), BUFF_STATE_EXPIRED_BUYABLE);
    ASSERT_EQ(stateOf(kFixedBuff), BUFF_STATE_EXPIRED);
    cBuffListPopup* list = openList();
    const struct {
        int id;
        bool time, timeRed, buy, notBuff, lock, endLock;
    } cases[] = {
        {kDiaBuff, false, true, true, false, true, false},
        {kGoldBuff, false, false, true, false, true, true},
        {kFixedBuff, false, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        cBuffInfoList* row = rowOf(list, c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(visible(row, "<_text>time"), c.time) << c.id;
        EXPECT_EQ(visible(row, "<_text>time_red"), c.timeRed) << c.id;
        EXPECT_EQ(visible(row, "<btn>btn_buy03"), c.buy) << c.id;
        EXPECT_EQ(visible(row, "<btn>notBuff"), c.notBuff) << c.id;
        EXPECT_EQ(visible(row, "<scene>slotlock"), c.lock) << c.id;
        EXPECT_EQ(visible(row, "<_text>endlock"), c.endLock) << c.id;
    }
    // The time label is hidden on an ended row, but its text is still set, and time already past
    // is shown as zero and not as a negative value.
    EXPECT_EQ(shown(rowOf(list, kGoldBuff), "<_text>time"), "0 00:00:00");
    EXPECT_EQ(shown(rowOf(list, kDiaBuff), "<_text>time_red"), "0 01:00:00");
}

// The question appears because the gold buff has ended and could still be bought. Going back keeps
// the list open and reports nothing; closing for good reports both ended buffs, including the
// fixed one, in a single request.
TEST_F(BuffPopupsTest, ClosingTheListWithAnEndedBuyableBuffAsksAndReportsTheEndedOnes) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    receive(8205, listBody({wire(kDiaBuff, now() + 10 * 86400), wire(kGoldBuff, now() - 10), wire(kFixedBuff, now() - 10)},
                           {kDiaBuff}));
    cBuffListPopup* list = openList();
    clearSent();
    press(list->getContent(), "<btn>closeBtn");
    auto* check = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup));
    ASSERT_NE(check, nullptr);
    press(check, "<btn>return");
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup));
    EXPECT_TRUE(sent(6124).empty());
    EXPECT_TRUE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup));

    press(list->getContent(), "<btn>closeBtn");
    check = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup));
    ASSERT_NE(check, nullptr);
    press(check, "<btn>close");
    auto reports = sent(6124);
    ASSERT_EQ(reports.size(), 1u);
    std::vector<int32_t> ids = idsIn(reports[0], 2);
    // Sorted first, so the check does not depend on the order in which the ended buffs are
    // reported.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{kGoldBuff, kFixedBuff}));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup));
}

TEST_F(BuffPopupsTest, TickingBuffsOfTwoCurrenciesOffersBuyAllWithATotalOfZero) {
    receive(8205, listBody({wire(kDiaBuff, now() - 10), wire(kGoldBuff, now() - 10)}, {}));
    cBuffListPopup* list = openList();
    press(rowOf(list, kDiaBuff), "<btn>btn_buy03");
    cBuffBuyPopup* buy = buyPopup();
    ASSERT_NE(buy, nullptr);
    CCZqUILayer* ui = buy->getContent();
    EXPECT_TRUE(visible(ui, "<btn>cancel"));
    // One press ticks both buffs. Their prices, 10 dia and 300 gold, cannot be added up, so the
    // total reads 0 and the button for a single currency gives way to the one for buying all.
    press(ui, "<btn>check_BG");
    EXPECT_EQ(shown(ui, "<_text>select_buff"), "2");
    EXPECT_TRUE(visible(ui, "<btn>buy_all"));
    EXPECT_TRUE(visible(ui, "<btn>reward2"));
    EXPECT_FALSE(visible(ui, "<btn>reward3"));
    EXPECT_EQ(shown(ui, "<_text>infotxt"), "0");
    press(ui, "<btn>buy_all");
    auto* ask = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup));
    ASSERT_NE(ask, nullptr);
    // The amounts are split by currency here, since the total on the buy popup cannot show them.
    EXPECT_EQ(shown(ask, "<text>goods1_value"), "10");   // dia (2) first
    EXPECT_EQ(shown(ask, "<text>goods2_value"), "300");  // then gold (5)
    EXPECT_EQ(shown(ask, "<text>goods3_value"), "<missing>");  // "pop_buyAlarm_2" was loaded
}

// Follows an extension from ticks to confirmation. The buff left unticked is given up by the
// player, but it is held in reserve until the server agrees, because a refusal must not cost the
// player that buff.
TEST_F(BuffPopupsTest, BuyingTwoOfThreeEndedBuffsReportsTheThirdOnceTheExtensionIsConfirmed) {
    receive(8205, listBody({wire(kDiaBuff2, now() - 10), wire(kDiaBuff, now() - 10), wire(kGoldBuff, now() - 10)}, {}));
    me()->Coin = 1000;
    me()->Gold = 1000;
    cBuffListPopup* list = openList();
    press(rowOf(list, kDiaBuff), "<btn>btn_buy03");
    cBuffBuyPopup* buy = buyPopup();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->getSlot(2), nullptr);
    ASSERT_EQ(buy->getSlot(3), nullptr);
    // Goes by the buff in each slot, as the order of the slots is not taken for granted. Ticking
    // the two dia buffs gives 10 + 20 = 30.
    for (int i = 0; i < 3; ++i)
        if (buy->getSlot(i)->getInfo().BuffCD != kGoldBuff) press(buy->getSlot(i), "<btn>itemlist_bg");
    CCZqUILayer* ui = buy->getContent();
    EXPECT_TRUE(visible(ui, "<btn>reward3"));
    EXPECT_EQ(shown(ui, "<_text>infotxt"), "30");
    press(ui, "<btn>reward3");
    auto* ask = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup));
    ASSERT_NE(ask, nullptr);
    clearSent();
    press(ask, "<btn>okBtn");
    auto extend = sent(6123);
    ASSERT_EQ(extend.size(), 1u);
    // The request names 61 before 63, although the owned list arrived with 63 first.
    EXPECT_EQ(idsIn(extend[0], 2), (std::vector<int32_t>{kDiaBuff, kDiaBuff2}));
    EXPECT_TRUE(sent(6124).empty());
    ASSERT_EQ(buffs->getReserveExpireList().size(), 1u);
    EXPECT_EQ(buffs->getReserveExpireList()[0].BuffCD, kGoldBuff);

    // The server confirms (reason 4): the buy popup closes and the third buff is reported.
    std::vector<char> update;
    // One record is enough to confirm: the update holds just one of the two extended buffs, and
    // its reason alone closes the popup and releases the reserved report.
    put<uint32_t>(update, 0, 1);
    BUFF_UPDATE_INFO u{};
    u.UpdateReson = 4;
    u.BuffInfo = wire(kDiaBuff, now() + 86400 * 10);
    put(update, 4, u);
    receive(8206, update);
    EXPECT_EQ(buyPopup(), nullptr);
    auto reports = sent(6124);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(idsIn(reports[0], 1), (std::vector<int32_t>{kGoldBuff}));
    EXPECT_TRUE(buffs->getReserveExpireList().empty());
}

// The purse is checked when the purchase is confirmed, so the currency question still appears with
// nothing in the purse. Its OK then sends no request and leads to the popup for what is lacking,
// which here has two goods and so uses the layout without a third icon.
TEST_F(BuffPopupsTest, LackingDiaAndGoldShowsWhatLacksAndItsOkOpensTheShop) {
    receive(8205, listBody({wire(kDiaBuff, now() - 10), wire(kGoldBuff, now() - 10)}, {}));
    me()->Coin = 0;
    me()->Gold = 0;
    cBuffListPopup* list = openList();
    press(rowOf(list, kDiaBuff), "<btn>btn_buy03");
    cBuffBuyPopup* buy = buyPopup();
    ASSERT_NE(buy, nullptr);
    press(buy->getContent(), "<btn>check_BG");
    press(buy->getContent(), "<btn>buy_all");
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* ask = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup));
    ASSERT_NE(ask, nullptr);
    clearSent();
    press(ask, "<btn>okBtn");
    EXPECT_TRUE(sent(6123).empty());
    auto* lacking = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyLackingPopup));
    ASSERT_NE(lacking, nullptr);
    EXPECT_NE(lacking->getControl("<layer>goods2_icon"), nullptr);
    EXPECT_EQ(lacking->getControl("<layer>goods3_icon"), nullptr);  // "pop_lacking_2"
    press(lacking, "<btn>okBtn");
    // Dia lacks too, so the shop opens on its dia goods.
    EXPECT_EQ(lobby->getItemShopState(), std::make_pair(1, 6));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyLackingPopup));
}

// The other owned buff is active with ten days left, so there is just one to buy and nothing to
// choose between. The popup therefore starts with it selected, and since it costs a single
// currency its price of 300 and the gold icon can be shown at once.
TEST_F(BuffPopupsTest, ASingleBuyableBuffIsPreselectedWithItsPriceAndNoTickBoxes) {
    receive(8205, listBody({wire(kGoldBuff, now() - 10), wire(kDiaBuff, now() + 10 * 86400)}, {kDiaBuff}));
    cBuffListPopup* list = openList();
    press(rowOf(list, kGoldBuff), "<btn>btn_buy03");
    cBuffBuyPopup* buy = buyPopup();
    ASSERT_NE(buy, nullptr);
    CCZqUILayer* ui = buy->getContent();
    EXPECT_TRUE(visible(ui, "<btn>reward2"));
    EXPECT_TRUE(visible(ui, "<btn>reward3"));
    EXPECT_FALSE(visible(ui, "<btn>check_BG"));
    EXPECT_EQ(shown(ui, "<_text>infotxt"), "300");
    EXPECT_TRUE(visible(ui, "<_scene>gold"));
    EXPECT_FALSE(visible(ui, "<_scene>dia"));
    // Buying sends that buff without a tick.
    me()->Gold = 1000;
    // Only gold is filled up for this purchase, as the price does not touch the other currency.
    press(ui, "<btn>reward3");
    auto* ask = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup));
    ASSERT_NE(ask, nullptr);
    clearSent();
    press(ask, "<btn>okBtn");
    auto extend = sent(6123);
    ASSERT_EQ(extend.size(), 1u);
    EXPECT_EQ(idsIn(extend[0], 1), (std::vector<int32_t>{kGoldBuff}));
}

TEST_F(BuffPopupsTest, OnlyEndedFixedBuffsOfferOkAndAreReportedOnClosing) {
    cStringTable::sharedClass()->setText("v59_1377", "nothing to buy");
    receive(8205, listBody({wire(kFixedBuff, now() - 10), wire(kDiaBuff, now() + 3600)}, {}));
    cBuffBuyPopup* buy = cBuffBuyPopup::node();
    ASSERT_NE(buy, nullptr);
    cBuffSystemManager::RemoveBuffBuyPopup();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(buy, tagPOPMGR_instant_cBuffBuyPopup, true);
    // Fill after it is shown, so the ticks see it as the open buy popup.
    ASSERT_TRUE(buy->InitBuffInfo());
    // Two slots are filled here: the ended fixed buff, and the dia buff that has an hour left and
    // is not applied.
    CCZqUILayer* ui = buy->getContent();
    // The locked ending buff (5) is buyable here; tapping the ended fixed one never ticks it.
    cStringTable::sharedClass()->setText("v59_1295", "cannot extend");
    for (int i = 0; i < 2; ++i)
        if (buy->getSlot(i)->getInfo().BuffCD == kFixedBuff) {
            // The tap is answered by a notice instead of a tick, so a buff that cannot be extended
            // never gets into a request.
            press(buy->getSlot(i), "<btn>itemlist_bg");
            EXPECT_FALSE(buy->getSlot(i)->isCheck());
        }
    auto* notice = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(shown(notice, "<text>body"), "cannot extend");

    // Without the buyable one only "<btn>ok" shows, and closing reports the ended buff.
    receive(8205, listBody({wire(kFixedBuff, now() - 10)}, {}));
    // The new owned list replaces the earlier one, so this popup is filled with the fixed buff
    // alone and has nothing to sell.
    cBuffBuyPopup* end = cBuffBuyPopup::node();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->InitBuffInfo());
    cBuffSystemManager::RemoveBuffBuyPopup();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(end, tagPOPMGR_instant_cBuffBuyPopup, true);
    ui = end->getContent();
    EXPECT_TRUE(visible(ui, "<btn>ok"));
    EXPECT_FALSE(visible(ui, "<btn>cancel"));
    EXPECT_EQ(shown(ui, "<text>infotxt_01_red"), "nothing to buy");
    clearSent();
    // With nothing to buy there is no second question: the press itself reports the ended buff.
    press(ui, "<btn>ok");
    auto reports = sent(6124);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(idsIn(reports[0], 1), (std::vector<int32_t>{kFixedBuff}));
}

// Filling the popup takes the buffs out of the manager's queue, so the same grant is not shown
// twice; one queued buff gives one child in the centre layer.
TEST_F(BuffPopupsTest, TheDirectInfoPopupStartsAReservedLosingStreakMatch) {
    buffs->AddBuffDirectInfo(kDiaBuff);
    cBuffDirectInfoPopup* popup = cBuffDirectInfoPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->setInfo());
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());
    EXPECT_EQ(popup->getControl("<layer>center")->getChildrenCount(), 1u);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_BuffSystem_Direct_Info_Popup, true);
    buffs->setIsReserveLosingStreakMatch(true);
    // The seed type chosen here has to come back in the match request below, which shows that the
    // popup uses the player's last choice.
    g->setSelectSeedType(3);
    clearSent();
    press(popup, "<btn>ok");
    auto asks = sent(2903);
    ASSERT_EQ(asks.size(), 1u);
    stCS_ASK_AUTO_MATCH ask{};
    ASSERT_TRUE(roommsg::ReadBody(asks[0].data(), static_cast<int>(asks[0].size()), ask));
    // The braces turn the message's fields into int, so a failed check prints them as numbers.
    EXPECT_EQ(int{ask.mode}, 3);
    EXPECT_EQ(int{ask.seedType}, 3);
    EXPECT_EQ(int{ask.maxUser}, 2);
    // The reservation is used up by the request, so a later press cannot start a second match from
    // it.
    EXPECT_FALSE(buffs->getIsReserveLosingStreakMatch());
    EXPECT_TRUE(g->m_bIsAutoMatchFromLosingStreak);
    // This flag sits on the shared global object, so it is put back for the tests that follow.
    g->m_bIsAutoMatchFromLosingStreak = false;
}

}  // namespace
}  // namespace mailtest
