// The popup manager: the tag-to-scene registry, handed-out tags, the z rule, the order queue
// stepped in 0.1 s ticks, the scene rules, and the hooks for network loss and scene changes.
#include "PopupFixture.h"

#include <cstdlib>
#include <cstring>

#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Event/cEventPopupEx.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/CLuckyItemEnhanceEffects.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Scene/cPlayEffectView.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "support/SceneTransition.h"

using namespace popuptest;

namespace {

// Exercises the two ways a popup reaches the screen: placed at once in the current scene under a
// tag, or queued under an order number and shown by a later tick. The queue shows one entry at a
// time under the shared tag tagPOPUP_MANAGER, so reading that tag tells which entry is up. An
// entry belongs to one scene id, or to any scene when the id is -1. Tests that go on ticking in a
// new scene finish the transition first, because the manager looks at the current scene when it
// decides what may show.
class PopUpManagerTest : public PopupTest {};

TEST_F(PopUpManagerTest, OnlyPopupsAreTakenAndTheRegistryKeepsNoPointer) {
    // Both entrances refuse a plain node. The direct one answers -1 and registers nothing; the
    // queue has no return value, so its refusal shows in the count and the log.
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(engine::Node::create(), 300, false), -1);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(300));
    popups->insertOrderPopup(engine::Node::create(), 3, -1, false, true);
    EXPECT_EQ(popups->getSceneOrderPopupCount(-1), 0);
    EXPECT_TRUE(logs.contains("not a popup"));

    CCZqPopupEx* p = popup();
    ASSERT_NE(p, nullptr);
    // The last argument asks for the back key to close the popup, which the flag checked below
    // confirms.
    ASSERT_EQ(popups->instantPopupCurSceneAddChild(p, 300, true), 300);
    EXPECT_EQ(popups->getInstantPopupByTag(300), p);
    EXPECT_EQ(p->getParent(), current());
    EXPECT_TRUE(p->getIsKeypad_closePopupEnabled());
    // A screen removing the popup itself: the tag reads null but stays registered.
    current()->removeChildByTag(300);
    EXPECT_EQ(popups->getInstantPopupByTag(300), nullptr);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(300));
    // Looked up in the scene it went to, also after a scene change.
    CCZqPopupEx* q = popup();
    popups->instantPopupCurSceneAddChild(q, 301, false);
    // The extra reference keeps the lobby alive while q is looked up and removed, and is paired
    // with the release below.
    scenes->GetSceneBase(SCENE_LOBBY)->retain();
    EXPECT_EQ(popups->getInstantPopupByTag(301), q);
    // Unlike a removal by the screen itself, this drops the registration and takes the node out of
    // its parent.
    popups->removeInstantPopupByTag(301);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(301));
    EXPECT_EQ(q->getParent(), nullptr);
    scenes->GetSceneBase(SCENE_LOBBY)->release();
    // No scene, no popup.
    scenes->setCurScene(nullptr);
    // Scene pointer and scene id are kept separately, so both are cleared to stand for having no
    // scene.
    scenes->setCurSceneID(SCENE_NONE);
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(popup(), 302, false), -1);
}

TEST_F(PopUpManagerTest, HandedOutTagsStartAt813AndReuseTheRangeWhenFull) {
    CCZqPopupEx* first = popup();
    // Passing -1 as the tag asks the manager to choose one.
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(first, -1, false), 813);
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(popup(), -1, false), 814);
    popups->instantPopupCloseByTag(813, false);  // no close animation: gone at once
    EXPECT_EQ(first->getParent(), nullptr);
    // 813 is free again, yet 815 is handed out: the next tag follows the highest one in use, and
    // gaps are not filled while there is room above.
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(popup(), -1, false), 815);
    // 912 in use: a free tag of the range is handed out, and none when every one is taken.
    ASSERT_NE(popups->instantPopupCurSceneAddChild(popup(), 912, false), -1);
    // Nothing is left above 912, so the search falls back to the lowest free tag, which is 813.
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(popup(), -1, false), 813);
    // 813, 814, 815 and 912 are taken at this point. Adding 816 to 911 makes 96 more, so all 100
    // tags of the range are in use.
    for (int t = 816; t < 912; ++t) ASSERT_EQ(popups->instantPopupCurSceneAddChild(popup(), t, false), t);
    // Emptied so that the message looked for below can only come from the last attempt.
    logs.clear();
    EXPECT_EQ(popups->instantPopupCurSceneAddChild(popup(), -1, false), -1);
    EXPECT_TRUE(logs.contains("no free popup tag"));
}

