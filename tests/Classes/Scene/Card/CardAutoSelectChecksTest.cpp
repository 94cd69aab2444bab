// The card sale's automatic selection as the player meets it: the picker's buttons select in the
// sale popup and its counts follow; the result lists one row per result type with its count, the
// total and the resale money, releasing a row refreshes the list from the sale popup, and the
// result closes itself when nothing is left.
#include "CardFaceFixture.h"
#include "CardSceneFixture.h"

#include <fstream>
#include <sstream>

#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "model/GlobalTags.h"
#include "screens/Common/cResellPopupBase.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "ui/Text/cStringTable.h"

namespace cardscenetest {
namespace {

class CardAutoSelectChecks : public CardSceneTest {
protected:
    void SetUp() override {
        // The card list with its sell buttons, built with the card scene.
        cardtest::Spr l;
        l.scene("mark");
        const std::string scroll = R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                   R"("text":"LineItemCount=6"})";
        l.multi("cardList", {cardtest::Spr::bound(300, 100), scroll, cardtest::Spr::text("<text>cardea"),
                             cardtest::Spr::sc("<btn>sellcard"), cardtest::Spr::sc("<btn>sell_cancel"),
                             cardtest::Spr::sc("<scene>gold_back"), cardtest::Spr::text("<text>no_card"),
                             cardtest::Spr::sc("<btn>sell")});
        l.multi("cardList_Item", {cardtest::Spr::bound(50, 50), cardtest::Spr::layer("<layer>item", 50, 50)});
        root.put("spr/lobby_card_character.zqspr", l.doc(50, 50));
        CardSceneTest::SetUp();
        std::ifstream layout(testsupport::fixturePath("/commonpopups/spr/lobby_auto_pop.zqspr"));
        std::stringstream bytes;
        bytes << layout.rdbuf();
        root.put("spr/lobby_auto_pop.zqspr", bytes.str());
        std::vector<accounttest::CardKind> kinds;
        for (int g = 0; g < 6; ++g) kinds.push_back({7, g, 0});
        putCardKinds(kinds);
        cStringTable::sharedClass()->setEntries({{"v67_1165", "Classes"}, {"v61_1099", "Class S"}, {"v61_1115", "Sell these?"}});
        me()->stCharInfo.ownedItemUID = 0;
    }
    void TearDown() override {
        for (int c = 0; c < 8; ++c) inv->setSelectOptionFlag(c, 0);
        CardSceneTest::TearDown();
    }
    void own(int64_t uid, int grade) {
        stRONDEL_ITEM r = card(uid, kCardItem, grade);
        inv->AddItem(&r, false);
    }
    static cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
    cAutoSelectResultPopup* result() const {
        return dynamic_cast<cAutoSelectResultPopup*>(popups()->getInstantPopupByTag(cResellPopupBase::kResultTag));
    }
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* label = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return label ? std::string(label->getText().c_str()) : std::string("<missing>");
    }
    // The rows as drawn: "<text>list_info" = "<text>list_info2".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        CCZqScrollLayerEx* list = result() ? result()->getControlAsCCZqScrollLayerEx("<scroll>pop") : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i) {
            auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
            out.push_back(text(row, "<text>list_info") + "=" + text(row, "<text>list_info2"));
        }
        return out;
    }
    CCZqUILayer* row(int index) const {
        CCZqScrollLayerEx* list = result() ? result()->getControlAsCCZqScrollLayerEx("<scroll>pop") : nullptr;
        return list && index < list->getItemCount() ? dynamic_cast<CCZqUILayer*>(list->getItemByIndex(index)) : nullptr;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    }
};

