// The event badges of the new-mark manager and the collection check run when the inventory is
// initialised.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "OptionStoreFixture.h"
#include "model/Card/cAlbumManager.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "model/Social/cSNSManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cInventory.h"
#include "model/CNewSignManager.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/cOption.h"
#include "zqrender/ZqFileUtils.h"
#include "engine/Log.h"

namespace {

// Gives the shared badge manager an in-memory option store. Tests preset what counts as seen
// through store.values, call the manager, then read the badges and the values, writes and flushes
// of the store to tell a mere comparison from a save.
class NewSignManager : public ::testing::Test {
protected:
    void SetUp() override {
        signs = CNewSignManager::sharedClass();
        signs->setStore(&store);
    }
    void TearDown() override {
        // Tests hand the shared inventory a RondelItemManager that lives no longer than the test
        // itself, so the pointer must not stay behind for the next one.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
    }
    // GoogleTest builds a new fixture object for each test, so what one test stored as seen is
    // unknown to the next. The manager behind signs is shared.
    optiontest::MemoryStore store;
    CNewSignManager* signs = nullptr;
};

// The first argument chooses the mode. With false the sequence is compared with the stored one and
// only the badge changes; with true the sequence is stored, flushed and the badge cleared.
// Sequences of zero or below change neither badge nor store.
TEST_F(NewSignManager, EventSequencesSetTheBadgeUntilSavedAndIgnoreNonPositiveOnes) {
    signs->SavePlayEvent(false, 0);
    signs->SavePlayEvent(false, -3);
    EXPECT_FALSE(signs->getNewPlayEvent());
    EXPECT_EQ(store.writes, 0);

    signs->SavePlayEvent(false, 41);  // nothing seen yet (-1)
    EXPECT_TRUE(signs->getNewPlayEvent());
    EXPECT_EQ(store.writes, 0);
    signs->SavePlayEvent(true, 41);
    EXPECT_FALSE(signs->getNewPlayEvent());
    EXPECT_EQ(store.values["Play_Event_Seq"], "41");
    EXPECT_EQ(store.flushes, 1);
    // Lit by hand, so that the clearing below can only come from the comparison with the stored
    // 41.
    signs->setNewPlayEvent(true);
    signs->SavePlayEvent(false, 41);  // the stored one: the badge clears
    EXPECT_FALSE(signs->getNewPlayEvent());

    // The two kinds have their own keys and badges: 7 is saved and leaves its badge off, while 9
    // is only compared, so its badge lights and no key appears.
    signs->SaveCharacterEvent(true, 7);
    signs->SaveLuckyItemEvent(false, 9);
    EXPECT_EQ(store.values["Character_Event_Seq"], "7");
    EXPECT_FALSE(signs->getisNewEventCharacter());
    EXPECT_TRUE(signs->getisNewEventLuckyitem());
    EXPECT_EQ(store.values.count("Luckyitem_Event_Seq"), 0u);
}

// For each collection type the highest collectID among the rows with onoff 1 is compared with the
// stored sequence. Type 1 has 3 and 5 on and 8 off, which gives 5, equal to the stored 5, so the
// character badge clears. Type 2 has 4 against a stored 2, so the lucky item badge lights.
TEST_F(NewSignManager, InventoryInitComparesTheHighestSwitchedOnCollectionOfEachKind) {
    datatest::ContentRoot root;
    engine::ScopedLogCapture quiet;
    auto collection = [](int id, int type, int onoff) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = type;
        r.onoff = onoff;
        return r;
    };
    // The rows are not in id order, and the switched-off 8 stands before the 5, so taking the
    // first, the last of the file or the plain maximum would give a wrong character sequence.
    root.putRecords("Data/NewCollection.dat",
                    std::vector<NEW_COLLECTION_INFO>{collection(3, 1, 1), collection(8, 1, 0), collection(5, 1, 1),
                                                     collection(4, 2, 1)});
    RondelItemManager items;
    ASSERT_TRUE(items.LoadNewCollection("Data/NewCollection.dat"));
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    store.values["Character_Event_Seq"] = "5";  // collection 8 is switched off: 5 is the highest
    store.values["Luckyitem_Event_Seq"] = "2";
    // Starts lit, so that the cleared badge below is the work of InitNewEvent.
    signs->setNewCharacterEvent(true);
    signs->InitNewEvent();
    EXPECT_FALSE(signs->getisNewEventCharacter());
    EXPECT_TRUE(signs->getisNewEventLuckyitem());
    EXPECT_EQ(store.values["Luckyitem_Event_Seq"], "2");  // only compared, never stored here
}

