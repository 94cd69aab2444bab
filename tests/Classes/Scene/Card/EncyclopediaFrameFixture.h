/*
 * Builds a complete sprite file as JSON text in memory, so that the popup can be laid out in tests
 * without real artwork. Small helpers write one track each, multi() wraps a list of tracks into a
 * named multi-scene, and frameDoc() joins these with the plain scenes and a single picture. The
 * functions keep no state and return new strings, so they can be called in any order. Names are
 * what ties it together: tests find controls by track name, and a track's scene has to be one that
 * frameDoc() lists.
 */
#pragma once
// The encyclopedia's sprite file for tests: the popup frame with its tab bar, a 50 x 50 card
// cell, the empty-list cell, the card sort bars with their options, the card detail and
// comparison pages (a 613-point choice grid), the recommended lucky-item pages, the
// illustration page "illust3", the lucky-item cell, sort bar and detail, and the tooltips.
#include <string>
#include <vector>

namespace encyclopediatest {

// Adds the quotes but escapes nothing, so a name must not contain a quote or a backslash, or the
// document stops being valid JSON.
inline std::string q(const std::string& s) { return "\"" + s + "\""; }
// Puts a comma before a part once something has been gathered, so {a, b} becomes a,b with no
// trailing comma. An empty list gives an empty string, which multi() turns into a valid empty
// array.
inline std::string join(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& p : parts) all += (all.empty() ? "" : ",") + p;
    return all;
}
// Writes a script track with a rectangle that code can fill with other nodes. The rect runs left,
// top, right, bottom with y growing upwards: area("<layer>tab", 400, 40, 0, 260) gives 0, 300,
// 400, 260, flush with the top of the 300-point frame. Swapping the two y values would turn the
// rectangle upside down.
inline std::string area(const std::string& name, int w, int h, int x = 0, int y = 0) {
    return "{\"name\":" + q(name) + R"(,"kind":"script","script":{"text":"l","rect":[)" + std::to_string(x) + "," +
           std::to_string(y + h) + "," + std::to_string(x + w) + "," + std::to_string(y) + "]}}";
}
// Gives a multi-scene its overall size, from the origin and in the same edge order as area():
// bound(400, 300) gives 0, 300, 400, 0.
inline std::string bound(int w, int h) {
    return R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,)" + std::to_string(h) + "," +
           std::to_string(w) + ",0]}}";
}
// Places a scene at 10, 10. The default "mark" serves controls that need no scene of their own.
// Any other name passed here must also be added to the scene list in frameDoc().
inline std::string sc(const std::string& name, const std::string& scene = "mark") {
    return "{\"name\":" + q(name) + ",\"scene\":{\"scene\":" + q(scene) + ",\"x\":10,\"y\":10}}";
}
// A text track 200 wide and 20 high. The dash is a placeholder, so a test that reads a real string
// knows that the popup's code has written it.
inline std::string text(const std::string& name) {
    return "{\"name\":" + q(name) + R"(,"kind":"text","label":"-","text":"-","textData":{"rect":[0,20,200,0],"size":12}})";
}
// The tracks go in as finished JSON objects and keep the order of the vector. The name is what the
// tests compare to see which layout was loaded.
inline std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    return "{\"name\":" + q(name) + ",\"playTime\":500,\"tracks\":[" + join(tracks) + "]}";
}
// The plain bar and the bar of a linked set are both built here with identical tracks, so only
// their multi-scene names tell them apart. A control added here appears in both.
inline std::string sortBar(const std::string& name) {
    std::vector<std::string> t = {bound(400, 40), sc("<btn>Latest"), text("<_text>Latest"), sc("<btn>class"),
                                  sc("<btn>Sp"), sc("<btn>Tag"), text("<_text>class"), text("<_text>Sp"),
                                  text("<_text>Tag")};
    // The highlights are numbered 0, 1, 3 and 4, with no 2. The tests expect number 1 to light up
    // for the mark filter and number 4 for an ability sort.
    for (const char* s : {"<scene>tap_bg0", "<scene>tap_bg1", "<scene>tap_bg2", "<_scene>select_ef0",
                          "<_scene>select_ef1", "<_scene>select_ef3", "<_scene>select_ef4"})
        t.push_back(sc(s));
    // The comma operator keeps both calls inside the loop without braces; with a semicolon there,
    // the text would fall outside the loop and i would be out of scope.
    for (int i = 1; i <= 4; ++i) t.push_back(sc("<_btn>class" + std::to_string(i))), t.push_back(text("<_text>class" + std::to_string(i)));
    for (int i = 1; i <= 8; ++i) t.push_back(sc("<_btn>sp" + std::to_string(i))), t.push_back(text("<_text>sp" + std::to_string(i)));
    // These options count from 0 while class and sp count from 1, so a search through the tag
    // buttons has to start at 0.
    for (int i = 0; i <= 4; ++i) t.push_back(sc("<_btn>tag" + std::to_string(i))), t.push_back(text("<_text>tag" + std::to_string(i)));
    return multi(name, t);
}

