// The kick message after a removal from a room: each description's text and box.
#include "RequestFixture.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"

namespace netclient {
namespace {

class NavigationChecks : public Requests {};

TEST_F(NavigationChecks, KickDescriptionsShowTheirTextInTheirBox) {
    // Each key gets its own value, so a body taken from the wrong key shows up as a mismatch.
    cStringTable::sharedClass()->setEntries({{"s1728", "k1"}, {"s1922", "k2"}, {"s1923", "k3"},
                                             {"s1918", "k4"}, {"s1917", "k5"}, {"s4486", "e6"},
                                             {"s4597", "e7"}, {"s1829", "Removed"}});
    cGlobal* global = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const struct {
        int desc;
        const char* body;
        bool kickBox;
    } cases[] = {{1, "k1", true}, {2, "k2", true}, {3, "k3", true}, {4, "k4", true},
                 {5, "k5", true}, {6, "e6", false}, {7, "e7", false}};
    for (const auto& c : cases) {
        global->SetSelfkickUserDescription(c.desc);
        global->ShowKickMessage();
        // Descriptions 1 to 5 are looked up among the instant popups under tag 341, 6 and 7 among
        // the current scene's children. For 6 the box must be that child, with the body "e6".
        engine::Node* shown = c.kickBox ? popups->getInstantPopupByTag(341)
                                        : scenes->getCurScene()->getChildByTag(cMessageBox::kMessageBoxTag);
        auto* box = dynamic_cast<cMessageBox*>(shown);
        ASSERT_NE(box, nullptr) << c.desc;
        EXPECT_EQ(box->getBodyText(), c.body) << c.desc;
        EXPECT_EQ(box->getTitleText(), "Removed") << c.desc;
        EXPECT_TRUE(global->getSelfKickUser());
        EXPECT_EQ(global->getKickUserDesc(), 0);
        // The box goes before the next round, from the place where it was found. Left there, it
        // would share its tag with the next box and the lookup could return the old one.
        if (c.kickBox) {
            popups->removeInstantPopupByTag(341);
        } else {
            box->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace netclient
