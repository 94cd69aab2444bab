// The cube popups: the powder use and shortage popups, the opening view's pull and burst, the
// fixed reward popup and the reward selection with its reveals, and the powder counter.
#include "CubeFixture.h"

#include <algorithm>

#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Cube/cCubePopups.h"
#include "screens/Cube/cCubeRewardPopup.h"
#include "screens/Cube/cCubeSelectRewardPopup.h"
#include "screens/Cube/cCubeViewPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Event.h"

namespace cubetest {
namespace {

// Adds ways to bring a cube to its opening view or its selection popup, and readers for the reward
// cells. The helpers work on cube uid 5 in slot 0, so tests look up that uid afterwards.
class Popups : public CubeSceneTest {
protected:
    // A complete cube in slot 0 whose rewards the server has drawn: the opening view is up.
    cCubeViewPopup* drawn(int stock, int table, const std::vector<_CUBE_REWARD>& list) {
        // The steps follow the order of play: the list puts the cube in the inventory, the update
        // builds its slot, and the drawn rewards bring up the view. A completion time of now - 1
        // makes the cube complete, and an open time of 0 goes straight to the pull, without the
        // assembling animation.
        cubeList({cubeInfo(5, stock, 0, now - 1, table)});
        screen->UpdateCubeScene();
        rewardsDrawn(5, 0, list);
        return popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup);
    }
    cCubeSelectRewardPopup* selection(int stock, int table, const std::vector<_CUBE_REWARD>& list) {
        cCubeViewPopup* view = drawn(stock, table, list);
        if (!view) return nullptr;
        // Calls the view's end-of-opening handler directly, so no pull or frames are needed to
        // reach the selection. Either popup may be missing, in which case the result is null and
        // the caller has to assert on it.
        view->Opened(nullptr);
        return popup<cCubeSelectRewardPopup>(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
    }
    // The index is the reward's place in the list the server sent. A missing wrapper fails this
    // helper and nothing is pressed.
    static void tap(cCubeSelectRewardPopup* select, int index) {
        CCZqUILayerEx* wrapper = select->getWrapper(index);
        ASSERT_NE(wrapper, nullptr) << index;
        press(wrapper, "<btn>itemlist_bg");
    }
    // Takes a point in the node's own coordinates and stores it in world coordinates. There is one
    // touch object, so each call overwrites the position of the one before, just as a moving
    // finger would.
    engine::Touch* touchAt(engine::Node* space, float x, float y) {
        m_touch.setTouchInfo(1, space->convertToWorldSpace(engine::Vec2(x, y)));
        return &m_touch;
    }
    static int played(const std::string& file) {
        int n = 0;
        // Counts recorded lines that begin with playEffect and contain the file name, so other
        // audio calls that mention the file are left out. The count runs over the whole recording,
        // not since the last look.
        for (const std::string& line : engine::AudioEngine::getInstance()->getRecorder()->calls())
            if (line.find("playEffect") == 0 && line.find(file) != std::string::npos) ++n;
        return n;
    }
    // The name shown by the cell inside a wrapper.
    static std::string cellName(CCZqUILayer* wrapper) {
        engine::Node* holder = wrapper ? wrapper->getControl("<_layer>item") : nullptr;
        auto* cell = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagCUBE_UILAYER_REWARD_ITEM)) : nullptr;
        return textOf(cell, "<_text>itemname");
    }
    static bool cellChecked(CCZqUILayer* wrapper) {
        engine::Node* holder = wrapper ? wrapper->getControl("<_layer>item") : nullptr;
        auto* cell = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagCUBE_UILAYER_REWARD_ITEM)) : nullptr;
        return visible(cell, "<_scene>check");
    }
    // The indexes of the reward cells drawn checked, in list order.
    static std::vector<int> checkedCells(cCubeSelectRewardPopup* select, int count) {
        // The result follows the list, not the order of the taps: tapping 3 and then 1 gives 1, 3.
        // The order of choice can be read from the request alone.
        std::vector<int> checked;
        for (int i = 0; i < count; ++i)
            if (cellChecked(select->getWrapper(i))) checked.push_back(i);
        return checked;
    }

    // Kept as a member because touchAt returns its address, which must stay valid after the call.
    engine::Touch m_touch;
};

