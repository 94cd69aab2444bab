/*
 * Builds the world a deck test runs in and the helpers that drive it. SetUp turns the JSON made by
 * the layout functions into sprite files, fills the string, item and option tables, and only then
 * enters the lobby and the deck scene, leaving the lobby in front. A test adds decks and dice to
 * the inventory, calls showDecks, steps time with frame, and feeds answers made with deck and list
 * through deliver. It checks the outcome with sent for requests and with rowsDrawn, text, shown
 * and noticeText for the screen. TearDown undoes what was left in singletons and statics, which
 * outlive a single test.
 */
#pragma once
// The deck scene built beside a plain lobby, with small layouts standing for the sprite files,
// the deck option group and slot items, the network client connected to the loopback game peer
// and the virtual clock. Answers go out of the peer as bytes and come in through the client's
// receive road; requests are read back from the peer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Deck/DeckInfoRows.h"
#include "screens/Deck/DeckListLayer.h"
#include "screens/Deck/DeckSlotBuyPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "screens/Deck/cDeckGuidePopup.h"
#include "screens/Deck/DeckViews.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"

namespace decktest {

using luckyscenetest::Body;
using luckyscenetest::boundTrack;
using luckyscenetest::file;
using luckyscenetest::layerTrack;
using luckyscenetest::multi;
using luckyscenetest::sceneTrack;
using luckyscenetest::textTrack;
using luckyscenetest::track;
using luckyscenetest::val;

// Ids of the slot items SetUp puts in the item table: the first two rows are made with 57 as the
// second argument of itemRow, the third with 58.
inline constexpr int kSingleSlotItem = 5701, kSecondSingleSlotItem = 5702, kDualSlotItem = 5801;

// A layer control at a place of the layout (left, top, right, bottom).
inline std::string placedLayer(const std::string& name, int l, int t, int r, int b) {
    // The four numbers go into "rect" in the order of the parameters. Callers pass a top larger
    // than the bottom: 700, 50, 750, 0 is a box 50 wide and 50 high standing on y 0.
    return track(name, R"("kind": "script", "script": {"text": "", "rect": [)" + std::to_string(l) + ", " + std::to_string(t) + ", " +
                           std::to_string(r) + ", " + std::to_string(b) + "]}");
}

// A slide effect: its "<layer>startlayer" at (0, 0), its "<layer>endlayer" at (100, 0) and a
// "MoveTime" of 0.3 s.
inline std::string slideEffect(const std::string& name) {
    // The script entry names track 0, which is the start layer because it comes first in "tracks";
    // keep that order. Its time of 300 is in the same unit as the playTime of 1000, so the slide
    // takes the first three tenths of the effect.
    return R"({"name": ")" + name + R"(", "playTime": 1000, "tracks": [)" +
           track("<layer>startlayer", R"("scene": {"scene": "panel", "x": 0, "y": 0})") + "," +
           track("<layer>endlayer", R"("scene": {"scene": "panel", "x": 100, "y": 0})") +
           R"(], "scripts": [{"time": 300, "track": 0, "name": "MoveTime"}]})";
}

// Makes one track for each number from first to last, both included: "<layer>item%d" with 1 and 4
// gives item1 to item4. The pattern goes to snprintf with a single int, so it must hold exactly
// one %d. A last below first gives an empty list.
inline std::vector<std::string> numberedTracks(const char* pattern, int first, int last, std::string (*make)(const std::string&)) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
        // A name longer than 63 characters would be cut here without an error, and the control
        // would then not be found under its full name.
        char name[64];
        std::snprintf(name, sizeof(name), pattern, i);
        out.push_back(make(name));
    }
    return out;
}

// The source must be another vector than the target, because inserting a vector's own range into
// itself is undefined.
inline void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The compact deck picture of a row or a dual half; the right-hand anchors stand at x 700.
inline std::vector<std::string> pictureTracks() {
    // The same tracks serve three places in SetUp: they are added to the single row itself, and
    // they form the separate dual_01 and dual_02 layouts. A control added here therefore appears
    // in all three.
    std::vector<std::string> t = {layerTrack("<layer>card"), layerTrack("<layer>dice"), sceneTrack("<btn>no_card"),
                                  sceneTrack("<btn>no_dice"), sceneTrack("<btn>dice_bg"), sceneTrack("<scene>bg_dice"),
                                  sceneTrack("<btn>jewelInfo"), placedLayer("<layer>card1_pop_R", 700, 50, 750, 0),
                                  placedLayer("<layer>card1_pop_L", 400, 50, 450, 0), placedLayer("<layer>dice1_pop_R", 700, 50, 750, 0),
                                  placedLayer("<layer>dice1_pop_L", 500, 50, 550, 0), placedLayer("<layer>item1_pop_L", 100, 50, 150, 0),
                                  placedLayer("<layer>item1_pop_R", 300, 50, 350, 0)};
    append(t, numberedTracks("<layer>item%d", 1, 4, layerTrack));
    append(t, numberedTracks("<btn>no_item%d", 1, 4, sceneTrack));
    return t;
}

