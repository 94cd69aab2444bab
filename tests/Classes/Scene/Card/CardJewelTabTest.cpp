// The jewel tab: the state rule, the socket a jewel goes to and the popup it opens, the bind
// request at the peer, the unique list's padding, and the jewel sale from taps to the answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CardEnchantFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Card/cCardSocketBindJewelView.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCardInfoSceneCover.h"
#include "screens/Card/cCharacterCardJewelLayer.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cJewelInfoScene.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Card/cJewelTradeBoxOpenEffect.h"
#include "ui/CCZqScrollLayerEx.h"
#include "model/Account/cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Common/cMessageBox.h"
#include "support/GuideLua.h"
#include "support/ScopedRestore.h"

namespace {

using cardtest::Spr;
using Tab = cCharacterCardJewelLayer;

// Drives the jewel tab of the card scene as a player would, by taps and button commands, and
// checks its state, its panels and popups, and the bytes it sends. Owned jewels and socket
// bindings live in the shared jewel manager, so a test fills that first and then calls
// UpdateInventoryJewel to make the tab read it. Choosing a card, a jewel or a socket moves the tab
// between states; a confirmed popup sends a request, and the test delivers the answer through the
// link. Animations are run out by stepping the clock.
constexpr int kGroupJewel = 3901;   // group 2, 100 gold, resell 30
constexpr int kCommonJewel = 3902;  // the common group, free, resell 7
constexpr int kUniqueFirst = 3950;  // unique jewels from here, group 1

// Reads a field out of a sent body. The copy avoids an unaligned read, since fields can start at
// odd places such as offset 6, and a body that is too short gives zero instead of reading past its
// end.
template <class T>
T at(const std::vector<char>& body, size_t offset) {
    T v{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&v, body.data() + offset, sizeof(T));
    return v;
}

// Prepares the tab in a fixed order: texts and art first, then the item and jewel tables, then
// gold, and last a newly made jewel layer. The tests can then take the tab as built from this
// data.
class CardJewelTab : public enchanttest::CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        cStringTable::sharedClass()->setEntries({{"s7510", "no socket"}, {"s7322", "bind ##jewelname##?"},
                                                 {"s9346", "sold for ##COUNT##"}, {"s11688", "unique!"}, {"s9350", "pick"},
                                                 {"s9354", "choose jewels"}});
        writeLayout();
        std::vector<_ITEM_INFO> rows;
        // The two card rows are carried over into the new list, so that the table handed to
        // putItems holds the cards as well as the jewels.
        for (int id : {kCard, kHighCard}) rows.push_back(*items->GetItemInfo(id));
        std::vector<JEWEL_INFO> table;
        // A jewel needs two records with the same id: the jewel row with group, grade and prices,
        // and an item row that carries the display order the normal list is sorted by.
        auto jewel = [&](int id, int group, int grade, int currency, int price, int resell, int order) {
            JEWEL_INFO j{};
            j.GroupID = group;
            j.JewelID = id;
            j.CurrencyType = currency;
            j.CurrencyValue = price;
            j.ResellCurrencyValue = resell;
            j.grade = grade;
            table.push_back(j);
            _ITEM_INFO r = itemRow(id, 39);
            r.displayOrder = order;
            rows.push_back(r);
        };
        jewel(kGroupJewel, 2, 0, 5, 100, 30, 2);
        jewel(kCommonJewel, Tab::kCommonGroup, 1, 2, 0, 7, 1);
        // Thirty unique jewels, 3950 to 3979, are more than the 27 cells the unique list is padded
        // to, so both sides of that limit can be tested.
        for (int i = 0; i < 30; ++i) jewel(kUniqueFirst + i, 1, 3, 5, 10, 1, 10 + i);
        putItems(rows);
        root.putRecords("Data/JewelInfo.dat", table);
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        me()->Gold = 1000;
        // Drops a jewel layer that may already be on the scene, so the one the tests use is
        // created after the layout and the tables are in place.
        cards->removeChildByTag(tagCHARACTERCARD_JEWEL_LAYER_cCharacterCardScene, true);
        showTab();
        cards->UpdateState(cCharacterCardScene::kTabJewel, false);
        frame();
    }
    void TearDown() override {
        // The manager outlives a test, so its jewels and socket bindings would otherwise carry
        // over into the next one.
        cJewelManager::purgeSharedClass();
        CardEnchant::TearDown();
    }
    Tab* tab() const { return cards->getCardJewelLayer(); }
    static void own(int id, int count) {
        stRONDEL_JEWEL j{id, count};
        cJewelManager::sharedClass()->AddJewelItem(&j, false);
    }
    // An owned card whose sockets are the given (group, jewel) pairs.
    void socketCard(int64_t uid, std::vector<stSOCKET_INFO> sockets) {
        // The card itself must be owned as well as bound. A pair such as {2, 0} is an empty socket
        // of group 2; sockets not given stay {0, 0}, and entries after the third are ignored.
        card(uid);
        stRONDEL_ITEM_SOCKET s{};
        s.OwnedItemUID = uid;
        for (size_t i = 0; i < sockets.size() && i < 3; ++i) s.Socket[i] = sockets[i];
        cJewelManager::sharedClass()->AddJewelBindItem(&s);
    }
    // A tap on a socket (0-2) of the chosen card's face as the tab shows it; the socket's button
    // carries the jewel it holds.
    void tapSocket(int socket) {
        cCardInfoScene* face = tab()->getTargetCardFace();
        ASSERT_NE(face, nullptr);
        engine::Node* button = engine::Node::create();
        // An empty socket carries 0, which is how the handler can tell it from a filled one. The
        // button names count from 1, so socket 0 is "<btn>card_jewel_1".
        button->setUserValue(tab()->GetBindJewelID(tab()->getSelectCardOwnItemUID(), socket));
        const std::string name = "<btn>card_jewel_" + std::to_string(socket + 1);
        face->OnCommandJewelInfo(button, const_cast<char*>(name.c_str()));
    }
    // The drawn cells of the jewel list.
    std::vector<cJewelInfoScene*> cells() const {
        std::vector<cJewelInfoScene*> out;
        // Reads the list again on each call, because the tab may rebuild its cells after a tap and
        // pointers kept from before could be stale. A missing scroll layer gives an empty result.
        CCZqScrollLayerEx* scroll = tab()->getJewelListLayer()->getScrollLayer();
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            if (auto* c = dynamic_cast<cJewelInfoScene*>(scroll->getItemByIndex(i))) out.push_back(c);
        return out;
    }
    cJewelInfoScene* cellOf(int jewelId) const {
        for (cJewelInfoScene* c : cells())
            if (c->getiJewelID() == jewelId) return c;
        return nullptr;
    }
    // Looks the cell up again for each tap and sends the command of its list button, so the tap
    // takes the same way as a press.
    void tapCell(int jewelId) {
        cJewelInfoScene* c = cellOf(jewelId);
        ASSERT_NE(c, nullptr) << jewelId;
        c->sendCommand("<btn>list");
    }
    CCZqResizablePopupEx* popup(int tag) const { return dynamic_cast<CCZqResizablePopupEx*>(popups()->getInstantPopupByTag(tag)); }
    // Trade box 1: two jewels of kGroupJewel's grade for the box item 3990 and its opening art.
    void putTradeBox() {
        cStringTable::sharedClass()->setEntries({{"s11685", "box of ##JEWELRQCOUNT##"}, {"s9707", "not enough"},
                                                 {"s9329", "full"}, {"jclass1", "low box"}});
        constexpr int kBox = 3990;
        _ITEM_INFO box = itemRow(kBox, 6);
        std::snprintf(box.lobbySprMName, sizeof box.lobbySprMName, "%s", "jbox");
        // The item list is put together again with the box added; cards and jewels are copied from
        // the current table so that the tests can still look them up.
        std::vector<_ITEM_INFO> rows;
        for (int id : {kCard, kHighCard, kGroupJewel, kCommonJewel}) rows.push_back(*items->GetItemInfo(id));
        for (int i = 0; i < 30; ++i) rows.push_back(*items->GetItemInfo(kUniqueFirst + i));
        rows.push_back(box);
        putItems(rows);
        JEWEL_TRADE_INFO trade{};
        trade.key = 1;
        // The box asks for two jewels of grade 0. In this table that is kGroupJewel alone, since
        // the common jewel has grade 1 and the unique ones grade 3.
        trade.jewelGrade = 0;  // kGroupJewel's grade
        trade.jewelCount = 2;
        trade.boxItemID = kBox;
        std::snprintf(trade.classTextKey, sizeof trade.classTextKey, "%s", "jclass1");
        root.putRecords("Data/jeweltrade.dat", std::vector<JEWEL_TRADE_INFO>{trade});
        ASSERT_TRUE(items->LoadJewelTradeInfo("Data/jeweltrade.dat"));
        Spr goods;
        goods.scene("mark");
        goods.multi("ItemOpen_Bound", {Spr::bound(200, 200)});
        goods.multi("jbox_box", {Spr::bound(50, 50)}, 500);
        root.put("spr/Store_Goods.zqspr", goods.doc());
    }
    // The trade answer: kCommonJewel received, one kGroupJewel left.
    void answerTrade() {
        // 18 bytes: the received jewel at 0, a 16-bit number of changed records at 8, and the
        // changed record at 10. The parts are copied one by one because a struct with these fields
        // would get padding after the count.
        std::vector<char> answer(8 + 2 + 8);
        const stRONDEL_JEWEL received{kCommonJewel, 1};
        const uint16_t changed = 1;
        const stRONDEL_JEWEL left{kGroupJewel, 1};
        std::memcpy(answer.data(), &received, 8);
        std::memcpy(answer.data() + 8, &changed, 2);
        std::memcpy(answer.data() + 10, &left, 8);
        ASSERT_TRUE(link.deliver(netid::CSC_RES_TRADE_JEWEL, answer.data(), static_cast<int>(answer.size())));
    }
    static bool shown(CCZqUILayer* layer, const char* name) {
        // A missing layer or control counts as not shown, so a check for false passes without the
        // popup too; the tests check the popup itself first where that matters.
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().c_str() : "";
    }

