// The cube scene: the direct-open price, the queue and its clicks, the slot clock and texts,
// and the cube answers through the client's receive road.
#include "CubeFixture.h"

#include "ui/CCZqScrollLayer.h"
#include "screens/Cube/cCubePopups.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/cOption.h"

namespace cubetest {
namespace {

using Scene = CubeSceneTest;

// Drives the cube screen from both ends and compares what it shows with what it sends. Server
// answers enter through helpers such as cubeList, deliver and assemblyEnded, and the player's taps
// through press or ClickCubeQueue. The results are read from slot states, layout controls, popups
// and the requests recorded on link. A redraw shows what the inventory holds at that moment, so a
// list is delivered before the screen is updated. The tests set or step the shared time now, which
// makes clock digits, prices and completion exact to the second.
TEST_F(Scene, DirectOpenPriceIsACeilingOfStepsTimesTheStepPrice) {
    const _CUBE_INFO one = cubeInfo(1);
    inv->AddCubeItem(&one);
    cCubeItem* cube = inv->GetCubeItem(1);
    ASSERT_NE(cube, nullptr);
    // The price is 3 for each started step of 100 s. So 201 s are three steps and cost 9, while
    // 200 s are exactly two and cost 6. At zero and below there is nothing left to pay for.
    struct Case {
        int64_t remaining;
        int64_t price;
    } cases[] = {{250, 9}, {201, 9}, {200, 6}, {101, 6}, {100, 3}, {1, 3}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) EXPECT_EQ(cCubeScene::GetNeedOpenDia(c.remaining, cube), c.price) << c.remaining;
    // Without a cube there is no step length or step price to read, and the answer is 0.
    EXPECT_EQ(cCubeScene::GetNeedOpenDia(250, nullptr), 0);
    _CUBE_DATA_INFO noStep = cubeRow(kCube, 0);
    // directOpenTime is the length of a step. A length of zero has to end in the price 0, not in a
    // division by it.
    noStep.directOpenTime = 0;
    cube->setCubeInfo(&noStep);
    EXPECT_EQ(cCubeScene::GetNeedOpenDia(250, cube), 0);
}

// The queue draws seven places, so the eighth waiting cube stays in the inventory without a place
// until another one leaves.
TEST_F(Scene, EightWaitingCubesFillSevenPlacesAndTheEighthWaits) {
    std::vector<_CUBE_INFO> cubes;
    for (int64_t uid = 1; uid <= 8; ++uid) cubes.push_back(cubeInfo(uid));
    cubeList(cubes);
    screen->UpdateCubeInven();
    std::vector<cCubeItem*> waiting;
    // The expected order is read back from the inventory, so the test needs no assumption about
    // how waiting cubes are sorted.
    inv->GetCubeItemListInInven(waiting);
    ASSERT_EQ(waiting.size(), 8u);
    for (int n = 0; n < 7; ++n) {
        ASSERT_NE(screen->GetCubeInvenByNum(n), nullptr) << n;
        // Places count from 0 but their buttons from 1: place 0 shows waiting[0] and is pressed
        // through queue1.
        EXPECT_EQ(screen->GetCubeInvenByNum(n)->getCubeUID(), val(waiting[static_cast<size_t>(n)]->GetCubeItem()->cubeUID));
        EXPECT_TRUE(enabled(screen->getMainLayer(), cube::numbered("<btn>queue%d", n + 1).c_str()));
    }
    // The lookup goes by cube or by uid. Here the cube is given and -1 stands in for the uid;
    // further down it is nullptr and the uid.
    EXPECT_EQ(screen->GetCubeInven(waiting[7], -1), nullptr);
    // Once a place frees, the eighth is shown.
    const int64_t eighth = val(waiting[7]->GetCubeItem()->cubeUID);
    // The eighth uid was read before this delete because waiting holds plain pointers into the
    // inventory. From here on the test works with the uid alone.
    deliver(netid::CSC_CUBE_DELETE, Body().put(val(waiting[0]->GetCubeItem()->cubeUID)));
    screen->UpdateCubeInven();
    EXPECT_NE(screen->GetCubeInven(nullptr, eighth), nullptr);
}

// Mounting is a local step: the click changes the slot and the queue entry on the client, and no
// request leaves until the assembly is started. That is why a tap on the cube can simply undo it.
TEST_F(Scene, AQueueClickMountsTheCubeLocallyAndATapReturnsIt) {
    cubeList({cubeInfo(5)});
    screen->UpdateCubeScene();
    press(screen->getMainLayer(), "<btn>queue1");
    cCubeSlotScene* first = slot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSlotState(), cCubeSlotScene::kMounted);
    EXPECT_EQ(first->getCubeUID(), 5);
    EXPECT_EQ(sceneOf(first->getLayout(), "<scene>slot_bg"), "slot_mount");
    EXPECT_TRUE(visible(first->getLayout(), "<btn>cubematch1"));
    cCubeInvenScene* entry = screen->GetCubeInvenByNum(0);
    ASSERT_NE(entry, nullptr);
    // The entry keeps its place while its cube is mounted, but is marked and its button disabled,
    // so the same cube cannot be mounted a second time.
    EXPECT_EQ(entry->getSlotState(), cCubeInvenScene::kMounted);
    EXPECT_FALSE(enabled(screen->getMainLayer(), "<btn>queue1"));
    EXPECT_EQ(engine::AudioEngine::getInstance()->getRecorder()->count("playEffect") > 0, true);
    // A second click on the covered entry changes nothing; nothing was sent.
    screen->ClickCubeQueue(0);
    // The direct call goes past the disabled button and reaches the click function itself. If that
    // did not refuse a covered entry, the cube would turn up here in the next slot.
    EXPECT_EQ(slot(1)->getSlotState(), cCubeSlotScene::kEmpty);
    // The link is flushed before the count is read, so that a request still on its way would not
    // be overlooked.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN), 0);