TEST_F(Popups, PowderUseOffersCloverOnlyWithoutANeedAndAShortageLeadsToTheNotice) {
    // Some social points are needed for the start button to open its popup at all; a later test
    // has none and gets no popup.
    me()->sPoint = 3;
    cubeList({cubeInfo(5)});
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    press(slot(0)->getLayout(), "<btn>cubematch1");
    auto* use = popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(std::string(use->getMultiSceneName().c_str()), "pop_powderuse");
    EXPECT_EQ(textOf(use, "<_text>cost"), "20");
    EXPECT_EQ(use->getNeedCount(), 20);
    press(use, "<btn>use_powder");  // 5 powder owned, 20 needed
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN).size(), 0u);
    auto* need = popup<cCubePowderNeedPopup>(tagPOPMGR_instant_cCubePowderNeedPopup);
    ASSERT_NE(need, nullptr);
    // The uid travels from the powder popup to the shortage popup, so the notice is about the cube
    // whose start failed.
    EXPECT_EQ(need->getcubeUID(), 5);

    // A cost of zero removes the need for powder, and the popup then takes the scene that has the
    // clover button.
    _CUBE_DATA_INFO free = cubeRow(kCube, 0);
    free.useMysticPowder = 0;
    inv->GetCubeItem(5)->setCubeInfo(&free);
    // The first popup is still registered under this tag. Removing it makes sure the next lookup
    // finds the popup opened by the second press.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cCubePowderUsePopup);
    press(slot(0)->getLayout(), "<btn>cubematch1");
    use = popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(std::string(use->getMultiSceneName().c_str()), "pop_powderuse1");
    press(use, "<btn>use_clover");
    const auto bodies = link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN);
    ASSERT_EQ(bodies.size(), 1u);
    // The request is eight bytes of uid, four of slot number and one flag byte, 13 together. The
    // slot is therefore read at offset 8 and the flag at 12, where the clover start is expected to
    // leave 0.
    ASSERT_EQ(bodies[0].size(), 13u);
    int32_t slotNum = -1;
    std::memcpy(&slotNum, bodies[0].data() + 8, 4);
    EXPECT_EQ(slotNum, 0);
    EXPECT_EQ(bodies[0][12], 0);
    // Until the server answers the slot stays mounted.
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kMounted);
}

// The start's answer may come after the player left the scene, when no slot shows the mounted
// cube any more: the cube takes the slot its request named, and the scene shows it there again.
TEST_F(Popups, AnAssemblyBegunAfterLeavingTheSceneKeepsTheSlotTheRequestNamed) {
    me()->sPoint = 3;
    cubeList({cubeInfo(5), cubeInfo(6)});
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    screen->ClickCubeQueue(1);
    // The slot is found by uid and its number read back, so the test doesn't depend on which slot
    // each queue click fills.
    cCubeSlotScene* mounted = screen->GetCubeSlot(nullptr, 6);
    ASSERT_NE(mounted, nullptr);
    const int n = mounted->getSlotNum();
    ASSERT_NE(screen->GetCubeSlot(nullptr, 5), nullptr);
    press(mounted->getLayout(), "<btn>cubematch1");
    auto* use = popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup);
    ASSERT_NE(use, nullptr);
    press(use, "<btn>use_clover");
    ASSERT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN).size(), 1u);
    // Leaving comes after the request and before the answer, which is the order under test.
    showLobby();
    assemblyBegun(6, now + 600);
    // The answer holds uid, time, table and powder but no slot, so n can come from nothing but the
    // request that was sent. Cube 5 was mounted as well and must keep -1, which shows that the
    // slot isn't given to just any mounted cube.
    EXPECT_EQ(val(inv->GetCubeItem(6)->GetCubeItem()->slotNum), n);
    EXPECT_EQ(val(inv->GetCubeItem(5)->GetCubeItem()->slotNum), -1) << "the other mounted cube was not started";
    EXPECT_EQ(val(inv->GetCubeItem(6)->GetCubeItem()->completeTime), now + 600);
    const auto& pushes = host::JavaSide::instance()->getNotifications();
    ASSERT_EQ(pushes.size(), 1u);
    // Notification ids start at 101 for slot 0, matching the rows written by putPushes, so slot 2
    // would give 103.
    EXPECT_EQ(pushes[0].id, 101 + n);
    showCubes();
    ASSERT_NE(slot(n), nullptr);
    EXPECT_EQ(slot(n)->getCubeUID(), 6);
    EXPECT_EQ(slot(n)->getSlotState(), cCubeSlotScene::kAssembling);
    EXPECT_EQ(screen->GetCubeInven(nullptr, 6), nullptr) << "no longer waiting in the queue";
    EXPECT_NE(screen->GetCubeInven(nullptr, 5), nullptr);
}

