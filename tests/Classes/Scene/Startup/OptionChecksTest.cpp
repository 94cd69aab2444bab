// The options popup's social options as the server receives them, over the lobby and the
// loopback peer: each command changes its own byte and takes the other two from the player
// record, only the clover commands write the record, and the picture buttons send their index.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Option/cOptionPopupEx.h"
#include "model/Account/PlayerRecords.h"
#include "engine/MenuItem.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

// Drives the options popup inside a lobby scene and checks what reaches the loopback peer. SetUp
// writes the layouts and enters the lobby, open() brings the popup up through the scene manager,
// and press() activates a button by name. The tests fill the player record first, open the popup,
// clear the captured messages, press, and then read the bytes back with sent(). That order
// matters: the popup has to be built from the record under test, and messages from its opening
// must not be counted.
class OptionChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        std::vector<std::string> content;
        int i = 0;
        for (const char* name : {"<btn>cloverOn", "<btn>cloverOff", "<btn>contactOn", "<btn>contactOff",
                                 "<btn>contactbmOn", "<btn>contactbmOff", "<btn>photo1", "<btn>photo2", "<btn>photo3",
                                 "<btn>photo4", "<btn>bgmOn", "<btn>bgmOff"})
        {
            // The buttons stand in a grid of six columns, 45 apart, and rows 35 apart, so none
            // shares a position with another. For example "<btn>photo1" has i = 6 and lands at x
            // 20, y 55.
            content.push_back(scene(name, "panel", 20 + (i % 6) * 45, 20 + (i / 6) * 35));
            ++i;
        }
        content.push_back(text("<text>version", 150));
        content.push_back(text("<text>appID", 170));
        const std::string scroll =
            R"({"name": "<scroll>content", "kind": "script", "script": {"text": "v", "rect": [0, 150, 300, 0]}})";
        // Both option contents get the same controls, so press() finds its button whichever of the
        // two the popup loads. The file is written before the base SetUp and enterLobby() run, so
        // it is already there when they load layouts.
        dir.write("spr/lobby_bg.zqspr", file({multi("option", {scroll, scene("<btn>close")}),
                                              multi("opt_fb_aos", content), multi("opt_guest_aos", content)}));
        LobbyPanelTest::SetUp();
        enterLobby();
    }
    // Gives null when no popup stands under the tag or it has another type, so callers assert the
    // result.
    cOptionPopupEx* open() {
        scenes->CreateOptionPopup();
        return dynamic_cast<cOptionPopupEx*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kOptionPopupTag));
    }
    // A failed ASSERT returns from press() alone and the calling test goes on, where the count of
    // sent messages then fails.
    static void press(cOptionPopupEx* popup, const char* name) {
        auto* content = dynamic_cast<CCZqUILayer*>(popup->getpContent());
        ASSERT_NE(content, nullptr);
        auto* button = dynamic_cast<engine::MenuItem*>(content->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
};

TEST_F(OptionChecksTest, EachSocialCommandSendsItsByteWithTheOtherTwoFromTheRecord) {
    // Each press starts from the record given; its button is the enabled one of its pair.
    struct Case { const char* button; uint8_t record[3]; uint8_t sent[3]; uint8_t kept[3]; };
    // In the contact and contactbm rows kept equals record; in the clover rows kept equals sent.
    // The clover byte is a reject flag, so On sends 0 and Off sends 1. For contactbmOn the record
    // {1, 0, 2} goes out as {1, 0, 1}: the third byte changes from 2 to 1 and the record still
    // holds 2.
    for (const Case& c : {Case{"<btn>contactOn", {1, 0, 2}, {1, 1, 2}, {1, 0, 2}},
                          Case{"<btn>contactOff", {1, 1, 2}, {1, 0, 2}, {1, 1, 2}},
                          Case{"<btn>contactbmOn", {1, 0, 2}, {1, 0, 1}, {1, 0, 2}},
                          Case{"<btn>contactbmOff", {0, 1, 1}, {0, 1, 0}, {0, 1, 1}},
                          Case{"<btn>cloverOn", {1, 1, 2}, {0, 1, 2}, {0, 1, 2}},
                          Case{"<btn>cloverOff", {0, 0, 2}, {1, 0, 2}, {1, 0, 2}}}) {
        me()->OPTION.isSPointRejectFlag = c.record[0];
        me()->OPTION.isHideFlag = c.record[1];
        me()->OPTION.bookmarkFriendOption = c.record[2];
        cOptionPopupEx* popup = open();
        ASSERT_NE(popup, nullptr);
        clearSent();
        press(popup, c.button);
        const auto options = sent(3105);
        ASSERT_EQ(options.size(), 1u) << c.button;
        // The length is asserted first because the loop below indexes bytes 0 to 2.
        ASSERT_GE(options[0].size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(static_cast<uint8_t>(options[0][k]), c.sent[k]) << c.button << " byte " << k;
        }
        EXPECT_EQ(me()->OPTION.isSPointRejectFlag, c.kept[0]) << c.button;
        EXPECT_EQ(me()->OPTION.isHideFlag, c.kept[1]) << c.button;
        EXPECT_EQ(me()->OPTION.bookmarkFriendOption, c.kept[2]) << c.button;
        // Takes this popup down and runs two frames, so the next case opens one built from its own
        // record.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        frames(2, 0.1f);
    }
}

TEST_F(OptionChecksTest, APictureButtonSendsItsIndexLessOneAndTheCurrentOneIsDisabled) {
    // The picture index counts from 0 and the button names from 1, so picture 1 is "<btn>photo2",
    // the disabled one, and "<btn>photo4" sends 3.
    me()->nMyPic = 1;
    cOptionPopupEx* popup = open();
    ASSERT_NE(popup, nullptr);
    auto* content = dynamic_cast<CCZqUILayer*>(popup->getpContent());
    ASSERT_NE(content, nullptr);
    for (int i = 1; i <= 4; ++i) {
        auto* b = dynamic_cast<engine::MenuItem*>(content->getControl(("<btn>photo" + std::to_string(i)).c_str()));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isEnabled(), i != 2) << i;
    }
    clearSent();
    press(popup, "<btn>photo4");
    const auto pics = sent(2921);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(lobbypanel::read<int32_t>(pics[0], 0), 3);
}

}  // namespace
