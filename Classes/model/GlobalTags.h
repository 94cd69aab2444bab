#pragma once
// Node tags shared by every screen, the popup manager and the hook scripts, and the z-order
// levels popups are placed at. The names and values come from one list (GlobalTags.def), which
// the script binding exports too, so code and scripts cannot drift apart.

enum enGlobalTags {
#define GLOBAL_TAG(name, value) name,
#define GLOBAL_TAG_SET(name, value) name = (value),
#include "GlobalTags.def"
};

// Every name holds the value the list gives it, so a slip in the run shows at compile time.
#define GLOBAL_TAG(name, value) static_assert(name == (value), #name);
#define GLOBAL_TAG_SET(name, value) static_assert(name == (value), #name);
#include "GlobalTags.def"

static_assert(tagSCENE_NONE == -1 && TAG_POPUPMANAGER_NONE == -1, "no-tag values");
static_assert(tagPatch == tagINTRO_Splash && tagPatch_UiLayer == tagINTRO_UI_ResourceCopy_GAUGE_SPR,
              "the patch tags restart at the splash");
// Ranges of tags made at run time as start plus an index.
static_assert(tag_family_home_chat_balloon_start == 649 &&
                  tag_family_home_chat_balloon_end == tag_family_home_chat_balloon_start + 100,
              "chat balloon range");
static_assert(tagPOPUP_MANAGER == 811 && tagPOPUP_MANAGER_INSTANT == 812 &&
                  tagPOPUP_MANAGER_INSTANT_MAX == tagPOPUP_MANAGER_INSTANT + 100,
              "handed-out popup range");
static_assert(tag_LUA_START == 913 && tag_LUA_END == tag_LUA_START + 1000, "script node range");
static_assert(tag_TutorialStart == 1914 && tag_TutorialEnd == tag_TutorialStart + 1000, "tutorial range");
static_assert(tagPOPMGR_instant_CCZqPopupX_ScriptUIAnimationTagStart == tag_TutorialStart &&
                  tagPOPMGR_instant_CCZqPopupX_ScriptUIAnimationTagEnd ==
                      tagPOPMGR_instant_CCZqPopupX_ScriptUIAnimationTagStart + 10,
              "script UI animation range");

// Message boxes and notices use tags outside the enumeration.
constexpr int kTagMessageBox = 0x10000000;
constexpr int kTagMessageBoxLoginDisconnect = 0x10000006;
constexpr int kTagMessageBoxTutorialStop = 0x1000000C;

// The number of names in the list (the script export registers as many).
constexpr int kGlobalTagNameCount = 0
#define GLOBAL_TAG(name, value) +1
#define GLOBAL_TAG_SET(name, value) +1
#include "GlobalTags.def"
    ;

enum enGlobalZorders {
    ZORDER_POPUPMANAGER_NONE = -1,
    ZORDER_LEVEL_BACKGROUND = -1,
    ZORDER_LEVEL_ZERO = 0,
    ZORDER_LEVEL_1 = 1,
    ZORDER_LEVEL_2,
    ZORDER_LEVEL_3,
    ZORDER_LEVEL_4,
    ZORDER_LEVEL_5,
    ZORDER_LEVEL_6,
    ZORDER_LEVEL_7,
    ZORDER_LEVEL_8,
    ZORDER_LEVEL_9,
    ZORDER_LEVEL_10,
    ZORDER_LEVEL_MAX,
    ZORDER_TOPMOST_POPUP = 1024,
    ZORDER_FRIEND_INVITE,
    ZORDER_SLIDE_POPUP,
    CHAMPIONLEAGUE_INGAMELOADING,
    ZORDER_SERVER_ROLLING_EVENT_NOTICE,
    ZORDER_SERVER_EVENT_NOTICE,
    ZORDER_SERVER_ROLLING_SYSTEM_NOTICE,
    ZORDER_GAME_END,
    ZORDER_RECONNECT_POPUP,
    ZORDER_INDICATOR,
    ZORDER_DEBUG_INFO = 1000000,
    ZORDER_GRADATION_COVER = 1073741824,
    ZORDER_WEBVIEW = 1073741825,
};
static_assert(ZORDER_LEVEL_MAX == 11 && ZORDER_INDICATOR == 1033, "z-order levels");

struct lua_State;
// Registers every tag name with its value as a constant of the scripts' global table.
// Returns the number of names registered.
int tolua_GlobalTags_open(lua_State* L);