TEST_F(NewSignManager, SequencesBeyondThirtyTwoBitsAreComparedWhole) {
    // This is 4294967296 + 5 = 4294967301. Cut to 32 bits it would be 5, and the comparison with 5
    // below would wrongly find the sequence already seen.
    const int64_t big = (int64_t{1} << 32) + 5;
    signs->SavePlayEvent(true, big);
    EXPECT_EQ(store.values["Play_Event_Seq"], "4294967301");
    signs->SavePlayEvent(false, 5);  // the same low 32 bits, another sequence
    EXPECT_TRUE(signs->getNewPlayEvent());
    signs->SavePlayEvent(false, big);
    EXPECT_FALSE(signs->getNewPlayEvent());
    store.values["Play_Event_Seq"] = "junk";  // unreadable: nothing seen yet
    signs->SavePlayEvent(false, big);
    EXPECT_TRUE(signs->getNewPlayEvent());
}

// The management badge is lit when a badge it gathers is lit. With the card, dice and lucky item
// badges off, the deck mark alone decides it, until a new jewel lights it by way of the card
// badge.
TEST_F(NewSignManager, ManagementBadgeFollowsTheDeckMarkAlone) {
    cGlobal::sharedClass()->getOption()->setNewCharacterCard(false);
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_CARD));
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_DICE));
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_LUCKYITEM));
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_DECK));  // on until the deck screen is opened
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    // The mark is written to the store as text, and the management badge goes out with it at once.
    signs->setNewMarkDeckScene(false);
    EXPECT_EQ(store.values["NEW_MARK_DECK_SCENE"], "false");
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    signs->setNewJewel(true);  // a new jewel lights the card badge and so the management one
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_ATTENDENCE));
    // Changing the stored text is enough to light this badge; no setter of the manager is called
    // in between.
    store.values["NEW_MARK_ATTENDENCE"] = "true";
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_ATTENDENCE));
    // An id that belongs to no badge answers false.
    EXPECT_FALSE(signs->isNewSign(99));
    store.available = false;
    EXPECT_FALSE(signs->isNewDeck());
}

TEST_F(NewSignManager, FriendAndMailBadgesCountWhatWaits) {
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_MAIL));
    auto* mail = new cMailBoxInfo();
    (*g->getMailBoxList())[5] = mail;
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_MAIL));
    // The entry leaves the list before the mail is released, so the list never holds a pointer to
    // a freed object.
    g->getMailBoxList()->clear();
    mail->release();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_MAIL));

    // The friend map has to start empty, or a friend left by an earlier test could light the badge
    // before one is added here.
    cSNSManager::destroyInstance();
    cSNSManager* sns = cSNSManager::getInstance();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_FRIEND));
    auto* fan = new cFriendInfo();  // the table's reference
    fan->setUID("fan");
    // The same uid goes into the friend and into its bookmark record below.
    fan->setUserUID(77);
    fan->setFriendType(FRIEND_TYPE_BOOKMARK);
    BookMarkFriendInfo info{};
    info.friendUserUID = 77;
    info.friendType = eBookmarkFriendType_RegisteredSomeone;
    fan->setBookMarkInfo(info);
    (*sns->getFriendMap())["fan"] = fan;
    // The first check ties the badge to the count of bookmark friends. The second is needed
    // because both sides would also agree if the count were zero.
    EXPECT_EQ(signs->isNewSign(NEWSIGN_FRIEND), g->getAddMeBookMarkFriendCount() > 0);
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_FRIEND));
}

