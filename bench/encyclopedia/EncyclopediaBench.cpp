// The encyclopedia's card tab over small layouts: rebuilding the list of dictionary entries, and
// one frame that scrolls it by a screen (the cells coming into view fill their card faces), for
// 2,000 entries against 20; the scrolling frame also against an empty frame. Prints the ratios.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cstring>
#include <map>
#include <string>

#include "Classes/Scene/Card/EncyclopediaFrameFixture.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// One World, built on first use and shared through world(), holds the fixture files, the running
// scene and the popup, so a benchmark inherits what the one before it left there. Each benchmark
// first calls entries() to set the dictionary table, then takes the popup from book(), and times
// either a direct list rebuild or whole Director frames. The reporter collects the times during
// the run, and main() then pairs them by benchmark name.
constexpr int kCardItem = 2100;

class World {
public:
    // The layout and the item table are written to the temporary directory before anything loads
    // them, and mainLoop(0) makes the scene the running one before book() adds the popup to it.
    World() {
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        CCZqUILayer::s_defaultFontName = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        m_dir.write("spr/dictionary_pop.zqspr", encyclopediatest::frameDoc());
        _ITEM_INFO row;
        // The raw bytes of this struct become the file, so padding and unset fields must hold
        // zeros, not indeterminate values.
        std::memset(&row, 0, sizeof row);
        row.itemInfoUID = kCardItem;
        row.itemType = 2;
        row.characterType = 7;
        m_dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&row), sizeof row));
        ZqFileUtils::ClearSearchPath();
        engine::Director* director = engine::Director::getInstance();
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
        m_items = new RondelItemManager();
        m_items->LoadItemInfoList("Data/ItemList.dat");
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(m_items);
        gDataFileMan = cDataFileManager::sharedClass();
    }
    // World is a function-local static, so this runs at program exit and takes its manager out of
    // the global inventory.
    ~World() { cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr); }

    // Keys run from 1 to count without repeats, so the multimap holds exactly count entries. The
    // order value repeats after 50: with 2,000 entries each value is shared by 40 of them, while
    // 20 entries have no ties. A count of 0 hands over an empty map.
    void entries(int count) {
        std::multimap<int, _CardDictionary> map;
        for (int i = 0; i < count; ++i) {
            _CardDictionary r{};
            r.kind = 1;
            r.bookKey = 1 + i;
            r.characterType = 7;
            r.grade = i % 6;
            r.shown = 1;
            r.order = i % 50;
            map.emplace(r.bookKey, r);
        }
        gDataFileMan->setTotalCardDictionary(map);
    }
    // The popup is made once and reused. If node() returns null, nothing is cached, the next call
    // tries again, and callers must check the result.
    cCharacterCardLuckyItemPopup* book() {
        if (!m_book) {
            m_book = cCharacterCardLuckyItemPopup::node();
            if (m_book) m_scene->addChild(m_book);
        }
        return m_book;
    }

private:
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
    RondelItemManager* m_items = nullptr;
    cCharacterCardLuckyItemPopup* m_book = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().entries(static_cast<int>(state.range(0)));
    cCharacterCardLuckyItemPopup* book = world().book();
    if (!book) return state.SkipWithError("no encyclopedia popup");
    // Only the rebuild is timed: the table is filled before the loop and no frame runs inside it.
    for (auto _ : state) book->UpdateUICardList();
}

void BM_ScrollFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    world().entries(count);
    cCharacterCardLuckyItemPopup* book = world().book();
    if (!book) return state.SkipWithError("no encyclopedia popup");
    book->ChangeTab(1);
    CCZqScrollLayerEx* scroll = book->getScrollLayer();
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(1.0f / 30.0f);  // the first screen's cells and fonts load outside the timing
    // A 200-point screen shows four 50-point cells: the frame moves by that share of the list.
    const float step = count > 4 ? 4.0f / static_cast<float>(count - 4) : 1.0f;
    // The position is a fraction of the scroll range. For 2,000 entries a step is 4/1996, about
    // 0.002, so a pass takes about 499 frames; for 20 it is 4/16 = 0.25, or four frames.
    float position = 0;
    float direction = 1;
    for (auto _ : state) {
        position += direction * step;
        // Clamping and turning at the ends keeps the list moving in every timed frame: with 20
        // entries it goes 0.75, 1.0, 0.75 and so on.
        if (position >= 1.0f || position <= 0.0f) {
            position = position >= 1.0f ? 1.0f : 0.0f;
            direction = -direction;
        }
        if (scroll) scroll->scrollTo(position, 0.0f);
        director->mainLoop(1.0f / 30.0f);
    }
}

// The popup stays in the scene with no entries, so this baseline still includes the popup's own
// cost.
void BM_EmptyFrame(benchmark::State& state) {
    world().entries(0);
    if (cCharacterCardLuckyItemPopup* book = world().book()) book->ChangeTab(1);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoop(1.0f / 30.0f);
}

// Each Arg is appended to the benchmark's name, as in BM_BuildList/2000. The ratio lines in main()
// look results up by these strings, so both must change together.
BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("list build, 2000 entries / 20 entries", "BM_BuildList/2000", "BM_BuildList/20");
    reporter.printRatio("scroll frame, 2000 entries / 20 entries", "BM_ScrollFrame/2000", "BM_ScrollFrame/20");
    reporter.printRatio("scroll frame, 2000 entries / empty frame", "BM_ScrollFrame/2000", "BM_EmptyFrame");
    benchmark::Shutdown();
    return 0;
}
