#pragma once
// Small sprite files for card faces, covers and card lists written into the test's content root:
// a 240 x 400 face with every layout the card face draws, the cover layouts, a character file
// with a photo, the loading placeholder and the card list with its 50 x 50 cell; card tables
// with ability values and hologram names.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Scene/Card/EncyclopediaFrameFixture.h"
#include "Classes/Util/Account/AccountTablesFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/ScopedRestore.h"

namespace cardtest {

// ---- a ".zqspr" document ----
struct Spr {
    // Both lists hold finished JSON objects, not names; doc() only joins them with commas, in the
    // order they were added.
    std::vector<std::string> scenes;
    std::vector<std::string> multis;

    // Adds the quotes but escapes nothing, so names and labels must not contain a quote or a
    // backslash.
    static std::string q(const std::string& s) { return "\"" + s + "\""; }
    // The order is left, top, right, bottom. Callers pass the height as top and 0 as bottom, so
    // bound(240, 400) yields [0,400,240,0].
    static std::string rect(int l, int t, int r, int b) {
        return "[" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) + "]";
    }
    static std::string bound(int w, int h) {
        return R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":)" + rect(0, h, w, 0) + "}}";
    }
    // The default scene is "mark", so a document that relies on it must also add a scene of that
    // name; the write methods below do this before anything else.
    static std::string sc(const std::string& name, const std::string& scene = "mark", int x = 10, int y = 10) {
        return "{\"name\":" + q(name) + ",\"scene\":{\"scene\":" + q(scene) + ",\"x\":" + std::to_string(x) +
               ",\"y\":" + std::to_string(y) + "}}";
    }
    static std::string layer(const std::string& name, int w = 240, int h = 400) {
        return "{\"name\":" + q(name) + R"(,"kind":"script","script":{"text":"l","rect":)" + rect(0, h, w, 0) + "}}";
    }
    // The label is written under both "label" and "text". It may be a string table key: limited_2
    // passes "tx_spent", which SetUp maps to "Spent".
    static std::string text(const std::string& name, const std::string& label = "-") {
        return "{\"name\":" + q(name) + R"(,"kind":"text","label":)" + q(label) + ",\"text\":" + q(label) +
               R"(,"textData":{"rect":[0,20,200,0],"size":12}})";
    }
    // The first word of the text, digits, matches the digits.zqspr that SetUp puts in the root.
    static std::string imgnum(const std::string& name) {
        return "{\"name\":" + q(name) + R"(,"kind":"script","text":"digits, main, x, 0, 0, l, c","script":{"rect":[0,20,50,0]}})";
    }
    // A scene of one key showing sheet (0: the big face, 1: a small mark) for ms.
    void scene(const std::string& name, int sheet = 1, int ms = 500) {
        // The sheet number is an index into the two sheets that doc() writes, so only 0 and 1 have
        // something to show.
        scenes.push_back("{\"name\":" + q(name) + ",\"playTime\":" + std::to_string(ms) +
                         R"(,"layers":[{"name":"f","keys":[{"time":0,"sheet":)" + std::to_string(sheet) + "}]}]}");
    }
    void multi(const std::string& name, const std::vector<std::string>& tracks, int ms = 500) {
        std::string all;
        // A comma goes in front of each track but the first, because the string is empty only
        // before the first one is added.
        for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
        multis.push_back("{\"name\":" + q(name) + ",\"playTime\":" + std::to_string(ms) + ",\"tracks\":[" + all + "]}");
    }
    // Serialises what has been added so far, so call it after the last scene() and multi(). The
    // size applies to image 0 and sheet 0 alone; sheet 1 stays 20 x 20 with an offset of minus
    // half its size, which centres a mark on its x and y.
    std::string doc(int w = 240, int h = 400) const {
        std::string s, m;
        for (const std::string& x : scenes) s += (s.empty() ? "" : ",") + x;
        for (const std::string& x : multis) m += (m.empty() ? "" : ",") + x;
        const std::string size = "\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h);
        return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],)" + size +
               R"(},{"fill":[255,0,0,255],"width":20,"height":20}],"sheets":[{"image":0,"rect":[0,0,)" +
               std::to_string(w) + "," + std::to_string(h) +
               R"(],"offset":[0,0]},{"image":1,"rect":[0,0,20,20],"offset":[-10,-10]}],"scenes":[)" + s +
               "],\"multiScenes\":[" + m + "]}";
    }
};