private:
    // A made-up sprite document with the panels, popups and cells the tab looks up by name. The
    // sizes matter little, but the scroll controls do: LineItemCount sets how many cells make a
    // line, and so which cells are in view at the start.
    void writeLayout() {
        Spr j;
        j.scene("mark");
        for (const char* n : {"jewel_bg_back1", "jewel_bg_back2", "jewel_bg_back3"}) j.multi(n, {Spr::bound(100, 100)});
        const std::string tradeSlots = R"({"name":"<scroll>cardslot","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                       R"("text":"LineItemCount=2"})";
        j.multi("jewel_change", {Spr::bound(100, 100), tradeSlots, Spr::layer("<layer>jewelbox", 40, 40), Spr::text("<text>jewelclass"),
                                 Spr::text("<text>jewelEmpty"), Spr::text("<text>jewelnum"), Spr::sc("<btn>trade_btn"),
                                 Spr::sc("<btn>change_btn")});
        j.multi("target_card", {Spr::bound(100, 100), Spr::sc("<scene>cardselectef"), Spr::layer("<layer>card", 60, 90)});
        j.multi("jewel_Equip", {Spr::bound(100, 100), Spr::text("<text>name"), Spr::text("<text>info"), Spr::sc("<btn>equip")});
        j.multi("jewel_sell", {Spr::bound(100, 100), Spr::text("<text>sellnum"), Spr::text("<text>jewelEmpty"), Spr::sc("<btn>Jewel_sell")});
        for (const char* n : {"pop_insert", "pop_change"})
            j.multi(n, {Spr::bound(200, 200), Spr::layer("<layer>jewel", 40, 40), Spr::layer("<layer>jewel_1", 40, 40),
                        Spr::text("<text>jewel_info"), Spr::text("<text>jewel_info_1"), Spr::text("<text>info"),
                        Spr::text("<_text>info"), Spr::sc("<_scene>icon_dia"), Spr::sc("<_scene>icon_gold"),
                        Spr::sc("<btn>btn_insert"), Spr::sc("<btn>btn_insert_nomoney"), Spr::sc("<btn>btn_change"),
                        Spr::sc("<btn>btn_change_nomoney")});
        j.multi("jewel_UnEquip", {Spr::bound(100, 100), Spr::text("<text>name"), Spr::text("<text>info"), Spr::sc("<btn>unequip")});
        j.multi("pop_unequip", {Spr::bound(200, 200), Spr::text("<_text>value"), Spr::layer("<layer>jewel", 40, 40),
                                Spr::text("<text>jewel_info"), Spr::sc("<btn>btn_unequip"), Spr::sc("<btn>close")});
        const std::string scroll = R"({"name":"<_scroll>jewel","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                   R"("text":"LineItemCount=6"})";
        const std::string chosen = R"({"name":"<scroll>cardslot","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                   R"("text":"LineItemCount=4"})";
        j.multi("jewel_list", {Spr::bound(300, 100), scroll, chosen, Spr::sc("<btn>tabNormalJewel"), Spr::sc("<btn>tapUniqueJewel"),
                               Spr::sc("<btn>sell_btn"), Spr::sc("<btn>change_btn"), Spr::text("<_text>bg_info"),
                               Spr::layer("<_layer>jewel_slotline1", 300, 10), Spr::layer("<_layer>jewel_slotline2", 300, 10),
                               Spr::layer("<_layer>jewel_slotline3", 300, 10)});
        for (const char* n : {"selectCardBtn_eft", "sell_btn", "sell_btn_back", "jewel_slot"}) j.multi(n, {Spr::bound(20, 20)});
        j.multi("jewelbox_pop", {Spr::bound(200, 200), Spr::text("<_text>jewel_btn_text1"), Spr::text("<_text>jewel_btn_text2"),
                                 Spr::text("<_text>jewel_btn_text3"), Spr::sc("<btn>jewel_box_btn_1"),
                                 Spr::sc("<btn>jewel_box_btn_2"), Spr::sc("<btn>jewel_box_btn_3"), Spr::sc("<btn>close")});
        j.multi("jewel_pop_change", {Spr::bound(200, 200), Spr::layer("<layer>jewelbox", 40, 40), Spr::text("<_text>jewel_box"),
                                     Spr::sc("<btn>ok_btn"), Spr::sc("<btn>close")});
        // Four cards to a line. The test of the cells below the view counts on this, as nine cards
        // then take three lines.
        const std::string cardScroll = R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                       R"("text":"LineItemCount=4"})";
        j.multi("jewel_card_list", {Spr::bound(300, 100), cardScroll});
        j.multi("jewel_cardList_Item", {Spr::bound(60, 90), Spr::layer("<layer>item", 60, 90)});
        for (const char* n : {"jewel_slot1", "jewel_slot2", "jewel_slot10", "jewel_slot7_1", "jewel_slot7_2"})
            j.multi(n, {Spr::bound(50, 50), Spr::layer("<layer>jewel", 40, 40), Spr::text("<text>num"), Spr::sc("<btn>list"),
                        Spr::sc("<scene>bg")});
        j.multi("jewel_gold", {Spr::bound(200, 200), Spr::text("<text>gold_info"), Spr::layer("<layer>reward", 40, 40)});
        root.put("spr/lobby_card_jewel.zqspr", j.doc(100, 100));
    }
};

