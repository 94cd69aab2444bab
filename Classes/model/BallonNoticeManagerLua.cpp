// The balloon manager as the hook scripts see it: "BallonNoticeManager" with sharedClass, Add,
// GetNoticeInfo, CheckAllBallon and Clear, and the notice record "NOTICE_INFO" with the fields
// the scripts read (KIND, STATE, START_DATETIME, END_DATETIME).
#include <tolua++.h>

#include <cstring>

#include "BallonNoticeManager.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

constexpr const char* kManager = "BallonNoticeManager";
constexpr const char* kNotice = "NOTICE_INFO";

// Argument 1 is the object before the colon in manager:Add(info), so the script's own arguments
// start at index 2.
BallonNoticeManager* self(lua_State* L) {
    return static_cast<BallonNoticeManager*>(tolua_tousertype(L, 1, nullptr));
}

// The record is packed: its fields are copied out, never referenced.
bool noticeAt(lua_State* L, int index, _NOTICE_INFO& out) {
    tolua_Error err;
    if (!tolua_isusertype(L, index, kNotice, 0, &err)) return false;
    const void* p = tolua_tousertype(L, index, nullptr);
    if (!p) return false;
    // Copies the whole record, so the manager's entry does not depend on how long the script keeps
    // its object.
    std::memcpy(&out, p, sizeof out);
    return true;
}

int sharedClass(lua_State* L) {
    // Pushed without a collector: the script gets a plain view, and the manager lives until
    // purgeSharedClass.
    tolua_pushusertype(L, BallonNoticeManager::sharedClass(), kManager);
    return 1;
}

int add(lua_State* L) {
    BallonNoticeManager* manager = self(L);
    _NOTICE_INFO info;
    if (!manager) return 0;
    if (!noticeAt(L, 2, info)) {
        // A wrong argument is logged and skipped rather than raised as a Lua error, so the calling
        // script goes on.
        engine::logError("BallonNoticeManager:Add: the argument is not a NOTICE_INFO");
        return 0;
    }
    manager->Add(info);
    return 0;
}

int getNoticeInfo(lua_State* L) {
    BallonNoticeManager* manager = self(L);
    // A missing kind is read as 0. Both a null manager and an unknown kind reach the script as
    // nil.
    const _NOTICE_INFO* info = manager ? manager->GetNoticeInfo(static_cast<int>(tolua_tonumber(L, 2, 0))) : nullptr;
    if (!info) {
        lua_pushnil(L);
        return 1;
    }
    // The record stays in the manager; the script holds a view of it until Clear.
    tolua_pushusertype(L, const_cast<_NOTICE_INFO*>(info), kNotice);
    return 1;
}

int checkAllBallon(lua_State* L) {
    BallonNoticeManager* manager = self(L);
    if (!manager) return 0;
    const char* file = tolua_tostring(L, 2, "");
    const char* scene = tolua_tostring(L, 3, "");
    // A missing node becomes null, which CheckBallon answers by doing nothing.
    auto* node = static_cast<engine::Node*>(tolua_tousertype(L, 4, nullptr));
    manager->CheckAllBallon(file, scene, node, static_cast<int>(tolua_tonumber(L, 5, 0)));
    return 0;
}

int clear(lua_State* L) {
    // Ends the views handed out by getNoticeInfo; a script has to fetch the record again after
    // this.
    if (BallonNoticeManager* manager = self(L)) manager->Clear();
    return 0;
}

// Reads one field of the NOTICE_INFO in argument 1. T sets how many bytes are copied, so it must
// have the width of the field at that offset. A null object gives nil.
template <typename T>
int pushField(lua_State* L, size_t offset) {
    const auto* p = static_cast<const unsigned char*>(tolua_tousertype(L, 1, nullptr));
    if (!p) {
        lua_pushnil(L);
        return 1;
    }
    T value;
    std::memcpy(&value, p + offset, sizeof value);
    // With the usual double as lua_Number, whole numbers are exact up to 2^53, so 64-bit times
    // within that range arrive unchanged.
    lua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
}

int getKind(lua_State* L) { return pushField<int32_t>(L, offsetof(_NOTICE_INFO, KIND)); }
int getState(lua_State* L) { return pushField<int32_t>(L, offsetof(_NOTICE_INFO, STATE)); }
int getStart(lua_State* L) { return pushField<int64_t>(L, offsetof(_NOTICE_INFO, START_DATETIME)); }
int getEnd(lua_State* L) { return pushField<int64_t>(L, offsetof(_NOTICE_INFO, END_DATETIME)); }

}  // namespace

int tolua_BallonNotice_open(lua_State* L) {
    if (!L) return 0;
    tolua_open(L);
    // Creates the metatables under these names. The class registrations below and the pushes above
    // find them by the same strings, so the names must stay equal.
    tolua_usertype(L, kManager);
    tolua_usertype(L, kNotice);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    // No base class and no collector, so Lua's garbage collection never deletes the manager.
    tolua_cclass(L, kManager, kManager, "", nullptr);
    tolua_beginmodule(L, kManager);
    tolua_function(L, "sharedClass", sharedClass);
    tolua_function(L, "Add", add);
    tolua_function(L, "GetNoticeInfo", getNoticeInfo);
    tolua_function(L, "CheckAllBallon", checkAllBallon);
    tolua_function(L, "Clear", clear);
    tolua_endmodule(L);
    tolua_cclass(L, kNotice, kNotice, "", nullptr);
    tolua_beginmodule(L, kNotice);
    // The null setter leaves the field without a write path: an assignment in a script does not
    // change the record.
    tolua_variable(L, "KIND", getKind, nullptr);
    tolua_variable(L, "STATE", getState, nullptr);
    tolua_variable(L, "START_DATETIME", getStart, nullptr);
    tolua_variable(L, "END_DATETIME", getEnd, nullptr);
    // Closes NOTICE_INFO; the next call closes the global module. Each begin needs its own end, or
    // later registrations land in the wrong table.
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