// The format must hold exactly one int conversion: numbered("bg%d", 3) gives "bg3". A result
// longer than 63 characters is cut off.
inline std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// ---- readers ----
inline std::string shownScene(engine::Node* node) {
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    // The drawing number is used as a scene index below, which holds only while the sprite is
    // drawing a scene; for other drawing types the answer is empty.
    if (!sprite || sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeScene) return "";
    const char* name = sprite->getSceneName(sprite->aniGetDrawingNo());
    // A std::string can't be built from a null pointer, so an absent name becomes an empty string.
    return name ? name : "";
}
// Tries the layer first, since a layer gives its multi-scene name directly, while a sprite has to
// be asked by its drawing number.
inline std::string multiOf(engine::Node* node) {
    if (auto* layer = dynamic_cast<CCZqUILayer*>(node)) return layer->getMultiSceneName().c_str();
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (!sprite) return "";
    const char* name = sprite->getMultiSceneName(sprite->aniGetDrawingNo());
    return name ? name : "";
}
inline std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}
inline std::string numberOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayerEx*>(node);
    cImgNumber* digits = layer ? layer->getControlAsImgNumber(control) : nullptr;
    return digits ? digits->getText().c_str() : "<none>";
}
inline CCZqSprite* control(engine::Node* node, const char* name) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    return layer ? layer->getControlAsCCZqSprite(name) : nullptr;
}

// The owner that hears presses.
struct Presses : engine::Ref {
    // The second argument is read as a zero-terminated string and copied, so the command outlives
    // the caller's buffer. Each press replaces the one before; there is no history.
    void on(engine::Node* node, void* name) {
        last = node;
        command = name ? static_cast<const char*>(name) : "";
    }
    // Not retained, so it may be followed only while the pressed node is still alive.
    engine::Node* last = nullptr;
    std::string command;
};

class CardFace : public accounttest::AccountTables {
protected:
    static constexpr int kCard = 2100;      // character 7, own file "char7.zqspr"
    static constexpr int kHighCard = 2101;  // character 8, only a high-quality photo
    static constexpr int kJewel = 3900;

    void SetUp() override {
        AccountTables::SetUp();
        // Destroying and recreating the Director gives the test a new scheduler, so callbacks left
        // by an earlier test can't fire when step() advances time.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        // This is a static shared by all layers; savedFont holds the earlier value.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        writeFace();
        writeCover();
        writeCharacters();
        writeLists();
        writePopup();
        root.put("spr/dictionary_pop.zqspr", encyclopediatest::frameDoc());
        // The digit sprite is copied whole from the fixtures instead of being assembled with Spr.
        std::ifstream digits(testsupport::fixturePath("/imgnum/digits.zqspr"));
        std::stringstream bytes;
        bytes << digits.rdbuf();
        root.put("spr/digits.zqspr", bytes.str());
        // The ##...## marks are stored as they are, for the code under test to replace. "nm_card"
        // is the key that the kCard row carries as its name, so that card's name resolves to
        // "Hero".
        cStringTable::sharedClass()->setEntries({{"v59_1124", "##Time## days"},
                                                 {"v59_1125", "##Time## hours"},
                                                 {"v59_1126", "##Time## minutes"},
                                                 {"tx_spent", "Spent"},
                                                 {"nm_card", "Hero"},
                                                 {"s1983", "##CUR##/##MAX##"}});
        // The last argument is the character type, which a Kind must repeat for its ability row to
        // belong to this card. The sprite names set below must match the files that
        // writeCharacters puts under spr/.
        _ITEM_INFO card = itemRow(kCard, 2, 7);
        std::strcpy(card.itemNameIndex, "nm_card");
        std::strcpy(card.lobbySpr, "char7.zqspr");
        std::strcpy(card.EventDescIndex, "0");
        _ITEM_INFO high = itemRow(kHighCard, 2, 8);
        std::strcpy(high.lobbySpr, "char8.zqspr");
        std::strcpy(high.EventDescIndex, "0");
        putItems({card, high, itemRow(kJewel, 39)});
    }
    void TearDown() override { AccountTables::TearDown(); }