// A row with an event is listed on its page while the end time stored under New_Item and its id
// differs from the row's end_DateTime. Saving a page stores the end times of its items and empties
// the list. So 701, with nothing stored, is new, and 702, stored with the same 4102444800, is not.
TEST_F(NewSignManager, ShopPagesListChangedEventRowsUntilThePageIsSeen) {
    datatest::ContentRoot root;
    engine::ScopedLogCapture quiet;
    auto item = [](int id, int category) {
        _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
        r.itemInfoUID = id;
        r.category = category;
        r.isOnSale = 1;
        return r;
    };
    // 701 on the money page (kind 0), 702 on the character gacha page (kind 3), 703 without an event row.
    root.putRecords("Data/ItemList.dat",
                    std::vector<_ITEM_INFO>{item(701, 0), item(702, 3), item(703, 3), item(705, 16)});
    RondelItemManager items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    inventory->setRondelItemManager(&items);
    for (int id : {701, 702}) {
        _EVENT_STORE_INFO row = datatest::zeroed<_EVENT_STORE_INFO>();
        row.eventStoreSeq = id * 10;
        row.iteminfoUID = id;
        row.end_DateTime = 4102444800LL;  // 2100
        inventory->AddEventStoreInfo(&row);
    }
    store.values["New_Item702"] = "4102444800";  // the character page's row was seen
    // The page lists are filled by InitShopEventinfo, so the shop badge is still off here although
    // 701 has not been seen.
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_SHOP));
    signs->InitShopEventinfo();
    EXPECT_EQ(signs->shopPage(CNewSignManager::SHOP_PAGE_MONEY), (std::vector<int32_t>{701}));
    EXPECT_TRUE(signs->shopPage(CNewSignManager::SHOP_PAGE_GACHA_CHARACTER).empty());
    EXPECT_TRUE(signs->isNewShopMoney());
    EXPECT_FALSE(signs->isNewShopGacha());
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_SHOP));
    // No second InitShopEventinfo is needed: saving the page also puts out its badge and, with no
    // other page lit, the shop badge.
    signs->SaveShopEventOption(CNewSignManager::SHOP_PAGE_MONEY);
    EXPECT_EQ(store.values["New_Item701"], "4102444800");
    EXPECT_FALSE(signs->isNewShopMoney());
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_SHOP));

    // A changed end time lists the gacha item; a row without a free-buy time is new at once.
    store.values["New_Item702"] = "1";
    // The lists are built again, now with a stored 1 against the row's 4102444800, so 702 counts
    // as changed.
    signs->InitShopEventinfo();
    EXPECT_EQ(signs->shopPage(CNewSignManager::SHOP_PAGE_GACHA_CHARACTER), (std::vector<int32_t>{702}));
    EXPECT_TRUE(signs->isNewShopGachaCharacter());
    EXPECT_FALSE(signs->isNewShopGachaLuckyItem());
    // Items without an event row never count.
    EXPECT_FALSE(signs->isNewFreeBuy({703}));
    // One qualifying item is enough: 703 adds nothing, 702 makes the answer true.
    EXPECT_TRUE(signs->isNewFreeBuy({703, 702}));
    signs->setNewShopPackage(true);
    EXPECT_TRUE(signs->isNewShop());
    // The package mark and the gacha page are put out, so that the limited sale is the only thing
    // left to light the shop badge below.
    signs->setNewShopPackage(false);
    signs->SaveShopEventOption(CNewSignManager::SHOP_PAGE_GACHA_CHARACTER);

    // The limited sale: new until the row's event record id is the one seen.
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    EXPECT_FALSE(signs->isNewShoptLimitSell());  // the shop is off
    _EVENT_STORE_INFO sale = datatest::zeroed<_EVENT_STORE_INFO>();
    // The value is above the 32-bit range, and the stored text below must show it uncut.
    sale.eventStoreSeq = 5000000123LL;
    sale.iteminfoUID = 705;
    sale.limitSellMaxCount = 5;
    sale.end_DateTime = 4102444800LL;
    // The sale row is handed over first, and the display list is built from it afterwards; the
    // shop must be on before its badge can be tested.
    ASSERT_TRUE(limited->checkLimitedSell(sale));
    limited->initDisplayItemList();
    ASSERT_TRUE(limited->isOn());
    EXPECT_TRUE(signs->isNewShoptLimitSell());
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_SHOP));
    // Unlike the shop pages, which store the end time, the limited sale stores eventStoreSeq under
    // a key ending in the item id.
    signs->SaveLimitSell();
    EXPECT_EQ(store.values["New_ShopLimitSell_705"], "5000000123");
    EXPECT_FALSE(signs->isNewShoptLimitSell());
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_SHOP));
}

