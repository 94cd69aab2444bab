#pragma once
// The hidden shop over the lobby: its layout, package offers of the active index and the
// lobby's hidden-shop answer (8278) that opens the shop.
#include <string>
#include <vector>

#include "PieceShopFixture.h"
#include "screens/Shop/cHiddenShopPopup.h"
#include "screens/Shop/cShopItemScene.h"
#include "model/GlobalTags.h"
#include "model/Shop/cPackageShop.h"
#include "engine/Event.h"

namespace hiddenshop {

using puzzleshop::PieceShopTest;
using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

inline constexpr int kActive = 7;
inline constexpr int kFirstPackage = 600;

class HiddenShopTest : public PieceShopTest {
protected:
    // The offers' row: a horizontal list narrower than five slots, so that five of them scroll.
    static std::string row() {
        return R"({"name": "<scroll>scroll_layer", "kind": "script", "script": {"text": "h", "rect": [0, 400, 400, 0]}})";
    }
    void SetUp() override {
        PieceShopTest::SetUp();
        extra.write(cHiddenShopPopup::kFile,
                    file({multi("hiddenshop_bg_scroll",
                                {layer("<layer>Packagecenterlayer_1"), layer("<layer>Packagecenterlayer_2_1", 40),
                                 layer("<layer>Packagecenterlayer_2_2", 70), row(),
                                 scene("<scene>fade_out"), text("<_text>time", 100), scene("<btn>close")}),
                          multi("Package_no", {scene("<scene>dim"), text("<_imgNum>num")}), multi("hiddenshop_fx", {})}));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("v68_1250", "##Min##:##Sec##");
    }
    // Package items 600… and their hidden-shop offers (one of another index besides).
    void offers(int count, int limit = 0) {
        std::vector<_ITEM_INFO> rows(static_cast<size_t>(count) + 1);
        std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
        std::vector<_EVENT_STORE_INFO> entries;
        for (int i = 0; i <= count; ++i) {
            rows[i].itemInfoUID = kFirstPackage + i;
            rows[i].category = cPackageShop::kCategoryPackage;
            rows[i].currencyType = 3;
            _EVENT_STORE_INFO e = sale(kFirstPackage + i, 60 + i, kNow - 10, kNow + 1000, limit);
            e.ProductType = 3;
            e.HiddenIDX = i < count ? kActive : kActive + 1;
            entries.push_back(e);
        }
        extra.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_ITEM_INFO)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        inventory = g->getInventory();
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
        receiveStore(entries);
    }
    // The lobby's hidden-shop answer: the active index and the end time.
    void shopOpens(int64_t end) {
        std::vector<char> body(36, 0);
        put<int32_t>(body, 4, kActive);
        put<int64_t>(body, 16, end);
        receive(8278, body);
    }
    // Opened as the shop button opens it; the lobby's own opening is then no longer due.
    cHiddenShopPopup* openHidden() {
        lobby->OpenHiddenShop();
        g->setHiddenShopNewOffer(false);
        return dynamic_cast<cHiddenShopPopup*>(popup(tagPOPMGR_HiddenShop));
    }
    static cShopItemScene* slotIn(engine::Node* holder, int itemId) {
        return holder ? dynamic_cast<cShopItemScene*>(holder->getChildByTag(itemId)) : nullptr;
    }
};

}  // namespace hiddenshop
