/*
 * Checks pieces of the intro one at a time, without a full run of the scene: what its start stops,
 * how it words file sizes, how the storage move reports its state, and what the storage version
 * helpers answer with no hook set. The timer test moves time by calling the director's main loop
 * with fixed steps. The storage move is tested by calling the worker's callbacks directly and
 * reading the popup's static members, through which the two share their state.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "screens/Intro/cIntroScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"

namespace {

// Every start of the intro stops the world tour's arrival timer of an earlier session.
TEST(IntroScene, TheStartStopsTheWorldToursArrivalTimer) {
    engine::Director::getInstance();
    cWorldTourDataManager* tour = cWorldTourDataManager::sharedClass();
    // Ten minutes, and no frame runs before the check after OnStartScene(), so the timer cannot
    // have ended by running out.
    tour->ScheduleTravelingArrivalEndTimer(600.0f);
    ASSERT_TRUE(tour->isTravelingArrivalEndTimerScheduled());
    cIntroScene* intro = cIntroScene::node();
    ASSERT_NE(intro, nullptr);
    intro->OnStartScene();
    EXPECT_FALSE(tour->isTravelingArrivalEndTimerScheduled());
    // Scheduled again, it fires once after its time and stops itself.
    tour->ScheduleTravelingArrivalEndTimer(1.0f);
    // Half a second on either side of the 1 s limit keeps float rounding of the 0.05 steps from
    // deciding the result.
    for (int i = 0; i < 10; ++i) engine::Director::getInstance()->mainLoop(0.05f);  // 0.5 s
    EXPECT_TRUE(tour->isTravelingArrivalEndTimerScheduled());
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.05f);  // 1.5 s
    EXPECT_FALSE(tour->isTravelingArrivalEndTimerScheduled());
}

TEST(IntroScene, SizesNeverReadSmallerForALargerSize) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    // Values are cut, not rounded: 524287 / 1024 is 511.99 and reads 511 KByte. From 524288 the
    // unit is MB with one decimal, so 1048575 reads 0.9. From 2097152 the decimal goes: 5000000 is
    // 4.77 MB and reads 4. The last row, 5 * 2^40 bytes, needs 64-bit arithmetic.
    const Case cases[] = {
        {0, "0 Byte"},          {1023, "1023 Byte"},      {1024, "1 KByte"},        {524287, "511 KByte"},
        {524288, "0.5 MB"},     {1048575, "0.9 MB"},      {1048576, "1.0 MB"},      {2072575, "1.9 MB"},
        {2072576, "1.9 MB"},    {2097151, "1.9 MB"},      {2097152, "2 MB"},        {5000000, "4 MB"},
        {int64_t(5) << 40, "5242880 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(cIntroScene::getFileSizeString(c.bytes), c.text) << c.bytes;
}

TEST(IntroScene, TheMoveStatusIsSharedAsAtomics) {
    static_assert(std::is_same<decltype(cResourceCopyPopup::m_iAOSMoveFileStatus), std::atomic<int>>::value, "");
    static_assert(std::is_same<decltype(cResourceCopyPopup::m_i64AOSMoveFileTotalCount), std::atomic<int64_t>>::value, "");
    cResourceCopyPopup::cOptimizeDataStorageThread worker;
    // No thread is started here. onInit stores the total, onProgress the current count, and the
    // two endings differ only in status: 2 for complete, 3 for an error, which replaces the 2.
    worker.onInit(10);
    worker.onProgress(4);
    EXPECT_EQ(cResourceCopyPopup::m_i64AOSMoveFileTotalCount.load(), 10);
    EXPECT_EQ(cResourceCopyPopup::m_i64AOSMoveFileCurrenctCount.load(), 4);
    worker.onComplete();
    EXPECT_EQ(cResourceCopyPopup::m_iAOSMoveFileStatus.load(), 2);
    worker.onError();
    EXPECT_EQ(cResourceCopyPopup::m_iAOSMoveFileStatus.load(), 3);
    EXPECT_FALSE(worker.checkSkipMove("a", "b", 0));
}

TEST(IntroScene, WithoutAnEditionHookNoStorageHoldsAVersion) {
    // With the hook released, the version reads 0, the path does not pass as valid, and comparing
    // two storages gives false.
    KaroPatchManager::getInstance()->release();
    EXPECT_EQ(_DataStorageUtils::ReadVersionFromWritablePath("/nowhere"), 0);
    EXPECT_FALSE(_DataStorageUtils::checkValidDataStorage("/nowhere"));
    EXPECT_FALSE(_DataStorageUtils::greaterDataStorageVersion("/a", "/b"));
}

}  // namespace
