// The telegram messenger: posting filter, delivery order and timing on the virtual clock,
// removal inside and outside a tick, the serial queue and the held-back list, pause and
// resume, and receivers that go away with telegrams pending.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "FrameworkFixture.h"

using frameworktest::Delivery;
using frameworktest::FrameworkTest;
using frameworktest::Receiver;

namespace {

TEST_F(FrameworkTest, OverdueTelegramsGoOutInPostingOrderNotDueOrder) {
    Receiver* r = Receiver::make(&log);
    const int64_t t0 = now;
    post(300, r, 1, 300);
    post(100, r, 2, 100);
    tickAt(t0 + 200);  // only the 100 ms one is overdue
    ASSERT_EQ(log, (std::vector<Delivery>{{r, 2, 100}}));
    log.clear();
    post(300, r, 3, 300);
    post(100, r, 4, 100);
    tickAt(now + 400);  // both overdue at one tick, with the older 300 ms one first
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 300}, {r, 3, 300}, {r, 4, 100}}));
    tickAt(now + 10000);  // each went out once
    EXPECT_EQ(log.size(), 3u);
    r->release();
}

TEST_F(FrameworkTest, ATelegramDueExactlyNowWaitsATickAndZeroDelayFromAHandlerComesLater) {
    Receiver* r = Receiver::make(&log);
    const int64_t t0 = now;
    post(100, r, 1);
    tickAt(t0 + 100);
    EXPECT_TRUE(log.empty());
    r->onMessage = [this, r](defaulTel* t) {
        if (t->msgId == 1) post(0, r, 2);
    };
    tickAt(t0 + 100);  // the clock stood still: still not overdue
    EXPECT_TRUE(log.empty());
    tickAt(t0 + 101);
    ASSERT_EQ(log.size(), 1u);  // the zero-delay post from the handler waits
    EXPECT_EQ(messenger->GetMessageDelay(2), 0);
    tickAt(t0 + 101);
    EXPECT_EQ(log.size(), 1u);
    tickAt(t0 + 102);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}, {r, 2, 0}}));
    r->release();
}

TEST_F(FrameworkTest, RemovalInsideATickCoversOnlyTelegramsPendingWhenItBegan) {
    Receiver* r = Receiver::make(&log);
    const int64_t t0 = now;
    post(10, r, 1);
    post(10, r, 7, 1);
    post(5000, r, 7, 2);  // not due, erased all the same
    post(10, r, 8);
    r->onMessage = [this, r](defaulTel* t) {
        if (t->msgId != 1) return;
        messenger->removeMessage(7, nullptr);
        post(0, r, 7, 3);  // posted in this tick: survives
    };
    tickAt(t0 + 20);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}, {r, 8, 0}}));
    tickAt(t0 + 21);
    EXPECT_EQ(log.back(), (Delivery{r, 7, 3}));
    tickAt(t0 + 6000);  // the erased 5 s one never comes
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}, {r, 8, 0}, {r, 7, 3}}));
    r->release();
}

TEST_F(FrameworkTest, RemovalBySenderMatchesTheSenderField) {
    Receiver* a = Receiver::make(&log);
    Receiver* b = Receiver::make(&log);
    post(100, b, 5, 1, a);  // from a to b
    post(100, a, 5, 2, b);  // from b to a
    messenger->removeMessage(5, b);  // b's own post goes, not the one b receives
    EXPECT_TRUE(messenger->isExistMessage(5));
    tickAt(now + 200);
    EXPECT_EQ(log, (std::vector<Delivery>{{b, 5, 1}}));

    // Inside a tick a sender-bound removal skips only that sender's telegrams.
    log.clear();
    post(10, b, 6, 1, a);
    post(10, b, 6, 2, b);
    post(10, b, 6, 3, a);
    b->onMessage = [this, a](defaulTel* t) {
        if (t->msgId == 6 && t->sender == a) messenger->removeMessage(6, a);
    };
    tickAt(now + 20);
    EXPECT_EQ(log, (std::vector<Delivery>{{b, 6, 1}, {b, 6, 2}}));
    tickAt(now + 1000);  // the skipped one was swept, not kept for later
    EXPECT_EQ(log.size(), 2u);
    a->release();
    b->release();
}

