#pragma once
// The account-buff system. So far what the patch scene asks of it: Init resets it from the
// data tables and LoadBuffInfo reloads the buff notices already seen; the order of both calls
// can be read back.
class cBuffSystemManager {
public:
    static cBuffSystemManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    void LoadBuffInfo();
    int getInitStamp() const { return m_initStamp; }
    int getLoadBuffInfoStamp() const { return m_loadStamp; }

private:
    cBuffSystemManager() = default;
    int m_initStamp = 0;
    int m_loadStamp = 0;
};
