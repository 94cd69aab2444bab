#pragma once
// The deck scene built beside a plain lobby, with small layouts standing for the sprite files,
// the deck option group and slot items, the network client connected to the loopback game peer
// and the virtual clock. Answers go out of the peer as bytes and come in through the client's
// receive road; requests are read back from the peer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Scene/Deck/DeckInfoRows.h"
#include "Scene/Deck/DeckListLayer.h"
#include "Scene/Deck/DeckSlotBuyPopup.h"
#include "Scene/Deck/DeckUnEqiupItemPopup.h"
#include "Scene/Deck/MainDeckSelectPopup.h"
#include "Scene/Deck/cDeckGuidePopup.h"
#include "Scene/Deck/DeckViews.h"
#include "Scene/LuckyItem/cDeckScene.h"
#include "Script/CScriptMgr.h"
#include "Util/Data/GlobalDataManager.h"
#include "Util/Data/GlobalDataRecords.h"
#include "Util/cTutorialManager.h"
#include "Util/cUtil.h"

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

inline constexpr int kSingleSlotItem = 5701, kSecondSingleSlotItem = 5702, kDualSlotItem = 5801;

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
    Body b;
    b.put<uint16_t>(count);
    for (const stDECK_INFO& d : decks) b.put(d);
    return b;
}

struct Sent {
    int id;
    std::vector<char> body;
};