// NewPieceInfo.ini holds entries of the form id.signature, each closed by a comma. A category is
// new while one of its pieces has no such entry. Here 5 and 6 have one, so categories 1 and 2 are
// seen, while the bare 7 leaves category 3 new.
TEST_F(NewSignManager, PieceCategoriesFromTheSeenFile) {
    datatest::ContentRoot root;
    engine::ScopedLogCapture quiet;
    auto piece = [](int id, int category) {
        NEW_PIECE_STORE r = datatest::zeroed<NEW_PIECE_STORE>();
        r.iStore_Index = id;
        r.iStore_Category = category;
        return r;
    };
    root.putRecords("Data/StoreList.dat", std::vector<NEW_PIECE_STORE>{piece(5, 1), piece(6, 2), piece(7, 3)});
    RondelItemManager items;
    ASSERT_TRUE(items.LoadPieceStoreList("Data/StoreList.dat"));
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    const std::string cdn = root.path() + "/cdn/";
    ASSERT_TRUE(ZqFileUtils::CreateFolder(cdn.c_str()));
    ZqFileUtils::SetCDNDataPath(cdn.c_str());

    signs->LoadNewPieceItemInfo();  // no file yet: every category is new
    EXPECT_TRUE(signs->isNewPieceCategory1() && signs->isNewPieceCategory2() && signs->isNewPieceCategory3());
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_PIECE_SHOP));

    // The first load lit all three, so they are put out before the next load has to work them out
    // from the file.
    for (int c = 1; c <= 3; ++c) signs->SetNewPieceShopCagetory(c, false);
    root.put("cdn/NewPieceInfo.ini", "5.10abc,7,6.20xyz,");  // "7" has no signature: not seen
    signs->LoadNewPieceItemInfo();
    EXPECT_FALSE(signs->isNewPieceCategory1());
    EXPECT_FALSE(signs->isNewPieceCategory2());
    EXPECT_TRUE(signs->isNewPieceCategory3());
    signs->SetNewPieceShopCagetory(4, true);  // no such category
    signs->SetNewPieceShopCagetory(3, false);
    EXPECT_FALSE(signs->isNewPieceCategory());
}

