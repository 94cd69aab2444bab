// A mailed box's opening effect in the lobby: when its mail is still there the effect ends in
// the receive popup of the selected mail.
#include <vector>

#include "MailFixture.h"
#include "screens/Mail/cGiftBoxOpenEffect.h"
#include "screens/Shop/cShopPopUp.h"

namespace {

using mailtest::MailTest;
using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;
using lobbypanel::layer;

// Presses a mailed box, lets its opening effect run out while mail 71 is still held, and expects
// the popup under tag 269 to follow it with that mail selected.
class GiftBoxChecksTest : public MailTest {};

TEST_F(GiftBoxChecksTest, TheEffectOfAMailStillHeldEndsInItsReceivePopup) {
    dir.write("spr/lobby_pop.zqspr",
              file({multi("shopGiftAccept", {layer("<layer>userPhoto"), text("<text>popInfor_2", 30),
                                             text("<text>popInfor_3", 50), scene("<btn>okBtn"), scene("<btn>closeBtn")}),
                    multi("system_pop2_ok", {text("<text>body"), text("<text>title", 40), scene("<btn>ok")})}));
    pressMailedBox(71);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftBoxOpenEffect), nullptr);
    // Tag 269 has to be free while the effect plays; otherwise finding it later would not show
    // that the end of the effect opened it.
    EXPECT_FALSE(popups->getIsInstantPopupByTag(269));
    // Four frames of half a second give the effect two seconds to finish.
    frames(4, 0.5f);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cGiftBoxOpenEffect), nullptr);
    auto* receivePopup = dynamic_cast<cShopPopUp*>(popups->getInstantPopupByTag(269));
    ASSERT_NE(receivePopup, nullptr);
    EXPECT_EQ(receivePopup->getPopupType(), 12);
    EXPECT_EQ(g->getSelectGiftOwnedMailUid(), 71);
}

}  // namespace
