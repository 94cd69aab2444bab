// The shop's slots over the channel screen: a slot's layout by category, the event's start and
// end timers on the virtual clock, the free-buy price and purchase start, owned furniture, and
// the shop's columns of slots.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Classes/Scene/ClassSelect/ClassSelectFixture.h"
#include "Classes/Util/OptionStoreFixture.h"
#include "model/CNewSignManager.h"
#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "wire/NetProtocol.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Shop/cShopItemScene.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "support/ShopFrame.h"

namespace {

// Builds item and furniture tables from rows written here, opens the channel screen and hangs shop
// slots or the whole shop popup on it. Slot tests create a slot for one row and read its layout,
// marks and reaction to a press; list tests hand the shop a set of rows or switch its tabs, then
// check slots, columns and positions. Events, owned furniture and the skill manager live in shared
// objects, so tests set them up before creating the slot that should show them.
constexpr int kCoinsItem = 9101;
constexpr int kSofa = 9102;
// Links the sofa's item row to its furniture row; ownership is looked up by this number, not by
// the item id 9102.
constexpr int kSofaFurniture = 41;
constexpr int kFirstListed = 9201;  // five goods rows 9201-9205
constexpr int kGoldPouch = 9103;    // a currency item: 250 gold

// Fields not set here are zero, including the two sale flags, so a row stays off the shop's pages
// unless the caller sets them. The name is cut to leave room for its terminating zero.
_ITEM_INFO row(int id, const char* name, int category, int currency, double price) {
    _ITEM_INFO r{};
    r.itemInfoUID = id;
    std::strncpy(r.itemNameIndex, name, sizeof r.itemNameIndex - 1);
    r.category = category;
    r.itemType = 1;
    r.currencyType = currency;
    r.sellPrice = price;
    r.duration = 7;
    return r;
}

class ShopItemSceneTest : public classselect::ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        {
            datatest::ContentRoot root;
            _ITEM_INFO sofa = row(kSofa, "it_sofa", 17, 5, 300);
            sofa.iFurnitureID = kSofaFurniture;
            std::strncpy(sofa.lobbySpr, "lobby_shop.zqspr", sizeof sofa.lobbySpr - 1);  // its picture
            std::strncpy(sofa.lobbySprMName, "NoPackage", sizeof sofa.lobbySprMName - 1);
            _ITEM_INFO pouch = row(kGoldPouch, "it_coins", 0, 5, 10);
            // For a currency row the duration field carries the amount: buying this one is
            // expected to yield 250 gold. The currency 5 given to row() is replaced by the gold
            // type.
            pouch.itemType = ITEM_TYPE_CURRENCY;
            pouch.currencyType = CURRENCY_GOLD;
            pouch.duration = 250;
            std::vector<_ITEM_INFO> rows{row(kCoinsItem, "it_coins", 0, 5, 1500), sofa, pouch};
            // Gives ids 9201 to 9205 display orders 1 to 5 and both sale flags, which sets them
            // apart from the three rows above: the shop's goods page is expected to hold exactly
            // these five.
            for (int i = 0; i < 5; ++i) {
                rows.push_back(row(kFirstListed + i, "it_coins", 0, 5, 100));
                rows.back().isOnSale = 1;
                rows.back().isDisplayShop = 1;
                rows.back().displayOrder = i + 1;
            }
            root.putRecords("Data/ItemList.dat", rows);
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
            FAMILY_FURNITURE_INFO furniture{};
            furniture.iFurnitureID = kSofaFurniture;
            root.putRecords("Data/FamilyFurniture.dat", std::vector<FAMILY_FURNITURE_INFO>{furniture});
            ASSERT_TRUE(tables.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
        ASSERT_TRUE(shopFrame.install());
        cStringTable::sharedClass()->setEntries(
            {{"it_coins", "Coins"}, {"it_sofa", "Sofa"}, {"v61_gs0002", "Free"}, {"v64_1113", "Owned"}});
        screen = enterChannels();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The owned furniture sits in a singleton and would otherwise leave the sofa sold out in a
        // later test.
        cFamilyManager::sharedClass()->setFurnitureList({});
        ClassSelectTest::TearDown();
    }

