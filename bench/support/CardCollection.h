#pragma once
// A grown player's card collection for the card list benchmarks: cards of fifty characters in
// every grade, most of them locked (a locked card keeps its own row), every fifth a material
// that stacks with its likes, with the stack table loaded as the game loads it; the layouts each
// benchmark's screen reads are written into the collection's content folder first.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace benchsupport {

// A list screen's two layouts: the list (its vertical scroll of six a line and a count label)
// and its item (a bound and the item's holder layer).
inline std::string scrollListLayouts(const std::string& scroll, const std::string& list, const std::string& item) {
    const std::string scrollTrack = R"({"name":")" + scroll +
                                    R"(","kind":"script","script":{"text":"v","rect":[0,100,600,0]},"text":"LineItemCount=6"})";
    const std::string text = R"({"name":"<text>cardea","kind":"text","label":"-","text":"-","textData":{"rect":[0,20,200,0],"size":12}})";
    const std::string holder = R"({"name":"<layer>item","kind":"script","script":{"text":"l","rect":[0,100,100,0]}})";
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,100,100,0]}})";
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":100,"height":100}],)"
           R"("sheets":[{"image":0,"rect":[0,0,100,100],"offset":[0,0]}],)"
           R"("scenes":[{"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]}],)"
           R"("multiScenes":[{"name":")" + list + R"(","playTime":500,"tracks":[)" + scrollTrack + "," + text +
           R"(]},{"name":")" + item + R"(","playTime":500,"tracks":[)" + bound + "," + holder + "]}]}";
}

class CardCollection {
public:
    static constexpr int kCardItem = 2100;
    static constexpr int kCharacters = 50;

    // files: content-relative paths and their bytes (the screen's layouts).
    explicit CardCollection(const std::vector<std::pair<std::string, std::string>>& files) {
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        for (const auto& f : files) m_dir.write(f.first, f.second);
        std::string rows;
        for (int c = 0; c < kCharacters; ++c) {
            _ITEM_INFO row;
            std::memset(&row, 0, sizeof row);
            row.itemInfoUID = kCardItem + c;
            row.itemType = 2;
            row.characterType = 7 + c;
            rows.append(reinterpret_cast<const char*>(&row), sizeof row);
        }
        m_dir.write("Data/ItemList.dat", rows);
        // One listed item outside the collection: the collection's cards stack by likeness.
        stStackItemData listed{};
        const int32_t group = 9, item = 999;
        std::memcpy(listed.raw, &group, 4);
        std::memcpy(listed.raw + 4, &item, 4);
        m_dir.write("Data/StackImpose.dat", std::string(reinterpret_cast<const char*>(&listed), sizeof listed));
        ZqFileUtils::ClearSearchPath();
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->LoadStackItemGroupInfo("Data/StackImpose.dat");
        engine::Director* director = engine::Director::getInstance();
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
        m_items = new RondelItemManager();
        m_items->LoadItemInfoList("Data/ItemList.dat");
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(m_items);
    }
    ~CardCollection() { cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr); }
    CardCollection(const CardCollection&) = delete;
    CardCollection& operator=(const CardCollection&) = delete;

    // The inventory holds count cards, in the order the collection deals them.
    void own(int count) {
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        inventory->ClearInven();
        for (int i = 0; i < count; ++i) {
            stRONDEL_ITEM card;
            std::memset(&card, 0, sizeof card);
            card.OwnedItemUID = 1000 + i;
            card.ItemInfoUID = kCardItem + i % kCharacters;
            card.gradeType = (i / kCharacters) % 6;
            card.shUseDay = -1;
            card.shUseNum = -1;
            if (cRondelItem* owned = inventory->AddItem(&card, false)) owned->setIsLock(i % 5 != 0);
        }
    }
    engine::Scene* scene() const { return m_scene; }

private:
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
    RondelItemManager* m_items = nullptr;
};

}  // namespace benchsupport