TEST_F(PopUpManagerTest, ZOrdersGoAboveTheTopChildThatIsNotAnExceptTag) {
    // The scenes where nothing starts: NothingStartsInTheExcludedScenesOrTheMatch.
    for (int tag : {216, 215, 266, 218, 587, 515, 221, 518, 525, 526, 220, 523, 176, 807, 4, 289, 217}) {
        engine::Node* node = engine::Node::create();
        node->setTag(tag);
        // False means the node is an exception and is left out; true means it counts. Null also
        // gives false, as checked at the end of this test.
        EXPECT_FALSE(popups->checkExceptTag(node)) << tag;
    }
    TestScene* lobby = current();
    // -1 stands for a scene with no child that counts.
    EXPECT_EQ(popups->getMaxZorder(), -1);
    lobby->addChild(engine::Node::create(), 1033, 42);
    lobby->addChild(engine::Node::create(), 5000, tagSCENE_gradation_cover);  // an except tag: not counted
    EXPECT_EQ(popups->getMaxZorder(), 1033);
    CCZqPopupEx* low = popup();
    popups->instantPopupCurSceneAddChild(low, 700, 5, false);
    // The requested 5 lies below the top child at 1033, so the popup is raised to 1033 + 1 = 1034.
    EXPECT_EQ(low->getLocalZOrder(), 1034);
    CCZqPopupEx* high = popup();
    popups->instantPopupCurSceneAddChild(high, 701, 2000, false);
    // 2000 is already above 1034 and is kept as requested.
    EXPECT_EQ(high->getLocalZOrder(), 2000);
    EXPECT_EQ(popups->getTopInstantPopupTag(), 701);
    EXPECT_EQ(popups->getTopInstantPopupZOrder(), 2000);
    lobby->addChild(engine::Node::create(), 0x7FFFFFF0, 43);
    // The answer is capped at 0x3FFFFFFF although the child sits at 0x7FFFFFF0, so adding 1 for
    // the next popup cannot overflow an int. The static function below reports the uncapped value.
    EXPECT_EQ(popups->getMaxZorder(), 0x3FFFFFFF);
    EXPECT_EQ(cPopUpManager::GetTopmostZorderFromNode(lobby), 0x7FFFFFF0);
    // The argument is either a popup without children or null, and -1 is the answer for both.
    EXPECT_EQ(cPopUpManager::GetTopmostZorderFromNode(low->getChildren().empty() ? low : nullptr), -1);
    EXPECT_FALSE(popups->checkExceptTag(nullptr));
    EXPECT_TRUE(popups->checkExceptTag(high));
}

TEST_F(PopUpManagerTest, QueriesCountKindsAndSkipTheRollingNotices) {
    popups->instantPopupCurSceneAddChild(popup(type_CCZqPopupEx_Effect_Popup), 70, false);
    popups->instantPopupCurSceneAddChild(popup(), tagSCENE_Server_Rolling_Event_Notice, false);
    popups->instantPopupCurSceneAddChild(popup(), tagSCENE_Server_Event_Notice, false);
    // Apart from 70 itself only the two notices are registered, and they do not count as other
    // popups. Asked about 71, the popup at 70 is another one, so the answer turns to true.
    EXPECT_FALSE(popups->checkOtherInstantPopup(70));
    EXPECT_TRUE(popups->checkOtherInstantPopup(71));
    EXPECT_EQ(popups->getExceptPopupCount(), 2);
    EXPECT_EQ(popups->getInstantEffectPopupCount(), 1);
    EXPECT_EQ(popups->getTagTopScenePopup(), -1);
    CCZqPopupEx* scenePopup = popup(type_CCZqPopupEx_Scene_Popup);
    popups->instantPopupCurSceneAddChild(scenePopup, 72, false);
    EXPECT_EQ(popups->getSceneTypePopupCount(), 1);
    EXPECT_EQ(popups->getTagTopScenePopup(), 72);
    // Destroying the popup also removes its registration, in contrast to a plain
    // removeChildByTag(), which leaves the tag registered.
    scenePopup->destroyUI();
    EXPECT_FALSE(popups->getIsInstantPopupByTag(72));
    // This count includes the notices: the effect popup and the two of them make 3.
    EXPECT_EQ(popups->getInstantPopupCount(), 3);
    // Retagging moves the registration with the node.
    popups->instantPopupTagChange(70, 75);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(70));
    ASSERT_NE(popups->getInstantPopupByTag(75), nullptr);
    // The tag on the node itself changes too; lookups go through the scene by tag, so registry and
    // node must agree.
    EXPECT_EQ(popups->getInstantPopupByTag(75)->getTag(), 75);
}

TEST_F(PopUpManagerTest, AnOutOfGameScriptLayerKeepsTheBackKeyFromClosing) {
    cScriptSystem scripts;
    scripts.setIsOutGameLayer(true);
    // The global points at a local object, so it is reset before the test returns.
    g_pScriptSystem = &scripts;
    CCZqPopupEx* p = popup();
    // The back key is asked for with true, but the script layer overrides the request when the
    // popup is added.
    popups->instantPopupCurSceneAddChild(p, 300, true);
    EXPECT_FALSE(p->getIsKeypad_closePopupEnabled());
    g_pScriptSystem = nullptr;
}

