// The card toss popup over the lobby when the server refuses a play: each card-toss result code
// closes the popup and shows its own message.
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Lobby/CRockPaperScissorsPopup.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;

// The fixture adds the card-toss layout to the notice fixture and reads back the message boxes
// that lie directly on the current scene.
class CardTossChecksTest : public lobbynotice::LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        // The popup's layout has to be on disk before a test opens it, so it is written here and
        // not in the test body.
        dir.write("spr/lobby_card_resell.zqspr", file({multi("sellcard_toss", {scene("<btn>sellcard"), scene("<btn>Exit")})}));
    }
    // Collects the body texts in child order, so a box added last is read with back(). Boxes
    // nested deeper than the scene's own children are not found.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (engine::Node* child : scenes->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) out.push_back(box->getBodyText());
        return out;
    }
};

TEST_F(CardTossChecksTest, EachCardTossRefusalClosesThePopupWithItsMessage) {
    enterLobby();
    addEvent(CRockPaperScissorsBar::kEventKind, 90);
    for (int code = 1079; code <= 1083; ++code) {
        lobby->ShowRockPaperScissorsPopup();
        ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup), nullptr) << code;
        // The count is taken before the answer arrives, so the check asks for exactly one more box
        // whatever was on the scene already.
        const size_t before = boxes().size();
        std::vector<char> result;
        lobbypanel::put<int32_t>(result, 0, code);
        receive(netid::SC_RESULT, result);
        frames(2, 0.1f);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup), nullptr) << code;
        const std::vector<std::string> shown = boxes();
        ASSERT_EQ(shown.size(), before + 1) << code;
        EXPECT_EQ(shown.back(), cUtil::GetStringForResultCode(code).c_str()) << code;
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        // The loop runs over a copy of the child list, because removeFromParent changes the list
        // while boxes are being taken off.
        for (engine::Node* child : std::vector<engine::Node*>(scenes->getCurScene()->getChildren()))
            if (dynamic_cast<cMessageBox*>(child)) child->removeFromParent();
    }
}

}  // namespace