class DeckScene : public accounttest::AccountTables {
    testsupport::LayerLinks m_links;

protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        const std::string scroll =
            track("<scroll>slot", R"("kind": "script", "script": {"text": "v", "rect": [0, 150, 300, 0]}, "text": "LineItemCount=1")");
        root.put("spr/lobby_bg.zqspr",
                 file({multi("lobbyBg_dual_control", {layerTrack("<layer>list"), layerTrack("<layer>button"), sceneTrack("<btn>lobbyBack"),
                                                       sceneTrack("<btn>lobbyExit"), sceneTrack("<btn>tab_deck_single"),
                                                       sceneTrack("<btn>tab_deck_dual"), sceneTrack("<btn>guide_single")}),
                       multi("tab_deck1", {sceneTrack("<scene>on")}), multi("tab_deck2", {sceneTrack("<scene>on")}),
                       multi("guide_1", {boundTrack(), textTrack("<text>body")})}));
        std::vector<std::string> rows = {textTrack("<text>deckname"), sceneTrack("<btn>selet"), sceneTrack("<btn>selet_d"),
                                         sceneTrack("<scene>selecting"), sceneTrack("<btn>unlock"), sceneTrack("<btn>slot_lock"),
                                         textTrack("<_text>unlock"), sceneTrack("<btn>dual_01"), sceneTrack("<btn>dual_02"),
                                         sceneTrack("<btn>dual_export"), sceneTrack("<btn>dual_export_d"), sceneTrack("<btn>deckedit"),
                                         sceneTrack("<btn>recom_equip"), layerTrack("<layer>unlock_eff")};
        root.put("spr/lobby_dual_control.zqspr",
                 file({multi("back_list", {scroll, layerTrack("<layer>deck_copy_title"), sceneTrack("<scene>textbg"),
                                           sceneTrack("<scene>mask"), sceneTrack("<btn>deck_copy_close")}),
                       multi("slot_single", rows), multi("slot_dual", rows), multi("slot_single_roomSelect", rows), multi("slot_dual_roomSelect", rows),
                       multi("back_list_edit", {textTrack("<text>deckname"), sceneTrack("<btn>close")}),
                       multi("back_list_pop", {scroll, sceneTrack("<btn>close")}),
                       multi("deck_copy_title", {sceneTrack("<btn>deck_copy_close")}),
                       multi("guide_single_bg", {layerTrack("<layer>info"), sceneTrack("<btn>previous"), sceneTrack("<btn>next"),
                                                 sceneTrack("<btn>close")}),
                       multi("guide_dual_bg", {layerTrack("<layer>info"), sceneTrack("<btn>previous"), sceneTrack("<btn>next")})},
                      {"guide_single_0", "guide_single_1", "guide_single_2", "guide_dual_1", "slot_single_open"}));
        root.put("spr/lobby_pop.zqspr",
                 file({multi("deck_mbox_buy", {textTrack("<text>body"), textTrack("<_text>buyBtnText"), textTrack("<_text>noBtnText"),
                                               sceneTrack("<btn>buy"), sceneTrack("<btn>no")}),
                       multi("deck_mbox_yesno2", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>yesBtn"), sceneTrack("<btn>noBtn")}),
                       multi("Id_inpup2", {textTrack("<text>idtext"), textTrack("<text>idtext2")}),
                       multi("deck_mbox_okcancel", {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>ok"), sceneTrack("<btn>cancel")})}));
        cStringTable::sharedClass()->setEntries({{"v67_1162", "renamed to ##deckname##"}, {"v67_1166", "stays in the main deck"},
                                                 {"v67_1088", "deck ##UserName##"}, {"v67_1088_1", "unnamed"},
                                                 {"v67_1102", "buy slot ##number##?"}, {"v67_1103", "later"},
                                                 {"v67_1089", "the other half uses it"}});
        _ITEM_INFO single = itemRow(kSingleSlotItem, 57);
        single.duration = 1;
        single.sellPrice = 1500;
        single.currencyType = 2;
        _ITEM_INFO second = itemRow(kSecondSingleSlotItem, 57);
        second.duration = 2;
        _ITEM_INFO dual = itemRow(kDualSlotItem, 58);
        dual.duration = 1;
        putItems({itemRow(100, 2, 7), second, single, dual});
        setDeckOptions(5, 3, 3, 1);
        cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_SINGLE_DECK);
        cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_DUAL_DECK);
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = luckyscenetest::PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        decks = cDeckScene::node();
        ASSERT_NE(decks, nullptr);
        decks->onEnter();
        scenes->AddScene(decks);
        ASSERT_TRUE(link.connect());
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void TearDown() override {
        cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_SINGLE_DECK);
        cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_DUAL_DECK);
        cDeckScene::setStartDeckViewMode(DeckViewModeInfo());
        g->DeleteAllPrevScene();
        inv->clearDeckInfoList();
        inv->setGlobalDataManager(nullptr);
        link.stop();
        decks->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    // Option group 3: the most single and dual slots, and the slots every player starts with.
    void setDeckOptions(int64_t maxSingle, int64_t maxDual, int64_t initSingle, int64_t initDual) {
        std::vector<stOption_Group> groups;
        const int64_t values[10] = {0, maxSingle, maxDual, 77, initSingle, initDual, 0, 0, 0, 0};
        for (int c = 0; c < 10; ++c) groups.push_back({3, static_cast<int16_t>(c), values[c]});
        for (int c = 0; c < 132; ++c) groups.push_back({1, static_cast<int16_t>(c), 0});
        root.putRecords("Data/Option.dat", std::vector<int64_t>(GlobalDataManager::kOptionCount, 0));
        root.putRecords("Data/Option_Group.dat", groups);
        root.putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, 0}));
        ASSERT_EQ(global.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat"), nullptr);
        inv->setGlobalDataManager(&global);
    }
    void addDecks(const std::vector<stDECK_INFO>& list) {
        for (const stDECK_INFO& d : list) inv->addDeckInfo(d);
    }
    void showDecks(int type = EDECK_NORMAL) {
        DeckViewModeInfo start(0, type, 0, 0, false);
        cDeckScene::setStartDeckViewMode(start);
        scenes->ChangeScene(SCENE_DECK);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cDeckScene::getCurrent(), decks);
    }
    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 30); }
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }
    DeckListLayer* listLayer() const { return dynamic_cast<DeckListLayer*>(decks->getMainUILayer()); }
    // The requests of these ids the peer received, in order.
    std::vector<Sent> sent(std::initializer_list<int> ids) {
        EXPECT_TRUE(link.flushed());
        std::vector<Sent> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            for (int id : ids)
                if (m.id == id) out.push_back({m.id, m.body});
        return out;
    }
    std::string noticeText() const {
        auto* notice = dynamic_cast<CCZqResizablePopupEx*>(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        CCZqFont* font = notice ? notice->getControlAsCCZqFont("<text>body") : nullptr;
        return font ? font->getText().c_str() : "";
    }
    static std::vector<int32_t> ints(const std::vector<char>& body, size_t n) {
        std::vector<int32_t> out(n, -99);
        for (size_t i = 0; i < n && (i + 1) * 4 <= body.size(); ++i) std::memcpy(&out[i], body.data() + i * 4, 4);
        return out;
    }
    cPopUpManager* popups() const { return cPopUpManager::sharedClass(); }

    GlobalDataManager global;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir data;
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    luckyscenetest::PlainScene* lobby = nullptr;
    cDeckScene* decks = nullptr;
};

}  // namespace decktest