TEST_F(CardJewelTab, TheStateRuleFollowsTheChosenCard) {
    socketCard(5, {{2, 0}});
    // Without a card the target panel's prompt loops; a chosen card hides it.
    tab()->UpdateInventoryJewel();
    // The prompt belongs to the target panel and stays the same node, so the pointer taken here
    // can be checked again after a card is chosen.
    CCZqSprite* prompt = tab()->getPanel("target_card")->getControlAsCCZqSprite("<scene>cardselectef");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_TRUE(prompt->aniGetPlayLoop());
    tab()->changeJewelState(Tab::kStateCard);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateNoCard);  // no card: 2 becomes 1
    // Choosing the card hides the prompt and from now on makes state 1 turn into state 2 instead
    // of the other way round.
    tab()->checkSelectItem(5);
    EXPECT_FALSE(prompt->isVisible());
    tab()->changeJewelState(Tab::kStateNoCard);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateCard);  // a card: 1 becomes 2
    // Two changes in a row, from sale to trade, so that the return on closing can be told apart
    // from a return to the card state.
    tab()->changeJewelState(Tab::kStateSell);
    tab()->changeJewelState(Tab::kStateTrade);
    // Closing the trade box goes back to the state before the last change.
    tab()->onCommandTradeBox(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateSell);
    // The sale state is active again here. The same tap in a card state would take the chosen card
    // out, so the unchanged id shows that it was ignored.
    tab()->checkSelectItem(5);  // outside states 1-3 a tap changes nothing
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), 5);
}

TEST_F(CardJewelTab, TheCardListDrawsTheSocketCardsAndMarksTheChosenOne) {
    card(4);  // no socket binding: not listed
    socketCard(5, {{2, 0}});
    socketCard(6, {{1, 0}});
    tab()->UpdateInventoryJewel();
    ASSERT_NE(tab()->getCardListLayer(), nullptr);
    // Three cards are owned but two are bound to sockets, and the list is made from the bindings.
    EXPECT_EQ(tab()->getCardListLayer()->getScrollLayer()->getItemCount(), 2);
    EXPECT_EQ(tab()->getListedCardFace(4), nullptr);
    cCardInfoScene* five = tab()->getListedCardFace(5);
    cCardInfoScene* six = tab()->getListedCardFace(6);
    ASSERT_NE(five, nullptr);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(five->getCardInfoSceneCover(), nullptr);
    // A press on a listed face chooses it; the other face is not marked.
    ASSERT_TRUE(six->getCardBack()->sendCommand("<btn>bg"));
    // The choice and its mark belong together: the id is stored in the tab and the highlight is
    // set on the face of that card alone.
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), 6);
    EXPECT_EQ(six->getCardInfoSceneCover()->getCardCoverHighLight(), CARD_COVER_HIGHLIGHT_SWAP_SELECT);
    EXPECT_EQ(five->getCardInfoSceneCover()->getCardCoverHighLight(), CARD_COVER_HIGHLIGHT_NONE);
    // Pressed again it is taken out and the mark goes.
    ASSERT_TRUE(six->getCardBack()->sendCommand("<btn>bg"));
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), -1);
    EXPECT_EQ(six->getCardInfoSceneCover()->getCardCoverHighLight(), CARD_COVER_HIGHLIGHT_NONE);
}

TEST_F(CardJewelTab, ACardCellBelowTheViewGetsItsFaceAndTheChoiceMarkWhenTheListReachesIt) {
    // Nine cards, 5 to 13, fill lines of four, four and one, so index 8 is alone on the last line,
    // out of view.
    for (int64_t uid = 5; uid < 14; ++uid) socketCard(uid, {{2, 0}});
    tab()->UpdateInventoryJewel();
    CCZqScrollLayerEx* scroll = tab()->getCardListLayer()->getScrollLayer();
    ASSERT_EQ(scroll->getItemCount(), 9);
    // The view shows the first line of four cells; the last line's cell has no face yet.
    auto* last = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(8));
    ASSERT_NE(last, nullptr);
    // The id is taken from the cell itself, so the test doesn't depend on the order in which the
    // cards are listed.
    const int64_t uid = last->getOwnedUID();
    EXPECT_NE(tab()->getListedCardFace(dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(0))->getOwnedUID()), nullptr);
    EXPECT_EQ(tab()->getListedCardFace(uid), nullptr);
    // The card can be chosen without a face to mark. The tab stores the choice, and the mark has
    // to be put on when the face is made.
    tab()->checkSelectItem(uid);
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), uid);
    // Scrolling brings the last line into view, which creates its face; the highlight must come
    // with it and not wait for another tap.
    scroll->setScrollPos(1);
    cCardInfoScene* face = tab()->getListedCardFace(uid);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->getCardInfoSceneCover(), nullptr);
    EXPECT_EQ(face->getCardInfoSceneCover()->getCardCoverHighLight(), CARD_COVER_HIGHLIGHT_SWAP_SELECT);
}