// The seen package list and the piece-shop file, over one server clock.
class NewSignShopFiles : public NewSignManager {
protected:
    void SetUp() override {
        NewSignManager::SetUp();
        // The lambda reads the fixture's field at each call, so a test moves the server time just
        // by changing now.
        cGlobal::sharedClass()->setDeviceClock([this] { return now; });
    }
    void TearDown() override {
        // The package contents are loaded into a shared manager, so they are dropped here, before
        // the base fixture takes the item tables away from the inventory.
        cDataFileManager::sharedClass()->clearData();
        NewSignManager::TearDown();
    }
    // Builds an event store row whose dataKey is matched with the packageKey of a contents record,
    // and whose start and end are compared with the clock.
    _EVENT_STORE_INFO sale(int itemId, int dataKey, int64_t start, int64_t end) const {
        _EVENT_STORE_INFO r = datatest::zeroed<_EVENT_STORE_INFO>();
        r.eventStoreSeq = itemId * 100;
        r.iteminfoUID = itemId;
        r.EventStoreDataUID = dataKey;
        r.ProductType = 3;
        r.HiddenIDX = -1;
        r.start_DateTime = start;
        r.end_DateTime = end;
        return r;
    }
    // Rows of the piece-store table and the piece shop's offers for those on sale.
    void usePieceRows(const std::vector<NEW_PIECE_STORE>& rows) {
        // The CDN folder is created because the seen file is written into it. A failing ASSERT
        // ends this helper only, and the calling test goes on.
        root.putRecords("Data/StoreList.dat", rows);
        ASSERT_TRUE(items.LoadPieceStoreList("Data/StoreList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        cdn = root.path() + "/cdn/";
        ASSERT_TRUE(ZqFileUtils::CreateFolder(cdn.c_str()));
        ZqFileUtils::SetCDNDataPath(cdn.c_str());
    }
    void offer(const NEW_PIECE_STORE& row, int buyLimit) {
        // The offer runs from 50 seconds before now to 50 after it. Offers are kept by store
        // index, so a second one for the same row replaces the first.
        _EVENT_STORE_INFO entry = sale(row.iStore_Index, 0, now - 50, now + 50);
        entry.buyLimit = buyLimit;
        cNewPieceShop::sharedClass()->setNewPieceEventStoreInfo(row.iStore_Index, cNewPieceEventStoreInfo(row, entry));
    }
    static NEW_PIECE_STORE piece(int id, int category, int kind = 0) {
        NEW_PIECE_STORE r = datatest::zeroed<NEW_PIECE_STORE>();
        r.iStore_Index = id;
        r.iStore_Category = category;
        r.iStore_Type = kind;
        r.iStore_Price = 300;
        // One filled slot is enough for a piece; the other slots stay zeroed and count as empty.
        r.items[0].iStore_Item_StockID = 10001;
        return r;
    }
    std::string fileText() const {
        std::string path = cdn + "NewPieceInfo.ini";
        unsigned long size = 0;
        unsigned char* bytes = ZqFileUtils::GetFileDataQuiet(path.c_str(), "rb", &size);
        std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : "<none>";
        delete[] bytes;
        return text;
    }
    int64_t now = 1700000000;
    datatest::ContentRoot root;
    RondelItemManager items;
    std::string cdn;
    engine::ScopedLogCapture quiet;
};

// The list text holds the ids of packages that are on sale now and have contents, each once,
// ascending and without a separator. The rows 40, 30 and 30 give "3040"; 50 points to key 9, which
// has no record, and 60 ended ten seconds ago.
TEST_F(NewSignShopFiles, PackageListHoldsListablePackagesWithContentsInAscendingOrder) {
    SHOP_PACKAGE_ITEM contents = datatest::zeroed<SHOP_PACKAGE_ITEM>();
    contents.packageKey = 7;
    root.putRecords("Data/EventStoreClient.dat", std::vector<SHOP_PACKAGE_ITEM>{contents});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadEventStoreClient("Data/EventStoreClient.dat"));
    // 40 and 30 sell now (30 twice), 50 has no contents, 60 has ended.
    cPackageShop::sharedClass()->GetPackageItemVector() = {
        sale(40, 7, now - 10, now + 10), sale(30, 7, now - 10, now + 10), sale(30, 7, now - 10, now + 10),
        sale(50, 9, now - 10, now + 10), sale(60, 7, now - 20, now - 10)};
    EXPECT_EQ(CNewSignManager::currentPackageList(), "3040");

    // With false the list is only compared, as with the event sequences: the badge lights and
    // nothing is written.
    signs->SaveShopPackageList(false);
    EXPECT_TRUE(signs->isNewShopPackage());
    EXPECT_EQ(store.writes, 0);
    signs->SaveShopPackageList(true);
    EXPECT_FALSE(signs->isNewShopPackage());
    EXPECT_EQ(store.values["Package_List"], "3040");
    EXPECT_EQ(store.flushes, 1);
    signs->setNewShopPackage(true);
    signs->SaveShopPackageList(false);  // the list seen: the badge clears
    EXPECT_FALSE(signs->isNewShopPackage());

    now += 20;  // every sale over: an empty list differs from the one seen
    signs->SaveShopPackageList(false);
    EXPECT_TRUE(signs->isNewShopPackage());
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_SHOP));
}

