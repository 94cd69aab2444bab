/*
 * Builds the data a puzzle-shop test needs and drives the shop through it. Layout files are
 * written into a temporary directory first, then SetUp installs them and registers display
 * strings. A test adds store rows, categories and banners as raw binary tables, feeds in server
 * messages through the receive helpers, opens the shop and reads back what its slots and labels
 * show. The helpers meet through shared names and numbers: the strings set in SetUp are the keys
 * the table builders write, and a row's index is what a sale entry refers to. Tables therefore
 * belong before openShop, and both ends of a shared name must change together.
 */
#pragma once
// The lobby with the puzzle shop's layouts, the rows of its store and the shop tables: offers
// arrive as the event-store list (4234), the item shop opens on its puzzle tab, and presses go to
// the buttons as the layouts built them. Time moves only by frames.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/cImgNumber.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cShopPuzzleLayer.h"
#include "screens/Shop/cShopPuzzleSlot.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/MenuItem.h"
#include "support/ScopedRestore.h"

namespace puzzleshop {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::scroll;
using lobbypanel::text;

// A picture number drawn from the digits of "spr/pop_result.zqspr".
inline std::string imgNum(const std::string& name) {
    // The name goes into the JSON unescaped, so it must not contain quotes or backslashes. The
    // text refers to pop_result and EventGoldmap_num, which writePieceLayouts writes as
    // spr/pop_result.zqspr; renaming either there breaks this reference.
    return R"J({"name": ")J" + name +
           R"J(", "kind": "script", "script": {"text": "n", "rect": [0, 30, 100, 10]}, "text": "pop_result(EventGoldmap_num)"})J";
}

// Tracks of several labels, each on its own line.
inline std::vector<std::string> texts(const std::vector<std::string>& names, std::vector<std::string> tracks = {}) {
    // Labels sit 25 apart starting at 10, so three names land at 10, 35 and 60. Tracks passed in
    // stay in front and the new ones follow, which lets calls to texts, scenes and layers be
    // chained on one list.
    int top = 10;
    for (const std::string& n : names) {
        tracks.push_back(text(n, top));
        top += 25;
    }
    return tracks;
}

// Appends like texts but gives no position, so these tracks take whatever placement scene uses by
// default.
inline std::vector<std::string> scenes(const std::vector<std::string>& names, std::vector<std::string> tracks = {}) {
    for (const std::string& n : names) tracks.push_back(scene(n));
    return tracks;
}

// Uses the same spacing as texts, and the position restarts at 10 on each call. Layers added to a
// list that already holds labels therefore share their rows instead of continuing below them.
inline std::vector<std::string> layers(const std::vector<std::string>& names, std::vector<std::string> tracks = {}) {
    int top = 10;
    for (const std::string& n : names) {
        tracks.push_back(layer(n, top));
        top += 25;
    }
    return tracks;
}

