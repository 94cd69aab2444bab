// The added-currency notice over an open gacha result: when the notice closes, the result's
// paid-currency items are built again, and the pending grant is gone.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Shop/cGachaResult.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using namespace luckyscenetest;

class GachaCurrencyNoticeChecks : public LuckyItemScene {
protected:
    void SetUp() override {
        LuckyItemScene::SetUp();
        // Both sprite files are copied from the commonpopups fixtures into the test root under the
        // same relative names, before the scene is shown.
        for (const char* file : {"spr/lobby_gift.zqspr", "spr/Store_Goods.zqspr"}) {
            std::ifstream in(testsupport::fixturePath((std::string("/commonpopups/") + file).c_str()));
            std::stringstream bytes;
            bytes << in.rdbuf();
            root.put(file, bytes.str());
        }
        _SKILL_UID_INFO prize = skillRow(kCoinPrize, 0);
        prize.skillKind = 2;  // bought with paid currency
        putSkills({skillRow(kPlain, 1, 0, 11), prize});
        showLucky();
    }
    void TearDown() override {
        // The pending list and the flag are static and would outlive the scene. Clearing them here
        // also covers a test that an ASSERT ended early.
        cCurrencyDirectNoticePopup::PendingList().clear();
        cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
        LuckyItemScene::TearDown();
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
};

TEST_F(GachaCurrencyNoticeChecks, ClosingTheNoticeRebuildsTheGachaResultsPaidItems) {
    std::vector<OWNED_SKILL_INFO> items = {record(800, kCoinPrize)};
    lucky->ShowGachaResult(2, items, false);
    auto* result = dynamic_cast<cGachaResult*>(popups()->getInstantPopupByTag(cGachaResult::kTag));
    ASSERT_NE(result, nullptr);
    // The touch skips the start animation, so the page exists for the next line without running a
    // frame.
    result->onTouchBegan(nullptr, nullptr);
    ASSERT_TRUE(result->getPage()->sendCommand("<btn>LuckyItem1"));
    // Eight frames of 0.1 s let the capsule finish opening; only then does the slot hold its
    // single item node.
    frames(8);
    engine::Node* slot = result->getPage()->getControl("<_layer>LuckyItem1");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    engine::Node* before = slot->getChildren().front();
    before->retain();  // keeps its address from being reused by the new slot

    // The server granted two currencies at once: the list notice opens over the result.
    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    cSceneBase* now = scenes->getCurScene();
    ASSERT_NE(now, nullptr);
    // Two different currencies are queued before the popup is asked for, so one notice covers
    // both. The popup is looked up by tag 286, here and after it closes.
    now->InsertDirectCurrencyData(2, 30);
    now->InsertDirectCurrencyData(3, 400);
    now->ShowDirectCurrencyPopup(0, 0.0f);
    frames(3);
    auto* notice = dynamic_cast<cCurrencyDirectNoticePopup*>(popups()->getInstantPopupByTag(286));
    ASSERT_NE(notice, nullptr);
    // Opening the notice must leave the slot alone. This pins the rebuild to the closing, which is
    // checked further down.
    EXPECT_EQ(slot->getChildren().front(), before);

    ASSERT_TRUE(notice->sendCommand("<btn>ok_btn"));
    frames(5);
    EXPECT_EQ(popups()->getInstantPopupByTag(286), nullptr);
    // The same result popup has to survive the notice. A newly created one would also have new
    // slot nodes and would make the comparison below meaningless.
    ASSERT_EQ(popups()->getInstantPopupByTag(cGachaResult::kTag), result);
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    EXPECT_NE(slot->getChildren().front(), before) << "the paid item's slot is built again";
    // Balances the retain above, once the address is no longer needed for the comparison.
    before->release();
    EXPECT_TRUE(cCurrencyDirectNoticePopup::PendingList().empty());
    EXPECT_FALSE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
}

}  // namespace
