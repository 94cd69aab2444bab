#pragma once
// A registered match scene whose invisible process a test switches, receivers that record the
// telegrams they get (and may act inside the handler), and the messenger on a virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/Common/CStateMachine.h"
#include "engine/Director.h"

namespace frameworktest {

class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return invisible; }
    bool invisible = false;
};

struct Delivery {
    CStateMachine* receiver;
    int id;
    int value;  // the first int argument
    bool operator==(const Delivery& o) const { return receiver == o.receiver && id == o.id && value == o.value; }
};

class Receiver : public CStateMachine {
public:
    static Receiver* make(std::vector<Delivery>* log) {
        auto* receiver = new Receiver();
        receiver->init();
        receiver->m_log = log;
        return receiver;  // the caller holds the one reference
    }
    void OnMessage(defaulTel* tel) override {
        int value = 0;
        tel->get(0, &value);
        if (m_log) m_log->push_back({this, tel->msgId, value});
        if (onMessage) onMessage(tel);
    }
    std::function<void(defaulTel*)> onMessage;

private:
    std::vector<Delivery>* m_log = nullptr;
};

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&scene);
        messenger = CMessenger::sharedClass();
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
    }
    // A telegram of one int argument from sender to receiver.
    defaulTel* tel(int delay, CStateMachine* sender, CStateMachine* receiver, int id, int value = 0) {
        defaulTel* t = defaulTel::alloc(sizeof(int));
        CMessenger::setCommTel(t, delay, sender, receiver, id);
        t->put(0, value);
        return t;
    }
    void post(int delay, CStateMachine* receiver, int id, int value = 0, CStateMachine* sender = nullptr) {
        messenger->sendMessage1(tel(delay, sender, receiver, id, value));
    }
    void tickAt(int64_t ms) {
        now = ms;
        messenger->dispatchDelayedMessage(0);
    }

    int64_t now = 1000000;
    FakeScene scene;
    CMessenger* messenger = nullptr;
    std::vector<Delivery> log;
};

}  // namespace frameworktest