TEST_F(CardJewelTab, AJewelGoesToItsSocketOrIsRefused) {
    own(kGroupJewel, 3);
    own(kCommonJewel, 1);
    socketCard(5, {{1, 0}});                     // one open socket of another group
    socketCard(6, {{1, 0}, {2, kGroupJewel}});  // socket 1 holds a jewel of the group
    tab()->UpdateInventoryJewel();
    EXPECT_EQ(tab()->getCardList(), (std::vector<int64_t>{5, 6}));

    tab()->checkSelectItem(5);
    // The jewel is of group 2 and the card has one socket of group 1, so there is a notice, no
    // socket is chosen and no popup opens.
    tab()->SelectJewelInfo(kGroupJewel);
    EXPECT_EQ(notice(), "no socket");
    EXPECT_EQ(tab()->getiSelectSocketNum(), -1);
    EXPECT_EQ(popup(Tab::kBindPopupTag), nullptr);
    clearNotice();

    // The common jewel fits the one open socket at once; its free price shows the no-money button.
    tab()->SelectJewelInfo(kCommonJewel);
    CCZqResizablePopupEx* bind = popup(Tab::kBindPopupTag);
    ASSERT_NE(bind, nullptr);
    // Socket 0 is chosen by the tab itself, without a tap on a socket, because it is open and fits
    // the jewel.
    EXPECT_EQ(tab()->getiSelectSocketNum(), 0);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateCard);
    EXPECT_TRUE(shown(bind, "<btn>btn_insert_nomoney"));
    EXPECT_FALSE(shown(bind, "<btn>btn_insert"));
    // The common jewel's currency is 2, for which the popup shows the diamond icon. Its price of 0
    // is what selects the no-money button.
    EXPECT_TRUE(shown(bind, "<_scene>icon_dia"));
    bind->sendCommand("<btn>btn_insert_nomoney");
    const std::vector<char> sent = lastSent(6079);
    // 16 bytes: the card's 64-bit id at 0, the jewel id at 8 and the socket number at 12. The
    // popup closes as soon as the request is sent.
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(at<int64_t>(sent, 0), 5);
    EXPECT_EQ(at<int32_t>(sent, 8), kCommonJewel);
    EXPECT_EQ(at<int32_t>(sent, 12), 0);
    EXPECT_EQ(popup(Tab::kBindPopupTag), nullptr);

    // A filled socket of the group asks to replace; short of gold nothing is sent.
    tab()->checkSelectItem(6);
    tab()->SelectJewelInfo(kGroupJewel);
    CCZqResizablePopupEx* change = popup(Tab::kReplacePopupTag);
    ASSERT_NE(change, nullptr);
    // Socket 0 of card 6 is of group 1 and doesn't match, so the search goes on to socket 1. That
    // one holds a jewel already, hence the replace popup.
    EXPECT_EQ(tab()->getiSelectSocketNum(), 1);
    EXPECT_TRUE(shown(change, "<btn>btn_change"));
    // The gold is lowered after the popup is open, from 1000 to 10 against a price of 100, so the
    // check has to be made when the button is pressed.
    me()->Gold = 10;
    change->sendCommand("<btn>btn_change");
    EXPECT_EQ(lastSent(6079).size(), 16u);
    // A second request would carry card 6; the 5 shows that the last one sent is still the bind
    // from before. The popup closes all the same.
    EXPECT_EQ(at<int64_t>(lastSent(6079), 0), 5);  // still the first request only
    EXPECT_EQ(popup(Tab::kReplacePopupTag), nullptr);
}

TEST_F(CardJewelTab, ACellTapInTheSocketViewReturnsToTheEquipPanelWithThatJewel) {
    cStringTable::sharedClass()->setEntries({{"s11764", "empty socket"}});
    own(kGroupJewel, 2);
    socketCard(5, {{2, 0}});
    tab()->UpdateInventoryJewel();
    tab()->checkSelectItem(5);
    // The socket is empty, so its button carries 0. The tab goes to the socket view, where the
    // take-out button stays hidden.
    tapSocket(0);
    ASSERT_EQ(tab()->geteJewelState(), Tab::kStateSocket);
    EXPECT_EQ(text(tab()->getPanel("jewel_UnEquip"), "<text>info"), "empty socket");
    EXPECT_FALSE(shown(tab()->getPanel("jewel_UnEquip"), "<btn>unequip"));
    // A jewel tap in this view changes the state back as well as choosing the jewel, so the equip
    // panel must come up with one of that jewel selected.
    tapCell(kGroupJewel);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateCard);
    EXPECT_EQ(tab()->getiSelectJewelID(), kGroupJewel);
    EXPECT_TRUE(tab()->getPanel("jewel_Equip")->isVisible());
    EXPECT_TRUE(shown(tab()->getPanel("jewel_Equip"), "<btn>equip"));
    EXPECT_EQ(tab()->getSelectCount(kGroupJewel), 1);
    // The equip button binds the chosen jewel: socket 0 of its group is empty.
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>equip"));
    EXPECT_NE(popup(Tab::kBindPopupTag), nullptr);
}

TEST_F(CardJewelTab, TheBackKeyDropsTheChosenCardAndItsPopups) {
    own(kGroupJewel, 1);
    socketCard(5, {{2, 0}});
    tab()->UpdateInventoryJewel();
    tab()->checkSelectItem(5);
    tab()->SelectJewelInfo(kGroupJewel);
    ASSERT_NE(popup(Tab::kBindPopupTag), nullptr);
    // The key is given to the scene, which has to pass it on to the jewel tab. Card, jewel and
    // popup must go together, as the open popup refers to both choices.
    cards->OnKeyBack();
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), -1);
    EXPECT_EQ(tab()->getiSelectJewelID(), 0);
    EXPECT_EQ(popup(Tab::kBindPopupTag), nullptr);
}

TEST_F(CardJewelTab, TheUniqueListIsPaddedToTwentySevenCells) {
    // Three owned jewels are filled up with empty cells to 27; thirty are past that number and get
    // no padding.
    for (int owned : {3, 30}) {
        // Starts each round with no jewels, so the three of the first round don't add to the
        // thirty of the second.
        cJewelManager::sharedClass()->ClearJewelItemList();
        for (int i = 0; i < owned; ++i) own(kUniqueFirst + i, 1);
        tab()->changeJewelInventoryTab(Tab::kListUnique);
        const std::vector<cJewelInfoScene*> drawn = cells();
        EXPECT_EQ(drawn.size(), owned == 3 ? 27u : 30u);
        int filled = 0;
        // Empty cells have the jewel id 0, so this counts the cells that show a real jewel.
        for (cJewelInfoScene* c : drawn) filled += c->getiJewelID() != 0;
        EXPECT_EQ(filled, owned);
    }
    tab()->changeJewelInventoryTab(Tab::kListNormal);  // normal jewels by display order
    // The two normal jewels get a cell although none is owned at this point. The common one comes
    // first with display order 1, before order 2.
    ASSERT_EQ(cells().size(), 2u);
    EXPECT_EQ(cells()[0]->getiJewelID(), kCommonJewel);
}

