// The short-range bridge over the host's Java side: supported modes, selection, the NFC payload
// and the events the Java class reports through the natives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Platform/ShortRangeCommunications.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"

namespace {

using SRC = ShortRangeCommunications;

// Keeps start/stop events and payloads in separate lists, so the order between an event and a
// payload is not recorded.
class Listener : public ShortRangeCommunicationsInterface {
public:
    void onStart() override { events.push_back("start"); }
    void onStop() override { events.push_back("stop"); }
    void scannedPayload(const std::string& payload) override { payloads.push_back(payload); }
    std::vector<std::string> events;
    std::vector<std::string> payloads;
};

class ShortRange : public ::testing::Test {
protected:
    // Both host singletons are reset before the pointer is taken, so java refers to the instance
    // this test will use.
    void SetUp() override {
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
        java = host::JavaStaticCalls::instance();
    }
    void TearDown() override {
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
    }
    // The radios must be set before initialize(), since that is when the bridge asks the Java side
    // for its capabilities.
    SRC* bridgeWith(const host::JavaSide::Radios& radios) {
        host::JavaSide::instance()->setRadios(radios);
        SRC* bridge = SRC::getInstance();
        bridge->initialize();
        return bridge;
    }
    host::JavaStaticCalls* java = nullptr;
};

TEST_F(ShortRange, EachModeFollowsTheRadioItNeeds) {
    struct Case {
        const char* device;
        host::JavaSide::Radios radios;
        std::vector<int> supported;
        int advertiser;  // 0: none
        int scanner;
    };
    // Bluetooth brings modes 2, 4 and 101, Low Energy 3 and 102, NFC 1. When everything is
    // present, Bluetooth wins both defaults: 2 for advertising and 101 for scanning. NFC alone can
    // advertise but has no scanner.
    const Case cases[] = {
        {"Bluetooth only", {true, false, false, false, false}, {2, 4, 101}, 2, 101},
        {"everything", {true, true, true, true, true}, {2, 3, 1, 4, 101, 102}, 2, 101},
        {"Low Energy only", {false, true, true, true, false}, {3, 102}, 3, 102},
        {"NFC only", {false, false, false, false, true}, {1}, 1, 0},
        {"nothing", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Without the purge the bridge would keep the modes of the previous row, because a second
        // initialize() does not ask again.
        SRC::purgeInstance();
        java->clearCalls();
        SRC* bridge = bridgeWith(c.radios);
        // Mode 5 is in no row's list, so it must be refused on every device.
        for (int mode : {1, 2, 3, 4, 5, 101, 102}) {
            bool expected = false;
            for (int s : c.supported) expected = expected || s == mode;
            EXPECT_EQ(bridge->isSupported(mode), expected) << mode;
        }
        EXPECT_EQ(bridge->selectDefaultAdvertiser(), c.advertiser != 0);
        if (c.advertiser) {
            auto selected = java->callsOf("JniSelectMode");
            // back() on an empty list is undefined, so the assertion has to stop the test first.
            ASSERT_FALSE(selected.empty());
            EXPECT_EQ(selected.back().signature, "(I)V");
            EXPECT_EQ(selected.back().args, std::vector<std::string>{std::to_string(c.advertiser)});
        }
        EXPECT_EQ(bridge->selectDefaultScanner(), c.scanner != 0);
        if (c.scanner) {
            // The list may already hold the advertiser's selection. The last entry is the
            // scanner's, which is why back() is read and not the first one.
            auto selected = java->callsOf("JniSelectMode");
            ASSERT_FALSE(selected.empty());
            EXPECT_EQ(selected.back().args, std::vector<std::string>{std::to_string(c.scanner)});
        }
    }
}

TEST_F(ShortRange, InitialisingTwiceAddsNothingAndAnUnsupportedModeIsRefused) {
    SRC* bridge = bridgeWith({true, false, false, false, false});
    // A second initialize() must leave both the capability answers and the candidate lists as they
    // are.
    bridge->initialize();
    // The capabilities were asked once; the candidates keep their order (Bluetooth 2 first of
    // the advertisers, the Bluetooth scan first of the scanners).
    EXPECT_EQ(java->callsOf("JniIsSupportedBluetooth").size(), 1u);
    java->clearCalls();
    ASSERT_TRUE(bridge->selectDefaultAdvertiser());
    ASSERT_TRUE(bridge->selectDefaultScanner());
    auto defaults = java->callsOf("JniSelectMode");
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[0].args, std::vector<std::string>{"2"});
    EXPECT_EQ(defaults[1].args, std::vector<std::string>{"101"});
    java->clearCalls();
    ASSERT_TRUE(bridge->selectMode(4));
    EXPECT_FALSE(bridge->isSupported(5));
    EXPECT_FALSE(bridge->selectMode(5));
    // 102 is a real mode but needs Low Energy, which this device lacks. It is refused by the
    // bridge itself, just like the unknown 5.
    EXPECT_FALSE(bridge->selectMode(102));
    // Only the supported mode reached the Java side.
    auto selected = java->callsOf("JniSelectMode");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].args, std::vector<std::string>{"4"});
    // A Java side without the method: the answer is false.
    java->setMissing(host::javaclass::SHORT_RANGE, "JniSelectMode", true);
    // 101 is supported here, so false can only come from the missing Java method.
    EXPECT_FALSE(bridge->selectMode(101));
}

