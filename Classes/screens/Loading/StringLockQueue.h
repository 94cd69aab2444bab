#pragma once
// A locked queue of file names that preload workers take from while the main thread fills it.
// One instance feeds the match preload, another the scene preload thread.
#include <list>
#include <string>

#include "zqrender/ZqThread.h"

class StringLockQueue : public ZqCriticalSection {
public:
    static StringLockQueue* IngameLoadingSingleton();
    static StringLockQueue* SceneSingleton();

    void AddQueue(const std::string& name);
    // Takes the first name and the count still queued; false, leaving both, when empty.
    bool GetQueue(std::string& name, int& left);
    void ClearQueue();
    // Under the lock too: the workers change the list meanwhile.
    int GetSize();

private:
    std::list<std::string> m_names;
};
