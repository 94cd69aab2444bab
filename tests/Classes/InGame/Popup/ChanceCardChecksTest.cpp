// The server's card-choice message reaching an open three-card choice.
#include <string>

#include "ChoiceFixture.h"
#include "ClientRoad.h"
#include "screens/InGame/Popup/CChanceCardsChoicePopUp.h"
#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

class ChanceCardChecks : public Choice {
protected:
    CChanceCardsChoicePopUp* openChoice(int clientSlot) {
        setCardType(12, 0, 1, true);
        setCardType(7, 2, 0, false);
        const int cards[3] = {12, 0, 7};
        CChanceCardsChoicePopUp* popup = CChanceCardsChoicePopUp::node();
        if (!popup || !popup->initChanceCardsChoicePopUp(cards, clientSlot)) return nullptr;
        show(popup, CChanceCardsChoicePopUp::kKind);
        return popup;
    }
    void chosen(int32_t serverPnum, int32_t card) {
        std::string body(reinterpret_cast<const char*>(&serverPnum), 4);
        body.append(reinterpret_cast<const char*>(&card), 4);
        ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_CHANCE_CARDS_CHOICE_DONE, std::vector<char>(body.begin(), body.end())));
    }
    CChanceCardsChoicePopUp* shownChoice() const {
        for (engine::Node* child : match->getChildren()) {
            if (auto* popup = dynamic_cast<CChanceCardsChoicePopUp*>(child)) return popup;
        }
        return nullptr;
    }
};

// The own choice: the message takes the popup away at once.
TEST_F(ChanceCardChecks, TheOwnChoiceMessageRemovesTheChoicePopup) {
    ASSERT_NE(openChoice(0), nullptr);
    chosen(kServer, 7);
    EXPECT_EQ(shownChoice(), nullptr);
}

// Another player's choice: the watching client sees the chosen card's close button, the title
// goes, and the popup closes three seconds after the message.
TEST_F(ChanceCardChecks, AnotherPlayersChoiceMessageShowsTheCardThenCloses) {
    const int otherServer = 0;
    const int otherSlot = helper->GetPNum_ByServPN(otherServer);
    ASSERT_NE(otherSlot, 0);
    CChanceCardsChoicePopUp* popup = openChoice(otherSlot);
    ASSERT_NE(popup, nullptr);
    frames(15);
    CCZqPopupEx* face = popup->getFace(7);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->getControl("<btn>close")->isVisible());
    chosen(otherServer, 7);
    ASSERT_EQ(shownChoice(), popup);
    EXPECT_TRUE(face->getControl("<btn>close")->isVisible());
    EXPECT_FALSE(popup->getControl("<scene>title")->isVisible());
    frames(35);
    EXPECT_TRUE(shownChoice() == nullptr || popup->getIsClosingPopup());
}

}  // namespace
}  // namespace ingamepopup
