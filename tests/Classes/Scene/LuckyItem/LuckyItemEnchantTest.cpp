// The lucky-item enchant tab as a player meets it: rows of the list touched, the panel's slots,
// rates and price read back, the multi-enhance request at the loopback peer, and its answer
// played through the step-by-step effect and the result popup on the virtual clock.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "Classes/Scene/LuckyItem/LuckyItemDrawnLevel.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/LuckyItem/CLuckyItemEnhanceEffects.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "model/cUtil.h"

namespace {

using namespace luckyscenetest;
using luckyitemtest::drawnLevel;

// The first four rows may rise to level 7 and kWide to 9; SetUp writes those maxima, and the level
// tests pick the id that has the headroom they need.
constexpr int kA1 = 810, kA2 = 811, kA3 = 812, kA4 = 813, kWide = 814;

// Builds the control tracks of an enchant panel. The three panels share the first nine; with
// materials, each of five slots adds an item layer, a percent text and a cover scene, so the list
// grows from 9 to 24.
std::vector<std::string> slotTracks(bool withMaterials) {
    std::vector<std::string> t = {layerTrack("<_layer>Epuipitem1"), layerTrack("<_layer>Epuipitem1_move"),
                                  sceneTrack("<scene>equipitem"),   sceneTrack("<scene>equipitem_move"),
                                  sceneTrack("<btn>enhance"),       sceneTrack("<btn>enhance2"),
                                  textTrack("<_text>price"),        sceneTrack("<btn>auto"),
                                  sceneTrack("<scene>itemslot1")};
    if (withMaterials)
        for (int i = 1; i <= 5; ++i) {
            t.push_back(layerTrack("<layer>item" + std::to_string(i)));
            t.push_back(textTrack("<text>percent" + std::to_string(i)));
            t.push_back(sceneTrack("<scene>cover" + std::to_string(i) + "_d"));
        }
    return t;
}

// Runs the enchant tab on synthetic layouts and tables. SetUp loads the data and opens the tab,
// own() fills the list, touch() chooses the target and then its materials, answer() plays the
// peer's reply, and step() moves the clock so that the effect and result helpers can be read.
class LuckyItemEnchant : public LuckyItemScene {
protected:
    std::vector<std::string> extraUi() const override {
        // The panel without materials leaves the material controls out, so a lookup of a percent
        // text there finds no control; the two others carry all five slots.
        std::vector<std::string> ui = {multi("enchant", slotTracks(false)), multi("enchant1", slotTracks(true)),
                                       multi("enchant2", slotTracks(true))};
        // The step-by-step effect finds its pieces by these names: the target widget hangs under
        // "<layer>Luckitem" and the marks under "<layer>item1" to "<layer>item5", which is where
        // shownLevel() and mark() look.
        std::vector<std::string> effect = {layerTrack("<layer>Luckitem"), layerTrack("<layer>effect"), sceneTrack("<scene>inven_bg2")};
        for (int i = 1; i <= 5; ++i) {
            effect.push_back(layerTrack("<layer>item" + std::to_string(i)));
            effect.push_back(sceneTrack("<scene>percent" + std::to_string(i)));
            effect.push_back(textTrack("<_text>percent" + std::to_string(i)));
        }
        ui.push_back(multi("enhance_effect_position_bg", effect));
        ui.push_back(multi("lucky_item_slot", {boundTrack(), layerTrack("<layer>item")}));
        for (const char* mark : {"black_1", "black_2", "black_3", "normal_eft_01", "normal_eft_02", "normal_eft_03",
                                 "fail_eft_normal", "enhance_success_eft"})
            ui.push_back(multi(mark, {sceneTrack("<scene>e")}));
        // The success sprite raises the level a quarter second in.
        ui.push_back(multi("win_eft_normal", {sceneTrack("<scene>e"),
                                              track("icon_show_delay", R"("start": 250, "kind": "script", "script": {"text": ""})")}));
        ui.push_back(multi("enhancepop_success", {textTrack("<text>itemname"), textTrack("<text>stat1"), textTrack("<text>stat2"),
                                                  layerTrack("<layer>info"), layerTrack("<layer>Luckitem"), sceneTrack("<btn>ok")}));
        for (const char* panel : {"enhancepop_success1", "enhancepop_success2"})
            ui.push_back(multi(panel, {textTrack("<text>gold"), textTrack("<text>info1"), textTrack("<text>m3"), textTrack("<text>f2"),
                                       sceneTrack("<scene>icon3_1"), sceneTrack("<scene>icon3_2"), sceneTrack("<scene>icon3_3"),
                                       sceneTrack("<scene>icon3_4")}));
        // The special mode's single effect raises the level 300 ms in, against 250 ms for a
        // success in the step-by-step effect, so the two tests sample the clock at different
        // moments.
        ui.push_back(multi("s_win_eft_02", {layerTrack("<layer>Luckitem"), sceneTrack("<scene>inven_bg2"),
                                            track("icon_show_delay", R"("start": 300, "kind": "script", "script": {"text": ""})")}));
        // The event entrance shows the balloon at its "SHOWBALLON" script, 0.2 s in.
        ui.push_back(R"({"name": "FX_enchantStart", "playTime": 500, "tracks": [)" + layerTrack("<_layer>Epuipitem1_move") +
                     R"(], "scripts": [{"time": 200, "name": "SHOWBALLON", "text": ""}]})");
        ui.push_back(multi("FX_enchantEnd", {layerTrack("<_layer>Epuipitem1_move")}));
        ui.push_back(multi("event_ballon", {textTrack("<_text>event1"), textTrack("<_text>event2")}));
        return ui;
    }
    // Order matters: the base fixture first, then layouts and tables, and the scene and its tab
    // last, because the tab reads what was stored before it opened.
    void SetUp() override {
        LuckyItemScene::SetUp();
        // The item widget's own layouts.
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        root.put("spr/lobby_bg.zqspr", file({multi("guide_1", {boundTrack(), textTrack("<text>body")})}));
        std::vector<_SKILL_UID_INFO> rows;
        for (int id : {kA1, kA2, kA3, kA4, kWide}) {
            _SKILL_UID_INFO row = skillRow(id, 2, 0, 11);
            // The higher maximum lets a kWide item at level 7 still be a valid target, which the
            // price test needs to reach a step past the seven stored prices.
            row.MaxEnchantNum = id == kWide ? 9 : 7;
            std::strcpy(row.alertNum, "-1");
            rows.push_back(row);
        }
        putSkills(rows);
        // All six rows are alike, so a price depends on the step and not on the row: price[l] is
        // 100 * (l + 1), and going from level 2 to 3 costs price[2], which is 300.
        std::vector<_SKILL_ENCHANT_PRICE_INFO> prices(6);
        for (auto& p : prices)
            for (int l = 0; l < 7; ++l) p.price[l] = 100 * (l + 1);
        root.putRecords("Data/EnchantPrice.dat", prices);
        ASSERT_TRUE(skills->LoadSkillEnchantPrice("Data/EnchantPrice.dat"));
        // Rates are in tenths of a percent and run from 500 to 1000 in every row; the 700 in
        // column 2 is what a slot shows as "70%".
        std::vector<_SKILL_ENCHANT_RATE_INFO> rates(6);
        for (auto& r : rates)
            for (int i = 0; i < 6; ++i) r.rate[i] = 500 + 100 * i;
        root.putRecords("Data/EnchantRate.dat", rates);
        ASSERT_TRUE(skills->LoadSkillEnchantRate("Data/EnchantRate.dat"));
        // The templates are cut down to their placeholders so that labels expose the bare numbers:
        // with a reward of 70 and one failure, "s9362" reads "70/1/70".
        cStringTable::sharedClass()->setEntries({{"s9369", "##UpGradePercent##%"}, {"s3054", "too many"}, {"s9361", "##UpSuccess## up"},
                                                 {"v59_1293", "all failed"}, {"s9362", "##faildReward##/##faildCount##/##eachReward##"},
                                                 {"s3233", "at maximum"}, {"v61_1034", "##LuckyItem## event"},
                                                 {"n810", "Clover A"}});
        // Enough gold for every price in the table, so that gold blocks a request only in the test
        // that lowers it.
        me()->Gold = 1000000;
        showLucky();
        lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
        // The helpers keep using this pointer through later tab selections; a test that leaves the
        // scene or enters the tab by another route fetches it again.
        enchant = lucky->getLuckyItemEnchantLayer();
        ASSERT_NE(enchant, nullptr);
    }
    // Items are owned before the tab lists them.
    void own(std::initializer_list<std::tuple<int64_t, int, int>> items) {
        for (const auto& [uid, id, level] : items) addLucky(uid, id, level);
        // Selecting the tab again also drops the earlier choice: tests touch a new target straight
        // after it, and that touch is taken as a target and not as a material.
        lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
    }
    // Presses a list row's slot button as the widget reports it.
    void touch(int64_t uid) {
        // The first touch after a tab selection chooses the target, and later ones add materials.
        // A failed assertion here returns from this helper alone; the test itself goes on, with
        // the uid in the message to tell which row was absent.
        cLuckyItemInfoScene* face = cLuckyItemListLayer::GetScrollItemInfoByUID(enchant->getLuckyItemListLayer(), uid);
        ASSERT_NE(face, nullptr) << uid;
        face->onSlotCommand(face->getSlotButton(), const_cast<char*>("<btn>slot"));
    }
    // Returns "(none)" when the layer or the control is absent, which keeps that case apart from a
    // label that exists with empty text.
    std::string label(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    // Reads the guide notice and then ends it, so a notice from one case can't be read again in
    // the next. With no notice up, the null cast passes through label() and gives "(none)".
    std::string guide() {
        std::string text = label(dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag)), "<text>body");
        cUtil::EndGuideNotice();
        return text;
    }
    // A panel without the button counts as disabled, so a false result covers both cases.
    bool enhanceEnabled() {
        CCZqMenuItemSprite* button = enchant->getCurrentPanel()->getControlAsCCZqMenuItemSprite("<btn>enhance");
        return button && button->isEnabled();
    }
    // The mark sprite in the effect's material position (1-based), or "".
    static std::string mark(CLuckyItemMultiEnhanceEffect* effect, int position) {
        // The first sprite child decides the result. A missing holder is replaced by an empty
        // list, so the loop ends at once and the result is "".
        engine::Node* holder = effect->getControl(("<layer>item" + std::to_string(position)).c_str());
        for (engine::Node* child : holder ? holder->getChildren() : std::vector<engine::Node*>{})
            if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) return sprite->getMultiSceneName(sprite->aniGetDrawingNo());
        return "";
    }
    // Returns -1 when the effect has no item widget under tag 0; 0 means that the widget is there
    // but draws no level.
    static int shownLevel(CLuckyItemMultiEnhanceEffect* effect) {
        engine::Node* holder = effect->getControl("<layer>Luckitem");
        auto* widget = holder ? dynamic_cast<cLuckyItemInfoScene*>(holder->getChildByTag(0)) : nullptr;
        return widget ? drawnLevel(widget) : -1;
    }
    CLuckyItemMultiEnhanceEffect* stepEffect() {
        // Tag 501 holds the step-by-step effect. The cast gives null once the popup is gone, which
        // is how the tests see that it has ended.
        return dynamic_cast<CLuckyItemMultiEnhanceEffect*>(popups()->getInstantPopupByTag(501));
    }
    // The result popup is found by its order among the popups, and the panel inside it is the
    // first child of "<layer>info". Any missing link gives null, so callers assert on the result
    // before they read labels.
    CCZqUILayer* resultPanel() {
        auto* popup = dynamic_cast<CCZqUILayer*>(popups()->getChildByOrder(cLuckyItemEnchantLayer::kResultOrder));
        engine::Node* info = popup ? popup->getControl("<layer>info") : nullptr;
        return info && !info->getChildren().empty() ? dynamic_cast<CCZqUILayer*>(info->getChildren().front()) : nullptr;
    }
    // Sends the enhance as the final check's yes does and answers it with these results.
    void answer(int64_t target, const std::vector<stOwnedSkillUID_Sub>& results) {
        // The yes command has to come first, since the reply answers a pending request; the
        // targets and materials must therefore already be chosen by touch().
        enchant->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
        Body body;
        // The reply holds the target's record, the reward kind, the total reward of 70 and a
        // 16-bit count, followed by one entry per material. The record is built with kA1, so the
        // target passed in must be a kA1 item.
        body.put(record(target, kA1)).put<int32_t>(ENCHANT_FAIL_REWARD_TYPE_COIN).put<int32_t>(70).put<uint16_t>(results.size());
        for (const stOwnedSkillUID_Sub& r : results) body.put(r);
        deliver(8136, body);
    }
    // A level-2 target, three materials answered success, failure, success: the running effect,
    // retained for the caller.
    CLuckyItemMultiEnhanceEffect* enhanceWithThreeResults() {
        own({{5, kA1, 2}, {11, kA2, 0}, {12, kA3, 0}, {13, kA4, 0}});
        touch(5);
        for (int64_t m : {11, 12, 13}) touch(m);
        // Each entry is the result, 1 for success and 0 for failure, followed by the material's
        // uid. From level 2 the shown level goes to 3, stays at 3, and ends at 4.
        answer(5, {{1, 11}, {0, 12}, {1, 13}});
        CLuckyItemMultiEnhanceEffect* effect = stepEffect();
        // The popup list drops the effect when it ends, so this reference keeps the pointer valid
        // for the caller, who must release it.
        if (effect) effect->retain();
        return effect;
    }
    static void step(float seconds) {
        // Advances in frames of 0.05 s, so that delays fire inside the span as in play. The small
        // slack keeps rounding in the running sum from adding a frame: 0.2 s is four frames, not
        // five.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }

    cLuckyItemEnchantLayer* enchant = nullptr;
};

