#pragma once
// The HUDs of a match without a network: the match scene registered with the scene manager,
// four seated players and the HUD layouts of tests/fixtures/hud. Frames move the director and
// the HUDs' own per-frame work by a fixed step (the virtual clock).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"

namespace hudtest {

const char* const kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr float kFrame = 1.0f / 60.0f;

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
        gGlobal = cGlobal::sharedClass();
        room()->mapKind = 1;
        room()->cTeamFlag = 0;
        room()->startUserNum = 4;
        for (int slot = 0; slot < 4; ++slot) seat(slot);
        scenes = cSceneManager::sharedClass();
        engine::Scene* match = CSceneGame::scene();
        ASSERT_NE(match, nullptr);
        m_matchRoot = match;
        m_matchRoot->retain();
        scenes->AddScene(static_cast<cSceneBase*>(match->getChildByTag(cSceneBase::kLayerTag)));
        // After the match scene and the localisation settings, which name the game's own font.
        LocalizeUtils::IsEnableFuncID(12);
        CCZqUILayer::s_defaultFontName = kSans;
        texts({{"s5666", "atk ##ATTACK##"}});
    }
    // A loaded table (keys it lacks show as themselves); loading it names the table's font, so
    // the test font is set again.
    void texts(const std::map<std::string, std::string>& entries) {
        cStringTable::sharedClass()->setEntries(entries);
        CCZqUILayer::s_defaultFontName = kSans;
    }
    static void setCash(int slot, int64_t cash) { std::memcpy(player(slot)->GetMatchState() + 5, &cash, sizeof cash); }
    void TearDown() override {
        // The HUDs' running actions go with them, before the director drops every action at once.
        if (CSceneGame* scene = game())
            for (int slot = 0; slot < 4; ++slot)
                while (engine::Node* hud = scene->getChildByTag(CUIHud::kHudTagBase | slot)) hud->removeFromParentAndCleanup(true);
        gGlobal = nullptr;
        if (m_matchRoot) m_matchRoot->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    static ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
    static cPlayer* player(int slot) { return cInGameHelper::sharedClass()->GetPlayerInfo(slot); }
    CSceneGame* game() const { return dynamic_cast<CSceneGame*>(scenes->GetSceneBase(SCENE_INGAME)); }

    static void seat(int slot) {
        USERINFO user{};
        user.userUID = 100 + slot;
        user.UNum = 10 + slot;
        std::snprintf(user.NickName, sizeof user.NickName, "player%d", slot);
        cInGameHelper::sharedClass()->SetPlayerInfo(slot, &user);
        player(slot)->SetPlayerColorIndex(slot);
    }

    // A HUD of a client slot (server number = slot while the own seat is 0) at a screen
    // position, in the match scene as the board adds it.
    CUIHud* makeHud(int slot, int position) {
        CUIHud* hud = CUIHud::node();
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, position, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }

    static engine::Node* control(CUIHud* hud, const char* name) {
        CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
        return popup ? popup->getControl(name) : nullptr;
    }
    static std::string textOf(CCZqUILayer* ui, const char* name) {
        auto* f = ui ? dynamic_cast<CCZqFont*>(ui->getControl(name)) : nullptr;
        return f ? f->getText().c_str() : std::string("<none>");
    }
    static std::string textOf(CUIHud* hud, const char* name) { return textOf(hud->getHudPopup(), name); }
    static bool shown(CUIHud* hud, const char* name) {
        engine::Node* n = control(hud, name);
        return n && n->isVisible();
    }

    // One frame of the director (actions, schedules) of dt seconds.
    void frame(float dt = kFrame) { engine::Director::getInstance()->mainLoop(dt); }
    void advance(float seconds) {
        for (float t = 0; t + 1e-6f < seconds; t += kFrame) frame(kFrame);
    }

    cSceneManager* scenes = nullptr;
    _ITEM_INFO m_card{};
    engine::Node* m_matchRoot = nullptr;
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
};

}  // namespace hudtest