// The signature starts with the category digit 2 and the on-sale digit 1, not with the id, which
// happens to be 21 as well. The description follows, then 10001 for the first slot and 5, 123 and
// 4 for the second. After the sprite name come the price 300, the kind 3, the buy limit 2 and the
// start and end times.
TEST_F(NewSignShopFiles, SignatureRunsTheRowAndItsOfferTogether) {
    NEW_PIECE_STORE row = piece(21, 2, 3);
    std::strncpy(row.cStore_Desc, "desc_k", sizeof row.cStore_Desc);
    // The eight letters go in without a terminator, and all of them must come back in the
    // signature.
    std::memcpy(row.cStore_Spr, "pack_spr", 8);
    row.items[1].iStore_Item_StockID = 5;  // a lucky item given as a card of grade 4
    row.items[1].iStore_Item_UID = 123;
    row.items[1].iStore_Item_Grade = 4;
    row.items[2].iStore_Item_UID = 99;  // no stock: the slot is empty whatever its card
    usePieceRows({row});
    EXPECT_EQ(CNewSignManager::MakeFileItemInfo(21), "");  // not sold by the piece shop
    offer(row, 2);
    const std::string period = std::to_string(now - 50) + std::to_string(now + 50);
    EXPECT_EQ(CNewSignManager::MakeFileItemInfo(21), "21desc_k10001512342pack_spr3003" "2" + period);

    // The limit part by sale kind; the on-sale digit follows the clock.
    struct Case {
        int kind;
        std::string tail;
    } cases[] = {{0, ""}, {1, "2"}, {2, period}, {4, "2" + period}, {7, ""}};
    // Kinds 1 and 2 add the buy limit or the period, kinds 3 and 4 both, 0 and 7 neither. The
    // loaded table still says kind 3, so the changing text shows that the signature takes the row
    // from the offer.
    for (const Case& c : cases) {
        row.iStore_Type = c.kind;
        offer(row, 2);
        EXPECT_EQ(CNewSignManager::MakeFileItemInfo(21), "21desc_k10001512342pack_spr300" + std::to_string(c.kind) + c.tail)
            << "kind " << c.kind;
    }
    // The offer ended 50 seconds after the old time, so the second digit turns to 0 while the
    // category digit stays 2.
    now += 100;
    EXPECT_EQ(CNewSignManager::MakeFileItemInfo(21).substr(0, 2), "20");
}

// An update keeps the entries of other categories in file order and puts the current signatures of
// its own category behind them. From the old text 5.1old and 7.3old stay; 6.2old is replaced, and
// junk without a dot and the second entry for 5 are dropped.
TEST_F(NewSignShopFiles, UpdateRewritesOneCategoryAndKeepsTheOthers) {
    usePieceRows({piece(5, 1), piece(6, 2), piece(8, 2), piece(9, 3)});
    offer(piece(6, 2), 0);
    offer(piece(9, 3), 0);  // 8 is not on offer: not written
    const std::string sig6 = CNewSignManager::MakeFileItemInfo(6);
    ASSERT_FALSE(sig6.empty());

    root.put("cdn/NewPieceInfo.ini", "5.1old,6.2old,junk,5.1again,7.3old,");
    signs->SetNewPieceShopCagetory(2, true);
    signs->UpdateSaveData(2);
    EXPECT_EQ(fileText(), "5.1old,7.3old,6." + sig6 + ",");
    // The update clears its badge although 8 was not written. The load below works the badge out
    // again from the file and, missing 8, lights it.
    EXPECT_FALSE(signs->isNewPieceCategory2());
    signs->LoadNewPieceItemInfo();  // 8 and 9 were never written: their categories are new
    EXPECT_FALSE(signs->isNewPieceCategory1());
    EXPECT_TRUE(signs->isNewPieceCategory2());
    EXPECT_TRUE(signs->isNewPieceCategory3());

    // No file: it holds just the category's rows.
    root.put("cdn/NewPieceInfo.ini", "");
    signs->UpdateSaveData(3);
    EXPECT_EQ(fileText(), "9." + CNewSignManager::MakeFileItemInfo(9) + ",");
    EXPECT_FALSE(signs->isNewPieceCategory3());
    signs->UpdateSaveData(4);  // no such category
    EXPECT_EQ(fileText(), "9." + CNewSignManager::MakeFileItemInfo(9) + ",");
}