// In normal mode the target's level plus its materials may not pass 5: level 3 takes two and level
// 4 takes one, and the next touch brings the notice. From level 5 the special mode applies, where
// level 5 takes two and level 6 takes one without a notice.
TEST_F(LuckyItemEnchant, MaterialLimitsByModeAndTargetLevel) {
    own({{11, kA2, 0}, {12, kA3, 0}, {13, kA4, 0}});
    const struct {
        int64_t target;
        int mode;
        size_t taken;
        const char* notice;
    } cases[] = {{1, 1, 2, "too many"}, {2, 1, 1, "too many"}, {3, 2, 2, ""}, {4, 2, 1, ""}};
    for (const auto& c : cases) {
        // The target's level is its uid plus 2, so the four cases cover levels 3 to 6. Case 4 uses
        // kWide, whose maximum of 9 would leave room for three, yet one material is taken.
        own({{c.target, c.target == 4 ? kWide : kA1, static_cast<int>(c.target) + 2}});
        touch(c.target);
        EXPECT_EQ(enchant->getEnchantMode(), c.mode) << c.target;
        EXPECT_EQ(enchant->getTargetUID(), c.target);
        for (int64_t m : {11, 12, 13})
            touch(m);
        EXPECT_EQ(enchant->getMaterials().size(), c.taken) << c.target;
        // An empty notice in the table stands for no popup at all, which guide() reports as
        // "(none)".
        EXPECT_EQ(guide(), c.notice[0] ? c.notice : "(none)") << c.target;
        // The old target is removed so that it isn't listed beside the next one; the three
        // materials stay owned and serve every case.
        inv->DelSkillItem(c.target);
    }
    // The material slots show each material's rate from the grade table.
    own({{1, kA1, 3}});
    touch(1);
    touch(11);
    EXPECT_EQ(label(enchant->getCurrentPanel(), "<text>percent1"), "70%");
    // The second slot's text exists but is empty, since label() would give "(none)" for a missing
    // control.
    EXPECT_EQ(label(enchant->getCurrentPanel(), "<text>percent2"), "");
}