// The editor, its deck panel, the slot bars, the inventory with its lists and popups.
inline std::vector<std::string> editorLayouts() {
    // One control list is used for both deckInfo and deckInfo_dual2, so the second half of a dual
    // deck offers the same control names as the first.
    std::vector<std::string> panel = {layerTrack("<layer>card"),          layerTrack("<layer>jewelInfo"),
                                      layerTrack("<layer>frame"),         layerTrack("<layer>frame_effect"),
                                      layerTrack("<layer>dice"),          layerTrack("<layer>abilityInfo"),
                                      sceneTrack("<btn>no_card"),         sceneTrack("<btn>dice_bg"),
                                      sceneTrack("<btn>no_dice"),         sceneTrack("<btn>abilityInfo_up"),
                                      sceneTrack("<btn>abilityInfo_down"), sceneTrack("<btn>nick"),
                                      textTrack("<_text>nick"),           textTrack("<_text>nick2"),
                                      sceneTrack("<_scene>nick_change"),  textTrack("<_text>abilityInfo2"),
                                      textTrack("<_text>abilityInfo2_num1"), textTrack("<_text>abilityInfo2_num2"),
                                      sceneTrack("<scene>require_job_tag"), sceneTrack("<scene>no_char_skill_bg")};
    // Controls are looked up by their full name, tag prefix included, as the text and shown
    // helpers do. The spelling here has to match the name asked for letter by letter, odd
    // spellings too.
    append(panel, numberedTracks("<layer>Epuipitem%d", 1, 4, layerTrack));
    // Three patterns with two numbers each add six text tracks.
    for (const char* pattern : {"<text>char_skill_info%d", "<text>lock_link_skill_title%d", "<text>lock_link_skill_info%d"})
        append(panel, numberedTracks(pattern, 1, 2, textTrack));
    append(panel, numberedTracks("<layer>char_skill_item%d", 1, 2, layerTrack));
    append(panel, numberedTracks("<scene>no_char_skill_%d", 1, 2, sceneTrack));
    // Five families numbered 1 to 13 give 65 tracks. The numbers belong together: info4, its two
    // number texts, its check4 and its caption describe one line, so the ranges have to be changed
    // together.
    std::vector<std::string> ability;
    append(ability, numberedTracks("<btn>info%d", 1, 13, sceneTrack));
    append(ability, numberedTracks("<_text>info%d_num1", 1, 13, textTrack));
    append(ability, numberedTracks("<_text>info%d_num2", 1, 13, textTrack));
    append(ability, numberedTracks("<scene>check%d", 1, 13, sceneTrack));
    append(ability, numberedTracks("<_text>info%d", 1, 13, textTrack));
    // Shared by the card, skill item and dice inventories: a 300 by 300 view with three cells to a
    // line. A test that counts lines or scroll distance depends on these numbers.
    const std::string listScroll =
        track("<scroll>item", R"("kind": "script", "script": {"text": "v", "rect": [0, 300, 300, 0]}, "text": "LineItemCount=3")");
    // Used for both list_sort and list_sort3. The select and arrow scenes count from 0 to 3,
    // unlike most numbered controls here, which start at 1.
    std::vector<std::string> sort = {sceneTrack("<_scene>grade"), sceneTrack("<btn>grade1"), sceneTrack("<btn>latest"),
                                     sceneTrack("<btn>level"), sceneTrack("<btn>grade2"), sceneTrack("<btn>exist"), sceneTrack("<btn>close")};
    append(sort, numberedTracks("<scene>select_%d", 0, 3, sceneTrack));
    append(sort, numberedTracks("<scene>arrow_%d", 0, 3, sceneTrack));
    // The filled bar has two icon places. The empty and job bars are separate layouts further
    // down, with one lock each instead of lock1 and lock2.
    const std::vector<std::string> bar = {layerTrack("<_layer>itemicon1"), layerTrack("<_layer>itemicon2"),
                                          sceneTrack("<_btn>unequip_skillitem1"), sceneTrack("<_btn>unequip_skillitem2"),
                                          sceneTrack("<_scene>lock1"), sceneTrack("<_scene>lock2"), textTrack("<_text>name1"),
                                          textTrack("<_text>info1"), textTrack("<_text>info2"), sceneTrack("<btn>equip_slot1"),
                                          sceneTrack("<btn>equip_slot2")};
    // A union of the buttons of five dice popups: the three dice_info layouts and the two
    // pop_diceinfo ones. Buy, enchant and equip controls exist in each of them, so finding a
    // button does not show which popup is open; its visibility or the layout name has to be
    // checked.
    std::vector<std::string> dicePopup = {boundTrack(), textTrack("<text>dicename"), sceneTrack("<btn>Epuipitem"),
                                          sceneTrack("<btn>buy"), sceneTrack("<btn>close"), sceneTrack("<scene>s_arrow1"),
                                          sceneTrack("<scene>s_arrow2"), sceneTrack("<scene>d_arrow1"), sceneTrack("<scene>d_arrow2"),
                                          textTrack("<text>level"), sceneTrack("<btn>enchant"), textTrack("<_text>enchant"),
                                          sceneTrack("<btn>normal_comparison"), sceneTrack("<btn>max_comparison"),
                                          sceneTrack("<btn>unequip"), layerTrack("<layer>dice")};
    append(dicePopup, numberedTracks("<layer>gauge_%d", 1, 6, layerTrack));
    append(dicePopup, numberedTracks("<text>gageNum_%d", 1, 6, textTrack));
    // Serves the card and the gem popups, each with and without "_deck", so it holds the card name
    // as well as the gem names.
    std::vector<std::string> infoPopup = {boundTrack(), textTrack("<text>cardname"), sceneTrack("<btn>close"),
                                          sceneTrack("<scene>arrow0"), sceneTrack("<scene>arrow1"), sceneTrack("<scene>arrow2"),
                                          textTrack("<text>level"), sceneTrack("<btn>unequip"), sceneTrack("<btn>normal_comparison"),
                                          sceneTrack("<btn>max_comparison"), sceneTrack("<scene>require_job_tag"),
                                          sceneTrack("<btn>enchant")};
    // Three patterns with three numbers each add nine texts. The no_skill scenes on the next line
    // stop at 2, so there is no third one to go with skill_info3.
    for (const char* pattern : {"<text>skill_info%d", "<text>gem_name%d", "<text>no_gem%d"}) append(infoPopup, numberedTracks(pattern, 1, 3, textTrack));
    append(infoPopup, numberedTracks("<scene>no_skill%d", 1, 2, sceneTrack));
    // Used for card_info alone. The up arrow, down arrow and number for one ability share an index
    // from 1 to 13, which makes 39 of its tracks.
    std::vector<std::string> cardPopup = {boundTrack(), textTrack("<text>title"), textTrack("<text>status_1"), sceneTrack("<btn>Epuipitem"),
                                          sceneTrack("<btn>close"), layerTrack("<layer>card")};
    append(cardPopup, numberedTracks("<scene>statarrow_up_%d", 1, 13, sceneTrack));
    append(cardPopup, numberedTracks("<scene>statarrow_down_%d", 1, 13, sceneTrack));
    append(cardPopup, numberedTracks("<text>diceNum_%d", 1, 13, textTrack));
    append(cardPopup, numberedTracks("<text>skill_info%d", 1, 2, textTrack));
    append(cardPopup, numberedTracks("<scene>no_skill%d", 1, 2, sceneTrack));
    // Six item popups share this list: the plain, SS and SS_jewel kinds, each with and without
    // "_deck".
    std::vector<std::string> itemInfo = {boundTrack(), textTrack("<text>itemname"), textTrack("<text>itemstat"), sceneTrack("<btn>link"),
                                         sceneTrack("<btn>sharing"), sceneTrack("<btn>unequip"), sceneTrack("<btn>close")};
    append(itemInfo, numberedTracks("<scene>arrow%d", 1, 4, sceneTrack));
    // Each entry is one named layout. SetUp puts them in lobby_dual_control.zqspr together with
    // the list rows, so a name added here must not repeat one used there.
    return {multi("back_list_edit", {textTrack("<text>deckname"), sceneTrack("<btn>close"), layerTrack("<layer>back_name"),
                                     layerTrack("<layer>slot_1"), layerTrack("<layer>slot_2")}),
            multi("back_list_edit_single", {textTrack("<_text>deckname"), sceneTrack("<btn>change_deckname")}),
            multi("back_list_edit_dual", {textTrack("<_text>deckname"), sceneTrack("<btn>change_deckname"), sceneTrack("<btn>close")}),
            multi("deckInfo", panel), multi("deckInfo_dual2", panel), multi("abilityInfo", ability),
            multi("luckyitem_bar", bar), multi("luckyitem_bar_empty", {sceneTrack("<btn>no_Item"), sceneTrack("<_scene>lock")}),
            multi("luckyitem_bar_job", {sceneTrack("<btn>no_Item_job"), layerTrack("<_layer>itemicon"), sceneTrack("<_scene>lock")}),
            multi("Alert", {boundTrack(), textTrack("<text>body")}),
            multi("single_deck_frame", {sceneTrack("<btn>edit"), sceneTrack("<btn>changeSlot")}),
            multi("dual_deck_frame_1", {sceneTrack("<btn>edit"), sceneTrack("<btn>changeSlot")}),
            multi("dual_deck_frame_2", {sceneTrack("<btn>edit"), sceneTrack("<btn>changeSlot")}),
            multi("inven", {sceneTrack("<btn>card"), sceneTrack("<btn>Luckyitem"), sceneTrack("<btn>dice"), sceneTrack("<btn>sort"),
                            sceneTrack("<btn>close"), layerTrack("<layer>itemlist")}),
            multi("inven_card_scroll", {listScroll, textTrack("<text>no_luckyitem")}),
            multi("inven_skillitem_scroll", {listScroll, textTrack("<text>no_luckyitem")}),
            multi("inven_dice_scroll", {listScroll}), multi("list_sort", sort), multi("list_sort3", sort),
            multi("card_info", cardPopup),
            multi("luckyitem_info", {boundTrack(), sceneTrack("<_btn>eae_Epuipitem"), sceneTrack("<btn>close"),
                                     layerTrack("<layer>enableAutoEquip"), layerTrack("<layer>disableAutoEquip")}),
            multi("luckyitem_info2", {boundTrack(), sceneTrack("<_btn>eae_Epuipitem"), sceneTrack("<btn>close"), sceneTrack("<btn>link"),
                                      layerTrack("<layer>enableAutoEquip"), layerTrack("<layer>disableAutoEquip")}),
            multi("dice_info_equip", dicePopup), multi("dice_info_enchant", dicePopup), multi("dice_info_buy", dicePopup),
            multi("pop_diceinfo_deck", dicePopup), multi("pop_diceinfo", dicePopup), multi("pop_cardinfo_deck", infoPopup),
            multi("pop_cardinfo", infoPopup), multi("pop_geminfo_deck", infoPopup), multi("pop_geminfo", infoPopup),
            multi("pop_iteminfo_deck", itemInfo), multi("pop_iteminfo", itemInfo), multi("pop_iteminfo_SS_deck", itemInfo),
            multi("pop_iteminfo_SS", itemInfo), multi("pop_iteminfo_SS_jewel_deck", itemInfo), multi("pop_iteminfo_SS_jewel", itemInfo),
            multi("single_pop_recom_equip", {sceneTrack("<btn>yes_ask_recomm"), sceneTrack("<btn>cancel_ask_recomm")}),
            multi("dual_pop_recom_equip", {sceneTrack("<btn>yes_ask_recomm"), sceneTrack("<btn>cancel_ask_recomm")})};
}

