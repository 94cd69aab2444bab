// The command roads of the seed-limit notice's plain buttons and of the optional update's
// go-on button outside the login scene.
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "model/PopupOrders.h"
#include "screens/Common/cLimitSeedPopup.h"
#include "screens/Common/cNewVersionMessagePopup.h"

using namespace popuptest;

namespace {

std::string button(const std::string& name, int x) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": "button", "x": )" + std::to_string(x) + R"(, "y": 20}})";
}
std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string joined;
    for (const std::string& t : tracks) joined += (joined.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "tracks": [)" + joined + "]}";
}
std::string file(const std::string& multis) {
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 200, "height": 100},)"
           R"({"fill": [40, 80, 200, 255], "width": 40, "height": 20}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 200, 100], "offset": [-100, -50]},)"
           R"({"image": 1, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]},)"
           R"({"name": "button", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 1}]}]}],)"
           R"("multiScenes": [)" + multis + "]}";
}

class SpecialPopupChecks : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string frame = R"({"name": "<scene>resize", "scene": {"scene": "panel", "x": 100, "y": 50}})";
        ASSERT_TRUE(m_dir.write("spr/lobby_pop.zqspr",
                                file(multi("seed_limit_pop_2", {frame, button("<btn>AllClass", 20),
                                                                button("<btn>DeckList", 60), button("<btn>DualDeckList", 100),
                                                                button("<btn>DeckList2", 140), button("<btn>cancel", 180)}))));
        ASSERT_TRUE(m_dir.write("spr/lobby_notice.zqspr",
                                file(multi("server_notice5", {frame, button("<btn>notice1", 40), button("<btn>notice2", 120)}))));
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
};

// Outside a room every button of either form closes the notice after the click, and only the
// dual deck list queues a deck selection.
TEST_F(SpecialPopupChecks, EachSeedLimitButtonClosesAfterTheClick) {
    const struct {
        bool dual;
        const char* button;
    } cases[] = {{false, "<btn>DeckList"}, {false, "<btn>AllClass"}, {true, "<btn>DeckList2"}, {true, "<btn>cancel"}};
    for (const auto& c : cases) {
        audio->clear();
        cLimitSeedPopup* popup = cLimitSeedPopup::node();
        ASSERT_TRUE(popup->initPop(2, 0, c.dual)) << c.button;
        current()->addChild(popup);
        ASSERT_TRUE(popup->sendCommand(c.button)) << c.button;
        EXPECT_TRUE(popup->getIsClosingPopup()) << c.button;
        ASSERT_EQ(effects().size(), 1u) << c.button;
        EXPECT_NE(effects()[0].find("Sound/BtnClick.wav"), std::string::npos) << c.button;
        EXPECT_EQ(popups->getChildByOrder(popup_order_main_deck_select_popup), nullptr) << c.button;
        EXPECT_FALSE(cGlobal::sharedClass()->getIsRoomMove()) << c.button;
        popup->removeFromParent();
    }
}

// The optional update's go-on button away from the login scene only closes: the application
// goes on and the scene stays.
TEST_F(SpecialPopupChecks, TheOptionalUpdatesGoOnOutsideTheLoginOnlyCloses) {
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->SetType(cNewVersionMessagePopup::TYPE_CHOICE);
    ASSERT_STREQ(popup->getMultiSceneName().c_str(), "server_notice5");
    current()->addChild(popup);
    popup->retain();
    ASSERT_TRUE(popup->sendCommand("<btn>notice2"));
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(SCENE_LOBBY, current()->getSceneID());
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