TEST_F(LuckyItemEnchant, PriceSumsTheStepsAndAStepBeyondTheTableDisablesEnhance) {
    own({{5, kA1, 2}, {11, kA2, 0}, {12, kA3, 0}, {13, kA4, 0}});
    touch(5);
    EXPECT_FALSE(enhanceEnabled()) << "no material yet";
    for (int64_t m : {11, 12, 13}) touch(m);
    // Three materials raise level 2 to 5 if all succeed, so the price is the sum of price[2],
    // price[3] and price[4].
    EXPECT_EQ(enchant->GetEnhancePrice(), 300 + 400 + 500);
    EXPECT_EQ(label(enchant->getCurrentPanel(), "<_text>price"), "1,200");
    EXPECT_TRUE(enhanceEnabled());

    // A price buff (effect 15) of 10 percent takes its share off the total.
    RondelItemManagerClient client;
    _BUFF_SYSTEM_DATA_INFO sale = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
    // The same code, 9, joins this table row to the owned buff added below; the price changes only
    // once both are in place.
    sale.BuffCD = 9;
    sale.BuffEffectType = cLuckyItemEnchantLayer::kBuffEnchantPriceDecrease;
    sale.BuffValueType = 1;
    sale.BuffValue = 10;
    root.putRecords<_BUFF_SYSTEM_DATA_INFO>("Data/BuffTable.dat", {sale});
    ASSERT_TRUE(client.LoadBuffTable("Data/BuffTable.dat"));
    inv->setRondelItemManager(&client);
    // The inventory points at the local client, so the guard must restore the old manager before
    // the client is destroyed. Being declared later, it runs earlier.
    testsupport::AtScopeEnd tables([this] { inv->setRondelItemManager(items); });
    BUFF_SYSTEM_INFO owned;
    owned.BuffCD = 9;
    cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&owned);
    // The buff manager is shared by the whole process, so the buff is cleared here to keep it out
    // of other tests' prices.
    testsupport::AtScopeEnd buffs([] { cBuffSystemManager::sharedClass()->ClearBuffSystemInfo(); });
    EXPECT_EQ(enchant->GetEnhancePrice(), 1200 - 120);

    inv->DelSkillItem(5);
    // Prices cover steps 1 to 7. From level 7 a single material asks for step 8, index 7, which is
    // past the last price.
    own({{6, kWide, 7}});
    touch(6);
    touch(11);
    EXPECT_EQ(enchant->getEnchantMode(), LUCKYITEM_ENCHANT_MODE_SPECIAL);
    // The sale is still in force here, yet the -1 comes back as it is, with no share taken off.
    EXPECT_EQ(enchant->GetEnhancePrice(), -1) << "step 8 has no price";
    EXPECT_FALSE(enhanceEnabled());
    EXPECT_EQ(label(enchant->getCurrentPanel(), "<_text>price"), "");
}

