// The compose tab's request: the gold shortage sends nothing, enough gold sends the pair with
// the three empty slots.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardEnchantFixture.h"
#include "BodyBytes.h"
#include "model/Data/CardTableRecords.h"
#include "screens/Card/cCharacterCardComposeLayer.h"

namespace {

// Presses the compose button twice on a real tab and inspects what arrives at the test peer. SetUp
// writes and loads a price table before the tab is shown; the test then fills two slots, presses
// with 100 gold and again with 1000. The peer's message list proves the silence of the first
// press, and the raw body of the last message proves the layout of the second.
class CardComposeChecksTest : public enchanttest::CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        std::vector<_CARD_UPGRADE_INFO> rows;
        for (int gr = 0; gr < 5; ++gr) {
            _CARD_UPGRADE_INFO r{};
            r.cardGrade = gr;
            r.cardLevel = 3;
            r.currencyType = 5;
            r.currencyValue = 500;
            r.resultGrade = gr + 1;
            rows.push_back(r);
        }
        root.putRecords("Data/CardUpgrade.dat", rows);
        ASSERT_TRUE(items->LoadCardUpgradeInfo("Data/CardUpgrade.dat"));
    }
    cCharacterCardComposeLayer* compose() const { return cards->getCardComposeLayer(); }
    void showCompose() {
        showTab();
        cards->UpdateState(cCharacterCardScene::kTabCompose, false);
        frame();
    }
    // Checks the flush before counting, so a zero means that nothing was sent and not that a
    // message is still on its way.
    int requests(int id) {
        EXPECT_TRUE(link.flushed());
        int n = 0;
        for (const gamepeer::PeerMessage& m : link.peer.Received()) n += m.id == id ? 1 : 0;
        return n;
    }
};

TEST_F(CardComposeChecksTest, PairIsSentWithTheFiveSlotsAndAShortageSendsNothing) {
    card(51, 1, 250);
    card(52, 1, 250, kOther);
    card(53, 0);  // a third ordinary card, so that the pair may be composed
    me()->Gold = 100;
    showCompose();
    ASSERT_NE(compose(), nullptr);
    compose()->SelectComposeCard(51);
    EXPECT_EQ(compose()->getCompositeOwnedItemUID(0), 51);
    compose()->SelectComposeCard(52);
    EXPECT_EQ(compose()->getCompositeOwnedItemUID(1), 52);
    CCZqUILayerEx* panel = compose()->getComposeMainLayer();
    ASSERT_NE(panel, nullptr);
    panel->sendCommand("<btn>compose");
    // The cards are grade 1, whose row asks 500 gold: 100 falls short, while the 1000 set next
    // covers it.
    EXPECT_EQ(requests(2816), 0);
    me()->Gold = 1000;
    panel->sendCommand("<btn>compose");
    std::vector<char> body = lastSent(2816);
    // 45 bytes are a 4-byte number, five 8-byte card ids and one closing byte: 4 + 40 + 1.
    ASSERT_EQ(body.size(), 45u);
    int32_t unum = 0;
    ASSERT_TRUE(gamepeer::readBytesAt(body, 0, unum));
    EXPECT_EQ(unum, 77);
    std::vector<int64_t> uids(5, 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(gamepeer::readBytesAt(body, 4 + 8 * i, uids[i]));
    EXPECT_EQ(uids, (std::vector<int64_t>{51, 52, -1, -1, -1}));
    EXPECT_EQ(body[44], 0);
}

}  // namespace