    // The tap goes to the cube's face inside the slot. It has to restore both sides: the slot
    // becomes empty and the same queue entry can be chosen again.
    press(face(first), "<btn>cube");
    EXPECT_EQ(first->getSlotState(), cCubeSlotScene::kEmpty);
    EXPECT_EQ(first->getCubeUID(), 0);
    EXPECT_EQ(sceneOf(first->getLayout(), "<scene>slot_bg"), "slot_none");
    EXPECT_EQ(entry->getSlotState(), cCubeInvenScene::kAvailable);
    EXPECT_TRUE(enabled(screen->getMainLayer(), "<btn>queue1"));
}

// Follows one slot through a whole assembly: mounted locally, started by the server's answer,
// counted down in the normal and the hurried style, and completed by the screen's own timer.
TEST_F(Scene, AssemblyStartDrawsTheClockInBothStylesAndSchedulesTheNotification) {
    cubeList({cubeInfo(5)});
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    screen->ClickCubeQueue(0);  // covered: stays in slot 0
    press(screen->getMainLayer(), "<btn>queue1");
    ASSERT_EQ(slot(0)->getCubeUID(), 5);
    // This is 11109 s. Hours, minutes and seconds all differ (3, 5 and 9), so digits drawn in the
    // wrong pair would show.
    const int64_t left = 3 * 3600 + 5 * 60 + 9;
    assemblyBegun(5, now + left);
    cCubeSlotScene* s = slot(0);
    EXPECT_EQ(s->getSlotState(), cCubeSlotScene::kAssembling);
    EXPECT_EQ(val(inv->GetCubeItem(5)->GetCubeItem()->slotNum), 0);
    // The text gives the full length of the assembly, not the 3 h 5 min 9 s that remain.
    EXPECT_EQ(textOf(s->getLayout(), "<text>fulltime"), "2 h");
    const auto& pushes = host::JavaSide::instance()->getNotifications();
    ASSERT_EQ(pushes.size(), 1u);
    // The notification id follows the slot: 101 belongs to slot 0, and slot 1 uses 102 in the
    // opening test below.
    EXPECT_EQ(pushes[0].id, 101);
    EXPECT_EQ(pushes[0].delaySeconds, left);
    EXPECT_EQ(pushes[0].title, "Gold cube ready");
    bool startSound = false;
    for (const std::string& line : engine::AudioEngine::getInstance()->getRecorder()->calls())
        startSound = startSound || line.find("Sound/GameFx/cubeitemstart.mp3") != std::string::npos;
    EXPECT_TRUE(startSound);

    screen->UpdateDisplayTimer(0);
    // The first six controls are the digits of 03:05:09. The seventh and eighth both show scene
    // 10, which is not a digit.
    const char* normal[] = {"time_normal_00", "time_normal_03", "time_normal_00", "time_normal_05",
                            "time_normal_00", "time_normal_09", "time_normal_10", "time_normal_10"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(sceneOf(s->getLayout(), cube::numbered("<scene>time_num%d", i + 1).c_str()), normal[i]) << i;
    // The price on the slot is rounded up in the same way: 11109 s are 112 started steps, which
    // makes 336.
    EXPECT_EQ(textOf(s->getLayout(), "<_text>dia_num"), std::to_string((left + 99) / 100 * 3));

    // The hurried style begins at exactly 30 s. At 31 s the last digit is a normal 1, at 30 s a
    // hurried 0.
    struct Case {
        int64_t remaining;
        const char* sixth;
    } cases[] = {{31, "time_normal_01"}, {30, "time_hurry_00"}};
    for (const Case& c : cases) {
        // The clock is moved and the completion time left alone, so each case is a plain redraw of
        // the same assembly.
        now = inv->GetCubeItem(5)->GetCubeItem()->completeTime - c.remaining;
        screen->UpdateDisplayTimer(0);
        EXPECT_EQ(sceneOf(s->getLayout(), "<scene>time_num6"), c.sixth) << c.remaining;
    }
    // Below zero the slot turns complete within a second and an open direct-open popup closes.
    cCubeOpenPopup* open = cCubeOpenPopup::node();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(open, tagPOPMGR_instant_cCubeOpenPopup, true);
    // The time is already one second past the end when the frame step runs. The change to complete
    // must come from the screen's own timer, as UpdateDisplayTimer is not called here.
    now = inv->GetCubeItem(5)->GetCubeItem()->completeTime + 1;
    step(1);
    EXPECT_EQ(s->getSlotState(), cCubeSlotScene::kComplete);
    EXPECT_TRUE(visible(s->getLayout(), "<btn>cube_open"));
    EXPECT_EQ(popup<cCubeOpenPopup>(tagPOPMGR_instant_cCubeOpenPopup), nullptr);
}

TEST_F(Scene, AStartWithPowderPlaysBothEffectsAndTheBonusSound) {
    cubeList({cubeInfo(5), cubeInfo(6)});
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    // Two cubes wait and the test does not fix which of them stands first, so the uid is taken
    // from the slot that was just filled.
    assemblyBegun(val(inv->GetCubeItem(slot(0)->getCubeUID())->GetCubeItem()->cubeUID), now + 600, kTimeMinutes, 1);
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kAssembling);
    EXPECT_NE(slot(0)->getChildByTag(tagCUBE_UILAYER_NEED_CLOVER_EFFECT_CCZqSprite), nullptr);
    EXPECT_NE(slot(0)->getChildByTag(tagCUBE_UILAYER_NEED_POWDER_EFFECT_CCZqSprite), nullptr);
    bool bonus = false;
    for (const std::string& line : engine::AudioEngine::getInstance()->getRecorder()->calls())
        bonus = bonus || line.find("Sound/GameFx/cubeitemeffect.mp3") != std::string::npos;
    EXPECT_TRUE(bonus);
    // An answer for a cube the inventory does not hold changes nothing.
    assemblyBegun(77, now + 5);
    // Slot 1 is the next free one, where a cube accepted by mistake would appear.
    EXPECT_EQ(slot(1)->getSlotState(), cCubeSlotScene::kEmpty);
}

TEST_F(Scene, CurrenciesOutsideTheCubeSceneLeaveThePowderToTheLobby) {
    showLobby();
    Body b;
    // The message is a row of 17 amounts, and only the one at index 12 is not zero. With the lobby
    // showing, the 900 must not reach the account's powder, which stays at 5.
    for (int i = 0; i < 17; ++i) b.put<int64_t>(i == 12 ? 900 : 0);
    deliver(netid::SC_MENTALITY_REWARD, b);
    EXPECT_EQ(val(me()->mysticPowder), 5);
}

// A length of whole hours is written without minutes. Both cubes arrive already assembling,
// because their records name a slot and a completion time that lies ahead.
TEST_F(Scene, AssemblyTimeTextsShowHoursOrHoursAndMinutes) {
    cubeList({cubeInfo(5, kCube, 0, now + 500, kTime), cubeInfo(6, kCube, 1, now + 500, kTimeMinutes)});
    screen->UpdateCubeScene();
    EXPECT_EQ(textOf(slot(0)->getLayout(), "<text>fulltime"), "2 h");
    EXPECT_EQ(textOf(slot(1)->getLayout(), "<text>fulltime"), "1 h 30 m");
    // The bonus assembly carries the alert mark.
    EXPECT_NE(slot(1)->getLayout()->getChildByTag(tagCUBE_UILAYER_GOOD_ALERT_CCZqSpriteACT), nullptr);
    EXPECT_EQ(slot(0)->getLayout()->getChildByTag(tagCUBE_UILAYER_GOOD_ALERT_CCZqSpriteACT), nullptr);
}

// At exactly 0 s left the slot is still assembling, since it completes only below zero, yet the
// price is already 0. In that second the price button gives way to another picture.
TEST_F(Scene, ASlotWithoutPriceHidesOpenNowAndFlashesTheCube) {
    cubeList({cubeInfo(5, kCube, 0, now + 100)});
    screen->UpdateCubeScene();
    cCubeSlotScene* s = slot(0);
    ASSERT_EQ(s->getSlotState(), cCubeSlotScene::kAssembling);
    EXPECT_TRUE(visible(s->getLayout(), "<btn>cubematch2"));
    EXPECT_FALSE(visible(s->getLayout(), "<scene>cubematch"));
    inv->GetCubeItem(5)->GetCubeItem()->completeTime = now;  // exactly 0 s left costs nothing
    // The slot is redrawn by hand because stepping the clock would carry the time below zero and
    // complete the cube.
    s->UpdateSlot(cCubeSlotScene::kAssembling);
    EXPECT_FALSE(visible(s->getLayout(), "<btn>cubematch2"));
    EXPECT_TRUE(visible(s->getLayout(), "<scene>cubematch"));
    press(face(s), "<btn>cube");
    EXPECT_TRUE(visible(s->getLayout(), "<scene>cube_off"));
    EXPECT_EQ(s->getLayout()->getControl("<scene>cube_off")->getOpacity(), 255);
    // The flash starts at full opacity, and these 1.6 s are enough for it to fade out completely.
    frames(16, 0.1f);
    EXPECT_EQ(s->getLayout()->getControl("<scene>cube_off")->getOpacity(), 0);
}

TEST_F(Scene, TheDirectOpenPopupShowsAFallingPriceAndItsPowder) {
    // 201 s lies one second above a step boundary, so a single step of the clock lowers the price
    // from 9 to 6 and the powder from 450 to 300, which is 150 for each step.
    cubeList({cubeInfo(5, kCube, 0, now + 201)});
    me()->Coin = 100;
    screen->UpdateCubeScene();
    press(slot(0)->getLayout(), "<btn>cubematch2");
    auto* open = popup<cCubeOpenPopup>(tagPOPMGR_instant_cCubeOpenPopup);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(textOf(open, "<_text>cost"), "9");
    EXPECT_EQ(textOf(open, "<text>open"), "+450 powder");
    step(1);
    EXPECT_EQ(textOf(open, "<_text>cost"), "6");
    EXPECT_EQ(textOf(open, "<text>open"), "+300 powder");
    press(open, "<btn>open_now");
    // The slot is emptied as soon as the request goes out, without waiting for the server's
    // answer.
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kEmpty);
    const std::vector<char> body = link.waitFor(netid::CS_ASK_CUBE_ASSEMBLY_END);
    // The request is the cube's uid in eight bytes and one byte for the way of opening: 1 for a
    // paid direct opening, 0 for a cube that has finished.
    ASSERT_EQ(body.size(), 9u);
    int64_t uid = 0;
    std::memcpy(&uid, body.data(), 8);
    EXPECT_EQ(uid, 5);
    EXPECT_EQ(body[8], 1);
}

