#pragma once
// The card buff manager of the account model. So far what the patch scene asks of it: Init resets the card buffs from the (patched) data tables, and the
// order of that call can be read back.
class cItemBuffManager {
public:
    static cItemBuffManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

private:
    cItemBuffManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
};