// The card detail page: its buttons carry the entry; "<layer>special" takes the ability page.
inline std::string detail(const std::string& name) {
    // Two layouts, chacard_info_1 and chacard_info_2, share these tracks. The lucky-item button
    // gets a named scene, btn_pop2a, in place of the shared mark.
    std::vector<std::string> t = {bound(300, 180), area("<layer>card", 50, 80), area("<layer>special", 100, 40),
                                  area("<_layer>luckyitem", 20, 20), sc("<btn>btn_luckyitem", "btn_pop2a")};
    for (const char* s : {"<btn>btn_chat_link", "<btn>btn_compare", "<btn>btn_character", "<btn>btn_user_card",
                          "<scene>get", "<scene>icon_illust_1", "<scene>card_lucky_on", "<scene>card_lucky_off",
                          "<_scene>icon_luckyitem_off", "<_scene>memo_bg_s+"})
        t.push_back(sc(s));
    for (const char* s : {"<text>InfoTitle", "<text>InfoTitle_job", "<text>InfoText", "<_text>card_lucky_on",
                          "<_text>card_lucky_off"})
        t.push_back(text(s));
    return multi(name, t);
}
// Returns bare tracks, not a finished multi-scene; frameDoc() wraps them under the name
// chacard_info_3.
inline std::vector<std::string> specialPage() {
    std::vector<std::string> t = {bound(100, 40), sc("<_scene>icon3_off")};
    // Each of the three abilities gets a background and a text in an on and an off form, plus an
    // icon area. For i = 2 the backgrounds are "<scene>s+_bg_02" and "<scene>s+_bg_02_off"; the 0
    // is a fixed character, so this pattern holds for one digit only.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        t.push_back(sc("<scene>s+_bg_0" + n));
        t.push_back(sc("<scene>s+_bg_0" + n + "_off"));
        t.push_back(text("<_text>icon" + n));
        t.push_back(text("<_text>icon" + n + "_off"));
        t.push_back(area("<_layer>icon" + n, 20, 20));
    }
    return t;
}
// Four slots, as many as the recommended ids that the lucky-item tests copy into a card entry.
// Their rectangles coincide at the origin, so slots are told apart by name and not by position.
inline std::string luckyItems(const std::string& name) {
    std::vector<std::string> t = {bound(50, 80)};
    for (int i = 1; i <= 4; ++i) t.push_back(area("<layer>Luckitem" + std::to_string(i), 20, 20));
    return multi(name, t);
}

// Unlike the card bars, this one has the Rating and sub buttons, six grade options instead of
// four, and no ability options.
inline std::string luckyBar() {
    std::vector<std::string> t = {bound(400, 40)};
    for (const char* s : {"<btn>Latest", "<btn>Rating", "<btn>class", "<btn>Tag", "<btn>sub", "<scene>tap_bg1",
                          "<scene>tap_bg2", "<_scene>select_ef0", "<_scene>select_ef1", "<_scene>select_ef3"})
        t.push_back(sc(s));
    for (const char* s : {"<_text>Latest", "<_text>class", "<_text>Tag"}) t.push_back(text(s));
    // The numbers must cover the range the tests search, 1 to 6 for class and 0 to 4 for tag; the
    // value of an option is the tag on its button, not this number.
    for (int i = 1; i <= 6; ++i) t.push_back(sc("<_btn>class" + std::to_string(i))), t.push_back(text("<_text>class" + std::to_string(i)));
    for (int i = 0; i <= 4; ++i) t.push_back(sc("<_btn>tag" + std::to_string(i))), t.push_back(text("<_text>tag" + std::to_string(i)));
    return multi("Dictionary_luckyitem_top", t);
}
// A lucky-item tooltip: its arrows, title and skill texts.
inline std::string luckyTip(const std::string& name) {
    // Both arrows are present in each tooltip layout, so which one is visible is decided by the
    // popup's code and can be checked. The arrow needs a real height, because a test measures the
    // tip's offset with it.
    return multi(name, {bound(120, 60), sc("<scene>arrow1"),
                        sc("<scene>arrow2"), text("<text>title"), text("<text>skill1"), text("<text>skill1_before")});
}

