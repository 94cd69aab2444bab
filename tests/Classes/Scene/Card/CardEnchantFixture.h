/*
 * Runs a card scene in memory on data that the test itself writes. SetUp puts the sprite documents
 * and records in place ahead of the scenes that use them, enters the lobby and then the card
 * scene, and connects the client last. A test then makes cards, opens the tab with showTab(), acts
 * through press() or pick(), and reads the outcome from the panels, from notice() or from
 * lastSent(). Control names and effect lengths written here are shared with the tests, which look
 * up the names and step the clock by the lengths, so a change to either has to be made on both
 * sides.
 */
#pragma once
// The card scene on its enchant tab, built by the scene manager beside a plain lobby, over small
// sprite files for the tab, its effects and the card faces; card tables with a level table, the
// enchant experience tables, two experience rates and the network client connected to the
// loopback game peer. Requests are read back from the peer; answers come in through the client.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Scene/Card/CardSceneFixture.h"
#include "Classes/Util/PeerLink.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCardEnchantEffectPopup.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardEnchantLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace enchanttest {

using cardtest::numbered;
using cardtest::Spr;

// A multi-scene with script events (name, ms) besides its tracks.
inline std::string scripted(const std::string& name, const std::vector<std::string>& tracks, int ms,
                            const std::vector<std::pair<std::string, int>>& events) {
    // Both lists are joined with the comma in front of each entry but the first, so an empty list
    // still gives a valid empty array. The tracks must already be JSON, and an event name is
    // pasted in unescaped, so it must hold no quotes or backslashes.
    std::string all, ev;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    for (const auto& e : events)
        ev += (ev.empty() ? "" : ",") + std::string(R"({"time":)") + std::to_string(e.second) +
              R"(,"track":-1,"name":")" + e.first + R"(","text":"","rect":[0,0,0,0]})";
    return "{\"name\":" + Spr::q(name) + ",\"playTime\":" + std::to_string(ms) + ",\"tracks\":[" + all +
           "],\"scripts\":[" + ev + "]}";
}

// A derived fixture that needs other levels assigns them in its own SetUp and then calls this one,
// which writes and loads them: {0, 10, 20, 30, 40, 50} gives the cards a top level of 6 instead of
// 3.
class CardEnchant : public cardtest::CardFace {
    // As the first member it is built before the others here and destroyed after them, the link
    // and the temporary directory included.
    testsupport::LayerLinks m_links;

protected:
    static constexpr int kOther = kHighCard;  // character 8
    static constexpr int kRateA = 3000;       // client option 6
    static constexpr int kRateB = 2100;       // client option 7

    void SetUp() override {
        CardFace::SetUp();
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        writeTab();
        writeEffects();
        std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "1000");
        me()->UNum = 77;
        me()->MaxCardInventory = 40;
        // Tests compare labels and notices with these words, so a changed entry changes the
        // expected texts. The %d and ##...## placeholders have to stay, because the numbers go in
        // there.
        cStringTable::sharedClass()->setEntries(
            {{"s2101", "Lv"}, {"s3863", "%d cards"}, {"s3876", "to Lv %d"}, {"s3877", "to Lv %d-%d"},
             {"v62_1000", "at most ##MaxMaterialCount##"}, {"s4756", "locked"}, {"s3867", "equipped"},
             {"s7646", "defends"}, {"s7309", "too many sockets"}, {"s7472", "sockets full"}, {"s3865", "max level"},
             {"s4006", "already max"}, {"s1983", "##CUR##/##MAX##"}});
        putLevels(levels);
        // One experience unit per material grade: a grade-0 card gives 300 at ratio 1.
        root.putRecords("Data/GetCardExpRaito.dat", std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(items->LoadCardEnchantExpRatio("Data/GetCardExpRaito.dat"));
        // 300 is above the 250 at which the top level of the default table starts, so one such
        // material is already enough to fill a new card.
        root.putRecords("Data/GetCardExp.dat", std::vector<int32_t>{300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300});
        ASSERT_TRUE(items->LoadCardEnchantDefaultExp("Data/GetCardExp.dat"));
        // The value comes first and the option number second; both are plain integers, so swapped
        // arguments would still compile.
        gDataFileMan->setClientOption(kRateA, 6);
        gDataFileMan->setClientOption(kRateB, 7);
        MAX_CARD_MATERIAL_COUNT = 5;
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = cardscenetest::PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        cards = cCharacterCardScene::create();
        ASSERT_NE(cards, nullptr);
        // The scenes are entered by hand, so TearDown has to make the matching onExit calls by
        // hand too.
        cards->onEnter();
        scenes->AddScene(cards);
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        // The link stops first so that no answer reaches a scene that has already left. The scenes
        // then leave in the reverse order of their entry, and the file roots are restored while
        // the temporary directory still exists, since members are destroyed only after TearDown.
        link.stop();
        cards->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        CardFace::TearDown();
    }

