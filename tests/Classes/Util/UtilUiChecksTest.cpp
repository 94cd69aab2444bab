// Event balloons switched on from their table, and the heart effect of the lobby's social points.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "PopupFixture.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "ui/CCZqSprite.h"

namespace {

// One row of "Data/EventBalloon.dat".
EventBalloon balloonRow(const char* file, const char* multiScene, const char* control, uint8_t loop, int32_t visible) {
    // The record is filled by byte offset: file name in 0 to 49, multi-scene in 50 to 81, control
    // in 82 to 113, loop flag at 114, visibility from 115. Each text is copied one byte short of
    // its field, so the zeroed record keeps a terminator.
    EventBalloon row{};
    std::strncpy(reinterpret_cast<char*>(row.raw), file, 49);
    std::strncpy(reinterpret_cast<char*>(row.raw + 50), multiScene, 31);
    std::strncpy(reinterpret_cast<char*>(row.raw + 82), control, 31);
    row.raw[114] = loop;
    // Offset 115 is not aligned for a 32-bit value, so the bytes are copied instead of written
    // through an int pointer.
    std::memcpy(row.raw + 115, &visible, 4);
    return row;
}

class UtilUiChecks : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        // A menu of three animated badges built on the balloon fixture's pictures.
        std::ifstream in(std::string(::testsupport::fixturePath("/utilnotice/spr/balloon.zqspr")), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        cJSON* doc = cJSON_Parse(bytes.str().c_str());
        ASSERT_NE(nullptr, doc);
        cJSON* menus = cJSON_Parse(R"([{"name": "event_menu", "tracks": [
            {"name": "<scene>sale", "scene": {"scene": "bar"}},
            {"name": "<scene>new", "scene": {"scene": "bar"}},
            {"name": "<scene>hot", "scene": {"scene": "bar"}}]}])");
        // Only the multi-scenes are exchanged; the scene "bar" they refer to stays from the
        // fixture's picture file. The document takes over the new node and frees the old one, so
        // only the document is deleted at the end.
        cJSON_ReplaceItemInObject(doc, "multiScenes", menus);
        char* text = cJSON_PrintUnformatted(doc);
        ASSERT_TRUE(m_dir.write("spr/shop_menu.zqspr", text));
        cJSON_free(text);
        // The hearts: one-second multi-scenes.
        cJSON_ReplaceItemInObject(doc, "multiScenes", cJSON_Parse(R"([
            {"name": "robby_heart_move01", "tracks": [{"name": "h", "scene": {"scene": "bar"}}]},
            {"name": "robby_heart_move02", "tracks": [{"name": "h", "scene": {"scene": "bar"}}]},
            {"name": "robby_heart_move03", "tracks": [{"name": "h", "scene": {"scene": "bar"}}]}])"));
        text = cJSON_PrintUnformatted(doc);
        ASSERT_TRUE(m_dir.write("spr/heart_01.zqspr", text));
        cJSON_free(text);
        cJSON_Delete(doc);
        // The search path is cleared once the files exist, so later lookups start afresh.
        ZqFileUtils::ClearSearchPath();
        gDataFileMan = cDataFileManager::sharedClass();
    }
    void TearDown() override {
        gDataFileMan = nullptr;
        PopupTest::TearDown();
    }
    void putBalloons(const std::vector<EventBalloon>& rows) {
        // The table file is simply the records' memory, one after another.
        std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(EventBalloon));
        ASSERT_TRUE(m_dir.write("Data/EventBalloon.dat", bytes));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(gDataFileMan->LoadEventBalloon("Data/EventBalloon.dat"));
    }
    // Null both for a missing control and for one that is not a sprite.
    static CCZqSprite* badge(CCZqUILayer* layer, const char* name) {
        return dynamic_cast<CCZqSprite*>(layer->getControl(name));
    }
};

TEST_F(UtilUiChecks, TheBalloonTableShowsAndPlaysTheBadgesOfThisLayersFile) {
    // Just the first two rows match this layer's file, its menu and an existing control. The two
    // rows for "<scene>hot" ask for hidden, so applying either would show up in the last check.
    putBalloons({balloonRow("shop_menu.zqspr", "event_menu", "<scene>sale", 1, 1),
                 balloonRow("shop_menu.zqspr", "event_menu", "<scene>new", 0, 0),
                 balloonRow("shop_menu.zqspr", "event_menu", "<scene>gone", 1, 1),   // no such control
                 balloonRow("other.zqspr", "event_menu", "<scene>hot", 1, 0),        // another file
                 balloonRow("shop_menu.zqspr", "other_menu", "<scene>hot", 1, 0)});  // another menu
    CCZqUILayer* menu = CCZqUILayer::simpleUI("spr/shop_menu.zqspr", "event_menu");
    ASSERT_NE(nullptr, menu);
    current()->addChild(menu);
    for (const char* name : {"<scene>sale", "<scene>new", "<scene>hot"}) {
        ASSERT_NE(nullptr, badge(menu, name)) << name;
        // Looping is switched off first, so a looping badge afterwards can only come from its row.
        badge(menu, name)->aniSetPlayLoop(false);
    }
    cUtil::ZqUILayerSetVisiableTrack(menu);
    CCZqSprite* sale = badge(menu, "<scene>sale");
    EXPECT_TRUE(sale->isVisible());
    EXPECT_TRUE(sale->aniGetPlayLoop());
    EXPECT_TRUE(sale->aniIsPlaying());
    CCZqSprite* fresh = badge(menu, "<scene>new");
    // Visibility 0 hides the badge and leaves it stopped.
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_FALSE(fresh->aniIsPlaying());
    CCZqSprite* hot = badge(menu, "<scene>hot");
    EXPECT_TRUE(hot->isVisible()) << "rows of another file or menu leave it alone";
}

TEST_F(UtilUiChecks, TheLobbyHeartGoesAfterItsAnimationAndTheButtonPops) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(200, 100));
    current()->addChild(parent);
    engine::Node* button = engine::Node::create();
    current()->addChild(button);
    // Half size at the start lets the test tell an untouched button (0.5) from one that has
    // finished its pop (1.0).
    button->setScale(0.5f);
    cUtil::AddSocialPointEffectLobby(parent, button, 2);
    ASSERT_EQ(1u, parent->getChildrenCount());
    auto* heart = dynamic_cast<CCZqSprite*>(parent->getChildren().at(0));
    ASSERT_NE(nullptr, heart);
    // The heart sits at the middle of the parent: half of 200 x 100.
    EXPECT_FLOAT_EQ(100.0f, heart->getPositionX());
    EXPECT_FLOAT_EQ(50.0f, heart->getPositionY());
    // Ticks are 0.1 s. After nine of them the one-second heart is still playing, so the button has
    // not moved yet.
    for (int i = 0; i < 9; ++i) tick();
    EXPECT_FLOAT_EQ(0.5f, button->getScale()) << "the button waits for the heart";
    for (int i = 0; i < 2; ++i) tick();  // 1.1 s: inside the pop
    EXPECT_GT(button->getScale(), 0.5f);
    EXPECT_EQ(1u, parent->getChildrenCount());
    // By now both ends have passed: the pop has reached full size and the heart has been gone
    // since about 1.2 s.
    for (int i = 0; i < 3; ++i) tick();  // 1.4 s
    EXPECT_FLOAT_EQ(1.0f, button->getScale());
    EXPECT_EQ(0u, parent->getChildrenCount()) << "the heart removes itself 0.2 s after its animation";
}

}  // namespace
