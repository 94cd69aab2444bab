#pragma once
// The script command mix-in of the extended screens: a screen names a global script function
// and its button presses go to that function instead of C++ code.
#include <string>

namespace engine {
class Node;
class Ref;
}  // namespace engine

class CLuaCommandEx {
public:
    CLuaCommandEx() = default;
    CLuaCommandEx(const CLuaCommandEx&) = delete;
    CLuaCommandEx& operator=(const CLuaCommandEx&) = delete;
    virtual ~CLuaCommandEx() = default;

    virtual void setLuaCommandTarget(const std::string& name) { (void)name; }
    // Lets the owner hook itself up first (OnLuaCommandTarget), then stores target and name.
    virtual void setLuaCommandTarget(std::string name, engine::Ref* target);
    virtual void OnLuaCommandTarget() {}

    // Calls the named global script function with the target ("Ref"), the pressed node ("Node")
    // and the control name; nothing while no function is named.
    void OnCommand(engine::Node* node, void* name);

protected:
    engine::Ref* m_luaCommandTarget = nullptr;  // not owned
    std::string m_luaCommandFunction;
};

// The script stages of the extended bases, shared by their command handlers: true when the
// track was handed to a script. "luaCommandFunc.lua" must run first; byFile calls the function
// of that file, else the global function of the same name.
namespace CLuaCommandRouting {
bool handlerTrack(const char* scriptText, const char* trackText, bool byFile);
bool scriptTrack(const char* trackText);
}  // namespace CLuaCommandRouting
