/*
 * Hands names from a filling thread to several taking threads in the order they were added. Every
 * method after the two singletons holds the object's own lock for its whole body, so two takers
 * never receive the same name.
 */
#include "StringLockQueue.h"

StringLockQueue* StringLockQueue::IngameLoadingSingleton() {
    static StringLockQueue queue;
    return &queue;
}

StringLockQueue* StringLockQueue::SceneSingleton() {
    static StringLockQueue queue;
    return &queue;
}

void StringLockQueue::AddQueue(const std::string& name) {
    ZqAutoUnlock hold(*this);
    m_names.push_back(name);
}

bool StringLockQueue::GetQueue(std::string& name, int& left) {
    ZqAutoUnlock hold(*this);
    if (m_names.empty()) return false;
    name = std::move(m_names.front());
    m_names.pop_front();
    left = static_cast<int>(m_names.size());
    return true;
}

void StringLockQueue::ClearQueue() {
    ZqAutoUnlock hold(*this);
    m_names.clear();
}

int StringLockQueue::GetSize() {
    ZqAutoUnlock hold(*this);
    return static_cast<int>(m_names.size());
}