TEST_F(Scene, TooLittleDiaLeadsToTheShopWithoutAPopup) {
    cubeList({cubeInfo(5, kCube, 0, now + 201)});
    // 201 s cost 9, so the account is one short and the price button must not open the popup.
    me()->Coin = 8;
    screen->UpdateCubeScene();
    press(slot(0)->getLayout(), "<btn>cubematch2");
    EXPECT_EQ(popup<cCubeOpenPopup>(tagPOPMGR_instant_cCubeOpenPopup), nullptr);
}

TEST_F(Scene, ACompleteCubeSendsOneOpenRequestUntilItsAnswer) {
    // The completion time already lies in the past, so the slot is complete from its first
    // drawing.
    cubeList({cubeInfo(5, kCube, 0, now - 1)});
    screen->UpdateCubeScene();
    cCubeSlotScene* s = slot(0);
    ASSERT_EQ(s->getSlotState(), cCubeSlotScene::kComplete);
    press(s->getLayout(), "<btn>cube_open");
    press(face(s), "<btn>cube");
    press(s->getLayout(), "<btn>cube_open");
    // Three taps on two different controls share one wait for the answer and so lead to a single
    // request.
    const auto bodies = link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0][8], 0);
    // After the wait for the answer runs out, a tap sends again.
    frames(28, 1.0f);
    press(s->getLayout(), "<btn>cube_open");
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END).size(), 2u);
}