    // The level table of every card (set before SetUp; the tables load once): levels 1, 2, 3
    // from 0, 100, 250.
    std::vector<int32_t> levels = {0, 100, 250};

    // Characters 7 and 8 at every grade, one level per entry of the table.
    void putLevels(const std::vector<int32_t>& table, int property = 0) {
        // Writes one ability file per grade, 0 to 5, each with a row for both characters, so a
        // test may use any of these grades without more setup.
        for (int gr = 0; gr < 6; ++gr) {
            std::vector<CARD_ABILITY_INFO> rows;
            for (int character : {7, 8}) {
                CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
                r.characterType = character;
                // The top level is the number of entries. With {0, 100, 250} it is 3, and a card
                // with 150 experience is at level 2, a third of the way from 100 to 250.
                r.maxEnchantLevel = static_cast<int32_t>(table.size());
                // Has to match the number in the name of the level file put below,
                // CardLevelExpTable_1.dat.
                r.expTableIndex = 1;
                r.cardProperty = property;
                for (int i = 0; i < 13; ++i) {
                    r.baseAbility[i] = 10 + i;
                    // Only three abilities grow between level 1 and the top: the first by 12, the
                    // second by 7 and the twelfth by 20. That gives the gain display a two-digit
                    // number, a one-digit number and rows without a gain, and 20 differs from 12
                    // so that a test can tell which ability a row shows.
                    r.topAbility[i] = 10 + i + (i == 0 ? 12 : i == 1 ? 7 : i == 11 ? 20 : 0);
                }
                std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
                rows.push_back(r);
            }
            root.putRecords("Data/GetCardAbility_" + std::to_string(gr) + ".dat", rows);
        }
        root.putRecords("Data/CardLevelExpTable_1.dat", table);
        // The load gets only the two path prefixes, so the files of both kinds must be written
        // before this call.
        ASSERT_TRUE(items->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
    }
    cRondelItem* card(int64_t uid, int grade = 1, int exp = 0, int item = kCard) {
        cRondelItem* c = owned(uid, grade, -1, -1, item);
        // Changes the owned record in place. The effect tests make their cards before showTab(),
        // so the tab is opened with these values already set. The maximum of 3 below is fixed and
        // does not follow the length of levels.
        c->GetHaveItem()->EnchantExp = exp;
        c->GetHaveItem()->MaxEnchantNum = 3;
        return c;
    }
    void showTab() {
        scenes->ChangeScene(SCENE_INVENTORY);
        // The transition has to be over before the current scene is checked and the tab is
        // switched. A failed ASSERT leaves only this helper, and the calling test goes on.
        testsupport::finishSceneTransition();
        ASSERT_EQ(cCharacterCardScene::getCurrent(), cards);
        cards->UpdateState(cCharacterCardScene::kTabEnchant, false);
        frame();
    }
    cCharacterCardEnchantLayer* tab() const { return cards->getCardEnchantLayer(); }
    // Runs one pass of the main loop with no time added, which lets pending work finish while the
    // animations stay where they are. A tap that closes the popup, for instance, is followed by
    // this before the test checks that the popup is gone.
    static void frame() { engine::Director::getInstance()->mainLoop(0.0f); }
    // Presses the list face of the card the way a finger does: its "<btn>bg".
    void press(int64_t uid) {
        // Only cards with a face in the list are found, so the card must exist and the tab must be
        // open; otherwise the failure message gives the uid.
        cCardInfoScene* face = tab()->findListFace(uid);
        ASSERT_NE(face, nullptr) << uid;
        face->getCardBack()->sendCommand("<btn>bg");
    }
    // Goes straight to the tab's selection and bypasses the face and its button, unlike press().
    void pick(int64_t uid) { tab()->checkSelectItem(uid); }
    std::string notice() const {
        auto* box = dynamic_cast<CCZqResizablePopupEx*>(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        CCZqFont* font = box ? box->getControlAsCCZqFont("<text>body") : nullptr;
        // No notice and a notice with empty text both give "". The returned string is built within
        // this statement, so the pointer from c_str() is still valid when it is copied.
        return font ? font->getText().c_str() : "";
    }
    // Use it between two steps that may each raise a notice, so that the second check cannot read
    // the first text.
    void clearNotice() const { cUtil::EndGuideNotice(); }
    CCZqUILayerEx* materialPanel() const { return tab()->getEnchantMaterialListLayer(); }
    CCZqUILayerEx* targetPanel() const { return tab()->getEnchantTargetLayer(); }
    cPopUpManager* popups() const { return cPopUpManager::sharedClass(); }
    std::vector<char> lastSent(int id) {
        // Makes sure that what the client sent has reached the peer before the messages are read.
        // It is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(link.flushed());
        std::vector<char> body;
        // Later matches overwrite earlier ones, so two requests with the same id give the body of
        // the second. With no match the result is empty, as it is for a message without a body.
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) body = m.body;
        return body;
    }

    // Initialized before SetUp sets the limit to 5, so it holds the earlier value of this global
    // and puts it back for the tests that follow.
    testsupport::ScopedRestore<int> savedMaterials{MAX_CARD_MATERIAL_COUNT};
    testsupport::TempDir data;
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    cardscenetest::PlainScene* lobby = nullptr;
    cCharacterCardScene* cards = nullptr;

private:
    void writeTab() {
        Spr t;
        t.scene("mark");
        t.multi("equipCard_1_re", {Spr::sc("<scene>guide")});
        t.multi("equipCard_2_re", {Spr::bound(400, 400), Spr::layer("<layer>card", 120, 200), Spr::layer("<layer>expGauge", 100, 10),
                                   Spr::text("<text>level"), Spr::text("<text>status_1"), Spr::sc("<scene>SclassBG"),
                                   Spr::sc("<scene>max"), Spr::sc("<scene>cardselectef"), Spr::sc("<btn>max_example"),
                                   Spr::sc("<_scene>max_example_eff")});
        // A script track written out as raw JSON; its text holds a key=value setting, not a label
        // to show.
        const std::string strip = R"({"name":"<scroll>card","kind":"script","script":{"text":"h","rect":[0,50,200,0]},)"
                                  R"("text":"LineItemCount=1"})";
        std::vector<std::string> material = {Spr::bound(400, 200), strip, Spr::layer("<layer>buff", 20, 20)};
        for (const char* n : {"<text>levelinfo", "<text>title1", "<text>title2", "<text>tip1", "<text>tip2", "<text>select",
                              "<text>cardselect", "<text>jewelplus_info", "<text>cardnum", "<text>exp2", "<_text>enchant"})
            material.push_back(Spr::text(n));
        for (const char* n : {"<scene>lv_back", "<scene>mask", "<scene>cardnum", "<scene>level_slot", "<btn>enchant", "<btn>auto",
                              "<btn>extend", "<btn>compose_item", "<btn>cardselect", "<btn>jewelplus"})
            material.push_back(Spr::sc(n));
        t.multi("selectCard_1_re", material);
        t.multi("enchant_list_item_re", {Spr::bound(50, 50), Spr::layer("<layer>item", 50, 50)});
        for (const char* n : {"enchant_list_dummy_item", "buff_sale", "btn_max", "btn_maxback"}) t.multi(n, {Spr::sc("<scene>m")});
        t.multi("maxlevel_pop", {Spr::bound(200, 100), Spr::sc("<btn>okBtn")});
        // The compose tab: its panel and the selection steps (0.5 s each).
        std::vector<std::string> compose = {Spr::bound(400, 300), Spr::layer("<layer>card3", 100, 150)};
        for (const char* n : {"<_text>composecost", "<_text>composecost2", "<text>nocard", "<text>subtitle", "<text>cardinfo1",
                              "<text>cardinfo2"})
            compose.push_back(Spr::text(n));
        for (const char* n : {"<scene>+", "<scene>=", "<scene>event", "<btn>compose", "<btn>evolution", "<btn>list_view"})
            compose.push_back(Spr::sc(n));
        t.multi("selectCard_2_eft", compose);
        // These names are lookup keys and must stay letter for letter as they are, "cancle"
        // included.
        for (const char* n : {"selectcard_first", "selectcard_first_select1", "selectcard_first_select2", "selectcard_second",
                              "selectcard_allselect", "selectcard_allselect2", "selectcard_first_cancle1", "selectcard_first_cancle2",
                              "selectcard_second_1cancle1", "selectcard_second_1cancle2", "selectcard_second_1cancle"})
            t.multi(n, {Spr::bound(400, 300), Spr::layer("<_layer>card1", 100, 150), Spr::layer("<_layer>card2", 100, 150)});
        t.multi("card_enchant_selected", {Spr::bound(100, 150)});
        root.put("spr/lobby_card_enchant.zqspr", t.doc());
        Spr g;
        g.scene("mark");
        g.multi("re_gauge3", {Spr::sc("<scene>bar")}, 1000);
        root.put("spr/gauge.zqspr", g.doc());
        Spr bg;
        bg.scene("mark");
        // The "<text>body" control is the one notice() reads; under another name notice() would
        // return "".
        bg.multi("guide_1", {Spr::bound(200, 60), Spr::text("<text>body")});
        root.put("spr/lobby_bg.zqspr", bg.doc());
    }
    // Effects of known lengths: the fly-ins 1 s, power remove 0.3 s, final show 0.5 s, level-up
    // 0.2 s, banners 0.5 s; the socket effects 0.6 s, the first with both delays.
    void writeEffects() {
        Spr e;
        e.scene("mark");
        for (int n = 1; n <= 3; ++n) e.scene(numbered("UI_SocketEFT_%d", n));
        for (int n = 0; n <= 9; ++n) e.multi(numbered("Gage_Num_%d", n), {Spr::sc("<scene>m")});
        e.multi("BackGround", {Spr::bound(400, 400)});
        // Makes Card_001 to Card_004. Four is the highest count the fly-in test expects: six
        // materials still give Card_004.
        for (int n = 1; n <= 4; ++n) e.multi(numbered("Card_%03d", n), {Spr::sc("<scene>m")}, 1000);
        e.multi("Card_Power_new", {Spr::sc("<scene>m")}, 400);
        e.multi("Card_Power_Remove_new", {Spr::sc("<scene>m")}, 300);
        e.multi("Card_FinalShow_new", {Spr::sc("<scene>m")}, 500);
        e.multi("Gage_Levelup_new", {Spr::sc("<scene>m")}, 200);
        // The tests step 0.55 s after a skip to get just past these 0.5 s banners; a longer banner
        // would make them look for the end too early.
        for (const char* n : {"Great_new", "Excellent_new", "Success_new"}) e.multi(n, {Spr::sc("<scene>m")}, 500);
        e.multi("Gauge_numEffect_new", {Spr::sc("<scene>m")});
        std::vector<std::string> digits;
        for (int i = 1; i <= 13; ++i)
            for (const char* f : {"<scene>num%d_10", "<scene>num%d_1", "<scene>num%d_plus"})
                digits.push_back(Spr::sc(numbered(f, i), "mark", 10 * i, std::string(f).find("_10") != std::string::npos ? 5 : 0));
        e.multi("Gage_Num_new", digits);
        // PlayEnd at 800 ms lies beyond the play time of 600 ms, so an end taken from the script
        // event can be told from one taken from the length of the effect.
        e.multis.push_back(scripted("EFT_Socket_Create_1_re", {Spr::sc("<scene>socketEFT", "UI_SocketEFT_1")}, 600,
                                    {{"ShowSocket", 300}, {"PlayEnd", 800}}));
        for (int n = 2; n <= 3; ++n)
            e.multi(numbered("EFT_Socket_Create_%d_re", n), {Spr::sc("<scene>socketEFT", "UI_SocketEFT_1")}, 600);
        e.multi("EFT_Socket_LastCard_re", {Spr::sc("<scene>m")}, 3000);
        // The compose result: the offer's effects end at 2 s and empty the slots at 1 s; the
        // plain one shows the card at 1.5 s; the front effects last 1 s.
        for (const char* n : {"compose_effect_new", "compose_effect_back_new", "compose_effect_back_purple_new"})
            e.multis.push_back(scripted(n, {Spr::sc("<scene>m")}, 2000, {{"RemoveCard", 1000}}));
        e.multis.push_back(scripted("compose_effect_back_blue_new", {Spr::sc("<scene>m")}, 3000, {{"ShowResultCard", 1500}}));
        for (const char* n : {"compose_effect_front_blue_new", "compose_effect_front_b_new", "compose_effect_front_new",
                              "compose_effect_front_purple_new"})
            e.multi(n, {Spr::sc("<scene>m")}, 1000);
        e.multi("compose_Scard", {Spr::bound(200, 300), Spr::layer("<layer>scard", 100, 150)});
        // The jewel effects, without script delays (their defaults hold).
        for (const char* n : {"EFT_Jewel_Success_1_re", "EFT_Jewel_Fail_2_re", "EFT_Jewel_return_1_re"})
            e.multi(n, {Spr::layer("<_layer>lobby_jewel_1", 40, 40), Spr::layer("<_layer>lobby_jewel_3", 40, 40)}, 5000);
        // The document is built from what has been added so far, so a new scene or effect has to
        // go above this line.
        root.put("spr/lobby_card_enchant_effect.zqspr", e.doc());
    }
};

}  // namespace enchanttest