// The badge is cleared only by an update that writes. A file with text but no usable entry is left
// alone, unlike the empty one, which gets filled, and a missing folder leaves nothing to write to.
TEST_F(NewSignShopFiles, AFileWithoutEntriesOrFolderIsLeftAndTheBadgeStays) {
    usePieceRows({piece(6, 2)});
    offer(piece(6, 2), 0);
    root.put("cdn/NewPieceInfo.ini", "garbage,no-dot");
    // The badge is lit first, so that its staying on after both failed updates means something.
    signs->SetNewPieceShopCagetory(2, true);
    signs->UpdateSaveData(2);
    EXPECT_EQ(fileText(), "garbage,no-dot");
    EXPECT_TRUE(signs->isNewPieceCategory2());

    ZqFileUtils::SetCDNDataPath((root.path() + "/no-such-folder/").c_str());
    signs->UpdateSaveData(2);  // nothing to read, nowhere to write
    EXPECT_TRUE(signs->isNewPieceCategory2());
}

// These badges are worked out from the state of other managers when asked for, so the test changes
// those managers and sets no mark in the badge manager itself.
TEST_F(NewSignManager, TheManagersBadgesReadTheirOwnState) {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = 1700000000;
    // As now is a constant with a known value, the lambda needs no capture and holds no reference
    // to this test's locals.
    g->setDeviceClock([] { return now; });
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_GUIDE));  // the guide scene is not built

    cDailyBonusGameManager* daily = cDailyBonusGameManager::sharedClass();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_DAILY_BONUS));  // no game given yet
    stSC_DAILY_BONUS_GAME_INFO info{};
    info.result = 31;
    info.info.ResetTime = now + 600;
    daily->SetData(info);
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_DAILY_BONUS));
    stSC_DAILY_BONUS_GAME_RESULT result{};
    result.ResetTime = now + 600;
    daily->SetResult(result);
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_DAILY_BONUS));  // played this period
    daily->SetData(info);  // the next period's game
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_DAILY_BONUS));
    // The manager is shared, so it is purged to keep this game out of later tests; the world tour
    // manager is treated the same way below.
    cDailyBonusGameManager::purgeSharedClass();

    cWorldTourDataManager* tour = cWorldTourDataManager::sharedClass();
    // The badge needs both travelling state 2 and a running event of kind 116. State 2 alone
    // leaves it off, the event lights it, and state 1 puts it out again with the event still
    // running.
    tour->SetTravelingWorldTourState(2);
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_WORLD_TOUR));  // no event 116
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = 3;
    event.KIND = 116;
    event.STATE = 1;
    // The period reaches ten seconds to either side of the fixed clock, so the event counts as
    // running.
    event.START_DATETIME = now - 10;
    event.END_DATETIME = now + 10;
    g->getInventory()->AddEventInfo(&event);
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_WORLD_TOUR));
    tour->SetTravelingWorldTourState(1);
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_WORLD_TOUR));
    cWorldTourDataManager::purgeSharedClass();

    cFamilyManager* family = cFamilyManager::sharedClass();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_FAMILY_SEARCH));
    // A record with default values will do, since the badge asks whether the search list has
    // entries and not what they hold.
    family->addSearchFamilyInfo(stFAMILY_INFO{});
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_FAMILY_SEARCH));
    family->clearSearchFamilyList();
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_FAMILY_SEARCH));
}

}  // namespace
