#pragma once
// The popup fixture with the layouts of the map-resource, guide, Bluetooth and recording screens
// merged over the shared popup layouts, a fresh Java side and a Bluetooth bridge that supports
// the modes set in `modes`.
#include <string>
#include <utility>
#include <vector>

#include "Classes/Util/PopupFixture.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/BluetoothPopups.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Platform/ShortRangeCommunications.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"
#include "support/SprOverlay.h"
#include "support/TempDir.h"

namespace nearbytest {

class NearbyTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
        java = host::JavaStaticCalls::instance();
        const std::pair<const char*, const char*> overlays[] = {
            {"character_matching", "nearby"}, {"lobby_pop", "nearby"}, {"guide", "nearby"},
            {"lobby_bg", "nearby"},           {"ChatUI", "nearby"},    {"lobby_notice", "utilnotice"},
            {"room", "nearby"}};
        for (const auto& overlay : overlays) {
            const std::string file = std::string("spr/") + overlay.first + ".zqspr";
            ASSERT_TRUE(sprDir.write(file, ""));
            ASSERT_TRUE(testsupport::writeSprOverlay(std::string(::testsupport::fixturePath("/popups/")) + file,
                                                     std::string(::testsupport::fixturePath("/")) + overlay.second + "/" + file,
                                                     sprDir.file(file)));
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(sprDir.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
        PopupTest::TearDown();
    }
    // Bluetooth made ready on a device whose radios support the given modes.
    BluetoothInterface* bluetooth(const std::string& modes = "1,4,101") {
        host::JavaSide::Radios radios;
        const std::string list = "," + modes + ",";
        auto has = [&list](const char* mode) { return list.find(std::string(",") + mode + ",") != std::string::npos; };
        radios.nfc = has("1");
        radios.bluetooth = has("2") || has("4") || has("101");
        radios.lowEnergyAdvertise = has("3");
        radios.lowEnergyScan = has("102");
        radios.lowEnergy = radios.lowEnergyAdvertise || radios.lowEnergyScan;
        host::JavaSide::instance()->setRadios(radios);
        BluetoothInterface* bt = BluetoothInterface::sharedClass();
        bt->initBluetooth();
        return bt;
    }
    // Steps the virtual clock by whole seconds, one second a frame.
    static void seconds(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f);
    }
    size_t callCount(const std::string& method) const { return java->callsOf(method).size(); }
    // The rows of the nearby list as the popup shows them ("<scroll>fslot" of its Bluetooth layer).
    static std::vector<BluetoothScrollItem*> rows(cRoomFriendListPopup* popup) {
        std::vector<BluetoothScrollItem*> out;
        CCZqUILayer* layer = popup->getBluetoothLayer();
        CCZqScrollLayer* list = layer ? layer->getControlAsCCZqScrollLayer("<scroll>fslot") : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<BluetoothScrollItem*>(list->getItemByIndex(i))) out.push_back(row);
        return out;
    }

    testsupport::TempDir sprDir;
    host::JavaStaticCalls* java = nullptr;
};

}  // namespace nearbytest
