// The conquest map's tutorial hook as the scripted match hands it the map's telegrams.
#include <gtest/gtest.h>

#include "Classes/InGame/Maps/Conquest/ConquestFixture.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {

using namespace conquesttest;

class ConquestHookChecks : public Conquest {
protected:
    void SetUp() override {
        Conquest::SetUp();
        if (HasFatalFailure()) return;
        g_pScriptSystem = &script;
        // The tutorial match's scene, holding a conquest map process.
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        game->addChildWithZorderTag(cDominianMap::node(), CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
    }
    void TearDown() override {
        g_pScriptSystem = nullptr;
        Conquest::TearDown();
        if (game) game->release();
    }
    CSceneGame* game = nullptr;
};

// The tutorial's attack-or-upgrade notice offers the upgrade of a level-2 camp (at no cost) and
// not that of a level-3 camp, nor any while the script has switched the upgrade choice off.
TEST_F(ConquestHookChecks, TheNoticeOffersTheUpgradeUpToLevelTwo) {
    const struct {
        int level;
        bool choice;
        bool offered;
    } cases[] = {{2, true, true}, {3, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 10 + (c.choice ? 1 : 0));
        camp(4, kMine, c.level, 1000, 1000);
        script.getScriptDominian()->setupgrade(c.choice);
        defaulTel* tel = defaulTel::alloc(16);
        ASSERT_NE(tel, nullptr);
        tel->msgId = 375;
        script.OnMessage(tel);
        defaulTel::free(tel);
        auto* popup = dynamic_cast<CCZqUILayer*>(game->getChildWithZorderTag(0x4000, 16));
        ASSERT_NE(popup, nullptr);
        CCZqMenuItemSprite* upgrade = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->isEnabled(), c.offered);
        game->removeChildWithZorderTag(0x4000, 16);
    }
}

}  // namespace
