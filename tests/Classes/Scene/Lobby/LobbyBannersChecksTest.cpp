// The lobby's bonus-time marks, automatic-play result, greeting hint and first-entry effect.
#include <gtest/gtest.h>

#include "LobbyNoticeFixture.h"
#include "screens/Lobby/cLobbyFirstUIEffect.h"
#include "support/ShownScene.h"
#include "ui/CCZqFont.h"
#include "wire/NetProtocol.h"

namespace {

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

class LobbyBannersChecksTest : public lobbynotice::LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        using lobbypanel::file;
        using lobbypanel::multi;
        extra.write("spr/lobby_info.zqspr", file({multi("startBG", {}), multi("start", {}), multi("start_layer", {}),
                                                  multi("start_dummy", {})}));
        ZqFileUtils::ClearSearchPath();
    }
    void enterBuilt() {
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
};

TEST_F(LobbyBannersChecksTest, OneBonusMarkLoopsAndAMarkNotEnabledByAccomplishmentIsNotBuilt) {
    addEvent(21, 1);
    addEvent(87, 2, 0);  // its target is met by no progress: not enabled
    CCZqUILayer* panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    lobby->ShowBonusEvent(nullptr);
    auto* mark = dynamic_cast<CCZqSprite*>(panel->getChildByTag(56));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(testsupport::shownScene(mark), "BonusTimeEvent3");
    EXPECT_TRUE(mark->aniGetPlayLoop());
    EXPECT_EQ(panel->getChildByTag(58), nullptr);
    EXPECT_EQ(panel->getChildByTag(55), nullptr);
}

TEST_F(LobbyBannersChecksTest, SeveralBonusMarksTakeTurnsFirstThenLastBackwards) {
    addEvent(3, 1);
    addEvent(21, 2);
    addEvent(22, 3);
    CCZqUILayer* panel = cardPanel();
    ASSERT_NE(panel, nullptr);
    lobby->ShowBonusEvent(nullptr);
    auto* first = dynamic_cast<CCZqSprite*>(panel->getChildByTag(55));
    auto* second = dynamic_cast<CCZqSprite*>(panel->getChildByTag(56));
    auto* third = dynamic_cast<CCZqSprite*>(panel->getChildByTag(57));
    ASSERT_TRUE(first && second && third);
    EXPECT_FALSE(first->aniGetPlayLoop());
    EXPECT_EQ(second->getOpacity(), 0);
    EXPECT_EQ(third->getOpacity(), 0);
    // The first's user data names the last, the others the one before them.
    EXPECT_EQ(reinterpret_cast<intptr_t>(first->getUserData()), 57);
    EXPECT_EQ(reinterpret_cast<intptr_t>(third->getUserData()), 56);
    EXPECT_EQ(reinterpret_cast<intptr_t>(second->getUserData()), 55);
}

TEST_F(LobbyBannersChecksTest, AutoPlayResultShowsItsNumbersAndTellsTheServerWhenClosed) {
    enterBuilt();
    ASSERT_NE(cardPanel(), nullptr);
    lobby->removeChildByTag(60);
    USER_AUTOPLAY_HISTORY r{};
    r.isVictory = 1;
    r.rankPoint = 25;
    r.gold = 3000;
    lobby->setAutoPlayResult(r);
    lobby->showAutoPlayResult();
    engine::Node* popup = lobby->getChildByTag(60);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 5);
    EXPECT_EQ(textOf(popup, "<text>rankingpoint"), "RP 25");
    EXPECT_EQ(textOf(popup, "<text>gold"), "gold 3000");
    lobby->closeAutoPlayResult();
    frames(10, 0.1f);
    EXPECT_EQ(sent(netid::CS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END).size(), 1u);
}

TEST_F(LobbyBannersChecksTest, GreetingHintShowsAtMostThreeTimesAndNeverWithAGreeting) {
    enterBuilt();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    me()->Greeting[0] = '\0';
    settings->setIntegerForKey("GREETING_TIP_SHOW_COUNT", 2);
    lobby->showGreetingTip();
    EXPECT_EQ(settings->getIntegerForKey("GREETING_TIP_SHOW_COUNT", 0), 3);
    lobby->showGreetingTip();
    EXPECT_EQ(settings->getIntegerForKey("GREETING_TIP_SHOW_COUNT", 0), 3);
    settings->setIntegerForKey("GREETING_TIP_SHOW_COUNT", 0);
    std::snprintf(me()->Greeting, sizeof me()->Greeting, "%s", "hello");
    lobby->showGreetingTip();
    EXPECT_EQ(settings->getIntegerForKey("GREETING_TIP_SHOW_COUNT", 0), 0);
}

