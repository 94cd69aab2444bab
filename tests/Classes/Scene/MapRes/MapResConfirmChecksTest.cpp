// The download and remove confirmations as a player meets them when the pack manager refuses:
// each refusal explains itself in the box under 585, the confirmation closes, and a refused
// removal keeps the remembered map.
#include <string>

#include "MapResFixture.h"
#include "screens/Common/cMessageBox.h"

namespace {

using maprestest::MapResTest;

// Neither test here sets string table entries, so the cases look for the text keys themselves
// inside the box's body.
class MapResConfirmChecksTest : public MapResTest {
protected:
    // Gives the body of the message box under the tag. An empty tag and a popup of another type
    // both come back as "<no box>", so a case can expect that text to say that no box opened.
    std::string boxText(int tag) const {
        auto* box = dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
        return box ? box->getBodyText() : std::string("<no box>");
    }
};

TEST_F(MapResConfirmChecksTest, ARefusedRemovalExplainsItselfAndKeepsTheRememberedMap) {
    scenes->setMapKind(5);
    struct Case { int result; const char* text; int remembered; };
    // The refusal has to come first: the remembered map is set to 5 just once, before the loop,
    // and the accepted removal (result 0) leaves it at -1.
    for (const Case& c : {Case{10, "v60_1039", 5}, Case{0, "<no box>", -1}}) {
        packs.removeResult = c.result;
        MapResDownload_ResRemovePopup* popup = MapResDownload_ResRemovePopup::node();
        ASSERT_NE(popup, nullptr);
        popup->updateUI(5);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 579, true);
        ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
        // Five frames of 0.1 s run before the tags are looked up again.
        stepSeconds(0.5f);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(579), nullptr) << c.result;
        EXPECT_NE(boxText(585).find(c.text), std::string::npos) << c.result << ": " << boxText(585);
        EXPECT_EQ(scenes->getMapKind(), c.remembered) << c.result;
        // Takes away the box of the refused case, which would otherwise still sit under 585 when
        // the next case expects "<no box>".
        cPopUpManager::sharedClass()->removeAllInstantPopup();
    }
}

TEST_F(MapResConfirmChecksTest, ARefusedStartExplainsItselfAndClosesTheConfirmation) {
    struct Case { int result; const char* text; };
    for (const Case& c : {Case{10, "v60_1039"}, Case{11, "v60_1022"}}) {
        packs.startResult = c.result;
        packs.need[3] = true;
        // Opens the popup without handing it back, so the test fetches it by its tag, 580.
        MapResDownloadUI::showMapResDownloadPopup(3);
        auto* popup = dynamic_cast<MapResDownload_ResDownloadPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(580));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
        stepSeconds(0.5f);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(580), nullptr) << c.result;
        EXPECT_NE(boxText(585).find(c.text), std::string::npos) << c.result << ": " << boxText(585);
        cPopUpManager::sharedClass()->removeAllInstantPopup();
    }
}

}  // namespace
