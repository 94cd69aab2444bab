// The lucky-item equip tab's list over small layouts: rebuilding it (the tab's default sort,
// equipped and new items first, stacks of alike items folded, an empty cell per row that fills
// its item face as it scrolls into view) for 2,000 owned items against 20. Prints the ratio.
// The collection is a grown player's: forty kinds of item in six grades, most of them
// enchanted (an enchanted item keeps its own row), every fifth plain and stacking with its
// likes, with the stack table loaded as the game loads it.
#include <benchmark/benchmark.h>

#include "support/CardCollection.h"
#include "support/RatioReporter.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/LuckyItem/cLuckyItemEquipLayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"

namespace {

constexpr int kKinds = 40;
constexpr int kFirstSkill = 3000;

std::string listLayouts() { return benchsupport::scrollListLayouts("<scroll>luckyitem", "lucky_item_list", "lucky_item_slot"); }

// The skill table: forty kinds, each in one of the six grades.
std::string skillRows() {
    std::string rows;
    for (int k = 0; k < kKinds; ++k) {
        _SKILL_UID_INFO row;
        std::memset(&row, 0, sizeof row);
        row.skillUID = kFirstSkill + k;
        row.effect[0].skillType = 11;
        row.itemGrade = k % 6;
        row.MaxEnchantNum = 10;
        row.growSkillType = -1;
        rows.append(reinterpret_cast<const char*>(&row), sizeof row);
    }
    return rows;
}

// The item faces' layouts, those the lucky-item suites draw.
std::string faceLayouts() {
    std::ifstream in(LUCKYITEM_FIXTURE "/spr/LuckyItem.zqspr");
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string skillTypes() {
    _SKILL_TYPE_INFO type{11, {0, 0, 0, 0}, 1};
    return std::string(reinterpret_cast<const char*>(&type), sizeof type);
}

class World {
public:
    World()
        : m_collection({{"spr/lobby_Luckyitem_UI.zqspr", listLayouts()},
                        {"spr/LuckyItem.zqspr", faceLayouts()},
                        {"Data/SkillUIDList.dat", skillRows()},
                        {"Data/SkillTypeList.dat", skillTypes()}}) {
        m_skills.LoadSkillTypeList("Data/SkillTypeList.dat");
        m_skills.LoadSkillUIDList("Data/SkillUIDList.dat");
        cGlobal* g = cGlobal::sharedClass();
        g->getInventory()->setSkillManager(&m_skills);
        g->GetMyPlayerInfoInLobby()->GetUserInfo()->MaxSkillInventory = 3000;
    }
    ~World() { cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The inventory holds count lucky items; one in fifty is new.
    void own(int count) {
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        for (int64_t uid : m_owned) inventory->DelSkillItem(uid);
        m_owned.clear();
        for (int i = 0; i < count; ++i) {
            OWNED_SKILL_INFO record{};
            record.ownedSkillUID = 7000 + i;
            record.SkillUID = kFirstSkill + i % kKinds;
            record.enchantNum = i % 5 == 0 ? 0 : 1 + i % 9;
            record.ExpireDate = -1;
            record.RemainCount = -1;
            if (cSkillItem* item = inventory->AddSkillItem(&record)) {
                item->setIsNew(i % 50 == 0);
                m_owned.push_back(record.ownedSkillUID);
            }
        }
    }
    cLuckyItemEquipLayer* tab() {
        if (!m_tab) {
            m_tab = cLuckyItemEquipLayer::node();
            if (m_tab) m_collection.scene()->addChild(m_tab);
        }
        return m_tab;
    }

private:
    benchsupport::CardCollection m_collection;
    SkillManager m_skills;
    std::vector<int64_t> m_owned;
    cLuckyItemEquipLayer* m_tab = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().own(static_cast<int>(state.range(0)));
    cLuckyItemEquipLayer* tab = world().tab();
    if (!tab) {
        state.SkipWithError("no lucky-item tab");
        return;
    }
    for (auto _ : state) tab->UpdateSkillItemList();
}

BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("lucky item list build, 2000 items / 20 items", "BM_BuildList/2000", "BM_BuildList/20");
    });
}
