/*
 * Builds the small shop that the package popup tests run against and opens the channel screen over
 * it. The constants are the keys that tie the tables together: an item row's id is named by a
 * sale, the sale carries a package key, and the package rows with that key name the rewards. SetUp
 * writes the tables as record files, loads them through the game's own loaders, then fills the
 * string table and the sale lists, and enters the screen last so that all data is in place. The
 * clock, the sale windows and the check box's day share the base fixture's now, which a test may
 * move. TearDown empties the shared singletons again, since they outlive a single test.
 */
#pragma once
// The channel screen with package items, package rows, ticket rewards and the layouts of the
// package popups, for checks of the package product, ticket and tooltip popups.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/ClassSelect/ClassSelectFixture.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Shop/ItemShopSortMenu.h"
#include "support/ShopSortMenu.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "screens/Shop/cShopItemScene.h"
#include "model/Shop/cShopLimitedSell.h"
#include "screens/Shop/cShopPackageProductPopup.h"
#include "screens/Shop/cShopPackageTooltipPopup.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "support/ShopFrame.h"
#include "support/ScopedRestore.h"


namespace shoppackage {

inline constexpr int kPackage = 9301;   // sells rewards 9302 and 9303 (package key 77)
inline constexpr int kRewardA = 9302;
inline constexpr int kRewardB = 9303;
inline constexpr int kLimited = 9304;   // a limited sale without package rows
inline constexpr int kTicket = 9305;    // a package ticket of reward key 500
inline constexpr int kStray = 9306;     // a package whose row names a reward the sale does not list (key 78)
inline constexpr int kPackageKey = 77;
inline constexpr int kStrayKey = 78;
inline constexpr int kTicketRewards = 500;

// The record starts zeroed and the copy stops one byte short of the array, so the name ends in a
// zero even when it is cut. The price defaults to 100, which the buy button test relies on when it
// compares 0 and 1000 gold.
inline _ITEM_INFO row(int id, const char* name, int category, double price = 100) {
    _ITEM_INFO r{};
    r.itemInfoUID = id;
    std::strncpy(r.itemNameIndex, name, sizeof r.itemNameIndex - 1);
    r.category = category;
    r.itemType = 5;
    r.currencyType = 5;
    r.sellPrice = price;
    return r;
}

// The key joins the row to the sale whose EventStoreDataUID is the same number. The row for reward
// 9302 has the information button and a description, while the row for 9303 has button 0 and
// description "0", which is the pair that hides a row's tooltip button.
inline SHOP_PACKAGE_ITEM packageRow(int key, int reward, int infoButton, const char* desc) {
    SHOP_PACKAGE_ITEM r{};
    r.packageKey = key;
    r.itemId = reward;
    std::strncpy(r.slotScene, "Package_A", sizeof r.slotScene - 1);
    std::strncpy(r.titleKey, "pk_title", sizeof r.titleKey - 1);
    std::strncpy(r.infoKey, "pk_info", sizeof r.infoKey - 1);
    r.infoButton = infoButton;
    std::strncpy(r.descKey, desc, sizeof r.descKey - 1);
    r.limitKind = 1;
    return r;
}

// The days differ only in their number: they share reward key 500, the first item 9302 and the
// texts. A test can therefore expect the same name and information for whichever day it presses.
inline PackageTicketReward ticketDay(int day) {
    PackageTicketReward r{};
    r.rewardKey = kTicketRewards;
    r.day = day;
    r.firstItemID = kRewardA;
    std::strncpy(r.iconScene, "-1", sizeof r.iconScene - 1);
    std::strncpy(r.nameKey, "tk_name", sizeof r.nameKey - 1);
    std::strncpy(r.infoKey, "tk_info", sizeof r.infoKey - 1);
    return r;
}

class ShopPackagePopupTest : public classselect::ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        // The lambda reads now at every call, so a test moves the game's date just by changing the
        // member. It captures this, which is why TearDown has to take it out before the fixture is
        // destroyed.
        cGlobal::sharedClass()->setDeviceClock([this] { return now; });  // the day of the ticket popup's check box
        gDataFileMan = cDataFileManager::sharedClass();
        {
            // The record files are written and loaded inside this block, while root exists; a load
            // moved below the closing brace would no longer have it.
            datatest::ContentRoot root;
            std::vector<_ITEM_INFO> rows{row(kPackage, "it_pack", 15), row(kRewardA, "it_a", 0), row(kRewardB, "it_b", 0),
                                         row(kLimited, "it_limited", 16), row(kTicket, "it_ticket", 15),
                                         row(kStray, "it_stray", 15)};
            for (int i = 0; i < 3; ++i) {
                // Price falls as display order rises, so the two sort orders are exact opposites:
                // 9401 costs 300, 9402 costs 200 and 9403 costs 100. Their furniture ids come out
                // as 8001, 4001 and 8003.
                _ITEM_INFO f = row(9401 + i, "it_chair", 17, 300 - 100 * i);
                f.iFurnitureID = i == 1 ? 4001 : 8001 + i;  // a stand between two drawers
                f.isOnSale = 1;
                f.isDisplayShop = 1;
                f.displayOrder = i + 1;
                rows.push_back(f);
            }
            root.putRecords("Data/ItemList.dat", rows);
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
            // Two rows share key 77 and make up the package. The row with key 78 names reward
            // 9999, which neither the item list nor any sale contains.
            root.putRecords("Data/EventStoreClient.dat",
                            std::vector<SHOP_PACKAGE_ITEM>{packageRow(kPackageKey, kRewardA, 1, "pk_desc"),
                                                           packageRow(kPackageKey, kRewardB, 0, "0"),
                                                           packageRow(kStrayKey, 9999, 0, "0")});
            ASSERT_TRUE(gDataFileMan->LoadEventStoreClient("Data/EventStoreClient.dat"));
            std::vector<PackageTicketReward> days;
            for (int d = 1; d <= 14; ++d) days.push_back(ticketDay(d));
            root.putRecords("Data/FixPackageReward.dat", days);
            ASSERT_TRUE(tables.LoadFixPackageRewardInfo("Data/FixPackageReward.dat"));
            std::vector<FAMILY_FURNITURE_INFO> furniture;
            // These ids must match the iFurnitureID values given to the chairs above.
            for (int id : {8001, 4001, 8003}) {
                FAMILY_FURNITURE_INFO f{};
                f.iFurnitureID = id;
                furniture.push_back(f);
            }
            root.putRecords("Data/FamilyFurniture.dat", furniture);
            ASSERT_TRUE(tables.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
        ASSERT_TRUE(shopFrame.install());
        // The last entry holds a placeholder that the slot replaces with the number of days left,
        // as in "11 days left".
        cStringTable::sharedClass()->setEntries({{"it_a", "Ruby"},
                                                 {"it_b", "Pearl"},
                                                 {"pk_title", "Starter pack"},
                                                 {"pk_desc", "A red stone"},
                                                 {"v60_gs1002", "Not on sale"},
                                                 {"tk_name", "Day reward"},
                                                 {"tk_info", "One a day"},
                                                 {"v66_gsp0003", "##packticketday2## days left"}});
        cPackageShop* packages = cPackageShop::sharedClass();
        // Assigning the vector replaces whatever sales it held before. The ticket's sale has
        // package key 0, as its contents come from the day rewards and not from package rows.
        packages->GetPackageItemVector() = {sale(kPackage, kPackageKey), sale(kTicket, 0, cPackageShop::kTicketNotHeld),
                                            sale(kStray, kStrayKey)};
        // This sale goes to the limited sale list and not into the package vector. Its key 0
        // matches no package row, which is what makes the popup answer with a direct purchase.
        _EVENT_STORE_INFO limited = sale(kLimited, 0);
        limited.limitSellMaxCount = 5;
        ASSERT_TRUE(cShopLimitedSell::sharedClass()->checkLimitedSell(limited));
        gDataFileMan->setShopCategoryInfo({{17, datatest::zeroed<_stShopCategoryInfo>()}});
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use
        // screen without checking it again.
        screen = enterChannels();
        ASSERT_NE(screen, nullptr);
    }
    // The shop data goes first and the base fixture's teardown runs last, the reverse of SetUp.
    void TearDown() override {
        cPackageShop::sharedClass()->GetPackageItemVector().clear();
        cShopLimitedSell::sharedClass()->Init();
        gDataFileMan->clearData();
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        ClassSelectTest::TearDown();
    }

    // The sale runs from 10 seconds before now to ten days after it, so it is open at once and
    // still open when a test moves the clock by one day. For product type 0 the reward slots hold
    // the item ids 9302 and 9303; for any other type the first slot holds reward key 500 and the
    // second stays 0. The stray sale also lists 9302 and 9303, which is why its row's 9999 does
    // not fit.
    _EVENT_STORE_INFO sale(int item, int key, int productType = 0) const {
        _EVENT_STORE_INFO r{};
        r.eventStoreSeq = 600 + item;
        r.iteminfoUID = item;
        r.start_DateTime = now - 10;
        r.end_DateTime = now + 10 * 86400;
        r.EventStoreDataUID = key;
        r.ProductType = productType;
        r.HiddenIDX = -1;
        r.rewardItemInfoUID[0] = productType == 0 ? kRewardA : kTicketRewards;
        r.rewardItemInfoUID[1] = productType == 0 ? kRewardB : 0;
        return r;
    }
    static cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
    // Gives null both when nothing is open under the tag and when the popup there is of another
    // type.
    static cShopPackageProductPopup* shownPopup() {
        return dynamic_cast<cShopPackageProductPopup*>(popups()->getInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup));
    }

    // Member initialisers run before SetUp, so this is built while gDataFileMan still has its
    // earlier value.
    testsupport::ScopedRestore<cDataFileManager*> savedData{gDataFileMan};
    testsupport::ShopFrame shopFrame;
    cClassSelectScene* screen = nullptr;
};

}  // namespace shoppackage
