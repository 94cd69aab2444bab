// The lucky item get popup of a coin box (types 2 and 24): it prices the box of store 24, hides
// the coin mark, and buying again pays in coins for store 24.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"

namespace {

using luckyscenetest::LuckyItemScene;
using luckyscenetest::kPlain;
using luckyscenetest::record;

class LuckyItemGetChecksTest : public LuckyItemScene {
protected:
    // The owned item is set first because setItemTypeAndCreatePopup builds the popup's contents in
    // the same call.
    cLuckyItemInfoPopup* build(int type) {
        cLuckyItemInfoPopup* popup = cLuckyItemInfoPopup::node();
        popup->setOwnedSkill(record(900, kPlain));
        popup->setItemTypeAndCreatePopup(type, kPlain, false);
        return popup;
    }
    // Counts every message with this id since the link began, not since the last call, so the
    // expected 0 and then 1 are running totals.
    int sent(int id) {
        EXPECT_TRUE(link.flushed());
        int n = 0;
        for (const gamepeer::PeerMessage& m : link.peer.Received()) n += m.id == id ? 1 : 0;
        return n;
    }
};

// Only store 24 is given the price 70, so reading 70 under type 2 as well shows that both types
// use that store.
TEST_F(LuckyItemGetChecksTest, ACoinBoxPricesStore24AndBuysAgainInCoins) {
    _SKILL_STORE_INFO gold = store(23, 0);
    _SKILL_STORE_INFO coin = store(24, 0);
    coin.sellPrice = 70;
    putStores({gold, coin});
    for (int type : {2, 24}) {
        SCOPED_TRACE(type);
        cLuckyItemInfoPopup* popup = build(type);
        CCZqFont* price = popup->getControlAsCCZqFont("<_text>price");
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(std::string(price->getText().c_str()), "70");
        engine::Node* mark = popup->getControl("<_scene>coin");
        if (mark) { EXPECT_FALSE(mark->isVisible()); }
    }
    // With no gold at all, a purchase can only be paid in coins; 50 is below the price of 70.
    me()->Gold = 0;
    me()->Coin = 50;
    ASSERT_TRUE(build(24)->sendCommand("<btn>gacha"));
    EXPECT_EQ(sent(2818), 0) << "short of coins: the shop prompt instead";
    // Exactly the price is enough.
    me()->Coin = 70;
    ASSERT_TRUE(build(2)->sendCommand("<btn>gacha"));
    ASSERT_EQ(sent(2818), 1);
    const std::vector<char> body = link.waitFor(2818);
    ASSERT_GE(body.size(), 4u);
    int32_t id = 0;
    // The store id is the first four bytes of the body, copied out because a char buffer need not
    // be aligned for an int32_t.
    std::memcpy(&id, body.data(), 4);
    EXPECT_EQ(id, 24);
}

}  // namespace