TEST_F(CardJewelTab, ASaleSendsTheChosenJewelsAndTheAnswerShowsTheAmount) {
    own(kGroupJewel, 3);
    own(kCommonJewel, 1);
    own(kUniqueFirst, 1);
    // The gold icon the sale result shows.
    _IconInfo goldIcon{};
    // The icon is registered under id 5, the same number the answer below names as its currency,
    // so that the result popup can find a picture for it.
    goldIcon.kind = 2;
    goldIcon.id = 5;
    std::snprintf(goldIcon.picture, sizeof goldIcon.picture, "%s", "gold_pile");
    root.putRecords("Data/IconInfo.dat", std::vector<_IconInfo>{goldIcon});
    ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
    Spr goods;
    goods.scene("mark");
    goods.multi("gold_pile", {Spr::bound(30, 30)});
    root.put("spr/Store_Goods.zqspr", goods.doc());
    // The sale button works as a switch: this press enters the sale state, and the same press at
    // the end of the test leaves it.
    tab()->OnCommandJewelInventory(nullptr, const_cast<char*>("<btn>sell_btn"));
    ASSERT_EQ(tab()->geteJewelState(), Tab::kStateSell);
    // The sale button shows its effect; with nothing chosen the guide asks for jewels.
    engine::Node* sellButton = tab()->getJewelListLayer()->getControl("<btn>sell_btn");
    ASSERT_NE(sellButton, nullptr);
    ASSERT_NE(sellButton->getChildByTag(Tab::kSellEffectTag), nullptr);
    EXPECT_TRUE(sellButton->getChildByTag(Tab::kSellEffectTag)->isVisible());
    EXPECT_FALSE(tab()->getJewelListLayer()->getControl("<btn>change_btn")->getChildByTag(Tab::kTradeEffectTag)->isVisible());
    EXPECT_EQ(notice(), "choose jewels");
    clearNotice();
    CCZqUILayerEx* panel = tab()->getPanel("jewel_sell");
    EXPECT_EQ(text(panel, "<text>jewelEmpty"), "pick");
    // Five taps against three owned: each tap moves one jewel into the selection, and the cell is
    // empty after the third.
    for (int i = 0; i < 5; ++i) tapCell(kGroupJewel);  // only 3 owned; the empty cell takes no more
    tapCell(kCommonJewel);
    EXPECT_EQ(tab()->getSelectCount(kGroupJewel), 3);
    // 3 x 30 for the group jewel and 1 x 7 for the common one make 97.
    EXPECT_EQ(text(panel, "<text>sellnum"), "97");
    // The cell shows what is owned less what is chosen, 3 - 3 = 0. The manager's own count isn't
    // touched until an answer comes.
    EXPECT_EQ(cellOf(kGroupJewel)->getiQuantity(), 0);

    // A unique jewel in the selection asks first; its yes sends.
    tab()->changeJewelInventoryTab(Tab::kListUnique);
    // Switching to the unique list keeps the selection, so the sale now holds three kinds of
    // jewel.
    tapCell(kUniqueFirst);
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>Jewel_sell"));
    // Nothing may leave before the player agrees, so the request must still be missing while the
    // warning is up.
    EXPECT_TRUE(lastSent(6083).empty());
    auto* box = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(Tab::kUniqueWarningTag));
    ASSERT_NE(box, nullptr);
    tab()->onCommandSellWarning(box, const_cast<char*>("<btn>yesBtn"));
    const std::vector<char> sent = lastSent(6083);
    // A 16-bit number of kinds and then an id and a count for each, 2 + 3 x 8 = 26 bytes. The
    // first pair starts at offset 2, its count at 6.
    ASSERT_EQ(sent.size(), 2u + 3 * 8);
    EXPECT_EQ(at<uint16_t>(sent, 0), 3);
    EXPECT_EQ(at<int32_t>(sent, 2), kGroupJewel);
    EXPECT_EQ(at<int32_t>(sent, 6), 3);
    // After sending, the tab waits in a state of its own. That state is what lets it tell its own
    // answer from one it didn't ask for.
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateSellSent);

    // 16 bytes: currency at 0, 64-bit amount at 4 and the number of changed jewels at 12, here
    // none. The amount 98 is the 97 from before plus 1 for the unique jewel.
    std::vector<char> answer(4 + 8 + 4);
    const int32_t gold = 5, none = 0;
    const int64_t amount = 98;
    std::memcpy(answer.data(), &gold, 4);
    std::memcpy(answer.data() + 4, &amount, 8);
    std::memcpy(answer.data() + 12, &none, 4);
    ASSERT_TRUE(link.deliver(netid::CSC_RES_SELL_JEWEL, answer.data(), static_cast<int>(answer.size())));
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateSell);
    // The selection is gone: the sale panel shows no price and its empty line.
    EXPECT_EQ(text(tab()->getPanel("jewel_sell"), "<text>sellnum"), "");
    EXPECT_TRUE(tab()->getPanel("jewel_sell")->getControl("<text>jewelEmpty")->isVisible());
    // The text takes its amount from the answer and not from the price the panel had worked out.
    EXPECT_EQ(text(popup(Tab::kSellResultTag), "<text>gold_info"), "sold for 98");
    engine::Node* reward = popup(Tab::kSellResultTag)->getControl("<layer>reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->getChildren().empty()) << "the currency icon with the amount";
    // Back out of the sale: the effect goes.
    tab()->OnCommandJewelInventory(nullptr, const_cast<char*>("<btn>sell_btn"));
    // No card was chosen before the sale, so leaving it ends in the state without a card.
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateNoCard);
    EXPECT_FALSE(sellButton->getChildByTag(Tab::kSellEffectTag)->isVisible());
}

TEST_F(CardJewelTab, ASaleAnswerTheTabDidNotWaitForShowsNoResultAndListsTheNormalJewels) {
    own(kGroupJewel, 3);
    tab()->UpdateInventoryJewel();
    // The unique list is shown on purpose, so that the return to the normal list after the answer
    // can be seen.
    tab()->changeJewelInventoryTab(Tab::kListUnique);
    ASSERT_EQ(tab()->geteJewelState(), Tab::kStateNoCard);
    // 24 bytes: the 16 of the fixed part and one changed record of 8 at offset 16.
    std::vector<char> answer(4 + 8 + 4 + 8);
    const int32_t gold = 5, one = 1;
    const int64_t amount = 30;
    // The count in the record is a change and not a new total: 3 - 1 = 2 is what the manager and
    // the cell must show.
    const stRONDEL_JEWEL changed{kGroupJewel, -1};
    std::memcpy(answer.data(), &gold, 4);
    std::memcpy(answer.data() + 4, &amount, 8);
    std::memcpy(answer.data() + 12, &one, 4);
    std::memcpy(answer.data() + 16, &changed, 8);
    ASSERT_TRUE(link.deliver(netid::CSC_RES_SELL_JEWEL, answer.data(), static_cast<int>(answer.size())));
    // The jewels are updated in any case; what the missing wait state holds back is the result
    // popup.
    EXPECT_EQ(popup(Tab::kSellResultTag), nullptr);
    EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(kGroupJewel)->GetHaveItem()->Quantity, 2);
    ASSERT_NE(cellOf(kGroupJewel), nullptr) << "the normal list is shown again";
    EXPECT_EQ(cellOf(kGroupJewel)->getiQuantity(), 2);
}

TEST_F(CardJewelTab, ACardSaleAnswerOnTheJewelTabDropsTheChosenCardAndListsTheCardsLeft) {
    socketCard(5, {{2, 0}});
    socketCard(6, {{2, 0}});
    tab()->UpdateInventoryJewel();
    tab()->checkSelectItem(5);
    ASSERT_EQ(tab()->getSelectCardOwnItemUID(), 5);
    // 20 bytes: the money at 0, the number of sold cards at 8 and one 64-bit card id at 12.
    std::vector<char> answer(8 + 4 + 8);
    const int64_t money = 100, sold = 6;
    const int32_t one = 1;
    std::memcpy(answer.data(), &money, 8);
    std::memcpy(answer.data() + 8, &one, 4);
    std::memcpy(answer.data() + 12, &sold, 8);
    ASSERT_TRUE(link.deliver(netid::SC_RONDEL_ITEM_CARD_SELL, answer.data(), static_cast<int>(answer.size())));
    // The sold card is 6 and the chosen one is 5. The choice is still dropped, since the whole
    // card list is read again after a sale.
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), -1);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateNoCard);
    EXPECT_EQ(tab()->getCardList(), (std::vector<int64_t>{5}));
}

