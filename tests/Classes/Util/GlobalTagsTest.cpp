// The node tags: values from the one list, and the same names and values in the scripts.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "screens/Script/CLua.h"
#include "model/GlobalTags.h"

namespace {

// Tag values are not unique: two names share -1 and two share 9. The count at the end is of names,
// not the highest value, and must change when a name is added.
TEST(GlobalTagsTest, ValuesOfTheList) {
    EXPECT_EQ(tagSCENE_NONE, -1);
    EXPECT_EQ(TAG_POPUPMANAGER_NONE, -1);
    EXPECT_EQ(tagPatch, 9);
    EXPECT_EQ(tagINTRO_Splash, 9);
    EXPECT_EQ(tagPatch_UiLayer, 10);
    EXPECT_EQ(tagPOPMGR_instant_cCharacterCardLuckyItemPopup, 92);
    EXPECT_EQ(tagPOPMGR_instant_cIndicatorPopup, 218);
    EXPECT_EQ(tagPOPMGR_instant_cMessageBox_KICK_MESSAGE_POPUP, 341);
    EXPECT_EQ(tagSCENE_Server_Event_Notice, 526);
    EXPECT_EQ(tagSCENE_gradation_cover, 807);
    EXPECT_EQ(tagPOPUP_MANAGER, 811);
    EXPECT_EQ(tag_LUA_START, 913);
    EXPECT_EQ(tag_TutorialStart, 1914);
    EXPECT_EQ(tag_TutorialEnd, 2914);
    EXPECT_EQ(tagPOPMGR_instant_CCZqPopupX_ScriptUIAnimationTagEnd, 1924);
    EXPECT_EQ(kGlobalTagNameCount, 725);
}

TEST(GlobalTagsTest, ScriptsSeeEveryNameWithItsValue) {
    // A bare state without the standard libraries is enough, because the tags are read back as
    // plain globals.
    lua_State* L = luaL_newstate();
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(tolua_GlobalTags_open(L), kGlobalTagNameCount);
    struct Case {
        const char* name;
        int value;
    } cases[] = {{"tagPatch", 9}, {"tag_TutorialEnd", 2914}, {"tagSCENE_NONE", -1},
                 {"tagPOPUP_MANAGER_INSTANT_MAX", 912}, {"tagIMGUILayer", 289}};
    for (const Case& c : cases) {
        lua_getglobal(L, c.name);
        // lua_tointeger returns 0 for a missing global, so the type is checked first to tell an
        // absent name from a wrong value.
        EXPECT_TRUE(lua_isnumber(L, -1)) << c.name;
        EXPECT_EQ(lua_tointeger(L, -1), c.value) << c.name;
        lua_pop(L, 1);
    }
    lua_close(L);
}

TEST(GlobalTagsTest, TheHookScriptEngineHasThem) {
    CLua* lua = CLua::sharedClass();
    // An undefined tag would be nil in the script and the addition would raise an error, so a
    // result of 0 already shows that both names exist.
    ASSERT_EQ(lua->executeString("seenTag = tagPatch + tag_TutorialEnd"), 0);
    lua_getglobal(lua->getLuaState(), "seenTag");
    EXPECT_EQ(lua_tointeger(lua->getLuaState(), -1), 9 + 2914);
    lua_pop(lua->getLuaState(), 1);
    CLua::release();
}

}  // namespace