TEST_F(PopUpManagerTest, LowerOrdersShowFirstAndTheNextWaitsForATickAfterTheClose) {
    CCZqPopupEx* later = popup();
    CCZqPopupEx* first = popup();
    int shown = 0;
    // The higher order goes in first, so the result below cannot come from insertion order.
    popups->insertOrderPopup(later, 20, SCENE_LOBBY, false, true);
    popups->insertOrderPopup(first, 3, SCENE_LOBBY, false, false, [&] { ++shown; });
    // Inserting only starts the schedule. Nothing is placed in the scene before the first tick.
    EXPECT_TRUE(popups->isScheduled());
    EXPECT_EQ(first->getParent(), nullptr);
    tick();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), first);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(popups->isShowOrderPopup(3));
    EXPECT_FALSE(popups->isShowOrderPopup(20));
    // An open entry blocks the queue: this tick changes nothing, although the next entry is ready.
    tick();
    EXPECT_EQ(later->getParent(), nullptr);
    first->closePopup(nullptr);  // no close animation: destroyed at once
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(later->getParent(), nullptr);
    tick();  // the closed one is cleaned up and the next shown on the same tick
    EXPECT_EQ(popups->getChildByOrder(3), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), later);
    later->closePopup(nullptr);
    tick();
    // One tick cleans up the closed popup. By the second the queue is found empty, the schedule
    // stops and the scene is told once that its order popups have ended.
    tick();
    EXPECT_FALSE(popups->isScheduled());
    EXPECT_EQ(current()->endOrderPopups, 1);
    EXPECT_EQ(popups->getSceneOrderPopupCount(SCENE_LOBBY), 0);
}

TEST_F(PopUpManagerTest, WhileAnEffectPopupIsOpenHeldBackOrdersAreSkipped) {
    popups->instantPopupCurSceneAddChild(popup(type_CCZqPopupEx_Effect_Popup), 300, false);
    CCZqPopupEx* enchant = popup();
    CCZqPopupEx* deck = popup();
    // The enchant result is inserted first but is one of the orders held back by an open effect
    // popup. The queue passes over it and shows the deck popup, so a held entry does not block the
    // others.
    popups->insertOrderPopup(enchant, popup_order_luckyitem_enchant_result, -1, false, true);
    popups->insertOrderPopup(deck, popup_order_main_deck_select_popup, -1, false, true);
    tick();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), deck);
    EXPECT_FALSE(popups->isShowOrderPopup(popup_order_luckyitem_enchant_result));
    deck->closePopup(nullptr);
    popups->removeInstantPopupByTag(300);
    // With the effect popup gone, a single tick cleans up the deck popup and shows the entry that
    // was held back.
    tick();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), enchant);
}

TEST_F(PopUpManagerTest, OverlapRulesAndSceneMinusOneShowsAnywhereAllowed) {
    CCZqPopupEx* a = popup();
    CCZqPopupEx* b = popup();
    // The test keeps its own reference so that the popup survives being dropped and its reference
    // count can still be read.
    a->retain();
    const unsigned before = a->getReferenceCount();
    popups->insertOrderPopup(a, 7, SCENE_LOBBY, false, true);
    // The same order and scene with overlap set to false replaces the waiting entry, so the count
    // stays at 1 and b takes the place of a.
    popups->insertOrderPopup(b, 7, SCENE_LOBBY, false, true);
    EXPECT_EQ(popups->getSceneOrderPopupCount(SCENE_LOBBY), 1);
    EXPECT_EQ(popups->getChildByOrder(7), b);
    // The manager dropped the one reference it took, nothing more.
    EXPECT_EQ(a->getReferenceCount(), before);
    a->release();

    CCZqPopupEx* c = popup();
    // With overlap set to true the entry is added beside b, which leaves two waiting under order
    // 7.
    popups->insertOrderPopup(c, 7, SCENE_LOBBY, true, true);
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(7), 2);
    EXPECT_TRUE(popups->checkOverlapOrderPopupInScene(7, SCENE_LOBBY));
    // -1 is compared as a scene id of its own here. It does not act as a wildcard that would match
    // the lobby entries.
    EXPECT_FALSE(popups->checkOverlapOrderPopupInScene(7, -1));
    tick();
    // Entries with equal order are shown in the order they were inserted, so b comes before c.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), b);
    b->closePopup(nullptr);
    tick();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), c);
    c->closePopup(nullptr);
    tick();

    // A lobby entry waits in the room; an any-scene entry shows there.
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    CCZqPopupEx* lobbyOnly = popup();
    CCZqPopupEx* anywhere = popup();
    popups->insertOrderPopup(lobbyOnly, 4, SCENE_LOBBY, false, true);
    popups->insertOrderPopup(anywhere, 9, -1, false, true);
    EXPECT_EQ(popups->getChildByOrderAndScene(9, -1), anywhere);
    // The lookup wants the exact scene id. An entry stored under -1 is not found under the room's
    // id, although it may be shown in the room.
    EXPECT_EQ(popups->getChildByOrderAndScene(9, SCENE_ROOM), nullptr);
    tick();
    // Order 4 is lower than 9 but bound to the lobby, so it is passed over and not waited for.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), anywhere);
    EXPECT_EQ(lobbyOnly->getParent(), nullptr);
}