TEST_F(CardJewelTab, TheBindAnswerPlaysItsAnimationAndItsEndRefreshesTheTab) {
    cStringTable::sharedClass()->setEntries({{"s7310", "bound"}, {"s11842", "taken out"}});
    own(kCommonJewel, 2);
    socketCard(5, {{1, 0}});
    tab()->UpdateInventoryJewel();
    tab()->checkSelectItem(5);
    tab()->SelectJewelInfo(kCommonJewel);
    ASSERT_NE(popup(Tab::kBindPopupTag), nullptr);
    popup(Tab::kBindPopupTag)->sendCommand("<btn>btn_insert_nomoney");
    ASSERT_EQ(lastSent(6079).size(), 16u);

    // 44 bytes: a socket record of 32, that is a 64-bit card id and three pairs of 8, then the
    // jewel change at 32 and the success flag at 40.
    std::vector<char> answer(32 + 8 + 4);
    stRONDEL_ITEM_SOCKET socket{};
    socket.OwnedItemUID = 5;
    socket.Socket[0] = {1, kCommonJewel};
    const stRONDEL_JEWEL left{kCommonJewel, -1};  // the change of the owned count
    const int32_t bound = 1;
    std::memcpy(answer.data(), &socket, 32);
    std::memcpy(answer.data() + 32, &left, 8);
    std::memcpy(answer.data() + 40, &bound, 4);
    ASSERT_TRUE(link.deliver(netid::CSC_RESULT_EQUIPED_JEWEL, answer.data(), static_cast<int>(answer.size())));
    // The animation is under way, and the checks on state, socket and cell come after its end
    // because that is when the tab is refreshed.
    ASSERT_NE(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), nullptr);
    // Just past the animation's end at 4.6 s.
    step(4.7f);
    EXPECT_EQ(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), nullptr);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateCard);
    // The chosen socket is cleared, so the next jewel starts a new search and doesn't go to the
    // socket just filled.
    EXPECT_EQ(tab()->getiSelectSocketNum(), -1);
    EXPECT_EQ(tab()->GetBindJewelID(5, 0), kCommonJewel);
    EXPECT_EQ(cellOf(kCommonJewel)->getiQuantity(), 1) << "one bound, none held back by a selection";

    // The filled socket's take-out: the panel, the confirmation and the request.
    tapSocket(0);
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateSocket);
    EXPECT_TRUE(shown(tab()->getPanel("jewel_UnEquip"), "<btn>unequip"));
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>unequip"));
    CCZqResizablePopupEx* confirm = popup(Tab::kUnequipPopupTag);
    ASSERT_NE(confirm, nullptr);
    confirm->sendCommand("<btn>btn_unequip");
    const std::vector<char> sent = lastSent(6106);
    // 12 bytes: the card id at 0 and the socket number at 8. The jewel isn't named in the request.
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(at<int64_t>(sent, 0), 5);
    EXPECT_EQ(at<int32_t>(sent, 8), 0);
    EXPECT_EQ(popup(Tab::kUnequipPopupTag), nullptr);
}

TEST_F(CardJewelTab, TheTakeOutAnswerEmptiesTheSocketAndTheEquippedCardsRecordAndPlaysWithTheJewel) {
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    // The equipped card's socket record follows the answer; another card's answer leaves it alone.
    const struct {
        int64_t equipped;
        bool followed;
    } cases[] = {{5, true}, {6, false}};
    // Both rounds take the jewel out of card 5. The first has card 5 equipped and the second card
    // 6, so just the player's own socket record may differ between them.
    for (const auto& c : cases) {
        own(kCommonJewel, 1);
        socketCard(5, {{1, kCommonJewel}});
        socketCard(6, {{2, 0}});
        me()->stCharInfo.ownedItemUID = c.equipped;
        // The player's record starts with the common jewel in both rounds, so an unwanted update
        // would show up as a 0 in the second one.
        stRONDEL_ITEM_SOCKET before{};
        before.OwnedItemUID = c.equipped;
        before.Socket[0] = {1, kCommonJewel};
        *player->GetCardSocketInfo() = before;
        tab()->UpdateInventoryJewel();
        tab()->checkSelectItem(5);
        tapSocket(0);
        tab()->OnCommand(nullptr, const_cast<char*>("<btn>unequip"));
        ASSERT_NE(popup(Tab::kUnequipPopupTag), nullptr) << c.equipped;
        popup(Tab::kUnequipPopupTag)->sendCommand("<btn>btn_unequip");
        ASSERT_EQ(lastSent(6106).size(), 12u) << c.equipped;
        // Checked before the answer because the tab must take the jewel from the socket's contents
        // and not from a choice made earlier.
        EXPECT_EQ(tab()->getiSelectJewelID(), 0) << "a socket tap chooses no jewel";

        testsupport::Body answer;
        stRONDEL_ITEM_SOCKET emptied{};
        emptied.OwnedItemUID = 5;
        emptied.Socket[0] = {1, 0};
        // The body is the socket record with an empty socket 0, followed by the jewel that returns
        // as a change of +1.
        answer.put(emptied).put(stRONDEL_JEWEL{kCommonJewel, 1});
        ASSERT_TRUE(link.deliver(netid::CSC_RESULT_UNEQUIPED_JEWEL, answer.bytes.data(), answer.size()));
        EXPECT_EQ(tab()->GetBindJewelID(5, 0), 0) << c.equipped;
        // One owned at the start of the round and one returned make 2.
        EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(kCommonJewel)->GetHaveItem()->Quantity, 2) << c.equipped;
        const stRONDEL_ITEM_SOCKET after = *player->GetCardSocketInfo();
        EXPECT_EQ(after.OwnedItemUID, c.equipped);
        EXPECT_EQ(after.Socket[0].JewelID, c.followed ? 0 : kCommonJewel) << c.equipped;
        // The answer itself sets the chosen jewel, which was 0 a moment ago; the effect below gets
        // its jewel id the same way.
        EXPECT_EQ(tab()->getiSelectJewelID(), kCommonJewel) << c.equipped;
        auto* effect = dynamic_cast<cCardSocketJewelUnequipEffect*>(popups()->getInstantPopupByTag(cCardSocketJewelUnequipEffect::kInstantTag));
        ASSERT_NE(effect, nullptr) << c.equipped;
        EXPECT_EQ(effect->getiJewelID(), kCommonJewel) << "the take-out plays with the jewel taken out";
        step(4.7f);
        EXPECT_EQ(popups()->getInstantPopupByTag(cCardSocketJewelUnequipEffect::kInstantTag), nullptr) << c.equipped;
        // Takes the two jewels away, so the next round's single jewel again leads to a count of 2.
        cJewelManager::sharedClass()->DelJewelItem(kCommonJewel);
        tab()->OnKeyBack();  // the chosen card goes
    }
}