    const _ITEM_INFO* item(int id) const { return cGlobal::sharedClass()->GetItemInfo(id); }
    // Times are in seconds on the same clock as now. The sequence number is derived from the id,
    // so 9101 becomes 9601 and events for different items get different numbers.
    static void addEvent(int id, int64_t start, int64_t end, int freeBuyTime = 0) {
        _EVENT_STORE_INFO e{};
        e.eventStoreSeq = 500 + id;
        e.iteminfoUID = id;
        e.start_DateTime = start;
        e.end_DateTime = end;
        e.flag_HOT = 1;
        e.HiddenIDX = -1;
        e.FreeBuyTime = freeBuyTime;
        cGlobal::sharedClass()->getInventory()->AddEventStoreInfo(&e);
    }
    // Attaches the slot to the screen before filling it. A null from node() is handed on, so
    // callers assert on the result before using it.
    cShopItemScene* slot(int id, bool many) {
        cShopItemScene* s = cShopItemScene::node();
        if (!s) return nullptr;
        screen->addChild(s);
        s->InitItemShop(0, item(id), screen, false, many);
        return s;
    }
    // Moves the device clock and the frames together.
    void step(int seconds) {
        // Goes second by second, raising the clock before each frame, so a timer due at a given
        // second is seen in that second's frame rather than after a jump.
        for (int i = 0; i < seconds; ++i) {
            now += 1;
            engine::Director::getInstance()->mainLoop(1.0f);
        }
    }
    static bool has(cShopItemScene* s, const char* name) { return s->getUILayer() && s->getUILayer()->getControl(name); }
    // Calls the slot's command handler directly with the button's name, so no touch or hit test is
    // involved. The handler takes a non-const char pointer, hence the cast.
    static void press(cShopItemScene* s) { s->OnCommand(nullptr, const_cast<char*>("<btn>slotShop")); }
    // A shop whose init fails comes back as null and is not added to the screen. Otherwise it is
    // added straight to the screen under its tag, not through the popup manager.
    cItemShopTabPopup* openShop(int mainTab = 1, int subTab = 6) {
        cItemShopTabPopup* shop = cItemShopTabPopup::node();
        if (shop && !shop->initItemShopTabPopup(mainTab, subTab)) shop = nullptr;
        if (shop) screen->addChild(shop, 0, tagItemShopPopup);
        return shop;
    }

    testsupport::ShopFrame shopFrame;
    cClassSelectScene* screen = nullptr;
};

// Category 0 gives layout G_1 with the many flag and G_3 without it, while category 17 takes the
// family layout. The price 1500 also shows the thousands separator.
TEST_F(ShopItemSceneTest, LayoutFollowsCategoryAndManyFlag) {
    cShopItemScene* many = slot(kCoinsItem, true);
    cShopItemScene* one = slot(kCoinsItem, false);
    cShopItemScene* sofa = slot(kSofa, true);
    ASSERT_TRUE(many && one && sofa);
    EXPECT_TRUE(has(many, "<scene>slotShopG_1"));
    EXPECT_TRUE(has(one, "<scene>slotShopG_3"));
    EXPECT_TRUE(has(sofa, "<scene>slotShop_family"));
    EXPECT_EQ(label(many->getUILayer(), "<_text>itemName"), "Coins");
    EXPECT_EQ(label(many->getUILayer(), "<_text>itemPrice"), "1,500");
}

TEST_F(ShopItemSceneTest, EventStartingLaterMarksNewThenEndsFiveSecondsOn) {
    // With T as the clock now, the event starts at T+10 and ends at T+1000. Nine steps reach T+9,
    // one second short; the tenth reaches the start and sets the new mark; five more reach T+15.
    addEvent(kCoinsItem, now + 10, now + 1000);
    cShopItemScene* s = slot(kCoinsItem, true);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getIsNew());
    EXPECT_FALSE(visible(s->getUILayer(), "<_scene>badge_hot"));  // the marks wait for the start
    step(9);
    EXPECT_FALSE(s->getIsNew());
    EXPECT_FALSE(visible(s->getUILayer(), "<_scene>_new"));
    step(1);
    EXPECT_TRUE(s->getIsNew());
    EXPECT_TRUE(visible(s->getUILayer(), "<_scene>_new"));
    EXPECT_NE(cGlobal::sharedClass()->getInventory()->GetEventStoreInfo(kCoinsItem), nullptr);
    // By T+15 the slot has dropped its event and the inventory's entry is gone too, although the
    // event's own end lies at T+1000.
    step(5);
    EXPECT_FALSE(s->getIsNew());
    EXPECT_EQ(s->getEventStoreInfo(), nullptr);
    EXPECT_EQ(cGlobal::sharedClass()->getInventory()->GetEventStoreInfo(kCoinsItem), nullptr);
    // The rebuilt layout replaced the earlier one, in the layout without "many".
    int layouts = 0;
    // Layouts carry tag 1, and adding up the comparison results counts them; two would mean the
    // former layout was left in place.
    for (engine::Node* child : s->getChildren()) layouts += child->getTag() == 1;
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(has(s, "<scene>slotShopG_3"));
}

