// Where selecting a mail leads: a buff mail to the buff popup in any scene, a box with an
// opening effect to the effect, any other to the shop's receive popup outside the room, loading
// and game scenes; and taking the buff from the buff popup.
#include <cstring>

#include "MailFixture.h"
#include "screens/Buff/cBuffGetPopup.h"
#include "model/Mission/cBuffSystemManager.h"

namespace mailtest {
namespace {

constexpr int kBuffItem = 5101;
constexpr int kPlainItem = 5102;
constexpr int kBuff = 71;

class SelectGiftTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        BOX_TYPE_INFO plain;
        std::memset(&plain, 0, sizeof plain);
        plain.boxType = 3;
        std::strcpy(plain.effectName, "-1");
        useTables({itemRow(kBuffItem, 51, kBuff), itemRow(kPlainItem, 1)}, {buffRow(kBuff, 2, 10)}, {plain});
        cStringTable::sharedClass()->setText("content71", "the mail's buff");
    }
    cGiftInfoScene* rowFor(int64_t id, int item, int box = 0) {
        cMailBoxInfo* mail = addMail(id, now() - 5);
        mail->GetInfo()->itemInfoUID = item;
        mail->GetInfo()->boxType = box;
        cGiftInfoScene* row = cGiftInfoScene::node();
        row->InitGiftInfo(mail);
        scenes->getCurScene()->addChild(row);
        return row;
    }
    void setScene(SCENE id) { scenes->setCurSceneID(id); }
};

TEST_F(SelectGiftTest, ABuffMailOpensTheBuffPopupInAnyScene) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (SCENE scene : {SCENE_LOBBY, SCENE_INGAME}) {
        setScene(scene);
        cGiftInfoScene* row = rowFor(30 + scene, kBuffItem);
        press(row, "<btn>giftOk");
        EXPECT_EQ(g->getSelectGiftOwnedMailUid(), 30 + scene);
        auto* buff = dynamic_cast<cBuffGetPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffGetPopup));
        ASSERT_NE(buff, nullptr) << scene;
        frames(4, 0.5f);  // the opening animation ends and the buff's line shows
        auto* content = dynamic_cast<CCZqUILayer*>(buff->getChildByTag(1));
        ASSERT_NE(content, nullptr) << scene;
        EXPECT_EQ(shown(content, "<text>infotxt_02"), "the mail's buff") << scene;
        EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT));
    }
    setScene(SCENE_LOBBY);
}

TEST_F(SelectGiftTest, AnotherMailOpensTheReceivePopupOnlyOutsideTheGameScenes) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    setScene(SCENE_INGAME);
    press(rowFor(40, kPlainItem, 3), "<btn>giftOk");
    EXPECT_EQ(g->getSelectGiftOwnedMailUid(), 40);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cGiftBoxOpenEffect));
    setScene(SCENE_LOBBY);
}

TEST_F(SelectGiftTest, TakingTheBuffSendsTheMailAndWaitsForTheNewBuffNotice) {
    cGiftInfoScene* row = rowFor(50, kBuffItem);
    press(row, "<btn>giftOk");
    auto* buff = dynamic_cast<cBuffGetPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffGetPopup));
    ASSERT_NE(buff, nullptr);
    frames(4, 0.5f);  // the opening animation ends and the buff's line shows
    auto* content = dynamic_cast<CCZqUILayer*>(buff->getChildByTag(1));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(visible(content, "<text>infotxt_02"));
    clearSent();
    press(content, "<btn>reward3");
    auto asks = sent(2913);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 50);
    EXPECT_EQ(cBuffSystemManager::sharedClass()->getPendingNoticeKind(), 1);
    cBuffSystemManager::sharedClass()->setPendingNoticeKind(0);
}

}  // namespace
}  // namespace mailtest