TEST_F(PopUpManagerTest, NothingStartsInTheExcludedScenesOrTheMatch) {
    // Score ranks that are not complete also hold the queue back in some scenes. Setting them
    // complete leaves the scene itself as the reason nothing starts.
    cGlobal::sharedClass()->setCompleteScoreRankInfo(true);
    for (SCENE id : {SCENE_LOGIN, SCENE_INGAMELOADING, SCENE_INTRO, SCENE_PATCH, SCENE_RECONNECT, SCENE_CHARCREATE,
                     SCENE_INGAME}) {
        scenes->ChangeScene(id);
        testsupport::finishSceneTransition();
        // The entry is valid in any scene, so its scene id cannot be what keeps it from starting.
        popups->insertOrderPopup(popup(), 3, -1, false, true);
        EXPECT_FALSE(popups->isScheduled()) << id;
        // Emptied so that each scene is entered without entries from the one before.
        popups->removeAllOrderPopup();
    }
}

TEST_F(PopUpManagerTest, LeavingTheMatchDropsOnlyTheWaitIndicator) {
    scenes->ChangeScene(SCENE_INGAME);
    testsupport::finishSceneTransition();
    popups->instantPopupCurSceneAddChild(popup(), tagPOPMGR_instant_cIndicatorPopup, false);
    popups->instantPopupCurSceneAddChild(popup(), 300, false);
    // The hook is called directly while the match is still the current scene. It removes the wait
    // indicator and leaves the unrelated popup 300, as does the second hook below.
    popups->endPopup();
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cIndicatorPopup));
    EXPECT_NE(popups->getInstantPopupByTag(300), nullptr);
    popups->removeAllIngamePopup();
    EXPECT_NE(popups->getInstantPopupByTag(300), nullptr);
}

TEST_F(PopUpManagerTest, SceneRulesHoldOrdersBack) {
    // Outside the lobby-like scenes nothing shows before the score ranks are complete.
    scenes->ChangeScene(SCENE_CUBE);
    testsupport::finishSceneTransition();
    CCZqPopupEx* p = popup();
    popups->insertOrderPopup(p, 3, -1, false, true);
    tick();
    EXPECT_EQ(p->getParent(), nullptr);
    cGlobal::sharedClass()->setCompleteScoreRankInfo(true);
    // The entry was kept while it was held back, so the next tick shows it without another insert.
    tick();
    EXPECT_EQ(p->getParent(), current());
    // This removes the entry that is on screen as well as those waiting, which the next check
    // confirms.
    popups->removeAllOrderPopup();
    EXPECT_EQ(current()->getChildByTag(tagPOPUP_MANAGER), nullptr);

    // Inventory: not while the safe-compose result is open.
    scenes->ChangeScene(SCENE_INVENTORY);
    testsupport::finishSceneTransition();
    // Being registered under this tag is what holds the queue back; an ordinary popup serves for
    // the real result popup.
    popups->instantPopupCurSceneAddChild(popup(), tagPOPMGR_instant_Compose_cSafeComposeResultPopup, false);
    CCZqPopupEx* q = popup();
    popups->insertOrderPopup(q, 3, -1, false, true);
    tick();
    EXPECT_EQ(q->getParent(), nullptr);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Compose_cSafeComposeResultPopup);
    tick();
    EXPECT_EQ(q->getParent(), current());
    popups->removeAllOrderPopup();

    // Room: not while an out-of-game script runs, unless an error popup waits.
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    CCZqPopupEx* r = popup();
    popups->insertOrderPopup(r, 3, -1, false, true);
    tick();
    EXPECT_EQ(r->getParent(), nullptr);
    CCZqPopupEx* error = popup();
    popups->insertOrderPopup(error, popup_order_error_popup, -1, false, true);
    tick();
    // The waiting error popup lifts the hold for the queue as a whole, and the usual order then
    // decides, so r with order 3 is shown before it.
    EXPECT_EQ(r->getParent(), current());
    // The script flag lives in a shared object and would carry over into later tests if it were
    // left set.
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    popups->removeAllOrderPopup();

    // Lobby with its main layer: not while the mailbox (or a like popup) is registered.
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cLobbyScene* layer = cLobbyScene::create();
    current()->addChild(layer);
    // The lobby rules below apply once the scene has its main layer, so the layer is added and
    // made known to the test scene.
    current()->lobbyLayer = layer;
    popups->instantPopupCurSceneAddChild(popup(), tagPOPMGR_instant_cMailBoxPopup, false);
    CCZqPopupEx* s = popup();
    popups->insertOrderPopup(s, 3, -1, false, true);
    tick();
    EXPECT_EQ(s->getParent(), nullptr);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup);
    cScriptSystem scripts;
    scripts.setIsScriptLayer(true);
    // The mailbox is gone, so the script layer alone holds the queue back on the next tick. The
    // global is reset afterwards because it points at a local object.
    g_pScriptSystem = &scripts;
    tick();
    EXPECT_EQ(s->getParent(), nullptr);
    g_pScriptSystem = nullptr;
    tick();
    EXPECT_EQ(s->getParent(), current());
    current()->lobbyLayer = nullptr;
}