TEST_F(FrameworkTest, InvisibleProcessPassesOnlyTheFixedRangeAndTheMustProcessSet) {
    Receiver* r = Receiver::make(&log);
    scene.invisible = true;
    for (int id : {244, 245, 300, 348, 349, 200}) post(1, r, id);
    messenger->addMustProcessMsg(200);
    post(1, r, 200, 1);
    // The immediate post knows no must-process exception.
    messenger->sendMessage(0, nullptr, r, 200);
    messenger->sendMessage(0, nullptr, r, 246);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 246, 0}}));
    messenger->clearMustProcessMsg();
    post(1, r, 200, 2);
    scene.invisible = false;
    post(1, r, 200, 3);
    tickAt(now + 10);
    EXPECT_EQ(log, (std::vector<Delivery>{
                       {r, 246, 0}, {r, 245, 0}, {r, 300, 0}, {r, 348, 0}, {r, 200, 1}, {r, 200, 3}}));
    r->release();
}

TEST_F(FrameworkTest, NoSceneNoReceiverOrNoTelegramIsDropped) {
    Receiver* r = Receiver::make(&log);
    messenger->sendMessage1(nullptr);
    post(10, nullptr, 1);
    CInGameData::sharedClass()->setSceneGame(nullptr);
    post(10, r, 1);
    messenger->sendMessage(0, nullptr, r, 1);
    messenger->sendMessage(10, nullptr, r, 1);
    messenger->sendSerializableMessage(tel(0, nullptr, r, 1));
    messenger->sendSelectableMessage(tel(0, nullptr, r, 1));
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    messenger->dispatchSerializableMessage();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(messenger->GetMessageDelay(1), -1);
    // With the scene back, nothing of the above was kept to go out later.
    CInGameData::sharedClass()->setSceneGame(&scene);
    tickAt(now + 100);
    messenger->dispatchSerializableMessage();
    EXPECT_TRUE(log.empty());
    r->release();
}

TEST_F(FrameworkTest, PauseAndResumeKeepTheDelayLeftAndDropTheSerialQueues) {
    Receiver* r = Receiver::make(&log);
    const int64_t t0 = now;
    post(3000, r, 1);
    messenger->sendSerializableMessage(tel(0, nullptr, r, 2));
    messenger->sendSelectableMessage(tel(0, nullptr, r, 3));
    tickAt(t0 + 1000);  // 2 s left
    messenger->pause();
    now = t0 + 6000;  // 5 s away
    messenger->resume();
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    messenger->dispatchSerializableMessage();  // the dropped queues deliver nothing
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(messenger->GetMessageDelay(1), 2000);
    tickAt(t0 + 8000);
    EXPECT_TRUE(log.empty());
    tickAt(t0 + 8001);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}}));
    // Without a stamp resume shifts nothing.
    post(100, r, 4);
    messenger->resume();
    EXPECT_EQ(messenger->GetMessageDelay(4), 100);
    r->release();
}

TEST_F(FrameworkTest, SerialQueueRunsOneStepAtATimeThenReleasesTheHeldBackList) {
    Receiver* r = Receiver::make(&log);
    messenger->sendSelectableMessage(tel(0, nullptr, r, 31, 1));
    messenger->sendSelectableMessage(tel(0, nullptr, nullptr, 32, 2));  // without receiver: not queued
    messenger->sendSelectableMessage(tel(0, nullptr, r, 33, 3));
    messenger->sendSelectableMessage(tel(0, nullptr, r, 34, 4));
    EXPECT_TRUE(log.empty());
    messenger->dispatchSerializableMessage();
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 31, 1}, {r, 33, 3}, {r, 34, 4}}));
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    messenger->dispatchSerializableMessage();  // the held-back list was emptied
    EXPECT_EQ(log.size(), 3u);

    log.clear();
    EXPECT_TRUE(messenger->enableDispatchSerializableMessage(true, 20));
    messenger->sendSerializableMessage(tel(0, nullptr, r, 20));  // the running step
    messenger->sendSerializableMessage(tel(0, nullptr, r, 21));
    messenger->sendSelectableMessage(tel(0, nullptr, r, 40));
    EXPECT_FALSE(messenger->enableDispatchSerializableMessage(true, 21));
    EXPECT_TRUE(messenger->isNowScheduledSerializable(20));
    messenger->dispatchSerializableMessage();  // 20 ends, 21 plays and stays as the head
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 21, 0}}));
    EXPECT_TRUE(messenger->enableDispatchSerializableMessage(false, 21));
    EXPECT_TRUE(messenger->isExistScheduledSerializable());
    messenger->dispatchSerializableMessage();  // 21 ends, the held-back popup opens
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 21, 0}, {r, 40, 0}}));
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    r->release();
}

TEST_F(FrameworkTest, TelegramsHeldBackDuringADrainWaitForTheNextOne) {
    Receiver* r = Receiver::make(&log);
    r->onMessage = [this, r](defaulTel* t) {
        if (t->msgId == 1) messenger->sendSelectableMessage(tel(0, nullptr, r, 2));
    };
    messenger->sendSelectableMessage(tel(0, nullptr, r, 1));
    messenger->dispatchSerializableMessage();
    EXPECT_EQ(log.size(), 1u);
    messenger->dispatchSerializableMessage();
    EXPECT_EQ(log.size(), 2u);
    r->release();
}

