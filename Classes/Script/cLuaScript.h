#pragma once
// A guide or match script that the script manager has loaded: its path, and calls into the
// global functions it defined ("Load", "Skip", "UpdateState", …) with one number.
#include <string>

class cLuaScript {
public:
    explicit cLuaScript(std::string path) : m_path(std::move(path)) {}
    const std::string& getPath() const { return m_path; }
    // The function's numeric result; 0 when the script has no such function.
    int CallFn(const char* name, int value);

private:
    std::string m_path;
};