// The materials are touched as 13, 11, 12 so that the request can be told apart from one sorted by
// uid.
TEST_F(LuckyItemEnchant, RequestCarriesTargetAndMaterialsInOrderAndNeedsGold) {
    own({{5, kA1, 2}, {11, kA2, 0}, {12, kA3, 0}, {13, kA4, 0}});
    touch(5);
    for (int64_t m : {13, 11, 12}) touch(m);
    // The three steps cost 1,200, so 100 is too little and 5,000 is enough; the choice made above
    // survives the refused try.
    me()->Gold = 100;
    enchant->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    // Waits until what was sent has reached the peer, without which the absence of message 6088
    // would prove nothing.
    ASSERT_TRUE(link.flushed());
    for (const gamepeer::PeerMessage& m : link.peer.Received()) EXPECT_NE(m.id, 6088) << "too little gold sends nothing";
    me()->Gold = 5000;
    enchant->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    const std::vector<char> body = link.waitFor(6088);
    // The body is an 8-byte target, a 2-byte count and three 8-byte uids, 34 bytes in all with no
    // padding.
    ASSERT_EQ(body.size(), 8u + 2u + 3u * 8u);
    int64_t target;
    uint16_t count;
    int64_t uids[3];
    std::memcpy(&target, body.data(), 8);
    std::memcpy(&count, body.data() + 8, 2);
    // The uids start at offset 10, which isn't aligned for 64-bit values, so they are copied out
    // and not read through a cast pointer.
    std::memcpy(uids, body.data() + 10, 24);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<int64_t>(uids, uids + 3), (std::vector<int64_t>{13, 11, 12}));
}

