// The purchase answer 4102 as the item shop's receiver takes it in the lobby with the shop open:
// the bought item lands in the inventory, an ordinary purchase ends in the success popup, a
// flagged one shows none, a skin shows its notice, and the lobby asks for its mailbox again.
#include <cstring>
#include <string>
#include <vector>

#include "ShopChecksFixture.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Shop/cShopPopUp.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;
using shopchecks::ShopChecksTest;

// Sends three hand-built purchase answers through the receive path while the shop popup is open,
// and checks the state each one leaves behind. A round opens the shop, forgets earlier requests,
// delivers the answer, lets frames run and then reads the inventory, the popups, the scene's
// message boxes and the sent requests. The rounds share one lobby, so each uses its own owned-item
// id and removes its popups and boxes at the end.
class PurchaseResultChecksTest : public ShopChecksTest {
protected:
    void SetUp() override {
        ShopChecksTest::SetUp();
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("shopSuccess", {text("<text>popInfor_1"), scene("<btn>okBtn")}),
                        multi("system_pop2_ok", {text("<text>body"), text("<text>title", 40), scene("<btn>ok")})}));
        ASSERT_TRUE(shopFrame.install());
        cStringTable::sharedClass()->setText("s3432", "skin bought");
    }
    // Lays the answer out in order: flag, item id and a count of 1 as three 4-byte integers, then
    // one item record and one zeroed socket record. The count must match the number of records
    // appended.
    static std::vector<char> purchase(int32_t flag, int32_t item, int64_t uid) {
        std::string bytes;
        const int32_t count = 1;
        for (int32_t v : {flag, item, count}) bytes.append(reinterpret_cast<const char*>(&v), 4);
        stRONDEL_ITEM record;
        std::memset(&record, 0, sizeof record);
        record.OwnedItemUID = uid;
        record.ItemInfoUID = item;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
        bytes.append(sizeof(stRONDEL_ITEM_SOCKET), '\0');
        return std::vector<char>(bytes.begin(), bytes.end());
    }
    // Message boxes are looked for among the scene's direct children, and the first one wins. No
    // box gives an empty string, which is what the cases without a box expect.
    std::string shownBox() const {
        for (engine::Node* child : scenes->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return std::string();
    }
    testsupport::ShopFrame shopFrame;
};

TEST_F(PurchaseResultChecksTest, AnAnswerEndsInItsNoticeAndTheLobbyAsksForItsMailboxAgain) {
    _ITEM_INFO plain = itemRow(701, 7);
    plain.itemType = 5;
    plain.currencyType = 3;
    _ITEM_INFO skin = itemRow(702, 7);
    skin.itemType = 22;
    skin.currencyType = 3;
    useItems({plain, skin});
    enterLobby();
    struct Case { int32_t flag; int32_t item; int64_t uid; bool success; const char* box; };
    for (const Case& c : {Case{0, 701, 9001, true, ""}, Case{1, 701, 9002, false, ""}, Case{0, 702, 9003, false, "skin bought"}}) {
        SCOPED_TRACE(c.uid);
        lobby->gotoItemShopPopup(1, 6, false);
        ASSERT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(156));
        // Drops requests sent while the lobby and shop opened, so the count of one below belongs
        // to this answer.
        clearSent();
        receive(netid::SC_BUY_RONDEL_ITEM, purchase(c.flag, c.item, c.uid));
        frames(2, 0.1f);
        EXPECT_NE(g->getInventory()->GetItem(c.uid), nullptr);
        auto* notice = dynamic_cast<cShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(265));
        EXPECT_EQ(notice != nullptr && notice->getPopupType() == 7, c.success);
        EXPECT_EQ(shownBox(), c.box);
        EXPECT_EQ(sent(netid::CS_MAIL_BOX_LIMIT_DATE_LIST).size(), 1u);
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        // Walks a copy of the child list, because removeFromParent changes the scene's own list
        // during the loop.
        for (engine::Node* child : std::vector<engine::Node*>(scenes->getCurScene()->getChildren()))
            if (dynamic_cast<cMessageBox*>(child)) child->removeFromParent();
        frames(2, 0.1f);
    }
}

}  // namespace