TEST_F(PopUpManagerTest, AClosedOrderPopupWhoseTagWasClearedIsNotCleanedUp) {
    CCZqPopupEx* p = popup();
    // Gives the popup a close animation, unlike the popups in the tests above that vanish as soon
    // as they are closed.
    p->setPopupCloseActionType(kPopupCloseActionType_Default);
    popups->insertOrderPopup(p, 3, SCENE_LOBBY, false, true);
    tick();
    ASSERT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), p);
    popups->instantPopupCloseByTag(tagPOPUP_MANAGER, true);
    // Closing by tag unregisters the popup and sets its tag to -1 at once, while the node stays
    // until the animation has ended.
    EXPECT_EQ(p->getTag(), -1);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPUP_MANAGER));
    // Five ticks of 0.1 s give the animation half a second to finish.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(p->getParent(), nullptr);  // its close animation ended
    // The node has left the scene but its queue entry remains and still returns the popup. Code
    // that closes a shown order popup by tag must not count on the entry being gone.
    EXPECT_EQ(popups->getSceneOrderPopupCount(SCENE_LOBBY), 1);
    EXPECT_EQ(popups->getChildByOrder(3), p);
}

TEST_F(PopUpManagerTest, ADisconnectDropsTheQueueAndTheFixedListInOrder) {
    std::vector<int> removed;
    // The order of this array is the order of removal that is expected, so it must not be sorted.
    // The numbers are mixed, which lets the comparison below tell it from a walk in tag order.
    const int tags[] = {266, 265, 152, 326, 268, 269, 278, 594, 541, 544, 546, 540, 547, 157};
    for (int tag : tags) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(0, "x", nullptr);
        ASSERT_NE(box, nullptr);
        // The tag is read while the box is being destroyed, which records both which boxes went
        // and in what order.
        box->setOnDestroyCallback([&removed](engine::Node* node) { removed.push_back(node->getTag()); });
        ASSERT_EQ(popups->instantPopupCurSceneAddChild(box, tag, false), tag);
    }
    // Registered last, removed first: the removal follows the list, not the registry.
    // The mailbox with one clover in its list.
    ASSERT_TRUE(m_dir.write("spr/lobby_gift.zqspr", R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [
        {"name": "bg", "playTime": 500, "tracks": [{"name": "<scroll>giftinforslot", "kind": "script",
          "script": {"text": "v", "rect": [0, 400, 400, 0]}, "text": "LineItemCount=5"}]},
        {"name": "giftInfor", "playTime": 500, "tracks": [{"name": "<bound>", "kind": "script",
          "script": {"text": "<bound>", "rect": [0, 100, 400, 0]}}]}]})"));
    ZqFileUtils::ClearSearchPath();
    auto* clover = new cReceiveSocialPointInfo();
    (*cGlobal::sharedClass()->getReceiveSPList())[1] = clover;
    cMailBoxPopup* mailbox = cMailBoxPopup::node();
    ASSERT_NE(mailbox, nullptr);
    mailbox->InitGift(0);
    CCZqScrollLayer* list = mailbox->getControlAsCCZqScrollLayer("<scroll>giftinforslot");
    ASSERT_NE(list, nullptr);
    // Makes sure the list has a row before the disconnect, since otherwise the empty list checked
    // below would prove nothing.
    ASSERT_EQ(list->getItemCount(), 1);
    popups->instantPopupCurSceneAddChild(mailbox, tagPOPMGR_instant_cMailBoxPopup, false);
    popups->insertOrderPopup(popup(), 3, -1, false, true);
    popups->instantPopupCurSceneAddChild(popup(), 300, false);

    popups->onDisconnect();
    // Comparing whole vectors checks three things at once: no box is missing, none is removed
    // twice and the order is right.
    EXPECT_EQ(removed, std::vector<int>(std::begin(tags), std::end(tags)));
    EXPECT_EQ(popups->getSceneOrderPopupCount(-1), 0);
    // The mailbox itself stays open and registered and only its rows are removed, so the list
    // pointer is still valid here.
    EXPECT_EQ(list->getItemCount(), 0);
    // Tag 300 is not in the fixed list, so the popup outlives the disconnect.
    EXPECT_TRUE(popups->getIsInstantPopupByTag(300));
    EXPECT_TRUE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup));
}

TEST_F(PopUpManagerTest, ASceneChangeEndsTheOldScenesPopupsAndStartsTheQueueAgain) {
    popups->instantPopupCurSceneAddChild(popup(), 300, false);
    CCZqPopupEx* queued = popup();
    popups->insertOrderPopup(queued, 3, SCENE_LOBBY, false, true);
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    // Popups placed directly end with their scene, both in the registry and as children of the old
    // scene. Queued entries are kept.
    EXPECT_EQ(popups->getInstantPopupCount(), 0);
    EXPECT_EQ(scene(SCENE_LOBBY)->getChildByTag(300), nullptr);
    EXPECT_TRUE(popups->isScheduled());  // the room is allowed; the lobby entry waits
    tick();
    // The room's tick finds only an entry bound to the lobby. It stops the schedule and tells the
    // room that its order popups have ended, but does not drop the entry.
    EXPECT_FALSE(popups->isScheduled());
    EXPECT_EQ(scene(SCENE_ROOM)->endOrderPopups, 1);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    tick();
    // Coming back to the lobby started the schedule again without a new insert, and the old entry
    // is shown.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), queued);
}