// The shop's layouts of the tests.
inline void writePieceLayouts(const testsupport::TempDir& dir) {
    // The list is threaded through three calls: each takes the previous result as its second
    // argument and appends to it. Leaving out that argument would drop the tracks gathered so far.
    std::vector<std::string> bar = texts({"<_text>tab_beginner", "<_text>tab_beginner_d", "<_text>piece_item",
                                          "<_text>piece_item_d", "<_text>piece_event", "<_text>piece_event_d",
                                          "<text>none_text", "<text>item_name", "<text>num"});
    bar = scenes({"<btn>beginner", "<btn>piece_item", "<btn>piece_event", "<scene>beginner_d", "<scene>piece_item_d",
                  "<scene>piece_event_d", "<_scene>begin_new", "<_scene>item_new", "<_scene>even_new",
                  "<scene>piece_bg_non", "<btn>go", "<btn>poke_cancel", "<btn>item", "<btn>books"},
                 bar);
    bar = layers({"<layer>item", "<layer>gauge", "<layer>fx_piece_1", "<layer>fx_piece_front", "<layer>fx_piece_back"},
                 bar);
    // The picture number is handed in as the starting list, so it comes before the labels. It
    // makes this layout's num a different kind of control from the num text of the button bar,
    // which is why label() has a second lookup.
    std::vector<std::string> slot = texts({"<_text>mission", "<_text>item", "<text>numbers", "<text>numbers2",
                                           "<text>time"},
                                          {imgNum("<_imgNum>num")});
    slot = scenes({"<scene>dim", "<_btn>item", "<_btn>guid_normal", "<_btn>guid_view", "<scene>bkimg", "<scene>bkimg2",
                   "<_btn>poke_d", "<_btn>poke", "<_btn>buy"},
                  slot);
    slot = layers({"<_layer>item_pack", "<_layer>item", "<layer>fx_piece_normal"}, slot);
    std::vector<std::string> content = texts({"<_text>reset_number", "<_text>piece_num", "<text>buy_number",
                                              "<text>buy_time", "<_text>reset_time", "<text>title"});
    content = scenes({"<scene>info_pop", "<btn>piece_buy", "<btn>reward2"}, content);
    content.push_back(scroll("<scroll>Item"));
    // Yields six layers, one set for each pack size: item_list1_0, then item_list2_0 and
    // item_list2_1, then item_list3_0 to item_list3_2. The first number is the size of the set and
    // the second a zero-based position in it.
    for (int count = 1; count <= 3; ++count)
        for (int n = 0; n < count; ++n)
            content.push_back(layer("<layer>item_list" + std::to_string(count) + "_" + std::to_string(n)));
    std::vector<std::string> entry = texts({"<text>info_count"});
    entry = scenes({"<btn>guid_btn"}, entry);
    entry = layers({"<layer>Item", "<layer>piece_info_pop"}, entry);
    // The names used by the table builders must exist here: icon_a is written by useThirdLevel,
    // while banner_a and banner_b are available to tests as banner names.
    dir.write("spr/lobby_shop.zqspr",
              file({multi("btn_piece", bar), multi("piece_normal", slot), multi("pop_bg", {scene("<btn>reward2")}),
                    multi("piece_pop", content), multi("piece_item", entry),
                    multi("piece_info_pop", texts({"<text>title", "<text>desc"}, layers({"<layer>item1", "<layer>card1"}))),
                    multi("piece_info", {scene("<btn>close")}), multi("guide_a", {scene("<btn>close")}),
                    multi("banner_a", {scene("<scene>a")}), multi("banner_b", {scene("<scene>b")})},
                   {"fx_piece_normal", "fx_piece_1", "fx_piece_front", "fx_piece_back", "icon_a"}));

    // Four page backgrounds, piece_bg_01 to piece_bg_04, get identical contents, so a test can use
    // the same control names whichever of them is shown.
    std::vector<std::string> backs;
    for (int i = 1; i <= 4; ++i)
        backs.push_back(multi("piece_bg_0" + std::to_string(i),
                              {scroll("<scroll>scroll_layer_mission"), scroll("<scroll>scroll_layer_category"),
                               layer("<layer>event_normal", 300)}));
    // The nested calls run from the inside out, so the track order is the item layer, then the
    // scenes, then the two labels.
    backs.push_back(multi("btn_tab_piece", texts({"<_text>tab_text", "<_text>tab_text_s"},
                                                 scenes({"<btn>item_piece", "<btn>item_piece_s", "<scene>bg_btn"},
                                                        layers({"<layer>item"})))));
    backs.push_back(multi("guide_1", {text("<text>body")}));
    dir.write("spr/lobby_bg.zqspr", file(backs));

    // One track list serves both result_piece and result_piece_buy; a control added here appears
    // in both.
    std::vector<std::string> notice = texts({"<text>item_name", "<text>num"}, layers({"<layer>item", "<layer>gauge",
                                                                                     "<layer>check"}));
    notice.push_back(scene("<btn>piece_buy"));
    dir.write("spr/lobby_pop.zqspr",
              file({multi("result_piece", notice), multi("result_piece_buy", notice),
                    multi("result_piece_ef", {layer("<_layer>point_num")}),
                    multi("piece_pop", texts({"<text>info1", "<_text>yesBtnText", "<text>item_name", "<text>num"},
                                             layers({"<layer>item", "<layer>gauge"}, {scene("<btn>okBtn")}))),
                    multi("system_pop_ok", texts({"<text>title", "<text>body"}, {scene("<btn>okBtn")})),
                    multi("shopSuccess", texts({"<text>popInfor_1"})),
                    multi("Puzzle_popup5_piece", texts({"<text>popTitle", "<text>info1"},
                                                       layers({"<layer>card"}, {scene("<btn>closeBtn")}))),
                    multi("Puzzle_popup6_piece", texts({"<text>itemname", "<text>itemstat", "<text>iteminfo",
                                                        "<text>itemlv"},
                                                       {scene("<btn>close"), scene("<btn>btn_chat_link")}))},
                   {"result_piece_check"}));
    dir.write("spr/pop_result.zqspr", file({}, {"EventGoldmap_num"}));
    dir.write("spr/gauge.zqspr", file({}, {"gauge_19_long"}));
}