TEST_F(ShortRange, TheRunsSettingsAndPayloadGoToTheJavaSide) {
    SRC* bridge = bridgeWith({true, false, false, false, false});
    host::JavaSide* side = host::JavaSide::instance();
    bridge->setServiceName("karo");
    bridge->setActionDuration(120);
    ASSERT_TRUE(bridge->selectMode(4));
    // The payload is handed over unchanged, and this call sets the run going; selecting the mode
    // and the settings came before it.
    bridge->startAdvertising("{\"uuid\":\"1\"}");
    EXPECT_EQ(side->getShortRangeServiceName(), "karo");
    EXPECT_EQ(side->getShortRangeActionDuration(), 120);
    EXPECT_EQ(side->getShortRangeMode(), 4);
    EXPECT_EQ(side->getShortRangeAdvertised(), "{\"uuid\":\"1\"}");
    EXPECT_TRUE(side->isShortRangeRunning());
    bridge->stop();
    EXPECT_FALSE(side->isShortRangeRunning());
    bridge->startScan();
    EXPECT_EQ(java->callsOf("JniStartScan").size(), 1u);
}

TEST_F(ShortRange, TheNFCPayloadIsRemovedOnlyWhenThereIsOne) {
    SRC* bridge = bridgeWith({false, false, false, false, true});
    host::JavaSide* side = host::JavaSide::instance();
    // An empty read must not trigger a removal call.
    EXPECT_EQ(bridge->getNFCPayload(), "");
    EXPECT_TRUE(java->callsOf("JniRemoveNFCPayload").empty());
    side->setNFCPayload("tag");
    // Reading hands out the payload and removes it on the Java side in the same step. The next
    // read is therefore empty and the removal count stays at 1.
    EXPECT_EQ(bridge->getNFCPayload(), "tag");
    EXPECT_EQ(side->getNFCRemovals(), 1);
    EXPECT_EQ(bridge->getNFCPayload(), "");
    EXPECT_EQ(side->getNFCRemovals(), 1);
}

TEST_F(ShortRange, TheNativesReachTheListenerAndScannedPayloadsAreCopiedBounded) {
    SRC* bridge = bridgeWith({true, false, false, false, false});
    // No listener: the events are dropped.
    host::JavaSide::shortRangeOnStart();
    host::JavaSide::shortRangeScannedPayload("lost");

    Listener listener;
    bridge->setShortRangeCommunicationsInterface(&listener);
    EXPECT_EQ(bridge->getShortRangeCommunicationsInterface(), &listener);
    host::JavaSide::shortRangeOnStart();
    host::JavaSide::shortRangeScannedPayload("one");
    // 5000 characters exceed the limit: the payload is cut to kMaxPayloadBytes and still
    // delivered, not dropped.
    host::JavaSide::shortRangeScannedPayload(std::string(5000, 'x'));
    host::JavaSide::shortRangeOnStop();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "stop"}));
    // Two payloads, not three: "lost" came before the listener was set and is not kept for it.
    ASSERT_EQ(listener.payloads.size(), 2u);
    EXPECT_EQ(listener.payloads[0], "one");
    EXPECT_EQ(listener.payloads[1].size(), SRC::kMaxPayloadBytes);
    // The bridge holds a plain pointer to this local listener, so it is detached before the
    // listener goes out of scope.
    bridge->setShortRangeCommunicationsInterface(nullptr);
}

}  // namespace
