// The room's messenger invite list over a small layout: InitFriendList for 1,000 friends
// against adding 1,000 empty placeholders to the same scroll layer (only one row is built
// eagerly, so the ratio stays near 1), and InitFriendList for 2,000 friends against 20 (the
// list grows with the friends, not faster). Prints the ratios.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <string>

#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Friend/cFriendListScene.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Used both for the friends of the list benchmark and for the placeholders it is compared with, so
// that ratio always sets equal counts against each other.
constexpr int kFriends = 1000;

// Builds the JSON of a one-image sprite file whose multi-scene "flistSlot" has three tracks: the
// bound, the name text and the photo area. The bound's rect spans 400 by 80, the same size
// BM_EmptyPlaceholders gives its holders.
std::string slotLayout() {
    const std::string name = R"({"name":"<text>userName","kind":"text","textData":{"rect":[0,20,200,0],"size":12}})";
    const std::string photo = R"({"name":"<layer>userPhoto","kind":"script","script":{"text":"l","rect":[0,60,60,0]}})";
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,80,400,0]}})";
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":100,"height":100}],)"
           R"("sheets":[{"image":0,"rect":[0,0,100,100],"offset":[0,0]}],)"
           R"("scenes":[{"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]}],)"
           R"("multiScenes":[{"name":"flistSlot","playTime":500,"tracks":[)" +
           bound + "," + name + "," + photo + "]}]}";
}

class World {
public:
    // The layout is written and the resource path set before the list node is created. The scroll
    // layer hangs under the list and the list under the running scene; the raw pointers kept here
    // are never released by this class.
    World() {
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        m_dir.write("spr/lobby_pop.zqspr", slotLayout());
        ZqFileUtils::ClearSearchPath();
        engine::Director* director = engine::Director::getInstance();
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
        m_list = cFriendListScene::node();
        m_scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
        m_list->addChild(m_scroll);
        m_scene->addChild(m_list);
        befriend(kFriends);
    }
    // The friend table holds count friends, every other one logged in.
    void befriend(int count) {
        m_scroll->removeAllItems();  // no row outlives its friend
        cSNSManager::ClearMap(cSNSManager::getInstance()->getFriendMap());
        for (int i = 0; i < count; ++i) {
            auto* f = new cFriendInfo();  // the friend map's reference
            // The UID is the map key, so a distinct one per index leaves exactly count entries:
            // "k0" to "k1999" for 2,000 friends.
            f->setUID("k" + std::to_string(i));
            f->setUserUID(10000 + i);
            f->setName("friend " + std::to_string(i));
            f->setFriendType(FRIEND_TYPE_SNS);
            f->setIsFriend(true);
            f->setIsLogin(i % 2 == 0);
            (*cSNSManager::getInstance()->getFriendMap())[f->getUID()] = f;
        }
    }
    cFriendListScene* list() { return m_list; }
    CCZqScrollLayer* scroll() { return m_scroll; }

private:
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
    cFriendListScene* m_list = nullptr;
    CCZqScrollLayer* m_scroll = nullptr;
};

// Built on the first call and shared by every benchmark after it, so the friend table and the
// scroll layer carry over from one benchmark to the next.
World& world() {
    static World w;
    return w;
}

void BM_InitFriendList(benchmark::State& state) {
    World& w = world();
    // Refilled outside the timed loop, because BM_FriendListOf may have left another number of
    // friends in the shared table.
    w.befriend(kFriends);
    for (auto _ : state) w.list()->InitFriendList(cFriendListScene::kKindMessenger, w.scroll());
}

void BM_FriendListOf(benchmark::State& state) {
    World& w = world();
    w.befriend(static_cast<int>(state.range(0)));
    for (auto _ : state) w.list()->InitFriendList(cFriendListScene::kKindMessenger, w.scroll());
}

// Reads no friend data, so it does not refill the table.
void BM_EmptyPlaceholders(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        // Clearing is part of the timed work: from the second iteration on it drops the 1,000
        // holders of the iteration before.
        w.scroll()->removeAllItems();
        w.scroll()->lockUpdateItem();
        for (int i = 0; i < kFriends; ++i) {
            CCZqLayer* holder = CCZqLayer::node();
            holder->setContentSize(engine::Size(400, 80));
            holder->setVisible(false);
            w.scroll()->addItemWithTag(holder, cFriendListScene::kFirstRowTag + i);
        }
        w.scroll()->unlockUpdateItem();
        // Visibility is updated once, after all the holders are in, not per holder.
        w.scroll()->updateItemVisible();
    }
}

BENCHMARK(BM_InitFriendList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPlaceholders)->Unit(benchmark::kMillisecond);
// Each argument becomes part of the benchmark's name, giving "BM_FriendListOf/20" and
// "BM_FriendListOf/2000", which main looks up. Both share one time unit, as do the two benchmarks
// of the other ratio.
BENCHMARK(BM_FriendListOf)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("InitFriendList, 1000 friends / 1000 empty placeholders", "BM_InitFriendList",
                        "BM_EmptyPlaceholders");
    // The larger list has 100 times the friends, so growth strictly in proportion would print
    // about 100, and fixed costs per call pull the figure lower.
    reporter.printRatio("friend list, 2000 friends / 20 friends", "BM_FriendListOf/2000", "BM_FriendListOf/20");
    benchmark::Shutdown();
    return 0;
}
