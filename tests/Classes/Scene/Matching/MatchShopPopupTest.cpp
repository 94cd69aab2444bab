// The shop's popups over the match scene: the buy popup it opens, the purchase answer's success
// notice that the item shop's receiver puts over the match, and the popup closed by its button.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "MatchFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "support/WallGuard.h"

namespace matchtest {
namespace {

constexpr int kBuy = 2811;  // the purchase request
constexpr int kPurchase = netid::SC_BUY_RONDEL_ITEM;
constexpr int kLamp = 9001;  // an ordinary item bought with gold
constexpr int kSkin = 9002;
constexpr int64_t kOwnedLamp = 700001;

_ITEM_INFO row(int id, const char* name, int itemType) {
    _ITEM_INFO r{};
    r.itemInfoUID = id;
    std::strncpy(r.itemNameIndex, name, sizeof r.itemNameIndex - 1);
    r.itemType = itemType;
    r.currencyType = 5;
    r.sellPrice = 1500;
    return r;
}

// The purchase answer: flag, item, count, the owned records and their sockets.
std::vector<char> purchaseAnswer(int32_t flag, int32_t item, const std::vector<stRONDEL_ITEM>& records,
                                 bool withSockets = true) {
    std::vector<char> body(12);
    const int32_t count = static_cast<int32_t>(records.size());
    std::memcpy(body.data(), &flag, 4);
    std::memcpy(body.data() + 4, &item, 4);
    std::memcpy(body.data() + 8, &count, 4);
    for (const stRONDEL_ITEM& r : records) {
        const char* bytes = reinterpret_cast<const char*>(&r);
        body.insert(body.end(), bytes, bytes + sizeof r);
    }
    if (withSockets)
        for (const stRONDEL_ITEM& r : records) {
            stRONDEL_ITEM_SOCKET socket{};
            socket.OwnedItemUID = r.OwnedItemUID;
            socket.Socket[0].GroupID = 1;
            const char* bytes = reinterpret_cast<const char*>(&socket);
            body.insert(body.end(), bytes, bytes + sizeof socket);
        }
    return body;
}

stRONDEL_ITEM owned(int64_t uid, int itemId) {
    stRONDEL_ITEM r{};
    r.OwnedItemUID = uid;
    r.ItemInfoUID = itemId;
    r.shUseDay = -1;
    r.shUseNum = -1;
    return r;
}

class MatchShopPopupTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        {
            datatest::ContentRoot root;
            root.putRecords("Data/ItemList.dat",
                            std::vector<_ITEM_INFO>{row(kLamp, "it_lamp", 5), row(kSkin, "it_skin", ITEM_TYPE_SKIN)});
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        }
        // The match layouts first; the shop's popups from the channel screen's popup file.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/matching"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"it_lamp", "Lamp"}, {"it_skin", "Skin"}, {"s3432", "Skin bought"}});
        ASSERT_TRUE(link.connect());
        match = enterMatch();
        ASSERT_NE(match, nullptr);
    }
    void TearDown() override {
        cJewelManager::purgeSharedClass();
        cAlbumManager::purgeSharedClass();
        MatchTest::TearDown();
    }

