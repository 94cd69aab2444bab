/*
 * Calls lockUpdateItem on construction and unlockUpdateItem on destruction, so the list must
 * outlive the lock.
 */
#include "CCZqScrollLock.h"

#include "CCZqScrollLayer.h"

CCZqScrollLock::CCZqScrollLock(CCZqScrollLayer* list) : m_list(list) {
    if (m_list) m_list->lockUpdateItem();
}

CCZqScrollLock::~CCZqScrollLock() {
    if (m_list) m_list->unlockUpdateItem();
}
