/*
 * Exercises the preload table end to end: a plain path and a map kind pick a file, the file is
 * loaded as a sprite, and the entry is later kept or removed. The fixture writes sprite files into
 * a content root, and enterRoom sets the map kind that later loads read. Entries stay keyed by the
 * plain path whichever variant was loaded, so the tests look them up by that path and check state,
 * scene, keep flag and node.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/CCZqSprite.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "ui/cPreLoadManager.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"

namespace {

// A file that cannot be opened yields an empty string rather than an error, which SetUp turns into
// a failure before any test body runs.
std::string spriteFile() {
    std::ifstream in(std::string(GAME_FIXTURE_DIR) + "/zqspr/basic.zqspr", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A content root holding "spr/a.zqspr" with variants for the map kinds 0 and 17.
class PreLoadTest : public ::testing::Test {
protected:
    // Every file gets the same bytes, so variants can be told apart only by resolved name, not by
    // the sprite. b has no map folder version and serves as the fallback case.
    void SetUp() override {
        std::string bytes = spriteFile();
        ASSERT_FALSE(bytes.empty());
        root.put("spr/a.zqspr", bytes);
        root.put("spr/m0/a.zqspr", bytes);
        root.put("spr/m17/a.zqspr", bytes);
        root.put("spr/b.zqspr", bytes);
        mgr = cPreLoadManager::sharedClass();
    }
    // Call this before AddPreLoad when a test expects a variant, as the kind is read at load time.
    void enterRoom(int mapKind) {
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = mapKind;
    }

    utiltest::ContentRoot root;
    cPreLoadManager* mgr = nullptr;
    // The room's map kind reaches the manager through the game's toolkit host.
    testsupport::LayerLinks links;
};

TEST_F(PreLoadTest, MapVariantFolders) {
    // Kinds 0 and 3 share the m0 folder, while 17 has its own. Kinds without a variant, a negative
    // kind and a path with no folder give back the path unchanged.
    const struct {
        const char* path;
        int kind;
        const char* file;
    } cases[] = {
        {"spr/a.zqspr", 3, "spr/m0/a.zqspr"},   {"spr/a.zqspr", 0, "spr/m0/a.zqspr"},
        {"spr/a.zqspr", 17, "spr/m17/a.zqspr"}, {"spr/a.zqspr", 5, "spr/a.zqspr"},  // no m5 variant
        {"spr/a.zqspr", 18, "spr/a.zqspr"},     {"spr/a.zqspr", -1, "spr/a.zqspr"},
        {"spr/b.zqspr", 0, "spr/b.zqspr"},      {"a.zqspr", 0, "a.zqspr"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind(c.path, c.kind).c_str(), c.file) << c.path << " " << c.kind;
    // Must run before enterRoom, which sets gGlobal; after that the same call resolves to the m17
    // file.
    EXPECT_STREQ(cPreLoadManager::getFileNameByMap("spr/a.zqspr").c_str(), "spr/a.zqspr");  // no client state
    enterRoom(17);
    EXPECT_STREQ(cPreLoadManager::getFileNameByMap("spr/a.zqspr").c_str(), "spr/m17/a.zqspr");
}

// A match asks for the same files each turn: the answers, a missing map version among them,
// are kept until the content lookups change, and then asked of the files again.
TEST_F(PreLoadTest, MapVersionsAreKeptUntilTheLookupsChange) {
    // These first two lookups store the misses for kind 5 that the rest of the test depends on.
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/a.zqspr", 5).c_str(), "spr/a.zqspr");
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/b.zqspr", 5).c_str(), "spr/b.zqspr");
    // A file that appears without the lookups being told is not seen.
    std::filesystem::create_directories(root.path() + "/spr/m5");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next lookup.
    std::ofstream(root.path() + "/spr/m5/a.zqspr", std::ios::binary) << spriteFile();
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/a.zqspr", 5).c_str(), "spr/a.zqspr");
    // Answers are kept per path and kind: the remembered miss for kind 5 does not hide the variant
    // for 17.
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/a.zqspr", 17).c_str(), "spr/m17/a.zqspr");
    // Drops the kept answers but not the content root, so m5/a is now found there.
    ZqFileUtils::ClearSearchPath();
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/a.zqspr", 5).c_str(), "spr/m5/a.zqspr");
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/b.zqspr", 5).c_str(), "spr/b.zqspr");
    testsupport::TempDir other;
    ASSERT_TRUE(other.write("spr/m5/b.zqspr", spriteFile()));
    // The lookup just above stored b's miss again; adding a path must discard it without a
    // separate ClearSearchPath. The result stays relative to the search path.
    ZqFileUtils::AddSearchPath(other.path().c_str());
    EXPECT_STREQ(cPreLoadManager::getFileNameByMapKind("spr/b.zqspr", 5).c_str(), "spr/m5/b.zqspr");
}

TEST_F(PreLoadTest, LoadsTheVariantOfTheRoomsMapKindAndReloadsForAnotherKind) {
    enterRoom(3);
    mgr->AddPreLoad("spr/a.zqspr", false, SCENE_INGAMELOADING);
    std::string file;
    // The second argument receives the name of the file really loaded, here m0 for kind 3.
    CCZqSprite* first = mgr->GetPreLoad("spr/a.zqspr", &file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(file, "spr/m0/a.zqspr");
    EXPECT_EQ(mgr->GetPreLoadData("spr/a.zqspr")->state, cPreLoadManager::kStateLoaded);
    // Loading again for the same kind keeps the node.
    mgr->AddPreLoad("spr/a.zqspr", false, SCENE_INGAME);
    EXPECT_EQ(mgr->GetPreLoad("spr/a.zqspr"), first);
    // The node is reused, yet the entry takes the scene of the latest request.
    EXPECT_EQ(mgr->GetPreLoadData("spr/a.zqspr")->scene, SCENE_INGAME);

    enterRoom(17);
    mgr->AddPreLoad("spr/a.zqspr", false, SCENE_INGAME);
    // The file name proves the reload. Comparing with the first pointer would not, since a new
    // node may reuse a freed address.
    ASSERT_NE(mgr->GetPreLoad("spr/a.zqspr", &file), nullptr);
    EXPECT_EQ(file, "spr/m17/a.zqspr");
    EXPECT_STREQ(mgr->getFileNameByPreLoad("spr/a.zqspr").c_str(), "spr/m17/a.zqspr");
}

TEST_F(PreLoadTest, AFileThatCannotLoadLeavesNoSprite) {
    std::string key = "spr/missing.zqspr";
    std::string file = key;
    // Registering creates an entry without loading, so the failed load leaves it in the requested
    // state. The unregistered path below gets no entry at all.
    mgr->AddPreLoadData(key, file, false, SCENE_LOBBY);
    mgr->AddPreLoad(key, false, SCENE_LOBBY);
    ASSERT_NE(mgr->GetPreLoadData(key), nullptr);
    EXPECT_EQ(mgr->GetPreLoadData(key)->state, cPreLoadManager::kStateRequested);
    EXPECT_EQ(mgr->GetPreLoad(key), nullptr);
    mgr->AddPreLoad("spr/other-missing.zqspr", false, SCENE_LOBBY);
    EXPECT_EQ(mgr->GetPreLoadData("spr/other-missing.zqspr"), nullptr);
}

TEST_F(PreLoadTest, CleanUpKeepsKeepFlaggedEntriesOfTheSceneAndRegisteredOnes) {
    root.put("spr/c.zqspr", spriteFile());
    mgr->AddPreLoad("spr/a.zqspr", true, SCENE_LOBBY);
    mgr->AddPreLoad("spr/b.zqspr", true, SCENE_INGAMELOADING);
    mgr->AddPreLoad("spr/c.zqspr", false, SCENE_LOBBY);
    std::string key = "spr/registered.zqspr";
    std::string file = key;
    // Neither its keep flag nor its scene matches the clean-up below, so its survival must come
    // from something else.
    mgr->AddPreLoadData(key, file, false, SCENE_INGAMELOADING);
    _CALLBACKDATA cb;
    mgr->AddPreLoadDataCallback(key, cb);
    EXPECT_EQ(mgr->GetPreLoadData(key)->callbacks.size(), 1u);

    // With true, a loaded entry needs both the keep flag and the matching scene: a stays, b fails
    // on scene and c on the flag. Survivors go back to idle.
    mgr->RemoveAllPreLoad(true, SCENE_LOBBY);
    ASSERT_NE(mgr->GetPreLoad("spr/a.zqspr"), nullptr);
    EXPECT_EQ(mgr->GetPreLoadData("spr/a.zqspr")->state, cPreLoadManager::kStateIdle);
    EXPECT_EQ(mgr->GetPreLoadData("spr/b.zqspr"), nullptr);
    EXPECT_EQ(mgr->GetPreLoadData("spr/c.zqspr"), nullptr);
    ASSERT_NE(mgr->GetPreLoadData(key), nullptr);
    EXPECT_EQ(mgr->GetPreLoadData(key)->state, cPreLoadManager::kStateIdle);

    // With false the keep flag no longer protects a, even though its scene matches.
    mgr->RemoveAllPreLoad(false, SCENE_LOBBY);
    EXPECT_EQ(mgr->GetPreLoadData("spr/a.zqspr"), nullptr);
    EXPECT_NE(mgr->GetPreLoadData(key), nullptr);
    EXPECT_STREQ(mgr->getFileNameByPreLoad(key.c_str()).c_str(), key.c_str());
}

TEST_F(PreLoadTest, RemovingKeepsAnEntryWithoutASpriteAndReRegisteringDropsTheNode) {
    std::string key = "spr/b.zqspr";
    std::string file = key;
    mgr->AddPreLoad(key, false, SCENE_LOBBY);
    ASSERT_NE(mgr->GetPreLoad(key), nullptr);
    // Registering a loaded key again discards its node, returns it to requested and takes the new
    // keep flag.
    mgr->AddPreLoadData(key, file, true, SCENE_INGAME);
    EXPECT_EQ(mgr->GetPreLoad(key), nullptr);
    EXPECT_EQ(mgr->GetPreLoadData(key)->state, cPreLoadManager::kStateRequested);
    EXPECT_TRUE(mgr->GetPreLoadData(key)->keep);
    // Without a sprite the entry survives removal; once loaded again, the same call erases it.
    mgr->RemovePreLoad(key);
    EXPECT_NE(mgr->GetPreLoadData(key), nullptr);
    mgr->AddPreLoad(key, false, SCENE_INGAME);
    mgr->RemovePreLoad(key);
    EXPECT_EQ(mgr->GetPreLoadData(key), nullptr);
    // An unknown key gives null and leaves the output string empty.
    std::string none;
    EXPECT_EQ(mgr->GetPreLoad("spr/none.zqspr", &none), nullptr);
    EXPECT_TRUE(none.empty());
}

// Argument for one thread. It is passed by pointer, so it must outlive the thread that runs it.
struct LoadJob {
    cPreLoadManager* manager;
    std::string key;
    static void* run(void* arg) {
        auto* job = static_cast<LoadJob*>(arg);
        job->manager->AddPreLoad(job->key, true, SCENE_LOBBY);
        return nullptr;
    }
};

// Preload threads load through the table's lock; the main thread takes the nodes after them.
TEST_F(PreLoadTest, WorkerThreadsLoadIntoTheTable) {
    root.put("spr/c.zqspr", spriteFile());
    // b appears twice so that two threads compete for one key; three jobs must end as two entries.
    LoadJob jobs[] = {{mgr, "spr/b.zqspr"}, {mgr, "spr/c.zqspr"}, {mgr, "spr/b.zqspr"}};
    ZqThread threads[3];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(threads[i].CreateThread(&LoadJob::run, &jobs[i]));
    // All joins come before the table is read and before the jobs go out of scope.
    for (ZqThread& t : threads) t.Join();
    engine::Director::getInstance()->mainLoop(0.02f);  // a node a worker replaced is released here
    EXPECT_NE(mgr->GetPreLoad("spr/b.zqspr"), nullptr);
    EXPECT_NE(mgr->GetPreLoad("spr/c.zqspr"), nullptr);
    EXPECT_EQ(mgr->getDataList()->size(), 2u);
    // Both entries were loaded with the keep flag for this scene, so the clean-up removes neither.
    mgr->RemoveAllPreLoad(true, SCENE_LOBBY);
    EXPECT_EQ(mgr->getDataList()->size(), 2u);
}

}  // namespace