TEST_F(ShopItemSceneTest, AvailableFreeBuyShowsFreeAndOpensBuyPopupThoughCurrencyIsShort) {
    addEvent(kCoinsItem, now - 10, now + 1000, 3600);
    ASSERT_NE(openShop(), nullptr);
    cShopItemScene* s = slot(kCoinsItem, true);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(label(s->getUILayer(), "<_text>itemPrice"), "Free");  // the free buy is available
    EXPECT_TRUE(s->CheckMoney());  // the player holds none of the price
    // CheckMoney returning true means the player is short, yet the press still has to reach the
    // buy popup, because the free buy takes precedence.
    press(s);
    auto* popup = dynamic_cast<cShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemId(), kCoinsItem);
}

TEST_F(ShopItemSceneTest, CheckMoneyOnlyForCoinsMoneyHeartsAndDust) {
    // True stands for a shortage. The price is 100 for each currency, so the false entries are
    // currencies for which the slot reports no shortage even though something is charged.
    const std::map<int, bool> lacking = {{2, true}, {3, true}, {4, true}, {5, true}, {10, true},
                                         {15, false}, {16, false}, {1, false}};
    for (auto [currency, expected] : lacking) {
        _ITEM_INFO r = row(kCoinsItem, "it_coins", 0, currency, 100);
        cShopItemScene* s = cShopItemScene::node();
        ASSERT_NE(s, nullptr);
        screen->addChild(s);
        s->InitItemShop(0, &r, screen, false, true);
        EXPECT_EQ(s->CheckMoney(), expected) << "currency " << currency;
    }
}

TEST_F(ShopItemSceneTest, OwnedFurnitureIsSoldOutAndPressGivesNotice) {
    cShopItemScene* unowned = slot(kSofa, true);
    ASSERT_NE(unowned, nullptr);
    EXPECT_FALSE(visible(unowned->getUILayer(), "<scene>sold_out"));
    stFurniture owned{};
    owned.iFurnitureID = kSofaFurniture;
    // The map key and the record's id are both 41, the value the sofa's row carries in
    // iFurnitureID.
    cFamilyManager::sharedClass()->setFurnitureList({{kSofaFurniture, owned}});
    ASSERT_NE(openShop(), nullptr);
    cShopItemScene* s = slot(kSofa, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(visible(s->getUILayer(), "<scene>sold_out"));
    press(s);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMessageBox::kNoticeTag), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp), nullptr);
}

