/*
 * Sets up the process-wide state the match tests run on and takes the borrowed parts back
 * afterwards. SetUp installs the settings folder, clocks, pack source, search paths and texts
 * before it touches the scenes, because a test then builds the match scene with enterMatch and the
 * scene reads them. The globals are singletons that outlive a test, so what one test may have
 * changed is set again for the next. Tests steer through the members: now and clock for time,
 * packs for downloads and link for the server. The remaining helpers read the result back from the
 * scene manager and the global lists.
 */
#pragma once
// The match scene over the suite's layouts: a lobby player (user 77, account 5, server player
// number 1) with a main single deck, the engine's settings store in a temporary folder, map
// packs whose download need a test sets, a text table with the notice texts, a fixed device
// clock and the network client on a loopback game peer. Time moves only by frames; the
// carousel's touch clock is the suite's virtual one.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/Util/PeerLink.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ReplayScript.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Matching/cMapHelpExplainPopup.h"
#include "screens/Matching/cMapNoticeLayer.h"
#include "screens/Matching/cMapSelectLayer.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace matchtest {

// The notice bar's running text: the first text control under the node (the bar's runs in its
// clipped layer); null without one.
inline CCZqFont* runningText(engine::Node* node) {
    // The node itself is tried first, then its children in order and in depth, so the first text
    // found in that walk wins.
    if (auto* font = dynamic_cast<CCZqFont*>(node)) return font;
    for (engine::Node* child : node->getChildren())
        if (CCZqFont* found = runningText(child)) return found;
    return nullptr;
}

// 14 November 2023 (a Tuesday), 11:00 UTC.
constexpr int64_t kEleven = 1699959600;
// The user id and the account number differ, so a message that mixes up the two fields fails its
// check.
constexpr int64_t kMe = 77;
constexpr int kMyUNum = 5;

// A pack source with nothing to do: no map needs a download until a test puts its kind into
// needed, and the other answers are 0.
class FakePacks : public MapResPackSource {
public:
    std::set<int> needed;
    bool isNeedMapDownload(int kind) override { return needed.count(kind) != 0; }
    int getMapResDownloadState(int) override { return 0; }
    int getMapResDownloadProgressPercent(int) override { return 0; }
    uint64_t getNeedMapResourceCapacity(int, uint64_t* big, bool) override {
        // The out parameter may be null, so it is written only when given.
        if (big) *big = 0;
        return 0;
    }
    int startPatchMapResource(int) override { return 0; }
    int removeMapResource(int) override { return 0; }
    int64_t getFreeDiskSpace() override { return 0; }
    uint64_t getReserveMapDownloadSize() override { return 0; }
};

class MatchTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        // The writable path comes before the engine and the settings store are used, so that saved
        // options land in the temporary folder.
        engine::FileUtils::getInstance()->setWritablePath(settingsDir.path() + "data");
        engine::Director::getInstance();
        cGlobal* g = cGlobal::sharedClass();
        gGlobal = g;
        // The lambda reads now at each call, so a test can move the time after SetUp.
        g->setDeviceClock([this] { return now; });
        gDataFileMan = cDataFileManager::sharedClass();  // as the start-up sets it
        // Only a pointer is handed over; TearDown sets it back to null before packs goes away.
        mapres::setPackSource(&packs);
        testsupport::resetFileUtils();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/matching"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        std::map<std::string, std::string> texts = {{"s11214", "Today: ##MAP##"},
                                                     {"s11215", "Resting: ##MAP##"},
                                                     {"v58_1202", "Tomorrow: ##MAP##"},
                                                     {"tip_a", "  first tip  "},
                                                     {"tip_b", "second tip"}};
        // Kinds 0 to 17 get the texts M0 to M17 under name0 to name17; a display record picks one
        // by its name key.
        for (int k = 0; k < 18; ++k) texts["name" + std::to_string(k)] = "M" + std::to_string(k);
        cStringTable::sharedClass()->setEntries(texts);
        gStrTable = cStringTable::sharedClass();  // as the start-up sets it
        CLua::sharedClass();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        // The scene manager is shared between tests, so every test starts from no scene.
        scenes->RestoreScene(SCENE_NONE);
        cGlobal::sharedClass()->setRgnInfo(std::make_unique<CRgnInfo>());
        me()->userUID = kMe;
        me()->UNum = kMyUNum;
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->SetPlayerNum(1);
        stDECK_INFO deck{};
        deck.DeckType = 0;
        deck.DeckNum = 1;
        deck.MainDeck = 1;
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
        cGlobal::sharedClass()->getInventory()->addDeckInfo(deck);
        // The flag is static: left set by an earlier test, it would keep CurrentMapKind from
        // making its first-visit check.
        cMatchScene::s_lastMapKindChecked = false;
        // The clock reads this fixture's member, so TearDown must replace it before the fixture is
        // destroyed.
        cMapSelectLayer::s_clock = [this] { return clock; };
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        // The link is stopped first, while the global pointers cleared below are still set.
        link.stop();
        gStrTable = nullptr;
        gGlobal = nullptr;
        mapres::setPackSource(nullptr);
        // Puts a clock on the system time back in place of the one that captured this.
        cMapSelectLayer::s_clock = [] {
            timeval tv{};
            gettimeofday(&tv, nullptr);
            return tv;
        };
    }

    static USERINFO* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static CEnableMapInfo* maps() { return cGlobal::sharedClass()->getEnableMapInfo(); }
    // A map display record with a display order (at byte 8) and a name key (at 12).
    static void displayRecord(int kind, int32_t order, const char* nameKey = "") {
        _stMapDisplayInfo row{};
        std::memcpy(row.raw, &kind, sizeof kind);
        std::memcpy(row.raw + 8, &order, sizeof order);
        // At most 15 characters are copied into a zeroed row, so byte 27 stays zero and ends a
        // longer key.
        std::strncpy(reinterpret_cast<char*>(row.raw + 12), nameKey, 15);
        gDataFileMan->getMapDisplayInfo()[kind] = row;
    }
    // A rotation record of a seed: every kind in state `all`, then the given exceptions.
    static MAP_ROTATION_IN_DAY rotation(int seed, int all, const std::map<int, int>& states = {}) {
        MAP_ROTATION_IN_DAY r{};
        r.seedType = seed;
        for (int k = 0; k < 18; ++k) r.mapKind[k] = all;
        // The exceptions overwrite the common state. Their keys index mapKind directly and must
        // lie in 0 to 17.
        for (const auto& s : states) r.mapKind[s.first] = s.second;
        return r;
    }
    // Keeps the order of the list, which tests compare as well as the kinds.
    static std::vector<int> listedKinds() {
        std::vector<int> kinds;
        for (const _stMapEnable& e : maps()->getMapList()) kinds.push_back(e.kind);
        return kinds;
    }

    cMatchScene* enterMatch() {
        scenes->ChangeScene(SCENE_MATCH);
        // The change has to be finished first, since the current scene is read right after it. The
        // result is null if that is not the match scene.
        testsupport::finishSceneTransition();
        return dynamic_cast<cMatchScene*>(scenes->getCurScene());
    }
    // Looks the scene up by its id, so it does not depend on which scene is current.
    cMatchScene* matchScene() const { return dynamic_cast<cMatchScene*>(scenes->GetSceneBase(SCENE_MATCH)); }
    cMapNoticeLayer* noticeBar() const {
        cMatchScene* match = matchScene();
        CCZqUILayer* ui = match ? match->getMatchUI() : nullptr;
        // The bar is found by its tag under the match layout; a missing scene, layout or bar gives
        // null.
        return ui ? dynamic_cast<cMapNoticeLayer*>(ui->getChildByTag(cMatchScene::tagMATCH_UILAYER_cMapNoticeLayer))
                  : nullptr;
    }
    // The notice texts by group.
    std::map<int, std::vector<std::string>> notices() const {
        std::map<int, std::vector<std::string>> out;
        // Without a bar the map stays empty. Texts of one group keep the order in which the bar
        // holds them.
        if (cMapNoticeLayer* bar = noticeBar())
            for (const auto& n : bar->getNotices()) out[n.first].push_back(n.second.text);
        return out;
    }
    // The texts follow the scene's child order; message boxes of earlier steps are included as
    // long as they are still children.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        if (cSceneBase* scene = scenes->getCurScene())
            for (engine::Node* child : scene->getChildren())
                if (auto* box = dynamic_cast<cMessageBox*>(child)) texts.push_back(box->getBodyText());
        return texts;
    }
    void advanceClock(double seconds) {
        // Counts in whole microseconds, rounded to the nearest, and splits them again so that
        // tv_usec stays below a million: from 1000 s, a step of 1/60 s gives 1000 s and 16667 µs.
        const int64_t us = static_cast<int64_t>(clock.tv_sec) * 1000000 + clock.tv_usec +
                           static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
        clock.tv_sec = static_cast<time_t>(us / 1000000);
        clock.tv_usec = static_cast<suseconds_t>(us % 1000000);
    }

    int64_t now = kEleven;
    timeval clock{1000, 0};
    FakePacks packs;
    RondelItemManager tables;
    // Takes the font name before SetUp changes it and restores it when the fixture is destroyed,
    // which is why TearDown leaves it alone.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir settingsDir;
    cSceneManager* scenes = nullptr;
    popuptest::PeerLink link;
};

}  // namespace matchtest