// Samples the effect at 0.2, 0.3, 0.9, 1.5, 2.0 and 2.8 s. The shown level follows each success at
// its icon delay, while the marks stay in place until the effect closes.
TEST_F(LuckyItemEnchant, RevealsMarkEachResultAndRaiseTheLevelAtTheIconDelay) {
    CLuckyItemMultiEnhanceEffect* effect = enhanceWithThreeResults();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(shownLevel(effect), 2);
    step(0.2f);
    EXPECT_EQ(shownLevel(effect), 2);
    step(0.1f);
    EXPECT_EQ(shownLevel(effect), 3) << "0.25 s into the first reveal";
    step(0.6f);
    EXPECT_EQ(shownLevel(effect), 3) << "the second fails";
    step(0.6f);
    EXPECT_EQ(shownLevel(effect), 4) << "0.25 s into the third";
    step(0.5f);
    // "black_1" marks a success and "black_2" a failure, matching the answer's order of 1, 0, 1.
    EXPECT_EQ(mark(effect, 1), "black_1");
    EXPECT_EQ(mark(effect, 2), "black_2");
    EXPECT_EQ(mark(effect, 3), "black_1");
    step(0.8f);
    EXPECT_EQ(stepEffect(), nullptr) << "the effect ends after its last mark";
    // Pairs with the retain in enhanceWithThreeResults(), and comes after the last use of the
    // pointer.
    effect->release();

    CCZqUILayer* panel = resultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), "enhancepop_success1");
    EXPECT_EQ(label(panel, "<text>info1"), "2 up");
    // The total reward, the number of failures and the share per failure: 70 over one failure is
    // 70.
    EXPECT_EQ(label(panel, "<text>f2"), "70/1/70");
    auto* popup = dynamic_cast<CCZqUILayer*>(popups()->getChildByOrder(cLuckyItemEnchantLayer::kResultOrder));
    enchant->OnCommandConfirm(popup->getControl("<btn>ok"), const_cast<char*>("<btn>ok"));
    EXPECT_EQ(val(inv->GetSkillItem(5)->GetSkillItem()->enchantNum), 4);
    for (int64_t m : {11, 12, 13}) EXPECT_EQ(inv->GetSkillItem(m), nullptr) << m;
    EXPECT_EQ(enchant->getTargetUID(), 5) << "the enhanced target is chosen again";
    EXPECT_FALSE(enchant->getEffectRunning());
}

