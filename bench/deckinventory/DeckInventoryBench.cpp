// A deck's inventory of owned cards over small layouts: rebuilding the list (sorted, stacked,
// a row per shown card whose face fills as it scrolls into view) for 2,000 cards against 20.
// The collection is the card list bench's grown player's: cards of fifty characters in every
// grade, most of them locked, every fifth a material that stacks with its likes, with the stack
// table loaded. Prints the ratio.
#include <benchmark/benchmark.h>

#include "support/CardCollection.h"
#include "support/RatioReporter.h"

#include <cstring>
#include <string>

#include "screens/Deck/cDeckInvenListUI.h"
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


std::string file(const std::string& multiScenes) {
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":100,"height":100}],)"
           R"("sheets":[{"image":0,"rect":[0,0,100,100],"offset":[0,0]}],)"
           R"("scenes":[{"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]}],)"
           R"("multiScenes":[)" + multiScenes + "]}";
}

std::string deckLayouts() {
    const std::string scroll =
        R"({"name":"<scroll>item","kind":"script","script":{"text":"v","rect":[0,100,600,0]},"text":"LineItemCount=6"})";
    const std::string empty = R"({"name":"<text>no_luckyitem","kind":"text","label":"-","textData":{"rect":[0,20,200,0],"size":12}})";
    return file(R"({"name":"inven_card_scroll","playTime":500,"tracks":[)" + scroll + "," + empty + "]}");
}

std::string cellLayouts() {
    const std::string item = R"({"name":"<layer>item","kind":"script","script":{"text":"l","rect":[0,100,100,0]}})";
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,100,100,0]}})";
    return file(R"({"name":"cardList_Item_deck","playTime":500,"tracks":[)" + bound + "," + item + "]}");
}

class World {
public:
    World() : m_cards({{"spr/lobby_dual_control.zqspr", deckLayouts()}, {"spr/lobby_card_character.zqspr", cellLayouts()}}) {}
    void own(int count) { m_cards.own(count); }
    cDeckInvenCardListLayer* list() {
        if (!m_list) {
            m_list = cDeckInvenCardListLayer::create();
            m_cards.scene()->addChild(m_list);
        }
        return m_list;
    }

private:
    benchsupport::CardCollection m_cards;
    cDeckInvenCardListLayer* m_list = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().own(static_cast<int>(state.range(0)));
    cDeckInvenCardListLayer* list = world().list();
    for (auto _ : state) list->updateList();
}

BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        r.printRatio("deck inventory build, 2000 cards / 20 cards", "BM_BuildList/2000", "BM_BuildList/20");
    });
}
