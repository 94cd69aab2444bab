// The match preload: the file list by map kind, the worker count, real workers over a counting
// loader (each queued name loaded by exactly one worker, State and CurCount at the end, a lost
// socket stopping a held load), the last map kind's stored value and the drop of its files.
#include <algorithm>
#include <list>
#include <string>

#include "LoadFixture.h"

namespace loadtest {
namespace {

int countOf(const std::list<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

TEST(InGameLoadFiles, TheListFollowsTheMapKind) {
    const struct {
        int kind;
        size_t size;
        const char* last;
    } rows[] = {
        {0, 58, "spr/Tooltipbox.zqspr"},
        {4, 64, "spr/GameEffectParadecar.zqspr"},
        {5, 71, "spr/AdventureBoss_04.zqspr"},
        {6, 75, "spr/GameBtnDiceBaseAttack.zqspr"},
        {7, 71, "spr/ZombieNum.zqspr"},
        {12, 54, "spr/waterline.zqspr"},
        {14, 53, "spr/Tooltipbox.zqspr"},
        {17, 54, "spr/taxi.zqspr"},
    };
    for (const auto& row : rows) {
        const std::list<std::string> files = cInGameLoadData::FileList(row.kind);
        EXPECT_EQ(files.size(), row.size) << "kind " << row.kind;
        EXPECT_EQ(files.back(), row.last) << "kind " << row.kind;
        EXPECT_EQ(countOf(files, "spr/GameEffectFlyMoneyAni.zqspr"), 2) << "kind " << row.kind;
    }
    // The structure info file and the resorts follow the kind's range.
    EXPECT_EQ(countOf(cInGameLoadData::FileList(12), "spr/oGameStructInfo.zqspr"), 1);
    EXPECT_EQ(countOf(cInGameLoadData::FileList(13), "spr/GameStructInfo.zqspr"), 1);
    EXPECT_EQ(countOf(cInGameLoadData::FileList(5), "spr/GameStructResort5.zqspr"), 1);
    EXPECT_EQ(countOf(cInGameLoadData::FileList(6), "spr/GameStructResort1.zqspr"), 0);
    const std::list<std::string> zombie = cInGameLoadData::FileList(7);
    EXPECT_EQ(countOf(zombie, "spr/ZombieKing_00.zqspr") + countOf(zombie, "spr/ZombieKing_02.zqspr"), 2);
}

TEST(InGameLoadFiles, TheWorkerOptionIsClamped) {
    const struct {
        long long option;
        int workers;
    } rows[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {8, 8}, {70, 8}};
    for (const auto& row : rows) EXPECT_EQ(cInGameLoadData::WorkerCount(row.option), row.workers) << row.option;
}

TEST_F(LoadTest, TwoWorkersLoadEveryQueuedNameOnceAndStop) {
    ASSERT_TRUE(link.connect());
    room()->mapKind = 0;
    CountingLoader loader;
    auto* load = new cInGameLoadData;
    load->Init(cPreLoadManager::sharedClass());
    load->setFileLoader(&loader);
    load->StartLoad();  // two workers: ALostSocketStopsEveryHeldWorker sees both inside a file
    EXPECT_EQ(load->getMaxCount(), 58);
    ASSERT_TRUE(waitStopped(load));
    EXPECT_EQ(load->getCurCount(), 0);
    EXPECT_TRUE(load->CheckEnd());
    std::map<std::string, int> expected;
    for (const std::string& name : cInGameLoadData::FileList(0)) ++expected[name];
    EXPECT_EQ(loader.counts(), expected);
    EXPECT_EQ(loader.counts()["spr/GameEffectFlyMoneyAni.zqspr"], 2);
    EXPECT_EQ(scenes->getMapKind(), 0);  // taken from the room when the queue ran empty
    load->release();  // joins the workers
    EXPECT_FALSE(cPreLoadManager::sharedClass()->getisLoading());
    EXPECT_EQ(StringLockQueue::IngameLoadingSingleton()->GetSize(), 0);
    EXPECT_EQ(loader.total(), 58);
}

TEST_F(LoadTest, ALostSocketStopsEveryHeldWorker) {
    ASSERT_TRUE(link.connect());
    room()->mapKind = 17;
    CountingLoader loader;
    loader.hold();
    auto* load = new cInGameLoadData;
    load->Init(cPreLoadManager::sharedClass());
    load->setFileLoader(&loader);
    load->StartLoad();
    ASSERT_TRUE(loader.waitEntered(2));  // both workers are inside a file
    link.peer.Stop();
    testsupport::WallGuard guard;
    while (link.net->checkServerScoket() && !guard.expired()) frame();
    ASSERT_FALSE(link.net->checkServerScoket());
    frame();  // the workers' copy of the socket state follows on the next frame
    loader.open();
    ASSERT_TRUE(waitStopped(load));
    load->release();
    EXPECT_EQ(loader.total(), 2);  // no worker took another file
}

TEST_F(LoadTest, WithoutADataRootTheWorkersEndAtOnce) {
    ASSERT_TRUE(link.connect());
    CountingLoader loader;
    auto* load = new cInGameLoadData;
    load->setFileLoader(&loader);
    load->StartLoad();
    load->ClearThread();
    EXPECT_EQ(loader.total(), 0);
    EXPECT_EQ(load->getState(), 1);  // nobody stopped it: the scene's end or a reconnect does
    load->release();
}

TEST_F(LoadTest, TheLastMapKindIsStoredWithTheWorldForKindThree) {
    ASSERT_TRUE(link.connect());
    for (int kind : {3, 7}) {
        cGlobal::sharedClass()->setSelectMapKind(kind);
        CountingLoader loader;
        auto* load = new cInGameLoadData;
        load->Init(cPreLoadManager::sharedClass());
        load->setFileLoader(&loader);
        load->StartLoad();
        ASSERT_TRUE(waitStopped(load));
        load->release();
        EXPECT_EQ(store()->getIntegerForKey(cInGameLoadData::kLastPlayMapKindKey, -1), kind == 3 ? 0 : kind);
    }
}

TEST_F(LoadTest, AnotherMapKindDropsTheFilesOfItsFolder) {
    cPreLoadManager* preload = cPreLoadManager::sharedClass();
    room()->mapKind = 7;
    preload->AddPreLoad("spr/pop_notice.zqspr", true, SCENE_INGAME);  // the m7 variant
    ASSERT_NE(preload->GetPreLoad("spr/pop_notice.zqspr"), nullptr);
    std::string file;
    preload->GetPreLoad("spr/pop_notice.zqspr", &file);
    ASSERT_EQ(file, "spr/m7/pop_notice.zqspr");

    const struct {
        int stored;
        int roomKind;
        bool dropped;
    } rows[] = {{7, 7, false}, {7 + 256, 7, false}, {3, 7, false}, {7, 0, true}};
    for (const auto& row : rows) {
        if (!preload->GetPreLoad("spr/pop_notice.zqspr")) {
            room()->mapKind = 7;
            preload->AddPreLoad("spr/pop_notice.zqspr", true, SCENE_INGAME);
        }
        store()->setIntegerForKey(cInGameLoadData::kLastPlayMapKindKey, row.stored);
        room()->mapKind = row.roomKind;
        auto* load = new cInGameLoadData;
        load->Init(preload);
        load->clearLastMapData();
        load->release();
        EXPECT_EQ(preload->GetPreLoad("spr/pop_notice.zqspr") == nullptr, row.dropped)
            << "stored " << row.stored << " room " << row.roomKind;
    }
}

}  // namespace
}  // namespace loadtest
