// The linked-account decision after a matching check answer, by scene, option and sign-in: the
// choice popup (instant popup 30, its flag), the load question (child 190 of the current scene)
// and the connect option selected at once, against the SDK stand-in.
#include <string>

#include "QuillstarFixture.h"

namespace {

class AccountChoiceChecksTest : public quillstartest::Bridge {
protected:
    // The current scene for the decision, made current without starting it.
    void at(SCENE id) {
        cSceneBase* layer = scenes->GetSceneBase(id);
        ASSERT_NE(layer, nullptr) << id;
        scenes->setCurScene(layer);
        scenes->setCurSceneID(id);
    }
    // Options: a load option of the given player id on channel GooglePlus, and a cancel option.
    void options(const std::string& playerId) {
        bridge->setQVXChannelConnectOptionMap(
            R"({"connectOptions":{"1":{"type":"LoadChannelConnection","channelName":"GooglePlus","playerID":")" +
            playerId + R"(","channelID":"g-1"},"2":{"type":"Cancel","channelName":"GooglePlus","playerID":"","channelID":""}}})");
    }
};

TEST_F(AccountChoiceChecksTest, TheDecisionTableChoosesPopupQuestionOrSelection) {
    struct Case {
        SCENE scene;
        const char* playerId;
        bool facebook;
        bool character;
        const char* selected;  // "" when nothing is selected now
        int popup;             // -1 none, else the popup's flag
        bool question;
    };
    const Case cases[] = {
        {SCENE_LOBBY, "other", false, true, "", 0, false},
        {SCENE_LOBBY, "other", false, false, "", -1, true},
        {SCENE_LOBBY, "", false, true, "Cancel", -1, true},
        {SCENE_LOGIN, "other", true, true, "", 1, false},
        {SCENE_LOGIN, "other", false, true, "LoadChannelConnection", -1, false},
        {SCENE_LOGIN, "other", false, false, "LoadChannelConnection", -1, true},
        {SCENE_LOGIN, "", true, true, "Cancel", -1, false},
        {SCENE_LOGIN, "", false, true, "LoadChannelConnection", -1, false},
        {SCENE_CLASS_SELECT, "other", true, true, "", -1, false},
        {SCENE_CLASS_SELECT, "other", true, false, "", -1, true},
    };
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " '" + c.playerId + "' fb " + std::to_string(c.facebook) + " char " +
                     std::to_string(c.character));
        at(c.scene);
        popups->removeInstantPopupByTag(30);
        scenes->getCurScene()->removeChildByTag(190);
        options(c.playerId);
        cSNSManager::getInstance()->setFacebookChannelID(c.facebook ? "fb-9" : "");
        const int before = calls("selectChannelConnectOption");
        USERINFO account{};
        std::snprintf(account.snsUID, sizeof account.snsUID, "%s", c.playerId);
        account.stCharInfo.ownedItemUID = c.character ? 5 : -1;
        login->resultCheckSNSUID(&account);
        const bool selected = calls("selectChannelConnectOption") > before;
        EXPECT_EQ(selected, std::string(c.selected) != "");
        if (selected) {
            EXPECT_EQ(bridge->getSelectedOptionType(), c.selected);
        }
        auto* popup = dynamic_cast<LoginSelectInfoPopup*>(popups->getInstantPopupByTag(30));
        EXPECT_EQ(popup != nullptr, c.popup >= 0);
        if (popup && c.popup >= 0) {
            EXPECT_EQ(popup->getFlag(), c.popup == 1);
        }
        EXPECT_EQ(scenes->getCurScene()->getChildByTag(190) != nullptr, c.question);
    }
}

}  // namespace