TEST_F(ShopItemSceneTest, FiveItemLuckyStoreRowBlinksTheMileageMark) {
    _SKILL_STORE_INFO store{};
    store.storeIndex = 12;
    store.itemCount = 5;
    SkillManager skills;
    {
        datatest::ContentRoot root;
        root.putRecords("Data/SkillStore.dat", std::vector<_SKILL_STORE_INFO>{store});
        ASSERT_TRUE(skills.LoadSkillStoreList("Data/SkillStore.dat"));
    }
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));  // the content root took the paths
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    inventory->setSkillManager(&skills);
    _ITEM_INFO lucky = row(kCoinsItem, "it_coins", 0, 2, 100);
    lucky.skillStoreIndex = 12;
    cShopItemScene* s = cShopItemScene::node();
    ASSERT_NE(s, nullptr);
    screen->addChild(s);
    s->InitItemShop(0, &lucky, screen, false, true);
    ASSERT_NE(s->getUILayer(), nullptr);
    engine::Node* holder = s->getUILayer()->getControl("<_layer>mileage");
    ASSERT_NE(holder, nullptr);
    // The mark is two levels down: the holder control has a child layer with tag 4, and the
    // blinking mark is a control of that layer.
    auto* alert = dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(4));
    ASSERT_NE(alert, nullptr);
    engine::Node* mark = alert->getControl("<_scene>mileage");
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->getNumberOfRunningActions(), 0u);
    // The skill manager is local to this test, so the slot leaves the screen and the inventory
    // lets go of the pointer before the manager is destroyed.
    s->removeFromParent();
    inventory->setSkillManager(nullptr);
}

class ShopListTest : public ShopItemSceneTest {
protected:
    // The ids run up from 9201 and the goods rows end at 9205, so n may be at most 5; beyond that
    // the lookup has no row to return.
    std::vector<const _ITEM_INFO*> listed(int n) const {
        std::vector<const _ITEM_INFO*> out;
        for (int i = 0; i < n; ++i) out.push_back(item(kFirstListed + i));
        return out;
    }
    static CCZqScrollLayerEx* scroll(cItemShopTabPopup* shop) {
        return shop->getScrollUILayer()->getControlAsCCZqScrollLayerEx("<scroll>scroll_layer");
    }
};

TEST_F(ShopListTest, TwoRowTabFillsTheFirstRowFirst) {
    cItemShopTabPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->setTabInfo(1, 6);
    const std::vector<const _ITEM_INFO*> five = listed(5);
    // With two rows, five items need three columns. The first three ids fill the upper row, at y
    // equal to the slot height, and the last two sit at y 0.
    ASSERT_TRUE(shop->makeShopItems(0, &five));
    ASSERT_NE(scroll(shop), nullptr);
    EXPECT_EQ(scroll(shop)->getItemCount(), 3);
    const auto& slots = shop->getSlotMap();
    ASSERT_EQ(slots.size(), 5u);
    const float height = slots.at(kFirstListed)->getChildByTag(1)->getContentSize().height;
    ASSERT_GT(height, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slots.at(kFirstListed + i)->getPosition().y, i < 3 ? height : 0) << i;
    // Three columns are not many: the slots take the single layout.
    EXPECT_TRUE(dynamic_cast<cShopItemScene*>(slots.at(kFirstListed))->getUILayer()->getControl("<scene>slotShopG_3"));

    const std::vector<const _ITEM_INFO*> three = listed(3);
    // A second call replaces the slots rather than adding to them: three items make two columns,
    // with 9201 and 9202 above and 9203 below at y 0.
    ASSERT_TRUE(shop->makeShopItems(0, &three));
    EXPECT_EQ(scroll(shop)->getItemCount(), 2);
    EXPECT_EQ(shop->getSlotMap().size(), 3u);
    EXPECT_EQ(shop->getSlotMap().at(kFirstListed + 2)->getPosition().y, 0);
}