    static cShopPopUp* shopPopup() {
        return dynamic_cast<cShopPopUp*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP));
    }
    static const _ITEM_INFO* item(int id) { return cGlobal::sharedClass()->GetItemInfo(id); }
    // Presses a button of the popup as its layout built it.
    static void press(cShopPopUp* popup, const char* name) {
        auto* button = dynamic_cast<engine::MenuItem*>(popup->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    // Sends a message from the peer and runs frames until the client has taken a marker sent
    // after it (messages are handled in order).
    void deliver(int id, const std::vector<char>& body) {
        ASSERT_TRUE(link.peer.Send(id, body.data(), static_cast<int>(body.size())));
        marker = marker == kMarkerA ? kMarkerB : kMarkerA;
        ASSERT_TRUE(link.peer.Send(marker));
        testsupport::WallGuard guard;
        while (!guard.expired() && link.net->getLastRecvPacketID() != marker) {
            engine::Director::getInstance()->mainLoop(0.0f);
            link.peer.Pump();
        }
        ASSERT_EQ(link.net->getLastRecvPacketID(), marker);
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    static constexpr int kMarkerA = 4990;
    static constexpr int kMarkerB = 4991;
    int marker = kMarkerA;
    cMatchScene* match = nullptr;
};

// A purchase made over the match ends on the success notice over the match: the buy popup's
// button sends the purchase, the answer adds the bought item and shows the notice under 284,
// and the notice's button closes it.
TEST_F(MatchShopPopupTest, APurchaseOverTheMatchEndsOnItsSuccessNoticeWhichItsButtonCloses) {
    match->ShowPopUp(cShopPopUp::kKindBuy, item(kLamp), false);
    cShopPopUp* buy = shopPopup();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getPopupType(), cShopPopUp::kKindBuy);
    EXPECT_EQ(buy->getParentScene(), match);
    press(buy, "<btn>okBtn");
    const std::vector<char> request = link.waitFor(kBuy);
    ASSERT_EQ(request.size(), 26u);
    int32_t requested = 0;
    std::memcpy(&requested, request.data() + 4, 4);
    EXPECT_EQ(requested, kLamp);
    frames(10);
    EXPECT_EQ(shopPopup(), nullptr) << "the buy popup closes on its button";

    deliver(kPurchase, purchaseAnswer(0, kLamp, {owned(kOwnedLamp, kLamp)}));
    cShopPopUp* success = shopPopup();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->getPopupType(), cShopPopUp::kKindSuccess);
    EXPECT_EQ(success->getParentScene(), match);
    EXPECT_EQ(success->getItemId(), kLamp);
    auto* text = dynamic_cast<CCZqFont*>(success->getControl("<text>popInfor_1"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text->getText().c_str()).find("Lamp"), std::string::npos) << text->getText().c_str();
    ASSERT_NE(cGlobal::sharedClass()->getInventory()->GetItem(kOwnedLamp), nullptr);
    EXPECT_EQ(cGlobal::sharedClass()->getInventory()->GetItem(kOwnedLamp)->GetHaveItem()->ItemInfoUID, kLamp);
    EXPECT_NE(cJewelManager::sharedClass()->GetJewelBindItem(kOwnedLamp), nullptr);

    press(success, "<btn>okBtn");
    frames(10);
    EXPECT_EQ(shopPopup(), nullptr);
    EXPECT_EQ(scenes->getCurScene(), match);
}

// Answers that show no notice over the match: a purchase with the flag set, a skin (its own
// message box instead), a body cut short; and the shop opens nothing
// while an out-game script holds the screen.
TEST_F(MatchShopPopupTest, NoNoticeForFlaggedSkinOrShortAnswersNorUnderAnOutGameScript) {
    deliver(kPurchase, purchaseAnswer(1, kLamp, {owned(kOwnedLamp, kLamp)}));
    EXPECT_EQ(shopPopup(), nullptr);
    EXPECT_NE(cGlobal::sharedClass()->getInventory()->GetItem(kOwnedLamp), nullptr) << "the item is still added";

    // An answer cut before its socket records is dropped whole.
    deliver(kPurchase, purchaseAnswer(0, kSkin, {owned(kOwnedLamp + 1, kSkin)}, false));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(cGlobal::sharedClass()->getInventory()->GetItem(kOwnedLamp + 1), nullptr);

    deliver(kPurchase, purchaseAnswer(0, kSkin, {owned(kOwnedLamp + 1, kSkin)}));
    EXPECT_EQ(shopPopup(), nullptr);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Skin bought"});

    {
        engine::ScopedLogCapture capture;
        deliver(kPurchase, std::vector<char>(11, 0));
        EXPECT_TRUE(capture.contains("cItemShopTabPopup: message 4102 has 11 body bytes, 12 needed; dropped"))
            << capture.text();
    }
    EXPECT_EQ(shopPopup(), nullptr);

    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    match->ShowPopUp(cShopPopUp::kKindBuy, item(kLamp), false);
    EXPECT_EQ(shopPopup(), nullptr);
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
}

}  // namespace
}  // namespace matchtest
