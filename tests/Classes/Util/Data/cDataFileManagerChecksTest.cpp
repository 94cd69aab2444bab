// The data-file manager's phases as the start-up road and a reconnect meet them: a refused file
// is one line in the log and the phase goes on; a clear leaves nothing of the last load behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/Log.h"
#include "model/Data/cDataFileManager.h"

namespace {

using datatest::ContentRoot;

template <class T>
T keyed(int key, uint8_t mark) {
    auto rec = datatest::zeroed<T>();
    datatest::setAt<int32_t>(rec, 0, key);
    datatest::setAt<uint8_t>(rec, sizeof(T) - 1, mark);
    return rec;
}

// In the client-only phase a cut table is one log line naming it; the phase's other tables load,
// and its own lookups find nothing.
TEST(cDataFileManagerChecks, PhaseReportsACutTableOnceAndGoesOn) {
    ContentRoot root;
    cDataFileManager* manager = cDataFileManager::sharedClass();
    manager->clearData();
    root.putRecords("Data/OrbitMoveInfo.dat", std::vector<stOrbitMoveInfo>{keyed<stOrbitMoveInfo>(7, 0x77)});
    root.putRecords("Data/HUDinfo.dat", std::vector<stHudScaleInfo>{keyed<stHudScaleInfo>(3, 0x33)});
    int baseline = 0;
    {
        engine::ScopedLogCapture log;
        EXPECT_TRUE(manager->loadClientExclusiveData());
        EXPECT_FALSE(log.contains("HUDinfo"));
        baseline = log.lines();
    }
    ASSERT_NE(manager->getHudScaleInfo(3), nullptr);

    manager->clearData();
    root.put("Data/HUDinfo.dat", ContentRoot::bytesOf(std::vector<stHudScaleInfo>{keyed<stHudScaleInfo>(3, 0x33)}) + "!");
    engine::ScopedLogCapture log;
    EXPECT_TRUE(manager->loadClientExclusiveData());
    EXPECT_EQ(log.lines(), baseline + 1) << log.text();
    EXPECT_TRUE(log.contains("\"Data/HUDinfo.dat\"")) << log.text();
    EXPECT_TRUE(log.contains("파일 로드를 실패했습니다.")) << log.text();
    EXPECT_EQ(manager->getHudScaleInfo(3), nullptr);
    const stOrbitMoveInfo* orbit = manager->getOrbitMoveInfo(7);
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->raw[11], 0x77);
}

// A reconnect clears and reloads: what the last load put in the display tables and the options
// is gone, so a file now missing finds nothing stale.
TEST(cDataFileManagerChecks, ClearLeavesNothingOfTheLastLoad) {
    ContentRoot root;
    cDataFileManager* manager = cDataFileManager::sharedClass();
    manager->clearData();
    root.putRecords("Data/HUDinfo.dat", std::vector<stHudScaleInfo>{keyed<stHudScaleInfo>(3, 0x33)});
    root.putRecords("Data/RewardValue.dat", std::vector<_AI_REWARD_INFO>{keyed<_AI_REWARD_INFO>(1, 1)});
    std::vector<int64_t> options(103, 9);
    root.putRecords("Data/ClientOption.dat", options);
    {
        engine::ScopedLogCapture quiet;
        manager->loadClientExclusiveData();
    }
    ASSERT_NE(manager->getHudScaleInfo(3), nullptr);
    ASSERT_EQ(manager->getAiReward().size(), 1u);
    ASSERT_EQ(manager->getClientOption(102), 9);

    manager->clearData();
    EXPECT_EQ(manager->getHudScaleInfo(3), nullptr);
    EXPECT_TRUE(manager->getAiReward().empty());
    EXPECT_EQ(manager->getClientOption(102), 0);
}

// The intro reads the first-run tips only on the first run.
TEST(cDataFileManagerChecks, IntroReadsTheFirstRunTipsOnlyOnTheFirstRun) {
    ContentRoot root;
    cDataFileManager* manager = cDataFileManager::sharedClass();
    root.putRecords("Data/First_SlideShowLoadingTips.dat",
                    std::vector<stSlideShowLoadingTips>{keyed<stSlideShowLoadingTips>(1, 1), keyed<stSlideShowLoadingTips>(2, 2)});
    manager->LoadIntroClientData(false);
    EXPECT_TRUE(manager->getFirstSlideShowLoadingTips().empty());
    manager->LoadIntroClientData(true);
    EXPECT_EQ(manager->getFirstSlideShowLoadingTips().size(), 2u);
}

// The multimap display tables keep every row of a repeated key, in file order, where a map would
// refuse the file.
TEST(cDataFileManagerChecks, MultimapTablesKeepEveryRowOfARepeatedKey) {
    ContentRoot root;
    cDataFileManager* manager = cDataFileManager::sharedClass();
    manager->clearData();
    auto pair = [&root](const char* file, auto first, auto second) {
        using T = decltype(first);
        root.putRecords(file, std::vector<T>{first, second});
    };
    pair("Data/LuckyItemDictionary.dat", keyed<_LuckyItemDictionary>(5, 1), keyed<_LuckyItemDictionary>(5, 2));
    pair("Data/CardPackSpr.dat", keyed<_CardPackSpr>(5, 1), keyed<_CardPackSpr>(5, 2));
    pair("Data/LuckyItemGachaSpr.dat", keyed<_LuckyItemGachaSpr>(5, 1), keyed<_LuckyItemGachaSpr>(5, 2));
    pair("Data/Clientpush.dat", keyed<_ClientPush>(5, 1), keyed<_ClientPush>(5, 2));
    pair("Data/StackImpose.dat", keyed<stStackItemData>(5, 1), keyed<stStackItemData>(5, 2));
    std::vector<std::string> reported;
    manager->setLoadErrorHook([&reported](const std::string& text) { reported.push_back(text); });
    {
        engine::ScopedLogCapture quiet;
        manager->loadClientExclusiveData();
    }
    manager->setLoadErrorHook(nullptr);
    for (const std::string& text : reported)
        for (const char* file : {"LuckyItemDictionary", "CardPackSpr", "LuckyItemGachaSpr", "Clientpush", "StackImpose"})
            EXPECT_EQ(text.find(file), std::string::npos) << text;
    auto marks = [](const auto& table) {
        std::vector<int> out;
        for (const auto& entry : table) {
            const auto& rec = entry.second;
            out.push_back(reinterpret_cast<const uint8_t*>(&rec)[sizeof(rec) - 1]);
        }
        return out;
    };
    const std::vector<int> both{1, 2};
    EXPECT_EQ(marks(manager->getLuckItemDictionary()), both);
    EXPECT_EQ(marks(manager->getCardPacSpr()), both);
    EXPECT_EQ(marks(manager->getLuckyItemGachaSpr()), both);
    EXPECT_EQ(marks(manager->getClientPush()), both);
    EXPECT_EQ(marks(manager->getStackItemData()), both);
}

}  // namespace