TEST_F(CardJewelTab, TheSocketJewelGuideBindsItsDummyJewelIntoItsDummyCardWithoutARequest) {
    cStringTable::sharedClass()->setEntries({{"s7310", "bound"}});
    CScriptMgr::sharedClass();  // the manager brings the script system
    // The guide's switches live on the script system, which exists once the script manager has
    // been made, so this has to come before the two setters.
    ASSERT_NE(g_pScriptSystem, nullptr);
    g_pScriptSystem->setIsOutGameLayer(true);
    g_pScriptSystem->SetCheckOutGameKind(3);
    // Resets both switches on the way out, also when an ASSERT ends the test early; otherwise the
    // following tests would run as if the guide were active.
    testsupport::AtScopeEnd guide([] {
        g_pScriptSystem->setIsOutGameLayer(false);
        g_pScriptSystem->SetCheckOutGameKind(0);
    });
    constexpr int64_t kDummy = 900;
    socketCard(5, {{2, 0}});  // an owned card with a socket is left out while the guide runs
    stRONDEL_ITEM* dummyCard = inv->getCardScreenDummy(0)->GetHaveItem();
    dummyCard->OwnedItemUID = kDummy;
    dummyCard->ItemInfoUID = kCard;
    dummyCard->gradeType = 1;
    cJewelManager* jewels = cJewelManager::sharedClass();
    stRONDEL_ITEM_SOCKET* dummySockets = jewels->getScriptDummySocketCard()->GetHaveItem();
    dummySockets->OwnedItemUID = kDummy;
    dummySockets->Socket[0].GroupID = 1;
    *jewels->getScriptDummyJewel()->GetHaveItem() = {kCommonJewel, 1};
    own(kCommonJewel, 1);

    testsupport::GuideLua lua;
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_UPDATE_DUMMY_JEWEL()"));
    // With the guide on, the list holds the dummy alone, although card 5 has a socket and would be
    // listed otherwise.
    EXPECT_EQ(tab()->getCardList(), (std::vector<int64_t>{kDummy}));
    // Before a card is chosen the jewel steps do nothing.
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_SELECT_DUMMY_JEWEL()"));
    EXPECT_EQ(tab()->getiSelectJewelID(), 0);

    // The pressed control carries the dummy card's cell.
    cCardInfoScene* cell = cCardInfoScene::create();
    ASSERT_TRUE(cell->InitCardInfo_RondelItem(inv->GetDummyItem(kDummy), false));
    cards->addChild(cell);
    engine::Node* pressed = engine::Node::create();
    cards->addChild(pressed);
    pressed->setUserData(cell);
    // Tells the manager about the press, so this must run before the Lua step that looks at the
    // pressed control.
    CScriptMgr::sharedClass()->OnCommand(pressed, "<btn>bg", nullptr);
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_BIND_DUMMY_MATERIAL_CARD()"));
    EXPECT_TRUE(tab()->getIsSelectShow());
    EXPECT_EQ(tab()->getSelectCardOwnItemUID(), kDummy);
    ASSERT_NE(cell->getCardBackNode(), nullptr);
    // The mark sits on the back of the pressed cell and is found by tag, while the target panel
    // gets a face of its own.
    engine::Node* mark = cell->getCardBackNode()->getChildByTag(Tab::kTargetMarkTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), Tab::kTargetMarkZ);
    ASSERT_NE(tab()->getTargetCardFace(), nullptr);

    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_SELECT_DUMMY_JEWEL()"));
    EXPECT_EQ(tab()->getiSelectJewelID(), kCommonJewel);
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_SHOW_POPUP_DUMMY_JEWEL()"));
    ASSERT_NE(popup(Tab::kBindPopupTag), nullptr);  // the common jewel fits the one open socket

    // Stands in for the press on the bind button: the popup closes, the jewel goes into the
    // dummy's socket locally, and the usual animation plays.
    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_BIND_ANI()"));
    EXPECT_EQ(popup(Tab::kBindPopupTag), nullptr);
    EXPECT_EQ(jewels->getScriptDummySocketCard()->GetHaveItem()->Socket[0].JewelID, kCommonJewel);
    EXPECT_EQ(tab()->GetBindJewelID(kDummy, 0), kCommonJewel);
    EXPECT_NE(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), nullptr);
    // The guide must stay off the network. The check is repeated after the last step, because a
    // request could also come from the end of the animation.
    EXPECT_TRUE(lastSent(6079).empty());
    step(4.7f);
    EXPECT_EQ(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), nullptr);

    ASSERT_TRUE(lua.run("Vk.SOCKET_JEWEL_SEND_RESULT()"));
    // An id of 0 marks the dummy slot as free again, so the dummy can't turn up in the lists after
    // the guide.
    EXPECT_EQ(inv->getCardScreenDummy(0)->GetHaveItem()->OwnedItemUID, 0);
    // The tab is entered again: the owned cards are back, the dummy is gone.
    EXPECT_EQ(tab()->getCardList(), (std::vector<int64_t>{5}));
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateNoCard);
    EXPECT_TRUE(lastSent(6079).empty());
}

