/*
 * Expands the tag list twice over its two macros into one tolua constant per name, counting as it
 * goes; a null state registers nothing and gives 0.
 */
#include <tolua++.h>

#include "GlobalTags.h"

int tolua_GlobalTags_open(lua_State* L) {
    if (!L) return 0;
    int count = 0;
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
#define GLOBAL_TAG(name, value) tolua_constant(L, #name, name), ++count;
#define GLOBAL_TAG_SET(name, value) tolua_constant(L, #name, name), ++count;
#include "GlobalTags.def"
    tolua_endmodule(L);
    return count;
}