TEST_F(FrameworkTest, AReceiverDestroyedWithTelegramsPendingNeverGetsThem) {
    Receiver* gone = Receiver::make(&log);
    Receiver* stays = Receiver::make(&log);
    post(10, gone, 1);
    post(10, stays, 2);
    messenger->sendSerializableMessage(tel(0, nullptr, gone, 3));
    messenger->sendSerializableMessage(tel(0, nullptr, gone, 4));
    messenger->sendSelectableMessage(tel(0, nullptr, gone, 5));
    gone->release();
    tickAt(now + 20);
    messenger->dispatchSerializableMessage();
    messenger->dispatchSerializableMessage();
    EXPECT_EQ(log, (std::vector<Delivery>{{stays, 2, 0}}));
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    stays->release();
}

TEST_F(FrameworkTest, AReceiverDestroyedByAHandlerInsideATickIsSkipped) {
    Receiver* killer = Receiver::make(&log);
    Receiver* victim = Receiver::make(&log);
    killer->onMessage = [&victim](defaulTel*) {
        if (victim) victim->release();
        victim = nullptr;
    };
    post(10, killer, 1);
    post(10, victim, 2);
    post(5000, victim, 3);
    tickAt(now + 20);
    EXPECT_EQ(log.size(), 1u);
    tickAt(now + 6000);  // the not-yet-due one went too
    EXPECT_EQ(log.size(), 1u);

    // The same during a drain of the held-back list.
    log.clear();
    victim = Receiver::make(&log);
    messenger->sendSelectableMessage(tel(0, nullptr, killer, 1));
    messenger->sendSelectableMessage(tel(0, nullptr, victim, 2));
    messenger->dispatchSerializableMessage();
    EXPECT_EQ(log.size(), 1u);
    killer->release();
}

TEST_F(FrameworkTest, ClearKeepsNothingAndLaterPostsAreDeliveredNormally) {
    Receiver* r = Receiver::make(&log);
    post(10, r, 1);
    messenger->sendSerializableMessage(tel(0, nullptr, r, 2));
    messenger->sendSelectableMessage(tel(0, nullptr, r, 3));
    messenger->addMustProcessMsg(9);
    messenger->clear();
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    messenger->dispatchSerializableMessage();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(messenger->isMustProcessMsg(9));
    post(10, r, 4);
    tickAt(now + 20);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 4, 0}}));

    // A handler clearing inside a tick: the rest of the walk is not delivered.
    log.clear();
    r->onMessage = [this](defaulTel* t) {
        if (t->msgId == 5) messenger->clear();
    };
    post(10, r, 5);
    post(10, r, 6);
    tickAt(now + 20);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 5, 0}}));
    tickAt(now + 20);  // the cleared one stays undelivered
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 5, 0}}));
    r->release();
}

TEST_F(FrameworkTest, DueTimesAreSixtyFourBitAndDelaysMayBeNegative) {
    Receiver* r = Receiver::make(&log);
    now = int64_t(1) << 41;  // a real epoch in ms does not fit 32 bits
    post(-50, r, 1);
    EXPECT_EQ(messenger->GetMessageDelay(1), -50);
    post(2000000000, r, 2);
    EXPECT_EQ(messenger->GetMessageDelay(2), 2000000000);
    tickAt(now);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}}));
    r->release();
}

TEST_F(FrameworkTest, TheTickRunsEverySixtiethOfASecondOnceTheMessengerIsInTheRunningScene) {
    Receiver* r = Receiver::make(&log);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = engine::Scene::create();
    director->runWithScene(running);
    director->mainLoop(0);
    post(10, r, 1);
    now += 20;
    director->mainLoop(CMessenger::kTickInterval);
    EXPECT_TRUE(log.empty());  // not in the scene: no tick
    running->addChild(messenger);
    director->mainLoop(CMessenger::kTickInterval);
    director->mainLoop(CMessenger::kTickInterval);
    EXPECT_EQ(log, (std::vector<Delivery>{{r, 1, 0}}));
    // Leaving the scene stamps the time; coming back shifts what is pending by the absence.
    post(100, r, 2);
    messenger->retain();
    messenger->removeFromParentAndCleanup(false);
    now += 5000;
    running->addChild(messenger);
    messenger->release();
    EXPECT_EQ(messenger->GetMessageDelay(2), 100);
    r->release();
}

}  // namespace
