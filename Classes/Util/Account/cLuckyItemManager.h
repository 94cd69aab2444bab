#pragma once
// Character-exclusive lucky items and private sets. So far what the patch scene asks of it: Init resets the exclusive lucky items from the (patched) data tables, and the
// order of that call can be read back.
class cLuckyItemManager {
public:
    static cLuckyItemManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

private:
    cLuckyItemManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
};