TEST_F(LuckyItemEnchant, ATouchEndsTheEffectAndReachingFiveOffersTheSpecialMode) {
    CLuckyItemMultiEnhanceEffect* effect = enhanceWithThreeResults();
    ASSERT_NE(effect, nullptr);
    // At 0.6 s the first success is already shown and the second reveal is running, so the touch
    // cuts the effect off before the third result is reached.
    step(0.6f);
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr)) << "during the second reveal";
    EXPECT_EQ(shownLevel(effect), 3) << "one success counted";
    step(0.5f);
    EXPECT_EQ(stepEffect(), nullptr);
    effect->release();
    CCZqUILayer* panel = resultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, "<text>info1"), "2 up") << "the result still counts every try";
    enchant->OnCommandConfirm(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(val(inv->GetSkillItem(5)->GetSkillItem()->enchantNum), 4);
    // The target ends at level 4, one short of the limit of 5, so the special mode isn't offered
    // yet.
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kNormalMaxEnhanceTag), nullptr);

    // Two successes on a level-3 target reach level 5: the special mode is offered.
    own({{1, kA1, 3}, {14, kA2, 0}, {15, kA3, 0}});
    touch(1);
    touch(14);
    touch(15);
    // Both materials succeed, so level 3 becomes 5. The uids are new because the earlier materials
    // were used up.
    answer(1, {{1, 14}, {1, 15}});
    step(2.5f);
    panel = resultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), "enhancepop_success2");
    // With no failures the share is reported as 0, so there is no division by the count.
    EXPECT_EQ(label(panel, "<text>f2"), "70/0/0") << "no failure shares no reward";
    enchant->OnCommandConfirm(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(val(inv->GetSkillItem(1)->GetSkillItem()->enchantNum), 5);
    ASSERT_NE(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kNormalMaxEnhanceTag), nullptr);
    // Accepting the offer changes the mode and keeps the same item as target, with no new touch.
    enchant->OnCommandNormalMaxEnhance(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(enchant->getEnchantMode(), LUCKYITEM_ENCHANT_MODE_SPECIAL);
    EXPECT_EQ(enchant->getTargetUID(), 1);
}

// At level 5 both results play in one effect under tag 500. One success out of two raises the
// level once, from 5 to 6, between 0.2 and 0.4 s because the delay is 0.3 s.
TEST_F(LuckyItemEnchant, TheSpecialModePlaysOneEffectRaisingTheLevelAtItsIconDelay) {
    own({{3, kA1, 5}, {11, kA2, 0}, {12, kA3, 0}});
    touch(3);
    touch(11);
    touch(12);
    answer(3, {{1, 11}, {0, 12}});
    auto* effect = dynamic_cast<CLuckyItemMultiExpansionEnhanceEffect*>(popups()->getInstantPopupByTag(500));
    ASSERT_NE(effect, nullptr);
    effect->retain();
    EXPECT_EQ(effect->getSuccessCount(), 1);
    engine::Node* holder = effect->getControl("<layer>Luckitem");
    // Does the same lookup as shownLevel(), which accepts only the step-by-step effect's type.
    auto level = [holder] {
        auto* widget = holder ? dynamic_cast<cLuckyItemInfoScene*>(holder->getChildByTag(0)) : nullptr;
        return widget ? drawnLevel(widget) : -1;
    };
    step(0.2f);
    EXPECT_EQ(level(), 5);
    step(0.2f);
    EXPECT_EQ(level(), 6) << "at the icon delay";
    step(0.4f);
    EXPECT_EQ(popups()->getInstantPopupByTag(500), nullptr) << "closed at the effect's end";
    effect->release();
}

TEST_F(LuckyItemEnchant, AutomaticSelectionTakesCheckedGradesUntilTheCountReachesFive) {
    std::vector<_SKILL_UID_INFO> rows;
    for (int id : {kA1, kA2}) {
        _SKILL_UID_INFO row = skillRow(id, 2, 0, 11);
        row.MaxEnchantNum = 7;
        std::strcpy(row.alertNum, "-1");
        rows.push_back(row);
    }
    // This row has grade 1 where the others have 2, so its items are the lower grade that the
    // count to five leaves out.
    _SKILL_UID_INFO low = skillRow(kA3, 1, 0, 11);
    low.MaxEnchantNum = 7;
    std::strcpy(low.alertNum, "-1");
    rows.push_back(low);
    putSkills(rows);
    // Besides the target there are three grade-2 items, 11, 12 and 15, and two of the lower grade,
    // 13 and 14: five candidates in all.
    own({{1, kA1, 3}, {11, kA2, 0}, {12, kA2, 0}, {15, kA2, 0}, {13, kA3, 0}, {14, kA3, 0}});
    touch(1);
    cAutoSelectPopup* popup = cAutoSelectPopup::node();
    ASSERT_NE(popup, nullptr);
    popup->SetPopupType(3, enchant, &cLuckyItemEnchantLayer::OncommandAutoSelect);
    popups()->instantPopupCurSceneAddChild(popup, cLuckyItemEnchantLayer::kAutoSelectTag, true);
    // The check flags are shared by every auto-select popup.
    testsupport::AtScopeEnd checks([] {
        // Runs at scope end even when an assertion fails, resetting the shared flags through a
        // newly made popup, since the one under test may be closed by then.
        if (cAutoSelectPopup* fresh = cAutoSelectPopup::node()) fresh->resetAllButtonUI();
    });
    // The two class commands set the checks, and the ok command below then makes the selection
    // from them.
    enchant->OncommandAutoSelect(nullptr, const_cast<char*>("<btn>class_B"));
    enchant->OncommandAutoSelect(nullptr, const_cast<char*>("<btn>class_A"));
    int cb = 0, a = 0, aPlus = 0, s = 0, sPlus = 0;
    enchant->GetSelectedItemCountPerClass(cb, a, aPlus, s, sPlus);
    EXPECT_EQ(cb + a + aPlus + s + sPlus, 5) << "the counts take every kept item up to five";
    enchant->OncommandAutoSelect(nullptr, const_cast<char*>("<btn>okBtn"));
    std::vector<int64_t> taken = enchant->getMaterials();
    std::sort(taken.begin(), taken.end());
    // Level 3 plus two grade-A materials reaches five; the lower grade ones do not count.
    EXPECT_EQ(taken.size(), 4u);
    // Both lower grade items are taken, so the other two of the four are grade 2 and one of the
    // three grade-2 items is left over.
    EXPECT_EQ(std::count(taken.begin(), taken.end(), 13) + std::count(taken.begin(), taken.end(), 14), 2);
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEnchantLayer::kAutoSelectTag), nullptr) << "the popup closes";
}

