#pragma once
// The family (guild) data manager. So far what the patch scene asks of it: init resets the manager from the (patched) data tables, and the
// order of that call can be read back.
class cFamilyManager {
public:
    static cFamilyManager* sharedClass();
    static void purgeSharedClass();

    void init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

private:
    cFamilyManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
};
