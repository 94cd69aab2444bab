// The telegram messenger's serial queue as the variant boards use it.
#include <gtest/gtest.h>

#include <vector>

#include "screens/Common/CStateMachine.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"

namespace {

// A receiver that keeps just the ids of its telegrams, in delivery order, so a test can compare
// the whole sequence at once.
class Recorder : public CStateMachine {
public:
    // The new object is handed to the autorelease pool, so a caller that keeps it past the pool's
    // next drain has to retain it, as SetUp does.
    static Recorder* make() {
        auto* r = new Recorder();
        r->init();
        r->autorelease();
        return r;
    }
    void OnMessage(defaulTel* tel) override { ids.push_back(tel->msgId); }
    std::vector<int> ids;
};

class Link : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return invisible; }
    bool invisible = false;
};

class FrameworkChecks : public ::testing::Test {
protected:
    // The messenger is shared between tests, so it is cleared of leftovers before use. The scene
    // link is registered first because posts are dropped without a scene.
    void SetUp() override {
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        messenger = CMessenger::sharedClass();
        messenger->clear();
        a = Recorder::make();
        a->retain();
        b = Recorder::make();
        b->retain();
    }
    // The time source captures this fixture and the registry points at its link member, so both
    // are unset before the fixture goes away.
    void TearDown() override {
        messenger->clear();
        CInGameData::sharedClass()->setSceneGame(nullptr);
        CMessenger::setTimeSource(nullptr);
        a->release();
        b->release();
    }
    defaulTel* tel(int delay, CStateMachine* sender, CStateMachine* receiver, int id) {
        defaulTel* t = defaulTel::alloc(8);
        CMessenger::setCommTel(t, delay, sender, receiver, id);
        return t;
    }
    int64_t now = 5000000;
    Link link;
    CMessenger* messenger = nullptr;
    Recorder* a = nullptr;
    Recorder* b = nullptr;
};

// A serial step without a receiver is never queued, so it cannot hold back the popups waiting
// for the queue to drain.
TEST_F(FrameworkChecks, ASerialStepWithoutReceiverIsDiscarded) {
    messenger->sendSerializableMessage(tel(0, a, nullptr, 50));
    EXPECT_FALSE(messenger->isExistScheduledSerializable());
    // Held back, not delivered on posting. With no serial step queued, a single dispatch hands 41
    // to b.
    messenger->sendSelectableMessage(tel(0, a, b, 41));
    messenger->dispatchSerializableMessage();
    EXPECT_EQ((std::vector<int>{41}), b->ids);
}

}  // namespace