TEST_F(CardAutoSelectChecks, ReleasingRowsRefreshesTheListAndTheLastOneClosesThePopup) {
    own(71, 1);
    own(72, 2);
    own(73, 4);
    own(74, 1);  // kept: selling every ordinary card is refused
    showCards();
    cCharacterCardSellPopup* sale = cCharacterCardSellPopup::node();
    ASSERT_NE(sale, nullptr);
    popups()->instantPopupCurSceneAddChild(sale, cCharacterCardSellPopup::kTag, true);
    for (int64_t uid : {71, 72, 73}) ASSERT_EQ(sale->SwapSelectItem(uid, true), cCharacterCardSellPopup::Swap_Added);
    ASSERT_NE(sale->getSellListLayer(), nullptr);
    ASSERT_TRUE(sale->getSellListLayer()->sendCommand("<btn>sellcard"));
    cAutoSelectResultPopup* popup = result();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "<text>popTitle"), "Sell these?");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Classes=2", "Class S=1"}));
    EXPECT_EQ(text(popup, "<text>total_count"), "3");
    EXPECT_EQ(text(popup, "<text>gold_info"), std::string(cUtil::NumToMoney(sale->GetReSellingMoney(), -1, "_").c_str()));

    // Releasing the class row takes those cards out of the sale and its row out of the list.
    ASSERT_NE(row(0), nullptr);
    ASSERT_TRUE(row(0)->sendCommand("<btn>release"));
    frames(3);
    EXPECT_EQ(sale->getSelected(), std::vector<int64_t>{73});
    ASSERT_EQ(result(), popup);
    EXPECT_EQ(rows(), std::vector<std::string>{"Class S=1"});
    EXPECT_EQ(text(popup, "<text>total_count"), "1");
    EXPECT_EQ(text(popup, "<text>gold_info"), std::string(cUtil::NumToMoney(sale->GetReSellingMoney(), -1, "_").c_str()));

    // The last row released: nothing is left to sell and the popup closes itself.
    ASSERT_TRUE(row(0)->sendCommand("<btn>release"));
    frames(10);
    EXPECT_TRUE(sale->getSelected().empty());
    EXPECT_EQ(result(), nullptr);
    EXPECT_TRUE(link.bodies(5001).empty());
}

// The automatic selection popup's buttons reach the sale popup, and the counts per class it
// shows follow what the sale then holds.
TEST_F(CardAutoSelectChecks, TheClassButtonsSelectInTheSaleAndTheCountsFollow) {
    own(81, 1);
    own(82, 1);
    own(83, 2);
    own(84, 4);
    own(85, 0);
    showCards();
    cCharacterCardSellPopup* sale = cCharacterCardSellPopup::node();
    ASSERT_NE(sale, nullptr);
    popups()->instantPopupCurSceneAddChild(sale, cCharacterCardSellPopup::kTag, true);
    sale->ShowAutoSelecter();
    auto* picker = dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_Auto_Select_Popup));
    ASSERT_NE(picker, nullptr);
    auto counts = [picker] {
        std::string out;
        for (const char* label : {"<_text>class_B_count", "<_text>class_A_count", "<_text>class_A+_count", "<_text>class_S_count"})
            out += text(picker, label) + " ";
        return out;
    };
    auto held = [sale] {
        int b = 0, a = 0, aPlus = 0, sClass = 0, sPlus = 0;
        sale->GetSelectedItemCountPerClass(b, a, aPlus, sClass, sPlus);
        return std::to_string(b) + " " + std::to_string(a) + " " + std::to_string(aPlus) + " " + std::to_string(sClass) + " ";
    };
    EXPECT_EQ(counts(), "0 0 0 0 ");

    ASSERT_TRUE(picker->sendCommand("<btn>class_A"));
    EXPECT_TRUE(cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Class_A));
    EXPECT_EQ(sale->getSelected(), std::vector<int64_t>{83});
    EXPECT_EQ(counts(), held());
    EXPECT_EQ(counts(), "0 1 0 0 ");

    ASSERT_TRUE(picker->sendCommand("<btn>class_S"));
    EXPECT_EQ(counts(), "0 1 0 1 ");
    ASSERT_TRUE(picker->sendCommand("<btn>class_A"));  // ticked off: its cards leave the sale
    EXPECT_FALSE(cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Class_A));
    EXPECT_EQ(sale->getSelected(), std::vector<int64_t>{84});
    EXPECT_EQ(counts(), "0 0 0 1 ");

    // All ticked, then all cleared.
    ASSERT_TRUE(picker->sendCommand("<btn>check_ALL"));
    for (int t = 0; t < cAutoSelectPopup::Check_Max; ++t)
        EXPECT_TRUE(cAutoSelectPopup::GetCheck(static_cast<cAutoSelectPopup::_enCheck_SelectType>(t))) << t;
    EXPECT_EQ(counts(), held());
    EXPECT_NE(counts(), "0 0 0 0 ");
    ASSERT_TRUE(picker->sendCommand("<btn>check_ALL"));
    EXPECT_TRUE(sale->getSelected().empty());
    EXPECT_EQ(counts(), "0 0 0 0 ");
}

}  // namespace
}  // namespace cardscenetest
