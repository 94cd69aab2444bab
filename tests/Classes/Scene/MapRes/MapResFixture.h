/*
 * Puts a settable pack source behind the map-resource screens for the length of one test. A test
 * fills the maps of FakePacks, the screens read them through the source that SetUp installs, and
 * start and remove requests are logged for the test to compare. The map table goes through a real
 * file: maps() writes the records and has the data manager load them, so it must run before a
 * screen that needs those records is built.
 */
#pragma once
// The map-resource screens over packs whose states, sizes and results a test sets, and a
// map-select table written to the fixture folder.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Classes/Platform/NearbyFixture.h"
#include "ui/CCZqFont.h"
#include "screens/MapRes/MapResDownloadPopups.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Data/cDataFileManager.h"

namespace maprestest {

class FakePacks : public MapResPackSource {
public:
    std::map<int, int> state, percent;
    std::map<int, bool> need;
    std::map<int, uint64_t> size, biggest, installed;
    int startResult = 0, removeResult = 0;
    int64_t freeSpace = 0;
    uint64_t reserve = 0;
    std::vector<int> started, removed;

    // The count comes before the [] here and in the getters below, so asking about a map the test
    // left out gives 0 or false and adds no entry.
    int getMapResDownloadState(int m) override { return state.count(m) ? state[m] : 0; }
    int getMapResDownloadProgressPercent(int m) override { return percent.count(m) ? percent[m] : 0; }
    bool isNeedMapDownload(int m) override { return need.count(m) && need[m]; }
    // onlyNewer chooses between the size still to fetch and the installed size; the biggest value
    // is filled in either way, unless big is null.
    uint64_t getNeedMapResourceCapacity(int m, uint64_t* big, bool onlyNewer) override {
        if (big) *big = biggest.count(m) ? biggest[m] : 0;
        if (!onlyNewer) return installed.count(m) ? installed[m] : 0;
        return size.count(m) ? size[m] : 0;
    }
    int startPatchMapResource(int m) override {
        // Logged before the result is returned, so refused requests are in the list as well.
        started.push_back(m);
        return startResult;
    }
    int removeMapResource(int m) override {
        removed.push_back(m);
        return removeResult;
    }
    int64_t getFreeDiskSpace() override { return freeSpace; }
    uint64_t getReserveMapDownloadSize() override { return reserve; }
};

// Written to the table as raw bytes, 16 a record, so the order and width of these fields are the
// file's layout. {5, 5, 1, 0} is kind 5, sort 5, built in.
struct MapRecord {
    int32_t kind, sort, builtIn, forced;
};

class MapResTest : public nearbytest::NearbyTest {
protected:
    void SetUp() override {
        NearbyTest::SetUp();
        mapres::setPackSource(&packs);
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        // The source points into this fixture object, so it is unhooked before the fixture and its
        // packs go away.
        mapres::setPackSource(nullptr);
        gGlobal = nullptr;
        NearbyTest::TearDown();
    }
    void maps(const std::vector<MapRecord>& records) {
        std::string bytes(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(MapRecord));
        ASSERT_TRUE(m_dir.write("Data/MapSelectDownload.dat", bytes));
        ZqFileUtils::ClearSearchPath();
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadMapSelectDownloadInfo("Data/MapSelectDownload.dat"));
    }
    static std::string label(CCZqUILayer* layer, const char* control) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return f ? f->getText().c_str() : "<none>";
    }
    static bool visible(CCZqUILayer* layer, const char* control) {
        engine::Node* n = layer ? layer->getControl(control) : nullptr;
        return n && n->isVisible();
    }
    // A host layer of the cover's size on the current scene.
    engine::Node* host() {
        engine::Node* layer = engine::Node::create();
        layer->setContentSize(engine::Size(200, 120));
        current()->addChild(layer);
        return layer;
    }
    void stepSeconds(float s) {
        // The small allowance absorbs the rounding of the summed 0.1f steps: 0.5 gives five
        // frames, not six. A time between two steps is rounded up to a whole frame.
        for (float t = 0; t < s - 1e-4f; t += 0.1f) engine::Director::getInstance()->mainLoop(0.1f);
    }

    FakePacks packs;
};

}  // namespace maprestest
