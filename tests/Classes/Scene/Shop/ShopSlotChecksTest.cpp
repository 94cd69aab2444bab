// One shop slot as the item shop builds it: the currency icon drawn beside its price.
#include <string>

#include "ShopChecksFixture.h"
#include "screens/Shop/cShopItemScene.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;
using shopchecks::ShopChecksTest;

class ShopSlotChecksTest : public ShopChecksTest {
protected:
    void SetUp() override {
        ShopChecksTest::SetUp();
        // The layout holds one slot scene and an empty scene for each icon name, so the test can
        // tell the icons apart by name without any artwork. The icon control begins on "start",
        // which is therefore what an unchanged icon reports.
        dir.write("spr/lobby_shop.zqspr",
                  file({multi("slotShopG_3", {scene("<btn>slotShop"), scene("<_scene>icon", "start"),
                                              text("<_text>itemName", 40), text("<_text>itemPrice", 70),
                                              text("<_text>itemPrice2", 100)}),
                        multi("start", {}), multi("COIN_SMALL", {}), multi("MONEY", {}), multi("HEART", {}),
                        multi("DUST", {}), multi("ring", {}), multi("star", {})},
                       {"start"}));
    }
};

TEST_F(ShopSlotChecksTest, PriceCurrencyDecidesTheIconDrawn) {
    enterLobby();
    struct Case { int currency; const char* icon; };
    // Currencies 3 and 5 share one icon. Currency 6 has none of its own and keeps the layout's
    // "start".
    for (const Case& c : {Case{2, "COIN_SMALL"}, Case{3, "MONEY"}, Case{4, "HEART"},
                          Case{5, "MONEY"}, Case{10, "DUST"}, Case{15, "ring"},
                          Case{16, "star"}, Case{6, "start"}}) {
        // The currency is added to the id, giving 40002 to 40016, so no two cases use the same
        // item.
        _ITEM_INFO row = itemRow(40000 + c.currency, 0);
        row.currencyType = c.currency;
        row.sellPrice = 1234;
        useItems({row});
        cShopItemScene* slot = cShopItemScene::node();
        ASSERT_NE(slot, nullptr);
        slot->InitItemShop(1, &row, nullptr, false, false);
        CCZqUILayerEx* layout = slot->getUILayer();
        ASSERT_NE(layout, nullptr) << c.currency;
        CCZqSprite* icon = layout->getControlAsCCZqSprite("<_scene>icon");
        ASSERT_NE(icon, nullptr);
        // The drawing number indexes either the multi scenes or the plain scenes, depending on the
        // drawing type, so the name has to come from the matching list.
        const char* drawn = icon->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                                ? icon->getMultiSceneName(icon->aniGetDrawingNo())
                                : icon->getSceneName(icon->aniGetDrawingNo());
        // Building a std::string from a null pointer is undefined, so a missing name becomes an
        // empty string and fails the comparison normally.
        EXPECT_EQ(std::string(drawn ? drawn : ""), c.icon) << c.currency;
    }
}

}  // namespace
