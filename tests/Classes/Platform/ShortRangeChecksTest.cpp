// The short-range bridge behind the invitation layer: its supported modes fixed once
// initialised, and Java events arriving after the layer that listened is gone.
#include <string>

#include "NearbyFixture.h"
#include "engine/Log.h"

namespace {

class ShortRangeChecks : public nearbytest::NearbyTest {};

TEST_F(ShortRangeChecks, TheSupportedModesStayAsInitialisedWhenTheRadiosChangeLater) {
    bluetooth("2,4,101");
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    host::JavaSide::Radios all;
    all.bluetooth = all.lowEnergy = all.lowEnergyScan = all.lowEnergyAdvertise = all.nfc = true;
    // All radios are switched on after the modes were fixed. Initialising both the bridge and the
    // interface again must not add 1, 3 or 102.
    host::JavaSide::instance()->setRadios(all);
    bridge->initialize();
    BluetoothInterface::getInstance()->initBluetooth();
    for (int mode : {1, 3, 102}) EXPECT_FALSE(bridge->isSupported(mode)) << mode;
    for (int mode : {2, 4, 101}) EXPECT_TRUE(bridge->isSupported(mode)) << mode;
}

TEST_F(ShortRangeChecks, EventsAfterTheInvitationLayerIsGoneAreDropped) {
    BluetoothInterface* bt = bluetooth();
    ShortRangeCommunications* bridge = ShortRangeCommunications::getInstance();
    EXPECT_EQ(bridge->getShortRangeCommunicationsInterface(), bt);
    // Purging the interface must also clear the bridge's pointer to it, or later events would go
    // to a destroyed object.
    BluetoothInterface::purgeSharedClass();
    EXPECT_EQ(bridge->getShortRangeCommunicationsInterface(), nullptr);

    // Capturing starts before the events. The logged onStop() shows that the event got as far as
    // the bridge although nobody listens.
    engine::ScopedLogCapture log;
    host::JavaSide::shortRangeOnStart();
    host::JavaSide::shortRangeScannedPayload(R"({"uuid":"42","nickname":"Nick"})");
    host::JavaSide::shortRangeOnStop();
    EXPECT_TRUE(log.contains("ShortRangeCommunications::onStop()")) << log.text();
    // hasSharedClass() checks that handling the events did not bring the purged interface back.
    EXPECT_FALSE(BluetoothInterface::hasSharedClass());
}

}  // namespace