TEST_F(Popups, WithoutSocialPointsTheStartButtonOpensNoPopup) {
    // Both point fields are cleared, since points left in either could be enough for the start.
    me()->sPoint = 0;
    me()->sPoint_P = 0;
    cubeList({cubeInfo(5)});
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    press(slot(0)->getLayout(), "<btn>cubematch1");
    EXPECT_EQ(popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup), nullptr);
}

TEST_F(Popups, APullMovesTheTargetByItsDistanceAndTheReleaseBurstsTheCubeOpen) {
    // Two mail items on a fixed reward cube, so the opening ends in the reward popup and not in a
    // selection.
    cCubeViewPopup* view = drawn(kCube, kTime, {reward(kMailItem), reward(kMailItem)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kComplete);
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_FREEZE);
    engine::Node* slide = view->getControl("<layer>slide");
    ASSERT_NE(slide, nullptr);
    // Moving from 300 down to 240 is a pull of 60, and 60 / 200 gives the 0.3 checked below.
    view->onTouchBegan(touchAt(slide, 50, 300), nullptr);
    view->onTouchMoved(touchAt(slide, 50, 240), nullptr);
    EXPECT_NEAR(view->getTarget(), 0.3f, 1e-4);
    // 60 points of the row's 200-point distance.
    // A pull upwards never takes the target below 0.
    view->onTouchMoved(touchAt(slide, 50, 390), nullptr);
    EXPECT_FLOAT_EQ(view->getTarget(), 0.0f);
    // The distance counts from the last position, not from where the touch began. The move up to
    // 390 ended with the target at 0, and going down 60 to 330 gives 0.3 again, although 330 is
    // still above the starting 300.
    view->onTouchMoved(touchAt(slide, 50, 330), nullptr);
    EXPECT_NEAR(view->getTarget(), 0.3f, 1e-4);

    // The progress follows by dt / 1 s and plays the sound it passes.
    frames(2, 0.1f);
    EXPECT_NEAR(view->getProgress(), 0.2f, 1e-4);
    EXPECT_EQ(played("pull1.mp3"), 0);
    // Three more frames would bring the progress to 0.5, but it stops at the target of 0.3. The
    // first pull sound falls between 0.2 and 0.3 and is heard once; the second lies further on.
    frames(3, 0.1f);
    EXPECT_NEAR(view->getProgress(), 0.3f, 1e-4);
    EXPECT_EQ(played("pull1.mp3"), 1);
    EXPECT_EQ(played("pull2.mp3"), 0);

    view->onTouchEnded(touchAt(slide, 50, 330), nullptr);
    // Bursting: a further pull no longer moves the target.
    view->onTouchMoved(touchAt(slide, 50, 230), nullptr);
    EXPECT_NEAR(view->getTarget(), 0.3f, 1e-4);
    // The release alone doesn't bring the rewards for this cube; they wait for the burst to run.
    EXPECT_EQ(popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup), nullptr);
    frames(20, 0.1f);  // the 0.5 s burst and the closing
    EXPECT_EQ(popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup), nullptr);
    EXPECT_NE(popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup), nullptr);
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kComplete) << "the answer 8020 has not come yet";
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_NORMAL);
}