TEST_F(Scene, TheOpeningAnswerCancelsTheNotificationAndRemovesTheCube) {
    cubeList({cubeInfo(5, kCube, 1, now + 60)});
    screen->UpdateCubeScene();
    ASSERT_EQ(slot(1)->getSlotState(), cCubeSlotScene::kAssembling);
    // A running cube that arrives with the list gets its notification too; no start answer is
    // needed for that.
    ASSERT_EQ(host::JavaSide::instance()->getNotifications().size(), 1u);
    EXPECT_EQ(host::JavaSide::instance()->getNotifications()[0].id, 102);
    cCubeOpenPopup* open = cCubeOpenPopup::node();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(open, tagPOPMGR_instant_cCubeOpenPopup, true);

    // Both lists empty: the popup closes and the reward info is cleared, nothing opens.
    assemblyEnded(5, {});
    EXPECT_EQ(inv->GetCubeItem(5), nullptr);
    // An opened slot has a state of its own. It does not become empty, as it does when the server
    // deletes the cube.
    EXPECT_EQ(slot(1)->getSlotState(), cCubeSlotScene::kOpened);
    const std::vector<int>& cancelled = host::JavaSide::instance()->getCancelled();
    EXPECT_NE(std::find(cancelled.begin(), cancelled.end(), 102), cancelled.end());
    EXPECT_EQ(popup<cCubeOpenPopup>(tagPOPMGR_instant_cCubeOpenPopup), nullptr);
    // The uid of the opened cube is recorded even though its reward list is empty.
    EXPECT_EQ(screen->getRewardCubeUID(), 5);
    EXPECT_TRUE(screen->getRewardList().empty());
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup), nullptr);
}

