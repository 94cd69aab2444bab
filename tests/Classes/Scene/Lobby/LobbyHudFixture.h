/*
 * Builds a lobby that tests can drive without a real server, clock or user: the settings store
 * lives in a temporary folder, the device clock stands still and a loopback peer counts what is
 * sent. SetUp prepares all this but does not enter the lobby, so a test can first store unlock
 * flags with save() or saveAllBut() and then call enterLobby() and makeHud(). Presses go in
 * through press(), server messages through receive() and time through frames(). Results are read
 * from the HUD's buttons, the recording owner, the saved text and the peer's request counts.
 */
#pragma once
// The lobby built by the scene manager with the HUD fixture's layouts, the loopback game peer and
// a HUD owner that records presses and answers the three service checks.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/cDataFileManager.h"
#include "Classes/Util/PeerLink.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/cDiceLayer.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cLuckyItemEquipLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Mail/cGiftInfoPopup.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Shop/cHiddenShopPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cShopPuzzleLayer.h"
#include "screens/Shop/cShopPuzzleSlot.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/UserDefault.h"
#include "host/JavaSide.h"
#include "support/HeldRef.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"
#include "support/ShopFrame.h"

namespace lobbyhud {

// Id of the request whose count shows whether the lobby polled for a new offer.
inline constexpr int kHiddenShopRequest = 6181;
// Entering the lobby replaces the default font, so tests that build layouts afterwards set this
// one again.
inline const char* const kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
// Also decides the settings key: the flags are stored under "lobby_info_4242".
inline constexpr int64_t kUserId = 4242;

// Copies bytes instead of casting a pointer, because message fields may sit at unaligned offsets
// such as 65. The caller must size the body so that the whole value fits at the offset.
template <class T>
inline void put(std::vector<char>& body, size_t at, T value) {
    std::memcpy(body.data() + at, &value, sizeof value);
}

// The lobby's side of the HUD: presses and the three service checks.
class HudOwner : public engine::Ref {
public:
    void onCommand(engine::Node*, void* name) { commands.emplace_back(static_cast<const char*>(name)); }
    bool hiddenShopReady() { return hiddenShop; }
    bool dailyReady() { return daily; }
    bool diaReady() { return dia; }
    // Counts calls, so a test can tell one refresh for a whole batch of unlocks from one per
    // button.
    void afterUnlock() { ++refreshes; }
    std::vector<std::string> commands;
    // By default the hidden shop is closed and the other two services are ready; a test changes a
    // flag and then makes the HUD look again.
    bool hiddenShop = false, daily = true, dia = true;
    int refreshes = 0;
};

class LobbyHudTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    // The device clock returns this value throughout, so an end time of kNow + 1 always has one
    // second left, however many frames run.
    static constexpr int64_t kNow = 1700000000;

    // The order matters. The writable path is set before the old settings store is dropped, so the
    // next store opens in the temporary folder. The search paths are reset before the fixture's
    // are added, and the font is set before a layout can be built. The lobby is only fetched here,
    // not entered.
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        engine::UserDefault::destroyInstance();
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/utilnotice/"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/lobbyhud/"));
        engine::UserDefault::getInstance()->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
        host::JavaSide::reset();
        CCZqUILayer::s_defaultFontName = kSans;
        CLua::setScriptPath(::testsupport::fixturePath("/scripts/lobby"));
        CLua::sharedClass();
        cGlobal* g = cGlobal::sharedClass();
        g->setDeviceClock([] { return kNow; });
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(link.connect());
        g->setIsLogin(true);
        me()->UNum = 5;
        me()->userUID = kUserId;
        // A player still in the tutorial group: saved flags count.
        cTutorialManager::sharedClass()->SetPlayCheat(true);
        // Switched off unless a test turns it on; savedDailyBonus took the earlier value when the
        // fixture was constructed and puts it back.
        DAILY_BONUS_GAME_ON_OFF = 0;
        owner = new HudOwner();
    }
    void TearDown() override {
        link.stop();
        owner->release();
    }

    // Points at the live player record, so writing through it changes what the lobby and its
    // scenes read.
    static USERINFO* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    void enterLobby() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    // Advances the engine by n times dt seconds: frames(7, 0.1f) is 0.7 s. A dt of 0 runs pending
    // work without moving time.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // A HUD wired to the owner, inside the running lobby so that its actions run.
    LobbyInteractionHud* makeHud() {
        // The saved flags are read at this point, so later changes to the stored text do not reach
        // this HUD.
        LobbyInteractionHud* hud = LobbyInteractionHud::CreateNormalUser();
        if (!hud) return nullptr;
        hud->setCommandCallback(owner, &HudOwner::onCommand);
        hud->setHiddenShopCheck(owner, &HudOwner::hiddenShopReady);
        hud->setDailyBonusGameCheck(owner, &HudOwner::dailyReady);
        hud->setDiaAttendanceCheck(owner, &HudOwner::diaReady);
        hud->setAfterUnlock(owner, &HudOwner::afterUnlock);
        // This HUD is a second one beside the lobby's own, which getInteractionHud() returns.
        lobby->addChild(hud, 4, 9999);
        return hud;
    }
    // Calls the HUD directly instead of going through a menu, so a hidden button can be pressed
    // too.
    void press(LobbyInteractionHud* hud, const char* name) {
        hud->OnCommand(hud->GetButton(name), const_cast<char*>(name));
    }
    // A missing button counts as not shown.
    static bool shown(LobbyInteractionHud* hud, const char* name) {
        engine::MenuItem* item = hud->GetButton(name);
        return item && item->isVisible();
    }
    // The picture carries the lock animation, so tests watch its playing state. Null when the
    // button is missing or its image is of another type.
    static CCZqSprite* picture(LobbyInteractionHud* hud, const char* name) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(hud->GetButton(name));
        return item ? dynamic_cast<CCZqSprite*>(item->getNormalImage()) : nullptr;
    }
    // An empty result means that nothing was stored yet.
    static std::string saved() {
        return engine::UserDefault::getInstance()->getStringForKey(("lobby_info_" + std::to_string(kUserId)).c_str(), "");
    }
    static void save(const std::string& text) {
        engine::UserDefault::getInstance()->setStringForKey(("lobby_info_" + std::to_string(kUserId)).c_str(), text);
    }
    // Saved state with every button unlocked except the listed ones.
    static void saveAllBut(std::initializer_list<int> locked) {
        // Writes a complete object with a member for each button. With only family listed, family
        // is false and the other sixteen are true; an empty list unlocks all.
        std::string text = "{";
        for (int i = 0; i < BUTTON_LOBBY_MAX; ++i) {
            bool off = false;
            for (int l : locked) off = off || l == i;
            if (i) text += ",";
            text += "\"" + std::string(LobbyInteractionHud::kInitialButtons[i].button) + "\":" + (off ? "false" : "true");
        }
        save(text + "}");
    }
    // The expectation covers delivery only: a handler that then rejects the body still counts as
    // delivered.
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    // Call link.flushed() first when the exact number matters, so that requests still on their way
    // are counted.
    int requests(int id) { return link.count(id); }

    testsupport::TempDir dir;
    testsupport::ScopedRestore<decltype(DAILY_BONUS_GAME_ON_OFF)> savedDailyBonus{DAILY_BONUS_GAME_ON_OFF};
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    cLobbyScene* lobby = nullptr;
    HudOwner* owner = nullptr;
    // The default font is a static shared by all layouts, so it is put back when the fixture goes.
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
};

}  // namespace lobbyhud