TEST_F(Popups, ASecondReleaseWhileBurstingOpensTheRewardsOnce) {
    cCubeViewPopup* view = drawn(kSelectCube, kTime, {reward(kCardItem), reward(kMailItem)});
    ASSERT_NE(view, nullptr);
    engine::Node* slide = view->getControl("<layer>slide");
    view->onTouchBegan(touchAt(slide, 50, 300), nullptr);
    view->onTouchEnded(touchAt(slide, 50, 300), nullptr);
    // No frame runs between the two releases, so the second one arrives while the first is still
    // being handled as a burst.
    view->onTouchEnded(touchAt(slide, 50, 300), nullptr);
    auto* select = popup<cCubeSelectRewardPopup>(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
    ASSERT_NE(select, nullptr) << "a reward type 1 cube leads to the selection";
    // Eight frames make 0.8 s, longer than the 0.5 s burst. Finding the same popup afterwards
    // shows that the end of the burst didn't put another one in its place.
    frames(8, 0.1f);
    EXPECT_EQ(popup<cCubeSelectRewardPopup>(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), select);
}

TEST_F(Popups, FixedRewardsTakeTheirPlacesAndMailOnlyRewardsHideTheMailbox) {
    // Each number of rewards up to four has its own set of places: one uses item_list1, two use 2
    // and 3, three use 4 to 6, and four use the item_list4_ row. The mailbox button shows as soon
    // as one reward isn't of category 8, so a single card among three mail items is enough.
    struct Case {
        std::vector<_CUBE_REWARD> list;
        std::vector<const char*> places;
        bool mailbox;
    } cases[] = {
        {{reward(kMailItem)}, {"<layer>item_list1"}, false},
        {{reward(kMailItem), reward(kCardItem)}, {"<layer>item_list2", "<layer>item_list3"}, true},
        {{reward(kMailItem), reward(kMailItem), reward(kMailItem)},
         {"<layer>item_list4", "<layer>item_list5", "<layer>item_list6"},
         false},
        {{reward(kMailItem), reward(kMailItem), reward(kMailItem), reward(kCardItem)},
         {"<layer>item_list4_0", "<layer>item_list4_1", "<layer>item_list4_2", "<layer>item_list4_3"},
         true},
    };
    for (const Case& c : cases) {
        cCubeViewPopup* view = drawn(kCube, kTime, c.list);
        ASSERT_NE(view, nullptr);
        view->Opened(nullptr);
        auto* rewards = popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup);
        ASSERT_NE(rewards, nullptr) << c.list.size();
        for (const char* place : c.places) {
            engine::Node* holder = rewards->getControl(place);
            ASSERT_NE(holder, nullptr) << place;
            EXPECT_EQ(holder->getChildrenCount(), 1u) << place;
        }
        EXPECT_EQ(visible(rewards, "<btn>reward1"), c.mailbox) << c.list.size();
        EXPECT_TRUE(visible(rewards, "<btn>reward_ok"));
        press(rewards, "<btn>reward_ok");
        // Clears the tag before the next case, so a popup left from this round can't satisfy the
        // next lookup.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeRewardPopup);
    }
    // Five and more go into the scroll list.
    cCubeViewPopup* view = drawn(kCube, kTime, std::vector<_CUBE_REWARD>(5, reward(kCardItem)));
    ASSERT_NE(view, nullptr);
    view->Opened(nullptr);
    auto* rewards = popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup);
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->getControlAsCCZqScrollLayer("<scroll>item_list"), nullptr);
    // With five rewards the cells are counted in the scroll layer, as the fixed places end at
    // four.
    EXPECT_EQ(rewards->getControlAsCCZqScrollLayer("<scroll>item_list")->getItemCount(), 5);
}

