// The safe re-compose choice: both sides drawn from the base card and the rolled item, the
// choice at the peer byte for byte, the popup kept open by its buttons and the back key.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CardEnchantFixture.h"
#include "wire/NetProtocol.h"
#include "screens/Card/cSafeComposeResultPopup.h"
#include "model/PopupOrders.h"

namespace {

using cardtest::Spr;

// Opens the popup on a layout made by SetUp and checks what it draws and which bytes its two card
// buttons send. SetUp stores the layout and adds base card 10; open then creates the popup with
// fixed values, leaving only the right item id to the test. The drawing test walks from the
// popup's layers down to the card face, while the sending tests fetch the last packet and read its
// fields by offset with at. An item id without a record leaves the popup without its card layer,
// though its choice is still sent.
class CardSafeCompose : public enchanttest::CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        Spr p;
        p.scene("mark");
        p.multi("safeComposeResult_l", {Spr::bound(400, 300), Spr::layer("<_layer>card1", 150, 250),
                                        Spr::layer("<_layer>card2", 150, 250), Spr::sc("<btn>card1"), Spr::sc("<btn>card2"),
                                        Spr::sc("<btn>close")});
        p.multi("safeComposeInfo_l", {Spr::bound(300, 500), Spr::layer("<layer>card", 120, 200),
                                      Spr::layer("<layer>SpecialCardinfo", 50, 50)});
        for (const char* n : {"SpecialCardinfo", "popCardinfo_slot_none", "popCardinfo_bg_none"}) p.multi(n, {Spr::sc("<scene>m")});
        root.put("spr/pop_notice.zqspr", p.doc());
        card(10, 2);
    }
    cSafeComposeResultPopup* open(int32_t rightItemId) {
        cSafeComposeResultPopup* popup = cSafeComposeResultPopup::node();
        // The first socket's 2 is the GroupID that the drawing test finds again on the right side.
        stSOCKET_INFO sockets[3] = {{2, 0}, {0, 0}, {0, 0}};
        // 10 is the base card's uid, 77 the right card's own uid and 3 its grade; the item id of
        // the right card is a separate value.
        popup->create(10, 77, rightItemId, 3, sockets);
        popups()->instantPopupCurSceneAddChild(popup, cSafeComposeResultPopup::kInstantTag, false);
        return popup;
    }
    template <class T>
    static T at(const std::vector<char>& body, size_t offset) {
        T v{};
        // memcpy copes with fields at unaligned offsets such as 21, and a read past the end leaves
        // v at zero.
        if (offset + sizeof(T) <= body.size()) std::memcpy(&v, body.data() + offset, sizeof(T));
        return v;
    }
};

TEST_F(CardSafeCompose, BothSidesAreDrawnFromTheBaseCardAndTheRolledItem) {
    showTab();
    cSafeComposeResultPopup* popup = open(kOther);
    EXPECT_EQ(popup->getLeftCardUID(), 10);
    EXPECT_EQ(popup->getRightCardOwnUID(), 77);
    for (const char* slot : {"<_layer>card1", "<_layer>card2"}) {
        engine::Node* layer = popup->getControl(slot);
        ASSERT_NE(layer, nullptr);
        // Exactly one child is asserted because at(0) below relies on it.
        ASSERT_EQ(layer->getChildrenCount(), 1u) << slot;
        auto* side = dynamic_cast<cSafeComposeResult*>(layer->getChildren().at(0));
        ASSERT_NE(side, nullptr) << slot;
        ASSERT_NE(side->getUI(), nullptr);
        EXPECT_NE(side->getUI()->getControl("<layer>card")->getChildrenCount(), 0u) << slot;
    }
    // The right side draws the rolled item's card at the rolled grade.
    auto* right = dynamic_cast<cSafeComposeResult*>(popup->getControl("<_layer>card2")->getChildren().at(0));
    auto* face = dynamic_cast<cCardInfoScene*>(right->getUI()->getControl("<layer>card")->getChildren().at(0));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCardItemInfoUID(), kOther);
    EXPECT_EQ(face->getCardGradeType(), 3);
    EXPECT_EQ(right->getSockets()[0].GroupID, 2);
}

TEST_F(CardSafeCompose, TheChoiceTravelsInTwentyFiveBytesAndThePopupStays) {
    showTab();
    cSafeComposeResultPopup* popup = open(kOther);
    popup->sendCommand("<btn>card2");
    std::vector<char> body = lastSent(netid::CS_SELECT_ITEM_MIX_SAFETY);
    // The fields add up to 4 + 8 + 8 + 1 + 4 = 25 bytes. The size is asserted first because at
    // gives zero past the end, which would pass for the last field.
    ASSERT_EQ(body.size(), 25u);
    EXPECT_EQ(at<int32_t>(body, 0), 77);  // the player's number
    EXPECT_EQ(at<int64_t>(body, 4), 10);
    // This field holds the item id given to open, not the right card's own uid 77.
    EXPECT_EQ(at<int64_t>(body, 12), kOther);
    EXPECT_EQ(at<uint8_t>(body, 20), 1);
    EXPECT_EQ(at<int32_t>(body, 21), 0);
    EXPECT_EQ(popups()->getInstantPopupByTag(cSafeComposeResultPopup::kInstantTag), popup);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(cSafeComposeResultPopup::kInstantTag), popup);
    // A negative item id fills the upper half of its field with ones; the base card's button sends 0.
    popup->setRightCardUID(-5);
    popup->sendCommand("<btn>card1");
    body = lastSent(netid::CS_SELECT_ITEM_MIX_SAFETY);
    // -5 widened with its sign to 64 bits is 0xFFFFFFFFFFFFFFFB; widened without it, a 32-bit -5
    // would give 0x00000000FFFFFFFB.
    EXPECT_EQ(at<uint64_t>(body, 12), 0xFFFFFFFFFFFFFFFBull);
    EXPECT_EQ(at<uint8_t>(body, 20), 0);
    EXPECT_EQ(at<int32_t>(body, 21), 0);
}

TEST_F(CardSafeCompose, WithoutTheRolledItemsRecordThePopupStaysEmpty) {
    showTab();
    cSafeComposeResultPopup* popup = open(-5);
    EXPECT_EQ(popup->getControl("<_layer>card1"), nullptr);
    // The stored item id still goes out with a choice.
    popup->onCommand(nullptr, "<btn>card2");
    EXPECT_EQ(at<uint64_t>(lastSent(netid::CS_SELECT_ITEM_MIX_SAFETY), 12), 0xFFFFFFFFFFFFFFFBull);
}

}  // namespace