TEST_F(PopUpManagerTest, UnseenSafeComposeResultsQueueOneBoxThatLeadsToTheInventory) {
    cGlobal* global = cGlobal::sharedClass();
    // With no results in the list the check queues nothing.
    popups->checkSafetyComposeRemainList();
    EXPECT_EQ(popups->getChildByOrder(popup_order_remain_safety_compose), nullptr);
    global->getSafeComposeResultList()->push_back(77);
    scenes->ChangeScene(SCENE_INVENTORY);  // the inventory shows them itself
    EXPECT_EQ(popups->getChildByOrder(popup_order_remain_safety_compose), nullptr);
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    popups->checkSafetyComposeRemainList();  // the change queued one already
    // The check ran once during the scene change and once by hand, yet only one box waits.
    ASSERT_EQ(popups->getNotShowPopupCountByOrder(popup_order_remain_safety_compose), 1);
    auto* box = dynamic_cast<cMessageBox*>(popups->getChildByOrder(popup_order_remain_safety_compose));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 6);
    EXPECT_EQ(box->getBodyText(), "s5573");
    tick();
    ASSERT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), box);
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    // The button changes the scene within the command itself, so the new id can be read before the
    // transition is finished.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
    EXPECT_TRUE(global->getSafeComposeRemain());
    EXPECT_TRUE(global->getIsRoomMove());
    // The room is put on the list of previous scenes, which records where the player came from.
    ASSERT_EQ(global->getPrevSceneList()->size(), 1u);
    EXPECT_EQ(global->getPrevSceneList()->front()->getScene(), SCENE_ROOM);
}

TEST_F(PopUpManagerTest, EventOffersAndTheFullCubeInventoryWhenARoomStarts) {
    cGlobal* global = cGlobal::sharedClass();
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    // Both offers are queued by hand to show that the check also removes offers that are already
    // waiting when they are not due.
    popups->insertOrderPopup(popup(), popup_order_discount_dia, SCENE_ROOM, false, true);
    popups->insertOrderPopup(popup(), popup_order_discount_dice, SCENE_ROOM, false, true);
    global->setNeedShowEventPopup(true);
    global->setShowCubeInventoryFull(true);
    popups->checkShowEventPopup(SCENE_ROOM);  // not logged in: the offers go
    // The request is used up by the check even when no offer results from it.
    EXPECT_FALSE(global->getNeedShowEventPopup());
    EXPECT_EQ(popups->getChildByOrder(popup_order_discount_dia), nullptr);
    EXPECT_EQ(popups->getChildByOrder(popup_order_discount_dice), nullptr);
    // This flag is used up as well, and in its place one message box is queued for the room.
    EXPECT_FALSE(global->getShowCubeInventoryFull());
    auto* cube = dynamic_cast<cMessageBox*>(popups->getChildByOrderAndScene(popup_order_cube_message, SCENE_ROOM));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->getType(), 2);
    EXPECT_EQ(cube->getBodyText(), "s3739");
}

// The dice-event store offer: the event of kind 2 asks for it, runs now (both ends count) and
// item 60006 sells in the event store; it is queued once, as order 2.
TEST_F(PopUpManagerTest, DiceEventStoreOfferIsQueuedOnceWhileItsEventRuns) {
    constexpr int64_t kNow = 1700000000;
    cGlobal* global = cGlobal::sharedClass();
    global->setDeviceClock([] { return kNow; });
    global->setIsLogin(true);
    // The diamond offer is kept out so that the dice offer is judged alone. Each case checks that
    // it stays absent.
    global->GetMyPlayerInfoInLobby()->setIAPRecordCount(0);  // no diamond offer
    _ITEM_INFO row;
    std::memset(&row, 0, sizeof(row));
    row.itemInfoUID = 60006;
    ASSERT_TRUE(m_dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&row), sizeof(row))));
    ZqFileUtils::ClearSearchPath();
    RondelItemManager items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cInventory* inventory = global->getInventory();
    // The manager is a local object, so it is taken out of the inventory again at the end of the
    // test.
    inventory->setRondelItemManager(&items);

    _EVENT_INFO_CL event;
    std::memset(&event, 0, sizeof(event));
    event.EVENT_SEQ = 1;
    event.KIND = 2;
    event.STATE = 1;
    event.START_DATETIME = kNow - 100;
    // The event ends exactly at kNow, which tests that the last second still counts as running.
    event.END_DATETIME = kNow;
    inventory->AddEventInfo(&event);
    _EVENT_STORE_INFO sale;
    std::memset(&sale, 0, sizeof(sale));
    sale.iteminfoUID = 60006;
    sale.HiddenIDX = -1;
    sale.start_DateTime = kNow - 100;
    // The sale ends 100 seconds later, so only the event is tested at its limit.
    sale.end_DateTime = kNow + 100;
    inventory->AddEventStoreInfo(&sale);

    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    // The first case meets every condition and each later one breaks a single condition, so a
    // missing offer has one possible cause.
    struct Case {
        const char* what;
        int shownCount;
        int32_t state;
        bool onSale;
        bool queued;
    } cases[] = {
        {"due", 1, 1, true, true},
        {"already shown", 2, 1, true, false},
        {"event does not ask for it", 1, 0, true, false},
        {"item not on sale", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global->setDiceEventPopupShowCount(c.shownCount);
        // Changes the event held by the inventory in place, so no event has to be added again for
        // each case.
        inventory->GetEventInfoByKind(2)->GetEventInfo()->STATE = c.state;
        // The sale is not put back afterwards, so this case has to stay last in the table.
        if (!c.onSale) inventory->DelEventStoreInfo(60006);
        global->setNeedShowEventPopup(true);
        popups->checkShowEventPopup(SCENE_ROOM);
        EXPECT_FALSE(global->getNeedShowEventPopup());
        auto* offer =
            dynamic_cast<cEventPopupEx*>(popups->getChildByOrderAndScene(popup_order_discount_dice, SCENE_ROOM));
        EXPECT_EQ(offer != nullptr, c.queued);
        if (offer) {
            EXPECT_EQ(offer->getPopupType(), 0);
            // Queueing the offer raises the count from 1 to 2, and 2 is the value with which the
            // next case expects no offer.
            EXPECT_EQ(global->getDiceEventPopupShowCount(), 2);
        }
        EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_discount_dia, SCENE_ROOM), nullptr);
        // Clears the offer so that the next case cannot find the one queued here.
        popups->removeByOrderAndScene(popup_order_discount_dice, SCENE_ROOM);
    }
    inventory->setRondelItemManager(nullptr);
}