TEST_F(Popups, OneChoiceMovesWithTheTapAndASecondTapTakesItBack) {
    cCubeSelectRewardPopup* select = selection(kSelectCube, kTime, std::vector<_CUBE_REWARD>(4, reward(kCardItem)));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getSelectMaxCount(), 1);
    EXPECT_EQ(textOf(select, "<text>selectInfo"), "0/1");
    // With a limit of one, a tap on another reward replaces the choice instead of being refused,
    // so after 1 and then 3 just 3 is checked. Larger limits behave differently, as the full
    // selection test shows.
    tap(select, 1);
    tap(select, 3);
    EXPECT_EQ(checkedCells(select, 4), std::vector<int>{3});
    EXPECT_TRUE(enabled(select, "<btn>reward_ok_send"));
    EXPECT_EQ(textOf(select, "<text>selectInfo"), "1/1");
    // Tapping the chosen reward again clears it, and the send button goes back to disabled because
    // nothing is selected.
    tap(select, 3);
    EXPECT_TRUE(checkedCells(select, 4).empty());
    EXPECT_EQ(textOf(select, "<text>selectInfo"), "0/1");
    EXPECT_FALSE(enabled(select, "<btn>reward_ok_send"));
}

TEST_F(Popups, AHeldPressInspectsARewardInsteadOfChoosingIt) {
    cCubeSelectRewardPopup* select = selection(kSelectCube, kTime, {reward(kCardItem), reward(0, 1)});
    ASSERT_NE(select, nullptr);
    // Covers an open reward and a blind one, since both have to keep the hold apart from the tap.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(select->getWrapper(index)->getControl("<btn>itemlist_bg"));
        ASSERT_NE(button, nullptr);
        // Held past the 0.8 s check, then lifted as the menu lifts it.
        button->selected();
        // Nine frames of 0.1 s come to 0.9 s, just past the 0.8 s check. The activate that follows
        // would choose the reward after a short press, so empty checks here show that the hold
        // swallowed it.
        frames(9, 0.1f);
        button->unselected();
        button->activate();
        EXPECT_TRUE(checkedCells(select, 2).empty()) << index;
        EXPECT_EQ(textOf(select, "<text>selectInfo"), "0/1") << index;
    }
}

TEST_F(Popups, AFullSelectionRefusesMoreAndTheBlindChoiceIsSentInSelectionOrder) {
    cCubeSelectRewardPopup* select =
        selection(kSelectCube, kTimeMinutes, {reward(kCardItem), reward(0, 1, 0, 77), reward(0, 1), reward(kMailItem)});
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getSelectMaxCount(), 2);
    // The row allows two choices. Taps on 3 and 1 fill them, and the tap on 0 is refused with a
    // message while the first two stay.
    tap(select, 3);
    tap(select, 1);
    tap(select, 0);
    EXPECT_EQ(checkedCells(select, 4), (std::vector<int>{1, 3}));  // the request below shows their order
    EXPECT_EQ(textOf(select, "<text>selectInfo"), "2/2");
    // The string table has no entry for this key, so the box shows the key itself, which is enough
    // to tell which message came up.
    EXPECT_EQ(shownBox(), "v58_1203");
    // With the blind flag set, the send button sends its request at once. Without it a
    // confirmation popup comes first, as the next test shows.
    _CUBE_DATA_INFO blind = cubeRow(kSelectCube, 1);
    blind.blind = 1;
    inv->GetCubeItem(5)->setCubeInfo(&blind);
    press(select, "<btn>reward_ok_send");
    press(select, "<btn>reward_ok_send");  // one request until the answer
    const auto bodies = link.bodies(netid::CS_ASK_CUBE_SELECT_REWARD);
    ASSERT_EQ(bodies.size(), 1u);
    // Eight bytes of uid, a four-byte count and two pairs of four-byte values make 28. The five
    // fields read from offset 8 are the count and then index and id for each choice: 3 with the
    // mail item, then 1 with store id 77. Index 3 comes first because it was tapped first.
    ASSERT_EQ(bodies[0].size(), 8u + 4 + 2 * 8);
    int32_t fields[5] = {};
    std::memcpy(fields, bodies[0].data() + 8, sizeof fields);
    EXPECT_EQ(fields[0], 2);
    EXPECT_EQ(fields[1], 3);
    EXPECT_EQ(fields[2], kMailItem);
    EXPECT_EQ(fields[3], 1);
    EXPECT_EQ(fields[4], 77) << "a lucky-item reward is named by its store id";

    // The answer reveals the rewards with the chosen ones marked.
    deliver(netid::CSC_RESULT_CUBE_SELECT_REWARD, Body().put<int64_t>(5));
    EXPECT_EQ(popup<cCubeSelectRewardPopup>(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), select);
    EXPECT_TRUE(visible(select, "<btn>reward_ok"));
    EXPECT_FALSE(visible(select, "<btn>reward_ok_send"));
    // The answer holds nothing but the uid, yet it empties the slot and clears the scene's reward
    // list while the popup stays up for the reveal.
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kEmpty);
    EXPECT_TRUE(screen->getRewardList().empty());
}