TEST_F(LuckyItemEnchant, AllFailingShowsTheFailureText) {
    own({{1, kA1, 3}, {11, kA2, 0}});
    touch(1);
    touch(11);
    answer(1, {{0, 11}});
    step(2.0f);
    CCZqUILayer* panel = resultPanel();
    ASSERT_NE(panel, nullptr);
    // This panel appears whenever at least one try fails, here even with no success; the text in
    // info1 is what tells the cases apart.
    EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), "enhancepop_success1");
    EXPECT_EQ(label(panel, "<text>info1"), "all failed");
    EXPECT_EQ(label(panel, "<text>f2"), "70/1/70");
}

TEST_F(LuckyItemEnchant, AnEventTargetEntersWithItsBalloonAtTheScriptDelay) {
    // The event names kA1 in its condition, so item 1 matches by its id and item 2, a kA2 item,
    // doesn't.
    putDictionary({kA1});
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = 3;
    event.KIND = cLuckyItemEnchantLayer::kEventEnchantLuckyItems;
    event.STATE = 1;
    // The int64_t operand is needed, because shifting a plain int by 40 would overflow its width.
    event.END_DATETIME = int64_t{1} << 40;
    event.CONDITION[0] = kA1;
    inv->AddEventInfo(&event);
    own({{1, kA1, 3}, {2, kA2, 3}});
    touch(1);
    engine::Node* balloon = popups()->getInstantPopupByTag(504);
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->isVisible());
    // The name comes from the string "n810", keyed by the item's id, and replaces the placeholder
    // in "v61_1034".
    EXPECT_EQ(label(dynamic_cast<CCZqUILayer*>(balloon), "<_text>event1"), "Clover A event");
    EXPECT_NE(popups()->getInstantPopupByTag(502), nullptr) << "the entrance runs";
    // The checks fall at 0.15 and 0.3 s, on either side of the balloon's script at 0.2 s, and then
    // at 0.7 s, past the entrance's length of 0.5 s.
    step(0.15f);
    EXPECT_FALSE(balloon->isVisible());
    step(0.15f);
    EXPECT_TRUE(balloon->isVisible()) << "shown at the script delay";
    step(0.4f);
    EXPECT_EQ(popups()->getInstantPopupByTag(502), nullptr) << "gone after the animation's length";
    EXPECT_TRUE(enchant->getCurrentPanel()->getControl("<scene>equipitem_move")->isVisible());

    // Another item matches no event: no balloon, no entrance.
    lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
    touch(2);
    EXPECT_EQ(popups()->getInstantPopupByTag(504), nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(502), nullptr);
}

TEST_F(LuckyItemEnchant, ThePeriodRewardPopupAsksForTheEquipTabsItem) {
    // The uid is set on the equip tab while no enchant target is chosen, so the 77 in the request
    // can come only from there.
    lucky->getLuckyItemEquipLayer()->setSelectedUID(77);
    enchant->OnCommandPeriodItemRewardPopup(nullptr, const_cast<char*>("<btn>ok_btn"));
    const std::vector<char> body = link.waitFor(6121);
    ASSERT_EQ(body.size(), 12u);
    int32_t kind;
    int64_t uid;
    std::memcpy(&kind, body.data(), 4);
    std::memcpy(&uid, body.data() + 4, 8);
    EXPECT_EQ(kind, 42);
    EXPECT_EQ(uid, 77);
}