inline std::string frameDoc() {
    std::vector<std::string> scenes;
    // Every scene has one layer with one key at time 0 that shows sheet 0, so all scenes look
    // alike and differ in name only.
    for (const char* s : {"mark", "btn_chacard", "btn_chacard2", "btn_chacard2_d", "btn_chacard_list", "btn_luckyitem",
                          "btn_luckyitem2", "btn_luckyitem2_d", "btn_luckyitem_list", "btn_pop2a", "btn_pop2b", "btn_set",
                          "btn_luckyitembig", "btn_charactercardbig", "tag_new", "tag_hot", "tag_event",
                          "infor_memo_bg_job", "SpecialIcon_3_80_btn"})
        scenes.push_back("{\"name\":" + q(s) +
                         R"(,"playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]})");
    // One entry for each layout the popup may load, with sizes in points. The frame's tab and top
    // areas are stacked at y 260 and 220, 40 high each, above the 200-point area shared by the
    // list and the pages.
    const std::vector<std::string> multis = {
        multi("Dictionary_pop", {bound(400, 300), area("<layer>tab", 400, 40, 0, 260), area("<layer>top", 400, 40, 0, 220),
                                 area("<layer>character", 400, 200), area("<layer>list_compare", 400, 200),
                                 R"({"name":"<scroll>item","kind":"script","script":{"text":"v","rect":[0,200,400,0]}})",
                                 sc("<btn>close"), sc("<btn>back"), sc("<scene>infor_bg")}),
        multi("Dictionary_pop_Tab", {bound(400, 40), sc("<btn>chacard", "btn_chacard"), sc("<btn>luckyitem", "btn_luckyitem"),
                                     sc("<btn>chacard2", "btn_chacard2"), sc("<btn>luckyitem2", "btn_luckyitem2"),
                                     sc("<scene>bgUI")}),
        multi("Dictionary_chacard", {bound(50, 50), area("<layer>card", 50, 50), sc("<scene>card_check"), sc("<scene>tag")}),
        detail("chacard_info_1"),
        detail("chacard_info_2"),
        multi("chacard_info_3", specialPage()),
        multi("chacard_info_4", {bound(613, 200), area("<layer>card", 50, 80), area("<layer>luckyitem_1", 20, 20),
                                 area("<layer>luckyitem_2", 20, 20), sc("<scene>icon_luckyitem_off_1"),
                                 sc("<scene>icon_luckyitem_off_2"), area("<layer>special", 100, 40),
                                 R"({"name":"<scroll>item","kind":"script","script":{"text":"v","rect":[0,200,613,0]}})"}),
        multi("chacard_info_4skill", {bound(100, 40), sc("<btn>icon_s_skill_1"), sc("<btn>icon_s_skill_2"),
                                      sc("<btn>icon_s_skill_3"), text("<text>icon1"), text("<text>icon2")}),
        multi("chacard_info_5", {bound(300, 180), area("<layer>card_1", 50, 80), area("<layer>card_2", 50, 80, 100),
                                 sc("<scene>get_1"), sc("<scene>get_2"), sc("<scene>icon_illust_1"),
                                 sc("<scene>icon_illust_2"), sc("<btn>btn_luckyitem", "btn_luckyitembig"),
                                 area("<layer>special", 100, 40)}),
        multi("chacard_info_7", {bound(100, 40), sc("<scene>skill1_1"), sc("<scene>skill1_1_off"),
                                 text("<text>icon1_1_on"), text("<text>icon1_1_off"), area("<layer>icon1_1_on", 20, 20)}),
        luckyItems("luckyitem_recommend1"),
        luckyItems("luckyitem_set1"),
        luckyItems("luckyitem_recommend2"),
        luckyItems("luckyitem_set2"),
        multi("SpecialIcon_3_80", {bound(20, 20)}),
        multi("illust3", {bound(300, 200), area("<layer>illust", 200, 150), sc("<btn>down"), text("<text>downloadinfo"),
                          sc("<scene>bg2"), sc("<btn>ingame_character"), area("<layer>action", 100, 20), text("<text>info")}),
        multi("illust_action", {bound(100, 20), text("<text>action")}),
        multi("character_i_nothing", {bound(400, 50), text("<_text>nothing")}),
        multi("Dictionary_luckyitem", {bound(50, 50), area("<layer>Luckitem", 50, 50), sc("<scene>check"), text("<text>itemname")}),
        luckyBar(),
        multi("luckyitem_info", {bound(300, 180), area("<layer>Luckitem", 50, 50), sc("<btn>btn_chat_link"),
                                 sc("<btn>btn_user_luckyitem"), sc("<scene>owned"), text("<text>itemname"),
                                 text("<text>iteminfo"), text("<text>condition"), text("<text>itemstat")}),
        luckyTip("luckyitem_pop"),
        luckyTip("luckyitem_pop2"),
        luckyTip("luckyitem_pop_job"),
        luckyTip("luckyitem_pop2_job"),
        multi("skill_pop2", {bound(120, 40), sc("<scene>resize"),
                             R"({"name":"<text>body","kind":"text","label":"-","text":"-","textData":{"rect":[10,30,110,10],"size":12}})"}),
        sortBar("Dictionary_chacard_top"),
        sortBar("Dictionary_chacard_top_job"),
    };
    // The only picture is a filled 20 x 20 square. Its offset of -10, -10 is half that size and
    // centres it on the scene's point, so a control placed at 10, 10 covers 0 to 20 both ways.
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":20,"height":20}],)"
           R"("sheets":[{"image":0,"rect":[0,0,20,20],"offset":[-10,-10]}],"scenes":[)" +
           join(scenes) + "],\"multiScenes\":[" + join(multis) + "]}";
}

}  // namespace encyclopediatest