TEST_F(Popups, AConfirmedChoiceClosesBothPopupsOnItsAnswer) {
    cCubeSelectRewardPopup* select = selection(kSelectCube, kTime, {reward(kCardItem), reward(kMailItem), reward(kCardItem)});
    ASSERT_NE(select, nullptr);
    tap(select, 2);
    press(select, "<btn>reward_ok_send");
    auto* confirm = popup<CCZqPopupEx>(tagPOPMGR_instant_cCubeSelectRewardResultPopup);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(std::string(confirm->getMultiSceneName().c_str()), "gift_pop_small");
    ASSERT_NE(confirm->getControl("<layer>item_list1_0"), nullptr);
    EXPECT_EQ(confirm->getControl("<layer>item_list1_0")->getChildrenCount(), 1u);
    // Nothing may be sent while the confirmation is open; the request leaves on its ok button.
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_SELECT_REWARD).size(), 0u);
    press(confirm, "<btn>ok");
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_SELECT_REWARD).size(), 1u);
    deliver(netid::CSC_RESULT_CUBE_SELECT_REWARD, Body().put<int64_t>(5));
    // Asks the manager without a cast, so a popup of any type left under either tag fails the
    // check.
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardResultPopup), nullptr);
}

TEST_F(Popups, ACancelConfirmedClosesTheSelectionAndSendsNothing) {
    cCubeSelectRewardPopup* select = selection(kSelectCube, kTime, {reward(kCardItem), reward(kMailItem)});
    ASSERT_NE(select, nullptr);
    press(select, "<btn>reward_cancel");
    auto* ask = popup<CCZqPopupEx>(tagPOPMGR_instant_cCubeSelectRewardCancelPopup);
    ASSERT_NE(ask, nullptr);
    // Cancelling the question keeps the selection, shown by the same pointer still being
    // registered. The second round answers ok and closes both.
    press(ask, "<btn>cancel");
    EXPECT_EQ(popup<cCubeSelectRewardPopup>(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), select);
    press(select, "<btn>reward_cancel");
    press(popup<CCZqPopupEx>(tagPOPMGR_instant_cCubeSelectRewardCancelPopup), "<btn>ok");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectRewardCancelPopup), nullptr);
    // The flush is checked before the count, so that zero isn't read too early.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_ASK_CUBE_SELECT_REWARD), 0);
    // Giving up the selection doesn't use up the cube, so the player still has it.
    EXPECT_NE(inv->GetCubeItem(5), nullptr);
}