// A display effect view that records whether it plays.
class EffectView : public engine::Node, public cPlayEffectView {
public:
    // The view is handed to the autorelease pool, so the caller has to add it to a parent to keep
    // it.
    static EffectView* create() {
        auto* view = new EffectView();
        view->init();
        view->autorelease();
        return view;
    }
    void setPlayEffect(bool play) override { playing = play; }
    // Starts as true, so a view that was never told anything reads as playing.
    bool playing = true;
};

TEST_F(PopUpManagerTest, ModalPopupsPauseTheSceneEffectsWhileTheCardPopupIsOpen) {
    EffectView* view = EffectView::create();
    current()->addChild(view);
    // This popup stays open for the rest of the test, so the pause seen later needs the card popup
    // as well as a modal one.
    popups->instantPopupCurSceneAddChild(popup(), 300, false);  // no card popup open: effects play on
    EXPECT_TRUE(view->playing);
    EXPECT_TRUE(popups->CheckCurScenePlayEffectExceptTag());
    cCharacterCardLuckyItemPopup* cards = cCharacterCardLuckyItemPopup::node();
    EffectView* inCards = EffectView::create();
    cards->addChild(inCards);
    popups->instantPopupCurSceneAddChild(cards, tagPOPMGR_instant_cCharacterCardLuckyItemPopup, false);
    // Opening the card popup turns the answer to false. From then on another modal popup pauses
    // the views of the scene.
    EXPECT_FALSE(popups->CheckCurScenePlayEffectExceptTag());
    popups->instantPopupCurSceneAddChild(popup(), 301, false);  // modal, with its backdrop
    EXPECT_FALSE(view->playing);
    EXPECT_TRUE(inCards->playing);  // the card popup always keeps playing
    popups->instantPopupCloseByTag(301, false);
    // The popup was closed without an animation, so the scene's effects resume within the same
    // call.
    EXPECT_TRUE(view->playing);
}

