// The guide functions of the script library called from Lua as an out-game guide script calls
// them, over the lobby and the popup manager's instant popups: the effect popups they close, the
// main dual deck they report and the mission popup they open and close.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Util/PopupFixture.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/cInventory.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Script/cLuaManager.h"
#include "support/SourcePaths.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

class GuideLibChecks : public popuptest::PopupTest {
protected:
    // The values a chunk returns in the script runtime's state (booleans as 0 or 1).
    static std::vector<double> results(const std::string& code) {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        const int top = lua_gettop(L);
        std::vector<double> out;
        if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            ADD_FAILURE() << lua_tostring(L, -1) << " in " << code;
        } else {
            for (int i = top + 1; i <= lua_gettop(L); ++i)
                out.push_back(lua_isboolean(L, i) ? (lua_toboolean(L, i) ? 1 : 0) : lua_tonumber(L, i));
        }
        lua_settop(L, top);
        return out;
    }
    void openInstant(int tag) {
        CCZqPopupEx* p = popup();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(popups->instantPopupCurSceneAddChild(p, tag, false), -1) << tag;
    }
};

// Each closing function takes away the instant popups it names and leaves the others.
TEST_F(GuideLibChecks, EffectPopupClosersCloseTheirOwnTagsOnly) {
    const std::vector<int> all = {413, 460, 462, 500, 501, 527, 558};
    struct Case {
        const char* call;
        std::vector<int> closed;
    };
    const Case cases[] = {
        {"Vk.CLOSE_CARD_ENCHANT_EFFECT_POPUP()", {527}},
        {"Vk.CLOSE_CARD_BIND_JEWEL_EFFECT_POPUP()", {413}},
        {"Vk.CLOSE_LUCKY_ITEM_ENCHANT_EFFECT_POPUP()", {500, 501}},
        {"Vk.LUCKY_ITEM_COMPOSE_CLOSE_RESULT_POPUP()", {460}},
        {"Vk.LUCKY_ITEM_COMPOSE_CLOSE_EFFECT_POPUP()", {462}},
        {"Vk.LUCKY_ITEM_COMPOSE_UPGRADE_START()", {460}},
        {"Vk.REMOVE_ASK_TUTORIAL_POPUP()", {558}},
    };
    for (const Case& c : cases) {
        popups->removeAllInstantPopup();
        for (int tag : all) {
            openInstant(tag);
            if (HasFatalFailure()) return;
        }
        results(c.call);
        for (int i = 0; i < 3; ++i) tick();
        for (int tag : all) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), tag) != c.closed.end();
            EXPECT_EQ(popups->getInstantPopupByTag(tag) == nullptr, closed) << c.call << " " << tag;
        }
    }
}

// The main dual deck's first deck number, and nothing at all without a main dual deck.
TEST_F(GuideLibChecks, MainDeckNumIsTheFirstDeckOfTheMainDualDeck) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(results("return Vk.DUAL_DECK_GET_MAIN_DECK_NUM()").empty());
    for (int num : {11, 12, 21, 22}) {
        stDECK_INFO deck{};
        deck.DeckType = 1;
        deck.DeckNum = num;
        deck.MainDeck = num / 10 == 2 ? 1 : 0;
        deck.OwnedCardUID = -1;
        deck.OwnedDiceUID = -1;
        inventory->addDeckInfo(deck);
    }
    EXPECT_EQ(results("return Vk.DUAL_DECK_GET_MAIN_DECK_NUM()"), std::vector<double>{21});
}

// The guide's mission popup opens on tab 0 as instant popup 572, and its close takes only the
// mission popup away.
TEST_F(GuideLibChecks, TheMissionPopupOpensOnTabZeroAndTheCloseTakesOnlyIt) {
    // The app's own mission layouts.
    for (const char* name : {"spr/lobby_bg.zqspr", "spr/mission.zqspr"}) {
        std::ifstream in(::testsupport::sourcePath((std::string("/app/content/") + name).c_str()), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_TRUE(m_dir.write(name, bytes.str())) << name;
    }
    ZqFileUtils::ClearSearchPath();
    results("Vk.INIT_MISSION_POPUP()");
    auto* mission = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(572));
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->getSelectTab(), 0);
    results("Vk.CLOSE_MISSION_POPUP()");
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(popups->getInstantPopupByTag(572), nullptr);

    openInstant(572);
    engine::Node* other = popups->getInstantPopupByTag(572);
    results("Vk.CLOSE_MISSION_POPUP()");
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(popups->getInstantPopupByTag(572), other);
}

}  // namespace