// Makes a deck record with the remaining fields value-initialized. Card and dice are given by the
// uid of the owned item, not by the item id; left out, both are 0. For a deck with a dice, pass
// the uid that was given to addDice.
inline stDECK_INFO deck(int type, int number, int64_t card = 0, int64_t dice = 0, bool main = false) {
    stDECK_INFO d{};
    d.DeckType = type;
    d.DeckNum = number;
    d.MainDeck = main ? 1 : 0;
    d.OwnedCardUID = card;
    d.OwnedDiceUID = dice;
    return d;
}

// A body of a u16 count and the records.
inline Body list(const std::vector<stDECK_INFO>& decks, uint16_t count) {
    // The count is the caller's and is not taken from the vector. A test can so announce a number
    // that differs from the records that follow: one deck with a count of 3 gives a body that ends
    // after the first record.
    Body b;
    b.put<uint16_t>(count);
    for (const stDECK_INFO& d : decks) b.put(d);
    return b;
}

// One request as the peer got it. The body is a copy in its own vector, so it can be kept after
// the peer's list changes.
struct Sent {
    int id;
    std::vector<char> body;
};

// Fixture for the deck tests. Members are built before SetUp and destroyed after TearDown, in
// reverse order of declaration, so anything the inventory or the singletons still point to in here
// has to be detached in TearDown.
class DeckScene : public accounttest::AccountTables {
    testsupport::LayerLinks m_links;

protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        // Texts are drawn with a font from the fixtures. The former default was handed to
        // savedFont when the fixture was built, before this line overwrites it.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        // One row to a line in a view 150 high, shared by the full list back_list and the popup
        // list back_list_pop.
        const std::string scroll =
            track("<scroll>slot", R"("kind": "script", "script": {"text": "v", "rect": [0, 150, 300, 0]}, "text": "LineItemCount=1")");
        // From here on the sprite files are written. They have to stand in place before the scenes
        // below are made and entered, since those take their layouts from them.
        root.put("spr/lobby_bg.zqspr",
                 file({multi("lobbyBg_dual_control", {layerTrack("<layer>list"), layerTrack("<layer>button"), sceneTrack("<btn>lobbyBack"),
                                                       sceneTrack("<btn>lobbyExit"), sceneTrack("<btn>tab_deck_single"),
                                                       sceneTrack("<btn>tab_deck_dual"), sceneTrack("<btn>guide_single")}),
                       multi("tab_deck1", {sceneTrack("<scene>on")}), multi("tab_deck2", {sceneTrack("<scene>on")}),
                       multi("guide_1", {boundTrack(), textTrack("<text>body")}),
                       multi("card_bg2", {sceneTrack("<btn>lobbyBack"), sceneTrack("<btn>lobbyExit"), sceneTrack("<btn>guide"),
                                          sceneTrack("<btn>card_guide"), sceneTrack("<btn>luckyitem_guide")}),
                       multi("tab_dice", {sceneTrack("<btn>Dice"), sceneTrack("<btn>vipDice"), sceneTrack("<_scene>vipdice")})}));
        // Controls common to single and dual rows. A dual row shows its two halves through the
        // dual_01 and dual_02 layers, whose layouts carry their own deck picture.
        std::vector<std::string> rows = {textTrack("<text>deckname"), sceneTrack("<btn>selet"), sceneTrack("<btn>selet_d"),
                                         sceneTrack("<scene>selecting"), sceneTrack("<btn>unlock"), sceneTrack("<btn>slot_lock"),
                                         textTrack("<_text>unlock"), sceneTrack("<btn>dual_01"), sceneTrack("<btn>dual_02"),
                                         sceneTrack("<btn>dual_export"), sceneTrack("<btn>dual_export_d"), sceneTrack("<btn>deckedit"),
                                         sceneTrack("<btn>recom_equip"), layerTrack("<layer>unlock_eff"),
                                         layerTrack("<layer>ask_recomm"), layerTrack("<layer>dual_01"), layerTrack("<layer>dual_02")};
        // Only slot_single gets the picture tracks in the row itself; slot_single_roomSelect is
        // made from the bare row list, so picture controls such as <btn>no_card are absent there.
        std::vector<std::string> singleRow = rows;
        for (const std::string& t : pictureTracks()) singleRow.push_back(t);
        std::vector<std::string> multis = {multi("back_list", {scroll, layerTrack("<layer>deck_copy_title"), sceneTrack("<scene>textbg"),
                                                               sceneTrack("<scene>mask"), sceneTrack("<btn>deck_copy_close")}),
                                           multi("slot_single", singleRow), multi("slot_dual", rows), multi("slot_single_roomSelect", rows),
                                           multi("slot_dual_roomSelect", rows), multi("dual_01", pictureTracks()),
                                           multi("dual_02", pictureTracks()), multi("slot_single_open", {textTrack("<_text>unlock")}), multi("back_list_pop", {scroll, sceneTrack("<btn>close")}),
                                           multi("deck_copy_title", {sceneTrack("<btn>deck_copy_close")}),
                                           multi("guide_single_bg", {layerTrack("<layer>info"), sceneTrack("<btn>previous"),
                                                                     sceneTrack("<btn>next"), sceneTrack("<btn>close")}),
                                           multi("guide_dual_bg", {layerTrack("<layer>info"), sceneTrack("<btn>previous"), sceneTrack("<btn>next")})};
        for (const std::string& m : editorLayouts()) multis.push_back(m);
        // The second list holds bare names without tracks of their own, such as the slot_lock
        // numbers 1 to 4 and the class numbers 0 to 6.
        root.put("spr/lobby_dual_control.zqspr",
                 file(multis,
                      {"guide_single_0", "guide_single_1", "guide_single_2", "guide_dual_1", "Luckyitem_dual_twinkle",
                       "dual_deck_Edit_frame_1", "dual_deck_Edit_frame_2", "slot_lock_1", "slot_lock_2", "slot_lock_3", "slot_lock_4",
                       "class_0", "class_1", "class_2", "class_3", "class_4", "class_5", "class_6", "dice_kind_0", "sort_arrow_up",
                       "sort_arrow_down"}));
        // An inventory cell is just one layer to hang the item in, and the same track list is
        // reused for cards, skill items and dice.
        const std::vector<std::string> cell = {layerTrack("<layer>item")};
        root.put("spr/lobby_card_character.zqspr", file({multi("cardList_Item_deck", cell)}));
        root.put("spr/lobby_Luckyitem_UI.zqspr", file({multi("lucky_item_slot_deck", cell)}));
        root.put("spr/lobby_dice.zqspr",
                 file({multi("dice_list_item_deck", cell),
                       multi("dice_item", {sceneTrack("<btn>dice_back"), layerTrack("<_layer>dice"), layerTrack("<_layer>cover")}),
                       multi("dice_cover_dim", {sceneTrack("<scene>c")}), multi("dice_cover_have", {sceneTrack("<scene>c")}),
                       multi("dice_cover_price", {sceneTrack("<scene>dia"), textTrack("<_text>dia_price"), sceneTrack("<scene>gold"),
                                                  textTrack("<_text>gold_price")}),
                       multi("dice_cover_name", {textTrack("<_text>dicename")}), multi("dice_cover_new", {sceneTrack("<scene>c")}),
                       multi("dice_cover_treasure", {sceneTrack("<scene>treasurehunt_icon1"), sceneTrack("<scene>treasurehunt_icon2")}),
                       multi("system_pop", {boundTrack(), textTrack("<text>popInfor"), sceneTrack("<btn>okBtn")}),
                       multi("preview_pop", {placedLayer("<layer>diceef", 0, 200, 300, 0), textTrack("<text>name"), sceneTrack("<btn>close")}),
                       multi("equip_dice", {layerTrack("<layer>dice"), textTrack("<text>dicename"), textTrack("<text>level"),
                                            sceneTrack("<btn>max_comparison"), sceneTrack("<_scene>max_comparison_eff")}),
                       slideEffect("selectequip_click"), slideEffect("selectdice_click"), slideEffect("selectdice_reclick"),
                       multi("dice_cover_nothave", {textTrack("<text>level")}), multi("dice_cover_vip", {sceneTrack("<scene>vip")}),
                       multi("select_dice", {layerTrack("<layer>dice"), textTrack("<text>dicename"), textTrack("<text>level"),
                                             sceneTrack("<btn>buy_dice"), sceneTrack("<btn>buy_cancel"), sceneTrack("<btn>sell"),
                                             sceneTrack("<btn>equip"), sceneTrack("<btn>equip_cancel")}),
                       multi("effect_dice", {sceneTrack("<btn>upgrade"), textTrack("<_text>coin"), sceneTrack("<btn>sell"), sceneTrack("<btn>dice_eft"),
                                             placedLayer("<layer>diceef", 0, 200, 300, 0)}),
                       multi("dice_List", {track("<scroll>card", R"("kind": "script", "script": {"text": "v", "rect": [0, 300, 300, 0]}, "text": "LineItemCount=3")"),
                                           sceneTrack("<btn>sort1"), sceneTrack("<btn>sort2"), sceneTrack("<btn>sell"), textTrack("<text>cardea")}),
                       multi("dice_list_item", {boundTrack(), layerTrack("<layer>item")}),
                       multi("dice_cover_dual1_deck", {sceneTrack("<scene>c")}), multi("dice_cover_dual2_deck", {sceneTrack("<scene>c")}),
                       multi("dice_cover_equip_single_deck", {sceneTrack("<scene>c")}), multi("dice_cover_equip_deck", {sceneTrack("<scene>c")})},
                      {"dice_icon", "btn_max", "btn_maxback", "frame_vip", "frame_svip", "frame_rvip", "treasurehunt_icon1",
                       "treasurehunt_icon2"}));
        // The dictionary popup has its own file with a title, a scroll of one item to a line and a
        // close button; the dice variant has only its bounds.
        root.put("spr/dictionary_pop.zqspr",
                 file({multi("Dictionary_bg", {boundTrack(), textTrack("<text>popTitle_card"), sceneTrack("<btn>close"),
                                               track("<scroll>info", R"("kind": "script", "script": {"text": "v", "rect": [0, 150, 300, 0]}, "text": "LineItemCount=1")")}),
                       multi("Dictionary_dice", {boundTrack()})}));
        // Question boxes name their buttons differently: buy and no, yesBtn and noBtn, ok and
        // cancel. A test that presses one must use the name of the box it expects.
        root.put("spr/lobby_pop.zqspr",
                 file({multi("deck_mbox_buy", {textTrack("<text>body"), textTrack("<_text>buyBtnText"), textTrack("<_text>noBtnText"),
                                               sceneTrack("<btn>buy"), sceneTrack("<btn>no")}),
                       multi("deck_mbox_yesno2", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>yesBtn"), sceneTrack("<btn>noBtn")}),
                       multi("system_pop2_yesno", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>yesBtn"), sceneTrack("<btn>noBtn")}),
                       multi("system_pop_yesno", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>yesBtn"), sceneTrack("<btn>noBtn")}),
                       multi("dice_pop", {boundTrack(), sceneTrack("<btn>dice_btn"), sceneTrack("<btn>close_btn")}),
                       multi("Id_inpup2", {textTrack("<text>idtext"), textTrack("<text>idtext2"),
                                           track("<input>idinput", R"("kind": "script", "script": {"text": "i", "rect": [20, 100, 280, 80]}, "text": "nick")"),
                                           sceneTrack("<btn>noBtn")}),
                       multi("idchange_pop", {boundTrack(), textTrack("<text>id"), textTrack("<_text>cost"), sceneTrack("<btn>ok"),
                                              sceneTrack("<btn>noBtn")}),
                       multi("deck_mbox_okcancel", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>ok"), sceneTrack("<btn>cancel")})}));
        // Each text is short and unlike the others, so the text read back from a popup tells which
        // entry was used. The ## marks enclose the places to be filled with a name or a number.
        cStringTable::sharedClass()->setEntries({{"v67_1162", "renamed to ##deckname##"}, {"v67_1166", "stays in the main deck"},
                                                 {"v67_1088", "deck ##UserName##"}, {"v67_1088_1", "unnamed"},
                                                 {"v67_1102", "buy slot ##number##?"}, {"v67_1103", "later"},
                                                 {"v67_1089", "the other half uses it"}});
        // Two single slot items with different duration and price: 1 for 1500 and 2 for 2500. Only
        // the first gets a currencyType of its own here; the other rows keep what itemRow gave
        // them.
        _ITEM_INFO single = itemRow(kSingleSlotItem, 57);
        single.duration = 1;
        single.sellPrice = 1500;
        single.currencyType = 2;
        _ITEM_INFO second = itemRow(kSecondSingleSlotItem, 57);
        second.duration = 2;
        second.sellPrice = 2500;
        _ITEM_INFO dual = itemRow(kDualSlotItem, 58);
        dual.duration = 1;
        // The row with duration 2 is handed over before the one with duration 1. Code that takes
        // the first row made with 57, without looking at the duration, would meet 5702 and not
        // 5701.
        putItems({itemRow(100, 2, 7), second, single, dual});
        // At most 5 single and 3 dual slots, with 3 and 1 open at the start: two slots of each
        // type remain to be unlocked. Tests that count locked rows rest on these four numbers.
        setDeckOptions(5, 3, 3, 1);
        // With both tutorials marked as done the deck scene is taken as already known to the
        // player. The marks live in a singleton, so TearDown takes them out again.
        cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_SINGLE_DECK);
        cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_DUAL_DECK);
        scenes = cSceneManager::sharedClass();
        // Set before the first ChangeScene, so that a change is not put off; the
        // finishSceneTransition calls then bring it to its end.
        scenes->setUseDelayChangeScene(false);
        lobby = luckyscenetest::PlainScene::make(SCENE_LOBBY);
        // Both scenes are entered by hand before they are added to the manager, and TearDown calls
        // the matching onExit for each.
        lobby->onEnter();
        scenes->AddScene(lobby);
        decks = cDeckScene::node();
        ASSERT_NE(decks, nullptr);
        decks->onEnter();
        scenes->AddScene(decks);
        ASSERT_TRUE(link.connect());
        // The test starts in the lobby with the deck scene added but not current. That leaves room
        // to fill the inventory before showDecks opens it.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void TearDown() override {
        cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_SINGLE_DECK);
        cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_DUAL_DECK);
        // The start view mode is static and was set by showDecks; a default one keeps the mode of
        // this test from reaching the next.
        cDeckScene::setStartDeckViewMode(DeckViewModeInfo());
        g->DeleteAllPrevScene();
        inv->clearDeckInfoList();
        // The inventory holds a plain pointer to the member global. It is cleared here because
        // global is destroyed with the fixture after TearDown.
        inv->setGlobalDataManager(nullptr);
        // The connection is stopped before the scenes leave, and the base class is torn down last,
        // the reverse of the order in SetUp.
        link.stop();
        decks->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    // Option group 3: the most single and dual slots, and the slots every player starts with.
    void setDeckOptions(int64_t maxSingle, int64_t maxDual, int64_t initSingle, int64_t initDual) {
        std::vector<stOption_Group> groups;
        // The index is the column within the group: 1 and 2 hold the limits, 4 and 5 the starting
        // slots. The call setDeckOptions(5, 3, 3, 1) gives 0, 5, 3, 77, 3, 1 and four zeros.
        const int64_t values[10] = {0, maxSingle, maxDual, 77, initSingle, initDual, 0, 0, 0, 0};
        for (int c = 0; c < 10; ++c) groups.push_back({3, static_cast<int16_t>(c), values[c]});
        // Group 1 gets 132 columns with the value 0, written after the ten rows of group 3.
        for (int c = 0; c < 132; ++c) groups.push_back({1, static_cast<int16_t>(c), 0});
        root.putRecords("Data/Option.dat", std::vector<int64_t>(GlobalDataManager::kOptionCount, 0));
        root.putRecords("Data/Option_Group.dat", groups);
        root.putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0}));
        // The files must be written before this load, which reports success with a null result. On
        // failure the assertion leaves this helper only, so the inventory is not given the
        // manager, while the caller runs on.
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"), nullptr);
        inv->setGlobalDataManager(&global);
    }
    // Card ability rows of characters 7 and 8 for every grade of the tables, one level table;
    // fill sets a row's values.
    void putAbilityTables(const std::function<void(CARD_ABILITY_INFO&, int grade)>& fill) {
        // Writes one file for each grade from 0 to 5, each with a row for character 7 and one for
        // character 8. The fill callback is therefore called twelve times.
        for (int grade = 0; grade < 6; ++grade) {
            std::vector<CARD_ABILITY_INFO> rows;
            for (int character : {7, 8}) {
                CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
                r.characterType = character;
                r.maxEnchantLevel = 3;
                r.expTableIndex = 1;
                // The type, the highest level and the level table index are set first, so fill can
                // choose by r.characterType and may replace any of the three.
                fill(r, grade);
                // Comes after fill, so a caption written by the callback is replaced by "0".
                std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
                rows.push_back(r);
            }
            root.putRecords("Data/GetCardAbility_" + std::to_string(grade) + ".dat", rows);
        }
        // The suffix _1 matches the expTableIndex of 1 given to the rows. A fill that chooses
        // another index needs a table file of that number too, as only this one is written here.
        // Its three entries go with the highest level of 3.
        root.putRecords("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 100, 250});
        // The load gets only the two name beginnings; the grade or table number and the ending
        // come from the file names, so the names written above have to keep this form.
        ASSERT_TRUE(items->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
    }
    // An owned dice record, also returned.
    stRONDEL_ITEM addDice(int64_t uid, int itemId, int enchant, int max = 9) {
        // Starts from a zeroed record, so fields not set below are 0. The two use counters are the
        // exception and get -1. The highest enchant is 9 unless the caller passes another, which
        // lets a test make a dice already at its limit, for example with enchant 9.
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.EnchantNum = enchant;
        r.MaxEnchantNum = max;
        r.shUseDay = r.shUseNum = -1;
        inv->AddItem(&r, false);
        return r;
    }
    // Puts decks straight into the inventory without any message. To test how an answer from the
    // server is handled, send a list body through deliver instead.
    void addDecks(const std::vector<stDECK_INFO>& list) {
        for (const stDECK_INFO& d : list) inv->addDeckInfo(d);
    }
    // Opens the deck scene on the given deck type. The start mode is set before the scene change
    // because it is passed through a static and not as an argument of ChangeScene. The last check
    // makes sure that the fixture's own scene became the current one.
    void showDecks(int type = EDECK_NORMAL) {
        DeckViewModeInfo start(0, type, 0, 0, false);
        cDeckScene::setStartDeckViewMode(start);
        scenes->ChangeScene(SCENE_DECK);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cDeckScene::getCurrent(), decks);
    }
    // Moves the engine on by one thirtieth of a second. An effect with the 0.3 s MoveTime of
    // slideEffect needs about nine calls to finish sliding.
    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 30); }
    // The assertion checks that the answer got through, but it ends only this helper; the test
    // itself goes on after a failure.
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }
    // Gives null when the main layer is of another type as well as when there is none, so callers
    // have to test the result, as rowsDrawn does. Fetch it anew after a change of view instead of
    // keeping the pointer.
    DeckListLayer* listLayer() const { return dynamic_cast<DeckListLayer*>(decks->getMainUILayer()); }
    // The layout the list's first row is drawn from ("slot_single" or "slot_dual"); empty without one.
    std::string rowsDrawn() const {
        DeckListLayer* list = listLayer();
        cDeckRowLayer* row = list ? list->getRow(0) : nullptr;
        return row ? std::string(row->getMultiSceneName().c_str()) : std::string();
    }
    // The requests of these ids the peer received, in order.
    std::vector<Sent> sent(std::initializer_list<int> ids) {
        // Waits for what the client sent to reach the peer before reading, otherwise a request
        // still on its way would be missed. It is an EXPECT because a fatal assertion cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(link.flushed());
        std::vector<Sent> out;
        // The outer loop runs over the messages, so the result is in order of arrival whatever the
        // order of the ids. An id given twice in the list would yield each of its messages twice.
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            for (int id : ids)
                if (m.id == id) out.push_back({m.id, m.body});
        return out;
    }
    std::string noticeText() const {
        // A missing notice, a popup of another type and an empty text all give "". To prove that a
        // notice came up, compare with the expected words.
        auto* notice = dynamic_cast<CCZqResizablePopupEx*>(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        CCZqFont* font = notice ? notice->getControlAsCCZqFont("<text>body") : nullptr;
        return font ? font->getText().c_str() : "";
    }
    // Reads the first n 32-bit numbers of a body in the machine's byte order. Places the body does
    // not fill keep -99: a body of 10 bytes with n of 4 gives two numbers and then -99 twice,
    // because the third would need 12 bytes.
    static std::vector<int32_t> ints(const std::vector<char>& body, size_t n) {
        std::vector<int32_t> out(n, -99);
        // The bytes are copied with memcpy since a char buffer need not be aligned for int32_t.
        for (size_t i = 0; i < n && (i + 1) * 4 <= body.size(); ++i) std::memcpy(&out[i], body.data() + i * 4, 4);
        return out;
    }
    // A font control's text ("<none>" without it) and whether a control is shown.
    std::string text(CCZqUILayer* layer, const char* control) const {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    static bool shown(CCZqUILayer* layer, const char* control) {
        // False stands for a null layer, a missing control and a hidden one alike, so a misspelled
        // name also passes a check that something is not shown. Only the control itself is asked,
        // not the layers above it.
        engine::Node* node = layer ? layer->getControl(control) : nullptr;
        return node && node->isVisible();
    }
    cPopUpManager* popups() const { return cPopUpManager::sharedClass(); }

    // The inventory points at this object from setDeckOptions until TearDown, so it must stay a
    // member and not become a local of a helper.
    GlobalDataManager global;
    // Takes the default font name when the fixture is constructed, which is before SetUp changes
    // it.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir data;
    popuptest::PeerLink link;
    // The three pointers are null until SetUp fills them. The fixture enters and exits the scenes
    // but does not delete them.
    cSceneManager* scenes = nullptr;
    luckyscenetest::PlainScene* lobby = nullptr;
    cDeckScene* decks = nullptr;
};

}  // namespace decktest
