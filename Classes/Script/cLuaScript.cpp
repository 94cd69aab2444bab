/*
 * Calls a script's global function, passing the number as decimal text.
 */
#include "Script/cLuaScript.h"

#include "Script/CLua.h"

int cLuaScript::CallFn(const char* name, int value) {
    if (!name || !*name) return 0;
    return CLua::sharedClass()->executeFunction(name, {stringValue(std::to_string(value).c_str())});
}