TEST_F(LobbyBannersChecksTest, FirstEntryEffectEndsOnceAndNotWhileTheConnectionIsDown) {
    enterLobby();
    auto* effect = dynamic_cast<cLobbyFirstUIEffect*>(
        cPopUpManager::sharedClass()->getChildByOrderAndScene(0, SCENE_LOBBY));
    if (!effect) GTEST_SKIP() << "no first-entry effect with these layouts";
    effect->retain();
    clearSent();
    cNet::sharedClass()->closeGameServerSocket();
    effect->MainUIEffectEnd(nullptr);
    EXPECT_NE(lobby->getChildByTag(79), nullptr);
    link.stop();
    ASSERT_TRUE(link.connect());
    effect->MainUIEffectEnd(nullptr);
    EXPECT_EQ(lobby->getChildByTag(79), nullptr);
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 1u);
    effect->MainUIEffectEnd(nullptr);
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 1u);
    effect->release();
}

}  // namespace

#include "screens/Lobby/cChangeRPGradeNoticePopup.h"
#include "screens/Lobby/cLobbyEventTimeoutBox.h"

namespace {

TEST_F(LobbyBannersChecksTest, TimeoutBannerOnlyInTheLobbyAndASecondShowReplacesTheText) {
    enterBuilt();
    cLobbyEventTimeoutBox::show("first");
    engine::Node* box = cPopUpManager::sharedClass()->getInstantPopupByTag(69);
    ASSERT_NE(box, nullptr);
    cLobbyEventTimeoutBox::show("second");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(69), box);
    EXPECT_EQ(textOf(box, "<_text>body_tied_up"), "second");
    cLobbyEventTimeoutBox::hide();
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(69));
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    testsupport::finishSceneTransition();
    cLobbyEventTimeoutBox::show("third");
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(69));
}


TEST_F(LobbyBannersChecksTest, GradeNoticeNamesTheNewClassAndRefusesUnknownGrades) {
    g->setSelectSeedType(0);
    for (int grade : {-1, 3}) {
        cChangeRPGradeNoticePopup* popup = cChangeRPGradeNoticePopup::node();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->initChangeRPGradeNoticePopup(true, grade)) << grade;
    }
    cChangeRPGradeNoticePopup* popup = cChangeRPGradeNoticePopup::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->initChangeRPGradeNoticePopup(false, 1));
    const std::string name = g->GetChannelSeedName(1);
    EXPECT_EQ(textOf(popup, "<text>demotion"), "down to " + name);
    EXPECT_FALSE(popup->getControl("<text>promotion")->isVisible());
    EXPECT_TRUE(popup->getControl("<scene>business")->isVisible());
    EXPECT_FALSE(popup->getControl("<scene>economy")->isVisible());
}

}  // namespace

#include "model/Account/cSendSocialPointInfo.h"

namespace {

TEST_F(LobbyBannersChecksTest, TheGoldCloverCheckIsMarkedOnlyWhenItCouldOffer) {
    enterBuilt();
    addEvent(24, 5);
    std::map<int64_t, cSendSocialPointInfo*> sent;
    g->setIsShowGoldCloverBanner(false);
    lobby->setLobbyFriendListType(0);
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // no dormant friend
    cFriendInfo* dormant = addFriend(601);
    dormant->setQuiescence(true);
    me()->sendSPointQuiescenceCount = 0;
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // no dormant sends left
    lobby->setLobbyFriendListType(2);
    me()->sendSPointQuiescenceCount = 2;
    lobby->showGoldCloverEvent(&sent);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());  // the watch rows are shown
    lobby->setLobbyFriendListType(0);
    lobby->showGoldCloverEvent(nullptr);
    EXPECT_FALSE(g->getIsShowGoldCloverBanner());
    lobby->showGoldCloverEvent(&sent);
    EXPECT_TRUE(g->getIsShowGoldCloverBanner());
}

}  // namespace