TEST_F(PopUpManagerTest, AReconnectSkipsRunningEnhanceEffectsAndShowsTheCardAgain) {
    cLuckyItemInvenScene* inventory = cLuckyItemInvenScene::create();
    // The test enters the scene by hand before it is registered, and the matching onExit() is at
    // the end.
    inventory->onEnter();
    scenes->AddScene(inventory);
    scenes->ChangeScene(SCENE_LUCKYITEM);
    testsupport::finishSceneTransition();
    cLuckyItemEnchantLayer* enchant = inventory->getLuckyItemEnchantLayer();  // the tab the scene built
    ASSERT_NE(enchant, nullptr);
    enchant->getPendingEnchantMaterials()->assign({11, 12});
    // Nothing running: the pending materials stay.
    scenes->getCurScene()->ReconnectBeforeProcess();
    // With no effect running, the reconnect must leave both materials in place. This is the
    // counterpart to the emptied list below.
    EXPECT_EQ(enchant->getPendingEnchantMaterials()->size(), 2u);

    // A running multi enhance and the max-enchant event's entrance.
    CLuckyItemMultiEnhanceEffect* effect = CLuckyItemMultiEnhanceEffect::node();
    // The effect has to be started, not just created, because only a running one is skipped.
    effect->startEffect();
    popups->instantPopupCurSceneAddChild(effect, tagPOPMGR_instant_CLuckyItemMultiEnhanceEffect, false);
    popups->instantPopupCurSceneAddChild(popup(), tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_RIGHT_EFFECT,
                                         false);
    scenes->getCurScene()->ReconnectBeforeProcess();
    EXPECT_FALSE(effect->isEffectRunning());
    EXPECT_FALSE(popups->getIsInstantPopupByTag(
        tagPOPMGR_instant_cLuckyItemEnchantLayer_MAX_ENCHANT_EVENT_RIGHT_EFFECT));
    // The same call that was harmless before now stops the effect, closes the event's entrance and
    // drops the pending materials.
    EXPECT_TRUE(enchant->getPendingEnchantMaterials()->empty());

    cCharacterCardLuckyItemPopup* cards = cCharacterCardLuckyItemPopup::node();
    cards->setCurCardListState(cCharacterCardLuckyItemPopup::kStateIllustration);
    // 5 is the key to look up in the dictionary, not the number of the page.
    cards->setCardIllustNumber(5);
    popups->instantPopupCurSceneAddChild(cards, tagPOPMGR_instant_cCharacterCardLuckyItemPopup, false);
    _CardDictionary record{};
    record.kind = 1;
    record.bookKey = 5;
    // Differs from the key 5 on purpose of the check below: the page must be named illust3 after
    // the record, and illust5 would mean the key had been used.
    record.illustNumber = 3;
    cDataFileManager::sharedClass()->setTotalCardDictionary({{5, record}});
    scenes->getCurScene()->ReconnectAfterProcess();
    // The record's illustration page is shown again.
    engine::Node* character = cards->getControl("<layer>character");
    ASSERT_NE(character, nullptr);
    auto* page =
        dynamic_cast<CCZqUILayer*>(character->getChildByTag(cCharacterCardLuckyItemPopup::kTagIllust));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMultiSceneName().str(), "illust3");
    // Takes the page away, so that any page found after the next reconnect would have to be a new
    // one.
    character->removeAllChildren();
    cards->setCardIllustNumber(6);  // not in the dictionary: nothing shown again
    scenes->getCurScene()->ReconnectAfterProcess();
    EXPECT_EQ(character->getChildByTag(cCharacterCardLuckyItemPopup::kTagIllust), nullptr);
    // Drops the one-record dictionary, which lives in a shared object and would be seen by later
    // tests.
    cDataFileManager::purgeSharedClass();
    inventory->onExit();
}

TEST_F(PopUpManagerTest, TheDiamondOfferIsDueOnlyWhenEveryMarkAgrees) {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    ASSERT_NE(me, nullptr);
    // The four marks are set to agree here: one recorded purchase, its date in the past, a day
    // count of 2 and the server function switched on. Below, three of them are broken one at a
    // time and put back.
    me->setIAPRecordCount(1);
    me->setIAPRecordLastDate(global->getServerTime() - 10);
    me->GetUserInfo()->iDayLooseNum = 2;
    CLocalizeManager::sharedClass()->setServerFuncEnable(static_cast<eLOCALIZE_FUNCID>(2), true);
    // A seed whose first draw is 1 of 10.
    long seed = 0;
    for (;; ++seed) {
        // The generator gives the same sequence for the same seed, so the loop can search for one
        // whose first draw fits. About one seed in ten does.
        srand48(seed);
        if (lrand48() % 10 == 1) break;
    }
    srand48(seed);
    EXPECT_TRUE(cUtil::isShowEventPopupForDiamond(false, false));
    // Each call may use up draws, so the seed is set again every time. The lucky draw is then the
    // same, and a refusal comes from the mark that was changed.
    srand48(seed);
    me->GetUserInfo()->iDayLooseNum = 1;
    EXPECT_FALSE(cUtil::isShowEventPopupForDiamond(false, false));
    me->GetUserInfo()->iDayLooseNum = 2;
    me->setIAPRecordCount(0);
    srand48(seed);
    EXPECT_FALSE(cUtil::isShowEventPopupForDiamond(false, false));
    me->setIAPRecordCount(1);
    // A last purchase 10 seconds ahead of the server time counts as too recent, while 10 seconds
    // behind it was accepted above.
    me->setIAPRecordLastDate(global->getServerTime() + 10);  // bought just now: no rebuy yet
    srand48(seed);
    EXPECT_FALSE(cUtil::isShowEventPopupForDiamond(false, false));
    me->setIAPRecordLastDate(global->getServerTime() - 10);

    // Logged in with the offer due: the room queues it as order 1.
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    global->setIsLogin(true);
    global->setNeedShowEventPopup(true);
    // Seeded after the scene change and right before the check, so draws made during the change
    // cannot shift the result.
    srand48(seed);
    popups->checkShowEventPopup(SCENE_ROOM);
    EXPECT_FALSE(global->getNeedShowEventPopup());
    auto* offer = dynamic_cast<cEventPopupEx*>(popups->getChildByOrderAndScene(popup_order_discount_dia, SCENE_ROOM));
    ASSERT_NE(offer, nullptr);
    // Type 1 marks the diamond offer; the dice offer uses the same popup class with type 0.
    EXPECT_EQ(offer->getPopupType(), 1);
}

}  // namespace