// A box cube's rewards wait for the selection popup. Without it they are stored on the screen, but
// neither the view nor the blind selection opens.
TEST_F(Scene, ABoxCubeOpeningWithoutTheSelectionPopupShowsNothing) {
    cubeList({cubeInfo(5, kBoxCube, 0, now - 1)});
    screen->UpdateCubeScene();
    assemblyEnded(5, {reward(kCardItem)}, {reward(kMailItem)});
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup), nullptr);
    // The list holds the reward of the first argument alone; the second argument's reward is not
    // counted in it.
    EXPECT_EQ(screen->getRewardList().size(), 1u);
}

TEST_F(Scene, BodiesThatCannotBeReadWholeChangeNothing) {
    cubeList({cubeInfo(5)});
    // The bodies announce two cubes and bring one, give a negative or a huge count, stop before
    // the start answer's last fields or the second reward list, promise three rewards and bring
    // one, or carry half a uid. A handler has to check the whole body before it changes anything,
    // or the readable first cube 9 would be taken in.
    struct Case {
        int id;
        Body body;
    } cases[] = {
        {netid::CSC_CUBE_LIST, Body().put<int32_t>(2).put(cubeInfo(9))},  // a count beyond the body
        {netid::CSC_CUBE_LIST, Body().put<int32_t>(-1)},
        {netid::CSC_CUBE_GET, Body().put<int32_t>(0x7FFFFFFF).put(cubeInfo(9))},
        {netid::CSC_RESULT_CUBE_ASSEMBLY_BEGIN, Body().put<int64_t>(5).put<int64_t>(now + 10)},
        {netid::CSC_RESULT_CUBE_ASSEMBLY_END, withRewards(Body().put<int64_t>(5).put<int32_t>(0), {reward(kCardItem)})},
        {netid::CSC_RESULT_CUBE_REWARD_LIST, Body().put<int64_t>(5).put<int64_t>(1).put<int32_t>(3).put(reward(1))},
        {netid::CSC_CUBE_DELETE, Body().put<int32_t>(5)},
    };
    for (const Case& c : cases) {
        deliver(c.id, c.body);
        // Cube 5 has to be there for the next lines to read it, so its absence ends the test. Uid
        // 9 occurs in the bad bodies alone.
        ASSERT_NE(inv->GetCubeItem(5), nullptr) << c.id;
        EXPECT_EQ(inv->GetCubeItem(9), nullptr) << c.id;
        EXPECT_EQ(val(inv->GetCubeItem(5)->GetCubeItem()->completeTime), 0) << c.id;
        EXPECT_EQ(val(inv->GetCubeItem(5)->GetCubeItem()->openTime), 0) << c.id;
    }
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup), nullptr);
}

