// A deck popup's jump to the lucky-item enchant tab: on arrival the item is chosen there.
#include <cstring>
#include <fstream>
#include <iterator>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/Deck/DeckItemFlows.h"
#include "screens/Deck/DeckMessage.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"

namespace {

using namespace luckyscenetest;

// Makes the jump that a deck popup makes, through deckflow::toLuckyItemEnchant, and checks that
// the lucky-item scene ends on its enchant tab with the asked item as target. SetUp supplies the
// scene's resource files, one skill row and the gold; the test then adds the owned item and jumps.
// The scene is read only after its transition has finished.
class DeckEnchantJump : public LuckyItemScene {
protected:
    std::vector<std::string> extraUi() const override {
        // The enchant panels need no controls for a choice of target.
        return {multi("enchant", {}), multi("enchant1", {}), multi("enchant2", {}),
                multi("lucky_item_slot", {boundTrack(), layerTrack("<layer>item")})};
    }
    void SetUp() override {
        LuckyItemScene::SetUp();
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        root.put("spr/lobby_bg.zqspr", file({multi("guide_1", {boundTrack(), textTrack("<text>body")})}));
        _SKILL_UID_INFO row = skillRow(kItem, 2, 0, 11);
        row.MaxEnchantNum = 7;
        std::strcpy(row.alertNum, "-1");
        putSkills({row});
        me()->Gold = 1000000;
    }
    static constexpr int kItem = 810;
};

TEST_F(DeckEnchantJump, ArrivingAtTheEnchantTabChoosesTheItem) {
    // The item is owned under uid 5, the same number that is passed to the jump and expected back
    // as target; kItem only names its skill row.
    addLucky(5, kItem, 1);
    DeckMessage from;
    deckflow::toLuckyItemEnchant(from, 0, 10, LUCKYITEM_TAB_ENCHANT, 5, false);
    testsupport::finishSceneTransition();
    ASSERT_EQ(cLuckyItemInvenScene::getCurrent(), lucky);
    ASSERT_EQ(lucky->getCurrentTab(), LUCKYITEM_TAB_ENCHANT);
    cLuckyItemEnchantLayer* enchant = lucky->getLuckyItemEnchantLayer();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getTargetUID(), 5);
    EXPECT_EQ(cGlobal::sharedClass()->getGotoState(), 0) << "the scene took its tab";
}

}  // namespace
