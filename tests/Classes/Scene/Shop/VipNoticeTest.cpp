// The period item's expiry notice waits while a match loads or runs: nothing is queued and the
// expired item stays set for a later call, which queues the notice as order popup 37.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/Shop/cVipManager.h"
#include "screens/Shop/cVipPopups.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "ZqFileUtils.h"
#include "support/LayerLinks.h"
#include "support/SceneBodies.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"

namespace {

using testsupport::PlainScene;

TEST(VipNoticeTest, TheExpiryNoticeWaitsDuringAMatchAndIsQueuedAfterwards) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    testsupport::ScopedRestore<cDataFileManager*> savedData{gDataFileMan};
    gDataFileMan = cDataFileManager::sharedClass();
    _TicketExpire expiry{};
    const int32_t id = 77;
    // The record is raw bytes: the id fills the first four and the layout name starts at byte 4.
    // The name is far shorter than 60, so strncpy fills the rest of that span with zeros and the
    // text is terminated.
    std::memcpy(expiry.raw, &id, sizeof id);
    std::strncpy(reinterpret_cast<char*>(expiry.raw) + 4, "pop_ticket_end", 60);
    gDataFileMan->setTicketExpireData({{id, expiry}});

    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cVipManager* vip = cVipManager::sharedClass();
    // Both the loading scene and the match itself must hold the notice back, so the same id is set
    // and tried in each.
    for (SCENE match : {SCENE_INGAMELOADING, SCENE_INGAME}) {
        scenes->AddScene(PlainScene::make(match));
        scenes->ChangeScene(match);
        testsupport::finishSceneTransition();
        vip->setPeriodItemExpiredUID(id);
        vip->showPeriodItemExpirePopup();
        EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_lobby_vip_grade_warning, -1), nullptr) << match;
        // The id has to survive the refused call, because it is all that remembers the notice
        // until the match is over.
        EXPECT_EQ(vip->getPeriodItemExpiredUID(), id) << match;
    }
    scenes->AddScene(PlainScene::make(SCENE_LOBBY));
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // No id is set here: the one left over from the match scenes must bring up the notice.
    vip->showPeriodItemExpirePopup();
    auto* queued = dynamic_cast<cVipGradePopup*>(popups->getChildByOrderAndScene(popup_order_lobby_vip_grade_warning, -1));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getPopupType(), cVipGradePopup::kPeriodItemExpired);
    // Queueing uses up the id, so it reads 0 afterwards, unlike after the refused calls.
    EXPECT_EQ(vip->getPeriodItemExpiredUID(), 0);
    // The data manager is a shared instance, so the test's entry is taken out again for the tests
    // that follow.
    gDataFileMan->setTicketExpireData({});
}

// The grade notice's ok leads on to the VIP guide (instant popup 374); the other notices only close.
TEST(VipNoticeTest, OnlyTheGradeNoticesOkOpensTheGuide) {
    testsupport::LayerLinks links;  // the popup manager reaches the current scene through them
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    scenes->AddScene(PlainScene::make(SCENE_LOBBY));
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The notice that only closes comes first. The guide is removed at the start of each pass, so
    // a guide found at the end was opened by that pass's ok.
    for (bool grade : {false, true}) {
        popups->removeInstantPopupByTag(cVipGuidePopup::kTag);
        cVipGradePopup* notice = cVipGradePopup::node();
        ASSERT_NE(notice, nullptr);
        // Both kinds use the same layout, so the init method is the only thing that can cause a
        // different result.
        ASSERT_TRUE(grade ? notice->initVipGradePopup("pop_ticket_end") : notice->initVipPeiodItemExpirePopup("pop_ticket_end"));
        // The notice is placed on the current scene before ok is sent, as it would be when a
        // player presses it.
        scenes->getCurScene()->addChild(notice);
        ASSERT_TRUE(notice->sendCommand("<btn>ok"));
        EXPECT_EQ(dynamic_cast<cVipGuidePopup*>(popups->getInstantPopupByTag(cVipGuidePopup::kTag)) != nullptr, grade) << grade;
    }
}

}  // namespace