// The option remembers that a cube came in while another scene was showing. Entering the cube
// scene clears it, and cubes gained there do not set it again.
TEST_F(Scene, GainedCubesOutsideTheSceneSetTheShowOptionOnce) {
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    showLobby();
    EXPECT_FALSE(option->getShowCubeState());
    deliver(netid::CSC_CUBE_GET, Body().put<int32_t>(1).put(cubeInfo(5)));
    EXPECT_TRUE(option->getShowCubeState());
    EXPECT_NE(inv->GetCubeItem(5), nullptr);
    showCubes();
    EXPECT_FALSE(option->getShowCubeState());
    // In the cube scene the queue is redrawn instead.
    deliver(netid::CSC_CUBE_GET, Body().put<int32_t>(1).put(cubeInfo(6)));
    EXPECT_FALSE(option->getShowCubeState());
    EXPECT_NE(screen->GetCubeInven(nullptr, 6), nullptr);
}

TEST_F(Scene, ADefaultCubeRefusesEveryAction) {
    cDataFileManager::sharedClass()->setClientOption(kCube, 69);
    // Each cube stands for one refused action: 5 waits to be mounted, 6 is assembling and could be
    // paid for, 7 is complete and could be opened.
    cubeList({cubeInfo(5), cubeInfo(6, kCube, 1, now + 500), cubeInfo(7, kCube, 2, now - 1)});
    // 500 s would cost 15, so the 100 here rule out a refusal for lack of dia.
    me()->Coin = 100;
    screen->UpdateCubeScene();
    screen->ClickCubeQueue(0);
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kEmpty);
    EXPECT_EQ(shownBox(), "s12342");
    press(slot(1)->getLayout(), "<btn>cubematch2");
    EXPECT_EQ(popup<cCubeOpenPopup>(tagPOPMGR_instant_cCubeOpenPopup), nullptr);
    press(slot(2)->getLayout(), "<btn>cube_open");
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END).size(), 0u);
}

TEST_F(Scene, TheBookAndPowderButtonsOpenTheirPages) {
    press(screen->getMainLayer(), "<btn>cubeBook");
    auto* book = popup<cCubeBookPopup>(tagPOPMGR_instant_cCubeBookPopup);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->getControlAsCCZqScrollLayer("<scroll>list"), nullptr);
    EXPECT_EQ(book->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 1);
    press(screen->getMainLayer(), "<btn>powder");
    EXPECT_NE(popup<cCubePowderPopup>(tagPOPMGR_instant_cCubePowderPopup), nullptr);
}

TEST_F(Scene, TheBackKeyLeavesForTheLobby) {
    screen->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(6), nullptr);
    // The change of scene runs as a transition, which has to end before the current scene id can
    // be read.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(Scene, DeletingAShownCubeEmptiesItsSlot) {
    cubeList({cubeInfo(5, kCube, 2, now + 90)});
    screen->UpdateCubeScene();
    ASSERT_EQ(slot(2)->getSlotState(), cCubeSlotScene::kAssembling);
    deliver(netid::CSC_CUBE_DELETE, Body().put<int64_t>(5));
    EXPECT_EQ(inv->GetCubeItem(5), nullptr);
    // No redraw is called in between: the delete message empties the slot by itself.
    EXPECT_EQ(slot(2)->getSlotState(), cCubeSlotScene::kEmpty);
    // The slots are numbered 0 to 2, and any number beyond them finds none.
    EXPECT_EQ(screen->GetCubeSlotByNum(3), nullptr);
}

}  // namespace
}  // namespace cubetest