TEST_F(ShopListTest, TabsPickTheirDefaultSubTabAndList) {
    cItemShopTabPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Sub-tab 0 asks for the main tab's default: (1, 0) becomes (1, 6), and (0, 0) further down
    // becomes (0, 4).
    shop->UpdateTab(1, 0);
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(1, 6));
    EXPECT_EQ(shop->getSlotMap().size(), 5u);  // the goods on sale (kind 0)
    auto* goods = dynamic_cast<CCZqUILayerEx*>(shop->getChildByTag(tagSHOP_CCZqUILayerEx_SUB_TAB_GOODS));
    ASSERT_NE(goods, nullptr);
    EXPECT_TRUE(goods->isVisible());
    ASSERT_TRUE(goods->sendCommand("<btn>gold"));
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(1, 7));
    EXPECT_TRUE(shop->getSlotMap().empty());  // no gold rows

    shop->UpdateTab(0, 0);
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(0, 4));
    EXPECT_TRUE(shop->getSlotMap().empty());  // no card packs (kind 3)
    auto* packTab = dynamic_cast<CCZqUILayerEx*>(shop->getChildByTag(tagSHOP_CCZqUILayerEx_TAB_PACK));
    ASSERT_NE(packTab, nullptr);
    // The family page keeps sub-tab 0, so its pair stays (5, 0). It also swaps the visible tab bar
    // and scroll background for its own.
    ASSERT_TRUE(packTab->sendCommand("<btn>family"));
    EXPECT_EQ(shop->getTabInfo(), std::make_pair(5, 0));
    EXPECT_FALSE(packTab->isVisible());
    EXPECT_TRUE(shop->getChildByTag(tagSHOP_CCZqUILayerEx_TAB_FAMILY)->isVisible());
    EXPECT_FALSE(goods->isVisible());
    EXPECT_FALSE(shop->getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG)->isVisible());
    EXPECT_TRUE(shop->getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY)->isVisible());
}

TEST_F(ShopListTest, ShowingAPageMarksItsNewEventRowsSeen) {
    optiontest::MemoryStore store;
    CNewSignManager* signs = CNewSignManager::sharedClass();
    signs->setStore(&store);
    // Being declared after store, this guard is destroyed first, so the singleton drops its
    // pointer before the store goes away, even when an assertion ends the test early.
    struct Restore {
        ~Restore() { CNewSignManager::sharedClass()->setStore(nullptr); }
    } restore;
    _EVENT_STORE_INFO row;
    std::memset(&row, 0, sizeof row);
    row.eventStoreSeq = 1;
    row.iteminfoUID = kFirstListed;
    row.end_DateTime = 4102444800LL;  // 2100
    cGlobal::sharedClass()->getInventory()->AddEventStoreInfo(&row);
    signs->InitShopEventinfo();
    ASSERT_TRUE(signs->isNewShopMoney());
    cItemShopTabPopup* shop = openShop(0, 0);  // the card packs: the diamonds' page stays new
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(signs->isNewShopMoney());
    // Uses count, because operator[] would insert an empty entry under the key and disturb the
    // test.
    EXPECT_EQ(store.values.count("New_Item9201"), 0u);
    shop->UpdateTab(1, 0);  // the diamonds
    EXPECT_EQ(store.values["New_Item9201"], "4102444800");
    EXPECT_FALSE(signs->isNewShopMoney());
    signs->InitShopEventinfo();  // the next lobby answer finds it seen
    EXPECT_FALSE(signs->isNewShopMoney());
}

TEST_F(ShopListTest, BackClosesTheShopUnlessTheWaitIndicatorIsUp) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    // Here the shop goes through the popup manager, unlike in openShop, so its closing can be read
    // back by tag. A return of -1 means the popup was not added.
    ASSERT_NE(popups->instantPopupCurSceneAddChild(shop, tagItemShopPopup, true), -1);
    cIndicatorPopup* wait = cIndicatorPopup::node();
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(popups->instantPopupCurSceneAddChild(wait, tagPOPMGR_instant_cIndicatorPopup, false), -1);
    // The device's back key, as the player presses it.
    const auto back = [&] {
        engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        shop->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &key);
        EXPECT_TRUE(key.isStopped()) << "the shop takes the back key";
    };
    // The first press is taken but closes nothing, as the indicator is up; after it is removed,
    // the same key closes the shop.
    back();
    EXPECT_EQ(popups->getInstantPopupByTag(tagItemShopPopup), shop);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cIndicatorPopup);
    back();
    EXPECT_EQ(popups->getInstantPopupByTag(tagItemShopPopup), nullptr);
}