TEST_F(CardJewelTab, ATradeTakesTheBoxsCountOfItsGradeAndItsAnswerOpensTheBox) {
    putTradeBox();

    // One owned jewel of the grade is short of the box.
    own(kGroupJewel, 1);
    own(kCommonJewel, 2);
    tab()->UpdateInventoryJewel();
    tab()->OnCommandJewelInventory(nullptr, const_cast<char*>("<btn>change_btn"));
    CCZqResizablePopupEx* choice = popup(Tab::kTradeBoxPopupTag);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(text(choice, "<_text>jewel_btn_text1"), "box of 2");
    // A refused choice gives the notice and leaves the popup open, which is why the test closes it
    // itself.
    choice->sendCommand("<btn>jewel_box_btn_1");
    EXPECT_EQ(notice(), "not enough");
    EXPECT_NE(tab()->geteJewelState(), Tab::kStateTrade);
    clearNotice();
    choice->sendCommand("<btn>close");
    EXPECT_EQ(popup(Tab::kTradeBoxPopupTag), nullptr);

    // Enough now: more than two, so a jewel is left over to try as a third one after the box is
    // full.
    own(kGroupJewel, 3);
    tab()->UpdateInventoryJewel();
    tab()->OnCommandJewelInventory(nullptr, const_cast<char*>("<btn>change_btn"));
    ASSERT_NE(popup(Tab::kTradeBoxPopupTag), nullptr);
    popup(Tab::kTradeBoxPopupTag)->sendCommand("<btn>jewel_box_btn_1");
    ASSERT_EQ(tab()->geteJewelState(), Tab::kStateTrade);
    EXPECT_EQ(popup(Tab::kTradeBoxPopupTag), nullptr);
    CCZqUILayerEx* panel = tab()->getPanel("jewel_change");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(text(panel, "<text>jewelnum"), "0/2");
    EXPECT_EQ(text(panel, "<text>jewelclass"), "low box");
    // The list marks the line of the box's grade: grade 0 has the first line marked and the second
    // left alone.
    EXPECT_NE(tab()->getJewelListLayer()->getControl("<_layer>jewel_slotline1")->getChildByTag(5), nullptr);
    EXPECT_EQ(tab()->getJewelListLayer()->getControl("<_layer>jewel_slotline2")->getChildByTag(5), nullptr);
    EXPECT_TRUE(tab()->getJewelListLayer()->getControl("<btn>change_btn")->getChildByTag(Tab::kTradeEffectTag)->isVisible());

    // Another grade is not taken; the box's own grade up to its count, then "full".
    tapCell(kCommonJewel);
    // The box accepts one grade, so the tap is dropped without touching the selection.
    EXPECT_EQ(tab()->getSelectTotal(), 0);
    tapCell(kGroupJewel);
    tapCell(kGroupJewel);
    EXPECT_EQ(text(panel, "<text>jewelnum"), "2/2");
    // A third jewel is owned, so it is the box's count and not the stock that refuses this tap.
    tapCell(kGroupJewel);
    EXPECT_EQ(notice(), "full");
    EXPECT_EQ(tab()->getSelectTotal(), 2);
    auto* chosen = dynamic_cast<CCZqScrollLayerEx*>(panel->getControl("<scroll>cardslot"));
    ASSERT_NE(chosen, nullptr);
    // Two jewels of the same kind share one cell in the panel.
    EXPECT_EQ(chosen->getItemCount(), 1);  // one cell per chosen kind

    tab()->OnCommand(nullptr, const_cast<char*>("<btn>trade_btn"));
    CCZqResizablePopupEx* confirm = popup(Tab::kTradeConfirmTag);
    ASSERT_NE(confirm, nullptr);
    confirm->sendCommand("<btn>ok_btn");
    EXPECT_EQ(popup(Tab::kTradeConfirmTag), nullptr);
    const std::vector<char> sent = lastSent(6085);
    // 14 bytes: the trade key at 0, a 16-bit number of kinds at 4, then the jewel id at 6 and its
    // count at 10.
    ASSERT_EQ(sent.size(), 4u + 2 + 8);
    EXPECT_EQ(at<int32_t>(sent, 0), 1);
    EXPECT_EQ(at<uint16_t>(sent, 4), 1);
    EXPECT_EQ(at<int32_t>(sent, 6), kGroupJewel);
    EXPECT_EQ(at<int32_t>(sent, 10), 2);

    answerTrade();
    EXPECT_NE(popups()->getInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag), nullptr);
    // The chosen box is dropped once the answer is in, so the next trade has to start from the box
    // popup again.
    EXPECT_EQ(tab()->getSelectTradeBoxIndex(), 0);
}

// The player sends a trade and moves to another tab, or leaves the scene, before the answer
// comes: the jewels are stored and no box opens over the other tab or screen.
TEST_F(CardJewelTab, ATradeAnsweredAwayFromTheJewelTabOpensNoBox) {
    // The jewels are cleared and owned anew in each round, but the box and its art are needed just
    // once.
    putTradeBox();
    const struct {
        const char* where;
        bool leaveScene;
    } cases[] = {{"equip tab", false}, {"lobby", true}};
    // Requests add up on the link over both rounds, so the second round has to wait for the second
    // 6085 and not find the first one again.
    int trades = 0;
    for (const auto& c : cases) {
        cJewelManager::sharedClass()->ClearJewelItemList();
        own(kGroupJewel, 2);
        tab()->UpdateInventoryJewel();
        tab()->OnCommandJewelInventory(nullptr, const_cast<char*>("<btn>change_btn"));
        ASSERT_NE(popup(Tab::kTradeBoxPopupTag), nullptr) << c.where;
        popup(Tab::kTradeBoxPopupTag)->sendCommand("<btn>jewel_box_btn_1");
        ASSERT_EQ(tab()->geteJewelState(), Tab::kStateTrade) << c.where;
        tapCell(kGroupJewel);
        tapCell(kGroupJewel);
        tab()->OnCommand(nullptr, const_cast<char*>("<btn>trade_btn"));
        ASSERT_NE(popup(Tab::kTradeConfirmTag), nullptr) << c.where;
        popup(Tab::kTradeConfirmTag)->sendCommand("<btn>ok_btn");
        ASSERT_FALSE(link.waitFor(6085, ++trades).empty()) << c.where;

        if (c.leaveScene) {
            scenes->ChangeScene(SCENE_LOBBY);
            // Finishes the change of scene before the answer is delivered, so the answer arrives
            // with the card scene already left.
            testsupport::finishSceneTransition();
        } else {
            cards->OnCommand(nullptr, const_cast<char*>("<btn>Character"));
            ASSERT_EQ(cards->getCurrentTab(), cCharacterCardScene::kTabEquip);
        }
        answerTrade();
        EXPECT_EQ(popups()->getInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag), nullptr) << c.where;
        // Storing the jewel doesn't depend on what is on screen; the box animation alone does.
        EXPECT_NE(cJewelManager::sharedClass()->GetJewelItem(kCommonJewel), nullptr) << "the received jewel is stored, " << c.where;
        // Leaving the scene means the card scene must be opened again; both cases then go back to
        // the jewel tab for the next round.
        if (c.leaveScene) showTab();
        cards->UpdateState(cCharacterCardScene::kTabJewel, false);
        frame();
    }
}

TEST_F(CardJewelTab, ASocketTapOnTheChosenCardsFaceOpensItsTakeOutPanel) {
    own(kGroupJewel, 1);
    socketCard(5, {{2, kGroupJewel}});
    socketCard(6, {{2, kGroupJewel}});
    tab()->UpdateInventoryJewel();
    tab()->checkSelectItem(5);
    // Builds a face that isn't part of the tab, so the tab has to recognise the card by its id and
    // not by the node that was pressed.
    auto faceOf = [](int64_t uid) {
        cCardInfoScene* face = cCardInfoScene::create();
        face->InitCardInfo_RondelItem(cGlobal::sharedClass()->getInventory()->GetItem(uid), false);
        return face;
    };
    engine::Node* socket = engine::Node::create();
    socket->setUserValue(kGroupJewel);
    // Another card's socket leaves the tab where it is.
    const int before = tab()->geteJewelState();
    // Cards 5 and 6 hold the same jewel in the same socket, so the card id is the one thing that
    // can make this tap be ignored.
    faceOf(6)->OnCommandJewelInfo(socket, const_cast<char*>("<btn>card_jewel_1"));
    EXPECT_EQ(tab()->geteJewelState(), before);
    // The chosen card's socket: the take-out panel of that socket and jewel.
    faceOf(5)->OnCommandJewelInfo(socket, const_cast<char*>("<btn>card_jewel_1"));
    EXPECT_EQ(tab()->geteJewelState(), Tab::kStateSocket);
    // The socket tap opens the panel for the jewel in the socket but doesn't choose a jewel from
    // the list, so the chosen id stays 0.
    EXPECT_EQ(tab()->getiSelectJewelID(), 0);
    EXPECT_TRUE(shown(tab()->getPanel("jewel_UnEquip"), "<btn>unequip"));
}

}  // namespace