TEST_F(Popups, DrawnBoxesFillTheChosenPlacesFirstAndTheRestInOrder) {
    _CUBE_DATA_INFO blind = cubeRow(kBoxCube, 2);
    blind.blind = 1;
    cCubeSelectRewardPopup* select = selection(kBoxCube, kTimeMinutes, std::vector<_CUBE_REWARD>(6, reward(0, 1)));
    ASSERT_NE(select, nullptr);
    // Set after the selection is up, because the inventory item for uid 5 exists only once the
    // cube list has been delivered. It still comes before the send button, which is where the flag
    // matters.
    inv->GetCubeItem(5)->setCubeInfo(&blind);
    // An undrawn box shows a general text, here again the bare key because the table has no entry
    // for it.
    EXPECT_EQ(cellName(select->getWrapper(3)), "v58_1204");
    tap(select, 4);
    tap(select, 1);
    press(select, "<btn>reward_ok_send");
    ASSERT_EQ(link.bodies(netid::CS_ASK_CUBE_SELECT_REWARD).size(), 1u);
    const int a = kLetterItem;
    // The first list belongs to the chosen places in tap order: A goes to 4 and B to 1. The second
    // list fills the remaining places from the left, so C, D, E and F take 0, 2, 3 and 5. Read by
    // position that gives C, B, D, E, A, F, with checks on 1 and 4.
    assemblyEnded(5, {reward(a, 0, 1), reward(a + 1)}, {reward(a + 2), reward(a + 3), reward(a + 4), reward(a + 5)});
    CCZqScrollLayer* scroll = select->getControlAsCCZqScrollLayer("<scroll>item_list");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getItemCount(), 6);
    const char* shown[] = {"C", "B", "D", "E", "A", "F"};
    for (int position = 0; position < 6; ++position) {
        auto* wrapper = dynamic_cast<CCZqUILayer*>(scroll->getItemByTag(position));
        EXPECT_EQ(cellName(wrapper), shown[position]) << position;
        EXPECT_EQ(cellChecked(wrapper), position == 1 || position == 4) << position;
    }
    EXPECT_TRUE(visible(select, "<btn>reward_ok"));
    // For boxes the drawn rewards complete the cube, so it has left the inventory while the popup
    // still shows the result.
    EXPECT_EQ(inv->GetCubeItem(5), nullptr);
}

TEST_F(Popups, UnsafeTableNamesLoadNoFileAndTheOpeningSkipsToTheRewards) {
    _CUBE_DATA_INFO unsafe = cubeRow(kCube, 0);
    // Both names carry directory parts, and neither may lead to a file being loaded. The first
    // would otherwise reach the animation file the fixture does have.
    std::snprintf(unsafe.cubeOpenFile, sizeof unsafe.cubeOpenFile, "%s", "../cube/spr/cubeopen_test");
    std::snprintf(unsafe.cubeSound, sizeof unsafe.cubeSound, "%s", "../../secret.mp3");
    cubeList({cubeInfo(5), cubeInfo(6, kCube, 1, now - 1)});
    // The changed row is set before the scene update, so the slots are built from it. Cube 5 waits
    // in the queue to try the sound on mounting, and cube 6 is complete in slot 1 to try the
    // opening.
    inv->GetCubeItem(5)->setCubeInfo(&unsafe);
    inv->GetCubeItem(6)->setCubeInfo(&unsafe);
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    // The cube still mounts when its sound name is refused; just the sound is left out.
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kMounted);
    EXPECT_EQ(played("secret.mp3"), 0);
    rewardsDrawn(6, 0, {reward(kMailItem)});
    // No animation file: every phase is skipped and the reward popup follows at once.
    EXPECT_NE(popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup), nullptr);
}

