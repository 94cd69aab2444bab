#pragma once
// Holds a scroll list's item layout for the lifetime of the lock: made before a batch of item
// changes, it lets the list lay its items out once when it ends. The hold is the list's flag,
// not a count, so the end of an inner lock on the same list already releases it. A null list
// is allowed and nothing happens.
class CCZqScrollLayer;

class CCZqScrollLock {
public:
    explicit CCZqScrollLock(CCZqScrollLayer* list);
    ~CCZqScrollLock();
    CCZqScrollLock(const CCZqScrollLock&) = delete;
    CCZqScrollLock& operator=(const CCZqScrollLock&) = delete;

private:
    CCZqScrollLayer* m_list;  // not owned
};