    // One ability row per (character, grade) with the given ability values at level 1 and at
    // the top; holograms "holo_front"/"holo_back".
    struct Kind {
        int characterType;
        // From 0 to 5. putKinds goes through these six values only, so a row with another grade
        // lands in no file.
        int grade;
        std::vector<int> abilities;  // position -> value
        int property = 0;
        int sPlusSkill = 0;  // the S+ skill's lucky item, 0 none
    };
    // Splits the kinds into one file per grade, then loads them all. With a single kind of
    // character 7 and grade 2, file _2 gets one row and the other five are written with none. The
    // ASSERT at the end leaves only this function on failure; the calling test carries on unless
    // it checks for a fatal failure itself.
    void putKinds(const std::vector<Kind>& kinds) {
        for (int gr = 0; gr < 6; ++gr) {
            std::vector<CARD_ABILITY_INFO> rows;
            for (const Kind& k : kinds) {
                if (k.grade != gr) continue;
                // Starting from zeroes means that fields and ability positions not set below read
                // as 0.
                CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
                r.characterType = k.characterType;
                // Level 3 fits the three entries of the experience table written below, and
                // expTableIndex 1 is the number in that table's file name.
                r.maxEnchantLevel = 3;
                r.expTableIndex = 1;
                r.cardProperty = k.property;
                r.abilitySkill = k.sPlusSkill;
                // Values past the thirteenth are dropped. Base and top get the same number, so {5,
                // 9} gives 5 and 9 in the first two positions at both ends of the level range.
                for (size_t i = 0; i < k.abilities.size() && i < 13; ++i)
                    r.baseAbility[i] = r.topAbility[i] = k.abilities[i];
                std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
                std::snprintf(r.cardHologramFront, sizeof(r.cardHologramFront), "holo_front");
                std::snprintf(r.cardHologramBack, sizeof(r.cardHologramBack), "holo_back");
                rows.push_back(r);
            }
            root.putRecords("Data/GetCardAbility_" + std::to_string(gr) + ".dat", rows);
        }
        root.putRecords("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 100, 250});
        // Takes name prefixes rather than full names, and must run after the files above have been
        // written.
        ASSERT_TRUE(items->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
    }
    // Writes the limits straight into the owned row once addCard has made it, so they are in place
    // before a face is built from the returned card. owned(508, 2, -1, 3) leaves shUseDay at -1
    // and sets shUseNum to 3.
    cRondelItem* owned(int64_t uid, int grade = 2, int64_t useDay = -1, int useNum = -1, int item = kCard) {
        cRondelItem* card = addCard(uid, item, grade);
        card->GetHaveItem()->shUseDay = useDay;
        card->GetHaveItem()->shUseNum = useNum;
        return card;
    }
    void addDeck(int type, int number, int64_t card, bool main = false) {
        stDECK_INFO d{};
        d.DeckType = type;
        d.DeckNum = number;
        d.MainDeck = main ? 1 : 0;
        d.OwnedCardUID = card;
        inv->addDeckInfo(d);
    }
    // Runs the scheduler in fixed slices without waiting in real time. The small tolerance stops
    // float rounding from adding a slice: step(0.1f) makes 4 updates. A time that isn't a multiple
    // of dt is rounded up, so 0.06 makes 3 updates, or 0.075 seconds. dt must be above zero or the
    // loop never ends.
    static void step(float seconds, float dt = 0.025f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine::Director::getInstance()->getScheduler()->update(dt);
    }

    // Initialised when the fixture is constructed, which is before SetUp puts the test font in
    // place, so it captures the earlier name.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    Presses presses;

private:
    void writeFace() {
        Spr f;
        // The only scene here on sheet 0, the full 240 x 400 face; the others show the small mark.
        f.scene("face", 0);
        f.scene("mark");
        // Six numbers times five formats makes 30 scenes, from "bg1" to "bg_infor_6".
        for (int n = 1; n <= 6; ++n)
            for (const char* fmt : {"bg%d", "line%d", "reinforce_bg%d", "class_%d", "bg_infor_%d"}) f.scene(numbered(fmt, n));
        // Both ends are included, giving eleven scenes from "num_0" to "num_10".
        for (int n = 0; n <= 10; ++n) f.scene(numbered("num_%d", n));
        for (int n = 1; n <= 5; ++n) f.scene(numbered("specialicon_%d", n));
        f.multi("cardBg", {Spr::bound(240, 400), Spr::sc("<scene>bg", "face", 0, 0), Spr::sc("<btn>bg", "face", 0, 0),
                           Spr::layer("<layer>bg"), Spr::layer("<layer>cardbg", 200, 300)});
        f.multi("btnCardBg", {Spr::bound(240, 400), Spr::sc("<btn>bg", "face", 0, 0), Spr::layer("<layer>bg"),
                              Spr::layer("<layer>cardbg", 200, 300)});
        f.multi("lineBg", {Spr::sc("<scene>lingBg"), Spr::sc("<scene>num"), Spr::sc("<scene>reinforce_num"),
                           Spr::sc("<scene>class")});
        f.multi("back", {Spr::sc("<scene>back")});
        f.multi("nameClass", {Spr::text("<text>name")});
        f.multi("HoloGramlayer", {Spr::layer("<layer>hologram")});
        f.multi("SpecialCard", {Spr::sc("<scene>icon_1"), Spr::sc("<scene>icon_2")});
        f.multi("popCardInfor", {Spr::bound(240, 400), Spr::sc("<btn>bg", "face", 0, 0), Spr::sc("<scene>SclassBG")});
        f.multi("limited_1", {Spr::sc("<scene>bg"), Spr::text("<_text>limited")});
        f.multi("limited_2", {Spr::sc("<scene>bg"), Spr::text("<_text>limited", "tx_spent")});
        f.multi("limited_3", {Spr::text("<_text>info")});
        // The use-count test finds this layout by name and reads its number control through
        // numberOf.
        f.multi("limited_4", {Spr::imgnum("<imgNum>num")});
        for (const char* n : {"limited_5", "limited_6", "limited_7"}) f.multi(n, {Spr::sc("<scene>bg")});
        for (const char* n : {"CardNum_1", "CardNum_2", "CardNum_3"}) f.multi(n, {Spr::text("<_text>num")});
        f.multi("CardSelect", {Spr::imgnum("<_imgNum>SelectNum")});
        f.multi("buff_card_btn", {Spr::sc("<btn>buffcard")});
        f.multi("event_card_btn", {Spr::sc("<btn>eventcard")});
        // The equip overlay fills a 40 x 40 square at the face's centre.
        f.multi("equip_slot", {Spr::sc("<scene>fill", "mark", 120, 200)});
        // These layouts are needed by name only, so each holds a single mark. "gold_bg" is the one
        // the paid-currency test expects in the cover's place.
        for (const char* n : {"close", "select", "lock_card", "buff_card", "event_card", "treasurehunt_icon1",
                              "treasurehunt_icon2", "treasurehunt_icon3", "Eft_Card_Fire_1", "Deemed", "event_material",
                              "gold_bg", "back_C_A+_active_job", "back_S_S+_active_job", "Cardeffect_C", "Cardeffect_B",
                              "Cardeffect_A", "Cardeffect_A+", "Cardeffect_S", "Cardeffect_S+", "SpecialCardinfo",
                              "holo_front", "holo_back", "treasurehunt_C", "treasurehunt_S"})
            f.multi(n, {Spr::sc("<scene>m")});
        for (const char* n : {"compose_cardC", "compose_cardB", "compose_cardA", "compose_cardA+", "compose_cardS", "compose_cardS+",
                              "event_pair", "event_any", "event_compose_EFT"})
            f.multi(n, {Spr::bound(50, 75), Spr::sc("<scene>m")});
        root.put("spr/largeCardBg.zqspr", f.doc());
    }
    void writeCover() {
        Spr c;
        c.scene("mark");
        // Deck covers carry a number control; the group after them has just a mark.
        for (const char* n : {"card_cover_equip_single_deck", "card_cover_equip_deck", "card_cover_dual_select_deck",
                              "card_cover_dual_select1_deck", "card_cover_dual_select2_deck"})
            c.multi(n, {Spr::imgnum("<imgNum>num")});
        for (const char* n : {"card_cover_lock_img", "card_cover_enchant_x2", "card_cover_Nomaterials",
                              "card_cover_swap_select", "card_cover_enchant_target", "card_cover_enchant_material",
                              "card_cover_eft_blue", "card_lobby_eft"})
            c.multi(n, {Spr::sc("<scene>m")});
        c.multi("card_cover_materials", {Spr::text("<text>cardname")});
        // Option covers play 200 ms each.
        for (const char* n : {"card_cover_class", "card_cover_event", "card_cover_event1", "card_cover_enchant",
                              "card_cover_material", "card_cover_soket"})
            c.multi(n, {Spr::sc("<scene>m")}, 200);
        root.put("spr/cover.zqspr", c.doc());
    }
    // The card list: a vertical scroll 300 x 40 showing one row of six 50 x 50 cells.
    void writeLists() {
        Spr l;
        l.scene("mark");
        // Written by hand because no Spr helper makes a scroll. Six cells of 50 fill the width of
        // 300 exactly, so LineItemCount, this rect and the cardList_Item bound have to change
        // together.
        std::string scroll = R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                             R"("text":"LineItemCount=6"})";
        l.multi("cardList", {Spr::bound(300, 100), scroll, Spr::text("<text>cardea"), Spr::sc("<btn>add"),
                             Spr::sc("<btn>sellcard"), Spr::sc("<btn>sell_cancel"), Spr::sc("<scene>gold_back"),
                             Spr::text("<text>no_card"), Spr::sc("<btn>sell"), Spr::sc("<btn>shop")});
        l.multi("cardList_Item", {Spr::bound(50, 50), Spr::layer("<layer>item", 50, 50)});
        l.multi("NEW", {Spr::sc("<scene>new")});
        for (const char* n : {"jewel_info_1", "jewel_info_2", "jewel_info_3_single"})
            l.multi(n, {Spr::text("<text>jewel_title"), Spr::text("<text>jewel_info")});
        // The multi forms name their second text "<text>body", where the forms above use
        // "<text>jewel_info".
        for (const char* n : {"jewel_info_1_multi", "jewel_info_2_multi", "jewel_info_3_multi"})
            l.multi(n, {Spr::text("<text>jewel_title"), Spr::text("<text>body")});
        // Added as scenes, not multi-scenes, unlike the layouts around them.
        for (const char* n : {"tag_new", "tag_hot", "tag_event"}) l.scene(n);
        l.multi("dict_cell", {Spr::bound(50, 50), Spr::layer("<layer>card", 50, 50), Spr::sc("<scene>card_check"),
                              Spr::sc("<scene>tag"),
                              Spr::layer("<layer>Luckitem", 50, 50), Spr::sc("<scene>check"),
                              Spr::text("<text>itemname")});
        root.put("spr/lobby_card_character.zqspr", l.doc(50, 50));
    }
    // The card info popup in its two forms, with the empty skill-slot scenes.
    void writePopup() {
        Spr p;
        p.scene("mark");
        // One track list serves both popup forms, so a control added here exists in each of them.
        std::vector<std::string> tracks = {
            Spr::bound(400, 500),           Spr::layer("<layer>card", 120, 200), Spr::sc("<scene>bg_piece"),
            Spr::sc("<scene>lucky_bg_piece"), Spr::text("<text>popName_piece"),  Spr::sc("<scene>bg"),
            Spr::sc("<scene>lucky_bg"),     Spr::text("<text>popName"),          Spr::layer("<layer>special_info", 50, 50),
            Spr::sc("<scene>link_box"),     Spr::text("<_text>link_box"),        Spr::sc("<btn>btn_chat_link"),
            Spr::sc("<btn>close"),          Spr::sc("<btn>ok"),                  Spr::text("<_text>cost1"),
            Spr::layer("<layer>SpecialCardinfo", 50, 50), Spr::text("<_text>itemstat_1"), Spr::text("<_text>itemstat_2"),
            Spr::layer("<layer>char_skill_none", 50, 50)};
        p.multi("popCardinfo", tracks);
        p.multi("popCardinfo_again", tracks);
        for (const char* n : {"popCardinfo_slot_none", "popCardinfo_bg_none", "SpecialCardinfo", "popCardinfo_special"})
            p.multi(n, {Spr::sc("<scene>m")});
        // The special-ability panels of one and two entries: 30 x 30 icon boxes and a text each.
        p.multi("popCardinfo_special_1", {Spr::layer("<layer>icon_1", 30, 30), Spr::text("<text>value_1")});
        // Each further entry adds an icon layer and a text with the same number, here 1 and 2.
        p.multi("popCardinfo_special_2", {Spr::layer("<layer>icon_1", 30, 30), Spr::text("<text>value_1"),
                                          Spr::layer("<layer>icon_2", 30, 30), Spr::text("<text>value_2")});
        root.put("spr/pop_notice.zqspr", p.doc());
        // The special-ability icons, each bounded by 60 x 20.
        Spr icons;
        icons.scene("mark");
        for (int n = 1; n <= 6; ++n)
            icons.multi(numbered("SpecialIcon_%d", n), {Spr::bound(60, 20), Spr::sc("<scene>m")});
        root.put("spr/lobby_pop.zqspr", icons.doc());
    }
    // The two character files share no multi-scene name: char7 has "photo" and char8 only
    // "photo_highquality", so looking for "photo" in char8 finds nothing. The placeholder file
    // does have a "photo".
    void writeCharacters() {
        Spr a;
        a.scene("mark");
        a.multi("photo", {Spr::sc("<scene>p")});
        a.multi("ex_own", {Spr::sc("<scene>p")});
        root.put("spr/char7.zqspr", a.doc());
        Spr b;
        b.scene("mark");
        b.multi("photo_highquality", {Spr::sc("<scene>p")});
        root.put("spr/char8.zqspr", b.doc());
        Spr p;
        p.scene("mark");
        p.multi("photo", {Spr::sc("<scene>p")});
        root.put("spr/indicate_character.zqspr", p.doc());
    }
};

}  // namespace cardtest
