// The guide scripts' channel functions called from Lua on the channel screen: the list scrolls
// to a channel button in 0.075 s on the virtual clock, or to a position, and its touch switch.
#include "ClassSelectFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Script/Library/LuaScriptLib.h"
#include "engine/Director.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace classselect {
namespace {

class ChannelGuide : public ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        LuaOpenScriptLib(L);
        lua_settop(L, 0);
    }
    void TearDown() override {
        lua_close(L);
        ClassSelectTest::TearDown();
    }
    void run(const char* code) { ASSERT_EQ(luaL_dostring(L, code), 0) << lua_tostring(L, -1); }
    static void step(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }
    lua_State* L = nullptr;
};

TEST_F(ChannelGuide, ThreeScriptPositionsNameChannelButtonsAndOtherValuesArePositions) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    CCZqScrollLayer* list = scene->getChannelLayer()->getControlAsCCZqScrollLayer("<scroll>channel");
    ASSERT_NE(list, nullptr);
    list->setScrollPos(0);
    run("Vk.SET_CHANNEL_SCROLL(0.5)");
    EXPECT_FLOAT_EQ(list->getScrollPos(), 0.5f);

    struct Case {
        double position;
        int seed;
    } cases[] = {{1, 0}, {2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        engine::Node* button = scene->GetSeedButton(c.seed);
        ASSERT_NE(button, nullptr);
        // Where the button's scroll ends when taken there at once.
        list->setScrollPos(0);
        list->scrollToItem(button, 0, 0);
        step(0.02f);
        step(0.02f);
        const float target = list->getScrollPos();
        list->setScrollPos(0.5f);
        lua_pushnumber(L, c.position);
        lua_setglobal(L, "p");
        run("Vk.SET_CHANNEL_SCROLL(p)");
        // The move takes 0.075 s: on its way after 0.05 s, there after two more frames.
        step(0.05f);
        EXPECT_NE(list->getScrollPos(), target);
        step(0.05f);
        step(0.05f);
        EXPECT_FLOAT_EQ(list->getScrollPos(), target);
    }

    // Without a champion channel button position 3 leaves the list where it is.
    ASSERT_EQ(scene->GetSeedButton(6), nullptr);
    list->setScrollPos(0.5f);
    run("Vk.SET_CHANNEL_SCROLL(3)");
    step(0.05f);
    step(0.05f);
    EXPECT_FLOAT_EQ(list->getScrollPos(), 0.5f);

    run("Vk.SET_TOUCH_CHANNEL_SCROLL(false)");
    EXPECT_FALSE(list->getTouchEnable());
    run("Vk.SET_TOUCH_CHANNEL_SCROLL(true)");
    EXPECT_TRUE(list->getTouchEnable());
}

}  // namespace
}  // namespace classselect