// The equip tab draws its rows; an item's information popup there hands the item to the enchant
// tab as its target, in the special mode from level 5; from a deck screen the item is chosen once
// the lucky-item scene stands on its enchant tab.
TEST_F(LuckyItemEnchant, TheInformationPopupStartsEnchantingItsItem) {
    const struct {
        int64_t uid;
        int level, mode;
    } cases[] = {{5, 2, LUCKYITEM_ENCHANT_MODE_NORMAL}, {6, 5, LUCKYITEM_ENCHANT_MODE_SPECIAL}};
    putDictionary({kA1});
    for (const auto& c : cases) {
        addLucky(c.uid, kA1, c.level);
        cLuckyItemEquipInfoPopup* popup = infoFromEquipList(c.uid);
        ASSERT_NE(popup, nullptr) << "the equip list fills its rows";
        ASSERT_TRUE(popup->getControl("<btn>enchant2")->isVisible());
        ASSERT_TRUE(popup->sendCommand("<btn>enchant2"));
        EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag), nullptr);
        EXPECT_EQ(lucky->getCurrentTab(), LUCKYITEM_TAB_ENCHANT);
        // The popup's command switched the tab, so the layer is fetched again before its mode and
        // target are read.
        enchant = lucky->getLuckyItemEnchantLayer();
        ASSERT_NE(enchant, nullptr);
        EXPECT_EQ(enchant->getEnchantMode(), c.mode) << c.uid;
        EXPECT_EQ(enchant->getTargetUID(), c.uid);
        inv->DelSkillItem(c.uid);
    }

    addLucky(7, kA1, 3);
    stDECK_INFO deck{};
    deck.DeckNum = 10;
    inv->addDeckInfo(deck);
    // Leaving for the lobby puts the popup outside the lucky-item scene, so its command must
    // change scene before it can choose the target.
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cLuckyItemEquipInfoPopup* popup = cLuckyItemEquipInfoPopup::node();
    // Here 7 is the item's uid, and 10 matches the number of the deck added above.
    ASSERT_TRUE(popup->InitLuckyItemPopup(3, 7, 0, 10));
    popups()->instantPopupCurSceneAddChild(popup, cLuckyItemEquipInfoPopup::kTag, true);
    ASSERT_TRUE(popup->sendCommand("<btn>enchant2"));
    // The target is chosen once the new scene stands, so the transition has to finish before the
    // checks below.
    testsupport::finishSceneTransition();
    ASSERT_EQ(cLuckyItemInvenScene::getCurrent(), lucky);
    EXPECT_EQ(lucky->getCurrentTab(), LUCKYITEM_TAB_ENCHANT);
    enchant = lucky->getLuckyItemEnchantLayer();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getEnchantMode(), LUCKYITEM_ENCHANT_MODE_NORMAL);
    EXPECT_EQ(enchant->getTargetUID(), 7);
}

}  // namespace

TEST_F(LuckyItemEnchant, TouchingAStackedRowAddsItsNextUnusedMemberUntilNoneIsLeft) {
    // Level 2 leaves room for exactly three materials up to the limit of 5, so all members of the
    // stack fit.
    own({{5, kA1, 2}, {21, kA2, 0}, {22, kA2, 0}, {23, kA2, 0}});
    touch(5);
    ASSERT_EQ(enchant->getTargetUID(), 5);
    // The three identical items stand as one row; each touch of it takes a member not yet chosen.
    for (size_t n = 1; n <= 3; ++n) {
        // The row is found by uid 21 each time, even after 21 itself is taken, because that uid
        // stands for the whole stack.
        touch(21);
        ASSERT_EQ(enchant->getMaterials().size(), n);
    }
    std::vector<int64_t> taken = enchant->getMaterials();
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int64_t>{21, 22, 23}));
    touch(21);
    EXPECT_EQ(enchant->getMaterials().size(), 3u);
}

// No failure: the success panel, and the reward kind's icon alone among the four (coin: icon 2).
TEST_F(LuckyItemEnchant, AllSucceedingShowsTheSuccessPanelWithTheRewardKindsIcon) {
    own({{1, kA1, 3}, {11, kA2, 0}});
    touch(1);
    touch(11);
    answer(1, {{1, 11}});
    step(2.0f);
    CCZqUILayer* panel = resultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), "enhancepop_success2");
    EXPECT_EQ(label(panel, "<text>info1"), "1 up");
    for (int i = 1; i <= 4; ++i) {
        engine::Node* icon = panel->getControl(("<scene>icon3_" + std::to_string(i)).c_str());
        ASSERT_NE(icon, nullptr);
        // The reward kind comes from answer(), which sends coin, so icon 2 must be visible and 1,
        // 3 and 4 hidden.
        EXPECT_EQ(icon->isVisible(), i == 2) << i;
    }
}
