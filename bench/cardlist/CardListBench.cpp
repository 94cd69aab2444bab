// The equip tab's list of owned cards over small layouts: rebuilding the list, and one frame that
// scrolls it by a screen (the cells coming into view fill their card faces), for 2,000 cards
// against 20 cards; the scrolling frame also against an empty frame. Prints the ratios.
// The collection is a grown player's: cards of fifty characters in every grade, most of them
// locked (a locked card keeps its own row), every fifth a material that stacks with its likes,
// with the stack table loaded as the game loads it.
#include <benchmark/benchmark.h>

#include "support/CardCollection.h"
#include "support/RatioReporter.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cItemListLayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {


std::string listLayouts() { return benchsupport::scrollListLayouts("<scroll>card", "cardList", "cardList_Item"); }

class World {
public:
    World() : m_cards({{"spr/lobby_card_character.zqspr", listLayouts()}}) {
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->MaxCardInventory = 3000;
    }
    void own(int count) { m_cards.own(count); }
    cCharacterCardEquipLayer* tab() {
        if (!m_tab) {
            m_tab = cCharacterCardEquipLayer::node();
            m_cards.scene()->addChild(m_tab);
        }
        return m_tab;
    }

private:
    benchsupport::CardCollection m_cards;
    cCharacterCardEquipLayer* m_tab = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().own(static_cast<int>(state.range(0)));
    cCharacterCardEquipLayer* tab = world().tab();
    for (auto _ : state) tab->UpdateInventoryCharacter(false, true);
}

void BM_ScrollFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    world().own(count);
    cCharacterCardEquipLayer* tab = world().tab();
    tab->UpdateInventoryCharacter(false, true);
    CCZqScrollLayerEx* scroll = tab->getEquipListLayer()->getScrollLayer();
    engine::Director* director = engine::Director::getInstance();
    // One screen shows two lines of six cells: the frame moves by that share of the list.
    const int lines = (count + 5) / 6;
    const float step = lines > 2 ? 2.0f / static_cast<float>(lines - 2) : 1.0f;
    director->mainLoop(1.0f / 30.0f);  // the first screen's cells load outside the timing
    float position = 0;
    float direction = 1;
    for (auto _ : state) {
        // Down the list and back up, a screen per frame.
        position += direction * step;
        if (position >= 1.0f || position <= 0.0f) {
            position = position >= 1.0f ? 1.0f : 0.0f;
            direction = -direction;
        }
        if (scroll) scroll->scrollTo(position, 0.0f);
        director->mainLoop(1.0f / 30.0f);
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    world().own(0);
    world().tab()->UpdateInventoryCharacter(false, true);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoop(1.0f / 30.0f);
}

BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("list build, 2000 cards / 20 cards", "BM_BuildList/2000", "BM_BuildList/20");
    reporter.printRatio("scroll frame, 2000 cards / 20 cards", "BM_ScrollFrame/2000", "BM_ScrollFrame/20");
    reporter.printRatio("scroll frame, 2000 cards / empty frame", "BM_ScrollFrame/2000", "BM_EmptyFrame");
    benchmark::Shutdown();
    return 0;
}
