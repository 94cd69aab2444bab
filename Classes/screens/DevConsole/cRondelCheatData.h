#pragma once
// The cheat keys of "DeviceCheatInfo.json" that the developer console offers. (It has no button
// bar, dice menu or cheat popup of its own; the keys go to the match scene.)
#include <list>
#include <string>

class cRondelCheatData {
public:
    // The file is found through the search path; false when it is missing, too large or not
    // JSON. The keys of "CHEAT_LIST" entries are appended.
    bool LoadCheatData();
    const std::list<std::string>& getCheatKeys() const { return m_cheatKeys; }

    // A developer file of a few keys: anything bigger is not read.
    static constexpr unsigned long kMaxFileBytes = 64UL * 1024UL;

private:
    std::list<std::string> m_cheatKeys;
};