TEST_F(ShopListTest, EmptyPackageListShowsTheNotice) {
    cItemShopTabPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->setTabInfo(2, 0);
    const std::vector<const _ITEM_INFO*> none;
    // An empty list is a successful build, not an error: it returns true and shows the notice.
    ASSERT_TRUE(shop->makeShopItems(15, &none));
    engine::Node* notice = shop->getChildByTag(tagSHOP_CCZqUILayerEx_Package_Empty);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    const std::vector<const _ITEM_INFO*> one = listed(1);
    ASSERT_TRUE(shop->makeShopItems(15, &one));
    EXPECT_FALSE(notice->isVisible());
}

// A bought currency is queued for the top bar and joins no inventory; other records do.
TEST_F(ShopItemSceneTest, APurchasedCurrencyRecordQueuesTheTopBarInsteadOfTheInventory) {
    // The pending list is shared, so leftovers are cleared first and this test's entry is cleared
    // at the end.
    cCurrencyDirectNoticePopup::PendingList().clear();
    auto record = [](int64_t uid, int item) {
        stRONDEL_ITEM r{};
        r.OwnedItemUID = uid;
        r.ItemInfoUID = item;
        return r;
    };
    const stRONDEL_ITEM bought[] = {record(800001, kGoldPouch), record(800002, kCoinsItem)};
    // Room for three 4-byte integers: a zero, the item id and a record count of 2. The two item
    // records follow, then the sockets.
    std::vector<char> body(12);
    const int32_t header[] = {0, kGoldPouch, 2};
    std::memcpy(body.data(), header, sizeof header);
    body.insert(body.end(), reinterpret_cast<const char*>(bought), reinterpret_cast<const char*>(bought) + sizeof bought);
    body.resize(body.size() + 2 * sizeof(stRONDEL_ITEM_SOCKET));  // one empty socket record each
    ASSERT_TRUE(link.deliver(netid::SC_BUY_RONDEL_ITEM, body.data(), static_cast<int>(body.size())));
    const std::vector<stCURRENCY_TYPE_VALUE>& pending = cCurrencyDirectNoticePopup::PendingList();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].CurrencyType, CURRENCY_GOLD);
    EXPECT_EQ(pending[0].value, 250);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    EXPECT_EQ(inventory->GetItem(800001), nullptr);
    EXPECT_NE(inventory->GetItem(800002), nullptr);
    cCurrencyDirectNoticePopup::PendingList().clear();
}

}  // namespace

// The list stacks its columns by their slots' size: a slot as large as the window would push
// every column after the first out of sight.
TEST_F(ShopListTest, ASlotIsAsLargeAsItsLayoutSoTheColumnsStandSideBySide) {
    cItemShopTabPopup* shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->setTabInfo(1, 6);
    const std::vector<const _ITEM_INFO*> five = listed(5);
    ASSERT_TRUE(shop->makeShopItems(0, &five));
    const auto& slots = shop->getSlotMap();
    ASSERT_EQ(slots.size(), 5u);
    // The fixture's slot layouts are bounded by a 200 x 100 box.
    const engine::Size slot = slots.at(kFirstListed)->getChildByTag(1)->getContentSize();
    EXPECT_EQ(slot.width, 200);
    EXPECT_EQ(slot.height, 100);
    // Slots fill the upper row first, so the first two ids fall in neighbouring columns and have
    // different parents. A column is 2 x 100 high, and the second starts 200 further right,
    // exactly one slot width.
    engine::Node* first = slots.at(kFirstListed)->getParent();
    engine::Node* second = slots.at(kFirstListed + 1)->getParent();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->getContentSize().height, 200) << "two rows of slots";
    EXPECT_EQ(second->getPosition().x - first->getPosition().x, 200) << "the next column right beside the first";
}
