// The jewel tab's card list over small layouts: rebuilding it (the owned cards with sockets in
// the tab's sort, an empty cell per card that fills its face as it scrolls into view) for 2,000
// socketed cards against 20. Prints the ratio. The collection is the card list benchmarks'
// grown player's, every card with two sockets.
#include <benchmark/benchmark.h>

#include "support/CardCollection.h"
#include "support/RatioReporter.h"

#include <fstream>
#include <sstream>
#include <string>

#include "screens/Card/cCharacterCardJewelLayer.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"

namespace {

std::string listLayouts() {
    const std::string scroll =
        R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,180,400,0]},"text":"LineItemCount=4"})";
    const std::string item = R"({"name":"<layer>item","kind":"script","script":{"text":"l","rect":[0,90,60,0]}})";
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,90,60,0]}})";
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":100,"height":100}],)"
           R"("sheets":[{"image":0,"rect":[0,0,100,100],"offset":[0,0]}],)"
           R"("scenes":[{"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]}],)"
           R"("multiScenes":[{"name":"jewel_card_list","playTime":500,"tracks":[)" + scroll +
           R"(]},{"name":"jewel_cardList_Item","playTime":500,"tracks":[)" + bound + "," + item + "]}]}";
}

// The card faces' layouts: the socket layouts the jewel suites draw, with a frame for each of
// the face's parts (a bound, a press area and a layer), and the cover suites' card covers.
std::string fileBytes(const char* path) {
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The list of the given key of a sprite file with the entries (each ending in a comma) first.
void prepend(std::string& doc, const char* key, const std::string& entries) {
    for (const std::string& head : {"\"" + std::string(key) + "\": [", "\"" + std::string(key) + "\":["}) {
        const size_t at = doc.find(head);
        if (at == std::string::npos) continue;
        doc.insert(at + head.size(), entries);
        return;
    }
}

std::string faceLayouts() {
    std::string doc = fileBytes(JEWEL_FIXTURE "/spr/largeCardBg.zqspr");
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,400,240,0]}})";
    const std::string press = R"({"name":"<btn>bg","scene":{"scene":"face","x":0,"y":0}})";
    const std::string layer = R"({"name":"<layer>bg","kind":"script","script":{"text":"l","rect":[0,400,240,0]}})";
    std::string multis;
    for (const char* name : {"cardBg", "btnCardBg", "popCardInfor", "lineBg", "nameClass", "SpecialCardinfo", "back"})
        multis += R"({"name":")" + std::string(name) + R"(","playTime":500,"tracks":[)" + bound + "," + press + "," + layer + "]},";
    const std::string face = R"({"name":"face","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]},)";
    prepend(doc, "multiScenes", multis);
    prepend(doc, "scenes", face);
    return doc;
}

// The cover suites' card covers with a frame for the lock picture of a locked card.
std::string coverLayouts() {
    std::string doc = fileBytes(COVER_FIXTURE "/spr/cover.zqspr");
    const std::string lock =
        R"({"name":"card_cover_lock_img","playTime":500,"tracks":[{"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,40,40,0]}}]},)";
    prepend(doc, "multiScenes", lock);
    return doc;
}

class World {
public:
    World() : m_cards({{"spr/lobby_card_jewel.zqspr", listLayouts()}, {"spr/largeCardBg.zqspr", faceLayouts()},
                                {"spr/cover.zqspr", coverLayouts()}}) {
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->MaxCardInventory = 3000;
    }
    // The inventory holds count cards, each with two open sockets of the first group.
    void own(int count) {
        m_cards.own(count);
        cJewelManager* jewels = cJewelManager::sharedClass();
        for (int i = 0; i < count; ++i) {
            stRONDEL_ITEM_SOCKET sockets{};
            sockets.OwnedItemUID = 1000 + i;
            sockets.Socket[0] = {1, 0};
            sockets.Socket[1] = {1, 0};
            jewels->AddJewelBindItem(&sockets);
        }
    }
    cCharacterCardJewelLayer* tab() {
        if (!m_tab) {
            m_tab = cCharacterCardJewelLayer::node();
            if (m_tab) {
                m_tab->InitJewelView();  // as the card scene builds its jewel tab
                m_cards.scene()->addChild(m_tab);
            }
        }
        return m_tab;
    }

private:
    benchsupport::CardCollection m_cards;
    cCharacterCardJewelLayer* m_tab = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().own(static_cast<int>(state.range(0)));
    cCharacterCardJewelLayer* tab = world().tab();
    if (!tab) {
        state.SkipWithError("no jewel tab");
        return;
    }
    for (auto _ : state) tab->UpdateInventoryCardList();
}

BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("jewel card list build, 2000 cards / 20 cards", "BM_BuildList/2000", "BM_BuildList/20");
    });
}