// Tests derive from this fixture and call its helpers in order: tables and rows first, then the
// sale list, then openShop. The lookup helpers answer null, empty or false while no shop is open,
// so they can also be used to check that it is closed.
class PieceShopTest : public lobbynotice::LobbyNoticeTest {
protected:
    // The base set-up runs first, and the layouts must be on disk before shopFrame installs them.
    // A failed install leaves SetUp at once, so neither the table manager nor the strings below
    // are set.
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        writePieceLayouts(extra);
        ASSERT_TRUE(shopFrame.install());  // over the puzzle page's lobby_bg layouts
        gDataFileMan = cDataFileManager::sharedClass();
        cStringTable* t = cStringTable::sharedClass();
        // These keys are tied to the builders below: cat_1 to cat_3 match the names useCategories
        // composes, pc_name is the name every row() carries, and side_a and side_b come from
        // useThirdLevel. Category 2, for example, is stored as cat_2 and resolves to "Items".
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v66_1167_1", "##current##/##max##"}, {"v66_1175", "bought ##current## of ##max##"},
                 {"v66_1174", "no limit"}, {"v66_1152", "sold out"}, {"v66_1151", "sale over"},
                 {"v66_1154", "Pieces full"}, {"v66_1153", "You hold the most pieces."}, {"cat_1", "Starter"},
                 {"cat_2", "Items"}, {"cat_3", "Event"}, {"pc_name", "Piece Pack"}, {"side_a", "First"},
                 {"side_b", "Second"}})
            t->setText(kv.first, kv.second);
    }

    // A row of the puzzle store with one item (stock 10001) or, with entries, of those stocks.
    static _NEW_PIECE_STORE row(int index, int category, int side, int order, int kind, int64_t price,
                                std::vector<int32_t> stocks = {10001}) {
        // Zeroing the record matters for the text fields: each strncpy copies at most size minus
        // one bytes, so the last byte remains the terminator.
        _NEW_PIECE_STORE r{};
        r.iStore_Index = index;
        r.iStore_Category = category;
        r.iStore_SideMenu = side;
        r.nDisplayOrder = order;
        r.iStore_Type = kind;
        r.iStore_Price = price;
        std::strncpy(r.cStore_Name, "pc_name", sizeof r.cStore_Name - 1);
        std::strncpy(r.cStore_Guide_Spr, "-1", sizeof r.cStore_Guide_Spr - 1);
        std::strncpy(r.iStore_Guide_index, "-1", sizeof r.iStore_Guide_index - 1);
        // Stocks beyond kPieceStoreItemCount are dropped silently. Item places without a stock
        // stay all zero, so their UID is 0 and not the -1 given to filled ones.
        for (std::size_t i = 0; i < stocks.size() && i < kPieceStoreItemCount; ++i) {
            r.items[i].iStore_Item_UID = -1;
            r.items[i].iStore_Item_StockID = stocks[i];
        }
        return r;
    }
    // The rows into the item manager of the inventory, with a few plain items.
    void useRows(const std::vector<_NEW_PIECE_STORE>& rows) {
        // The file is the records' memory laid end to end with no header, so the record type must
        // stay trivially copyable and match the layout the loader reads.
        extra.write("Data/StoreList.dat",
                    std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_NEW_PIECE_STORE)));
        // Creates items 10001, 10002 and 10003. The default stock of row() is the first of them; a
        // row naming any other stock refers to an item this list does not define.
        std::vector<_ITEM_INFO> plain(3);
        std::memset(plain.data(), 0, plain.size() * sizeof(_ITEM_INFO));
        for (int i = 0; i < 3; ++i) plain[i].itemInfoUID = 10001 + i;
        plain[0].itemType = 42;  // a lucky-item box
        plain[0].currencyType = 2;
        extra.write("Data/ItemList.dat",
                    std::string(reinterpret_cast<const char*>(plain.data()), plain.size() * sizeof(_ITEM_INFO)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadPieceStoreList("Data/StoreList.dat"));
        inventory = g->getInventory();
        // The current manager has to be read before it is replaced. Call useRows once per test: a
        // second call would store &items in savedItems and lose the original pointer. The
        // inventory only receives a pointer to items, which must outlive its use there.
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
    }
    // Category definitions (id, layout kind) and the layout tables.
    template <class T>
    void writeTable(const char* path, const std::vector<T>& records) {
        // Writes any record type byte for byte, so T must be trivially copyable. The search path
        // is cleared after the write and before the caller loads, the same order useRows follows.
        extra.write(path, std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)));
        ZqFileUtils::ClearSearchPath();
    }
    void useCategories(const std::vector<std::pair<int, int>>& kinds) {
        std::vector<stPieceShopDifine> rows;
        for (const auto& [id, kind] : kinds) {
            stPieceShopDifine d{};
            // The id sits at byte 0, the name at 4 and the layout kind at 20, leaving 16 bytes for
            // the name. For {2, 3} that gives 2, then "cat_2", then 3. The name is copied without
            // its terminator, which the zeroed record supplies.
            std::memcpy(d.raw, &id, 4);
            const std::string name = "cat_" + std::to_string(id);
            std::memcpy(d.raw + 4, name.c_str(), name.size());
            std::memcpy(d.raw + 20, &kind, 4);
            rows.push_back(d);
        }
        writeTable("Data/StoreDifine.dat", rows);
        ASSERT_TRUE(gDataFileMan->LoadPieceShopDifine("Data/StoreDifine.dat"));
    }
    // Copies the characters without a terminator and without checking length. The record must be
    // zeroed beforehand, and the name must be non-null and shorter than its field.
    static void putScene(uint8_t* raw, int offset, const char* name) { std::memcpy(raw + offset, name, std::strlen(name)); }
    // All three scenes must be given. A shorter initializer leaves null pointers, which putScene
    // cannot measure; pass "-1" as useThirdLevel does for its unused banners.
    struct Banners {
        int category;
        const char* scenes[3];
    };
    void useBanners(const std::vector<Banners>& rows) {
        std::vector<stPieceShopLayout1> records;
        for (const Banners& b : rows) {
            stPieceShopLayout1 l{};
            std::memcpy(l.raw, &b.category, 4);
            // The fields are 64 bytes apart, so the names start at 4, 68 and 132 and can hold up
            // to 63 characters each.
            for (int i = 0; i < 3; ++i) putScene(l.raw, 4 + 64 * i, b.scenes[i]);
            records.push_back(l);
        }
        writeTable("Data/CategoryLayoutType_1.dat", records);
        ASSERT_TRUE(gDataFileMan->LoadPieceShopLayout1("Data/CategoryLayoutType_1.dat"));
    }
    // Third-level rows (slide number, first banner) of a category.
    void useThirdLevel(int category, const std::vector<std::pair<int, const char*>>& slides) {
        std::vector<stPieceShopLayout3> rows;
        for (const auto& [slide, banner] : slides) {
            // Category and slide number fill the first eight bytes, the title starts at 8, the
            // icon at 24 and the banners at 88, 152 and 216. Slide 1 is titled side_a and every
            // other number side_b, so slides 2 and 3 would both read "Second".
            stPieceShopLayout3 l{};
            std::memcpy(l.raw, &category, 4);
            std::memcpy(l.raw + 4, &slide, 4);
            putScene(l.raw, 8, slide == 1 ? "side_a" : "side_b");
            putScene(l.raw, 24, "icon_a");
            putScene(l.raw, 88, banner);
            putScene(l.raw, 152, "-1");
            putScene(l.raw, 216, "-1");
            rows.push_back(l);
        }
        writeTable("Data/CategoryLayoutType_3.dat", rows);
        ASSERT_TRUE(gDataFileMan->LoadPieceShopLayout3("Data/CategoryLayoutType_3.dat"));
    }

    // The event-store entry that sells the row of index.
    static _EVENT_STORE_INFO sale(int index, int64_t seq, int64_t start, int64_t end, int limit = 0, int64_t cycle = 0) {
        // Two numbers identify an entry: iteminfoUID repeats the row's store index, while seq is
        // the entry's own number. With row(7, ...) and sale(7, 70, ...), a later purchase count is
        // sent as receiveBuyCount(70, 1), not with 7.
        _EVENT_STORE_INFO e{};
        e.eventStoreSeq = seq;
        e.iteminfoUID = index;
        e.start_DateTime = start;
        e.end_DateTime = end;
        e.buyLimit = limit;
        e.BuyResetCycleDate = cycle;
        e.HiddenIDX = -1;
        return e;
    }
    void receiveStore(const std::vector<_EVENT_STORE_INFO>& entries) {
        // The body is a four-byte count followed by the entries back to back, the first at offset
        // 4. An empty list still sends the count, as 0.
        std::vector<char> body;
        put<int32_t>(body, 0, static_cast<int32_t>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) put(body, 4 + i * sizeof(_EVENT_STORE_INFO), entries[i]);
        receive(4234, body);
    }
    void receiveBuyCount(int64_t seq, int32_t bought, int64_t nextBuy = 0) {
        // Unlike the store list, this message has a two-byte count, fixed at 1, so the record
        // starts at offset 2.
        EVENT_STORE_BUY_COUNT count{};
        count.eventStoreSeq = seq;
        count.BuyCount = bought;
        count.NextBuyTime = nextBuy;
        std::vector<char> body;
        put<uint16_t>(body, 0, 1);
        put(body, 2, count);
        receive(8137, body);
    }
    void receiveWish(int32_t index) {
        std::vector<char> body;
        put<int32_t>(body, 0, index);
        receive(8275, body);
    }
    void receiveResult(int32_t code) {
        std::vector<char> body;
        put<int32_t>(body, 0, code);
        receive(4100, body);
    }
    void receiveNewMail() { receive(4409, std::vector<char>(12, 0)); }

    // The item shop opened by the scene as the lobby's popup 156, on the puzzle tab's category.
    cItemShopTabPopup* openShop(int category) {
        // Returns null without a current scene. Otherwise the popup is looked up again after the
        // request, so the result reflects what is really open and should be checked before use.
        cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
        if (!scene) return nullptr;
        scene->gotoItemShopPopup(3, category, false);
        return cItemShopTabPopup::getCurrentScenePopup();
    }
    cShopPuzzleLayer* page() {
        cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
        return shop ? shop->getShopPuzzleLayer() : nullptr;
    }
    // The listed products' indexes, in list order.
    std::vector<int> listed() {
        // An empty result means no page, no list, or a list without product slots; check page()
        // when the difference matters. List entries of other types are skipped, so positions here
        // can differ from the scroll layer's own.
        std::vector<int> out;
        CCZqScrollLayer* list = page() ? page()->GetPuzzleScrollLayer() : nullptr;
        if (!list) return out;
        for (int i = 0; i < list->getItemCount(); ++i)
            if (auto* s = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i))) out.push_back(s->getPieceStoreIndex());
        return out;
    }
    // Returns the first slot with this index, so a duplicate further down the list is never
    // reached. The pointer belongs to the list and should be fetched again after anything that
    // rebuilds it.
    cShopPuzzleSlot* slotOf(int index) {
        CCZqScrollLayer* list = page() ? page()->GetPuzzleScrollLayer() : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* s = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i)))
                if (s->getPieceStoreIndex() == index) return s;
        return nullptr;
    }
    // The assertions need a void function and, on failure, leave only press: the calling test
    // carries on unless it checks for fatal failures. The button is activated directly, with no
    // touch position involved.
    static void press(CCZqUILayer* layer, const char* name) {
        ASSERT_NE(layer, nullptr) << name;
        auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    // False covers a missing layer and a missing control as well as a hidden one, so a misspelled
    // name passes a check for invisibility.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    static std::string label(CCZqUILayer* layer, const char* name) {
        if (CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr) return font->getText().c_str();
        if (auto* number = dynamic_cast<cImgNumber*>(layer ? layer->getControl(name) : nullptr)) return number->getText().c_str();
        return "<none>";
    }
    engine::Node* popup(int tag) { return cPopUpManager::sharedClass()->getInstantPopupByTag(tag); }

    // Member initializers run before SetUp, so this captures gDataFileMan before SetUp points it
    // at the shared manager. Moving the capture into SetUp after that assignment would keep the
    // wrong pointer.
    testsupport::ScopedRestore<cDataFileManager*> savedTables{gDataFileMan};
};

}  // namespace puzzleshop