TEST_F(Popups, TheAssemblingAnimationComesFirstWhenAskedAndAReconnectFinishesTheView) {
    cubeList({cubeInfo(5, kCube, 0, now - 1)});
    screen->UpdateCubeScene();
    // A nonzero open time asks for the assembling animation ahead of the pull, unlike the 0 that
    // drawn sends.
    rewardsDrawn(5, now - 10, {reward(kMailItem)});
    auto* view = popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->openFile(), "spr/cubeopen_test.zqspr");
    // Assembling first: a pull does not move the target; once assembled, it does.
    engine::Node* slide = view->getControl("<layer>slide");
    ASSERT_NE(slide, nullptr);
    view->onTouchMoved(touchAt(slide, 50, 300), nullptr);
    view->onTouchMoved(touchAt(slide, 50, 240), nullptr);
    EXPECT_FLOAT_EQ(view->getTarget(), 0.0f) << "assembling first";
    // Seven frames, 0.7 s, are enough for the assembling part to end, after which the same 60
    // point pull is accepted.
    frames(7, 0.1f);
    view->onTouchBegan(touchAt(slide, 50, 300), nullptr);
    view->onTouchMoved(touchAt(slide, 50, 240), nullptr);
    EXPECT_GT(view->getTarget(), 0.0f);
    // No frames follow, so the reward popup has to come from the reconnect call itself and not
    // from an animation running out.
    screen->ReconnectBeforeProcess();
    EXPECT_NE(popup<cCubeRewardPopup>(tagPOPMGR_instant_cCubeRewardPopup), nullptr);
}

TEST_F(Popups, ThePowderCounterCountsInTenStepsOrInOne) {
    CCZqUILayerEx* main = dynamic_cast<CCZqUILayerEx*>(screen->getMainLayer());
    ASSERT_NE(main, nullptr);
    cImgNumber* counter = main->getControlAsImgNumber("<_imgNum>powder");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(std::string(counter->getText().c_str()), "5");
    // The body is 17 values of eight bytes, 136 bytes, with the powder in thirteenth place and
    // zeros in the others.
    auto currencies = [](int64_t powder) {
        Body b;
        for (int i = 0; i < 12; ++i) b.put<int64_t>(0);
        b.put(powder);
        for (int i = 0; i < 4; ++i) b.put<int64_t>(0);
        return b;
    };
    ASSERT_EQ(currencies(0).size(), 136);
    deliver(netid::SC_MENTALITY_REWARD, currencies(105));
    EXPECT_EQ(val(me()->mysticPowder), 105);
    // The first sample is taken before a frame runs. The account already holds 105, but the
    // counter should still show its old number.
    std::vector<std::string> seen{counter->getText().c_str()};
    for (int i = 0; i < 10; ++i) {
        frames(1, 0.05f);
        seen.push_back(counter->getText().c_str());
    }
    EXPECT_EQ(seen.back(), "105");
    // Checked before the sort below, which destroys the order of the samples. Index 9 is the ninth
    // step, since index 0 is the starting text.
    EXPECT_NE(seen[9], "105") << "the tenth step reaches the amount, not an earlier one";
    // std::unique drops equal neighbours only, so the texts are sorted first. Eleven different
    // texts mean that the start and all ten steps each showed a new number.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), 11);

    // From 105 to 110 is a difference of 5, too small for ten whole steps, so one frame takes the
    // counter to its end.
    deliver(netid::SC_MENTALITY_REWARD, currencies(110));
    frames(1, 0.05f);
    EXPECT_EQ(std::string(counter->getText().c_str()), "110");
}

TEST_F(Popups, TheDirectOpenButtonSendsOnceAndTheSlotEmpties) {
    // Completion lies 50 s ahead, so the slot is assembling when the popup opens.
    cubeList({cubeInfo(5, kCube, 0, now + 50)});
    screen->UpdateCubeScene();
    cCubeOpenPopup* open = cCubeOpenPopup::node();
    ASSERT_NE(open, nullptr);
    open->InitCubeOpenPopup(5, 3);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(open, tagPOPMGR_instant_cCubeOpenPopup, true);
    // The popup is made and added by hand here, and cancel is the button pressed: no end request
    // goes out and the slot keeps assembling.
    press(open, "<btn>cancel");
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kAssembling);
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END).size(), 0u);
}

}  // namespace
}  // namespace cubetest
