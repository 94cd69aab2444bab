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
    // Re-checks the account buff states (so far it only counts the checks asked for).
    void CheckBuffState() { ++m_checkBuffStateCount; }
    int getCheckBuffStateCount() const { return m_checkBuffStateCount; }
    // Shows the buff notices waiting (so far it only counts the requests).
    void CheckBuffDirectInfo() { ++m_checkBuffDirectInfoCount; }
    int getCheckBuffDirectInfoCount() const { return m_checkBuffDirectInfoCount; }
    int getInitStamp() const { return m_initStamp; }
    int getLoadBuffInfoStamp() const { return m_loadStamp; }

private:
    cBuffSystemManager() = default;
    int m_initStamp = 0;
    int m_loadStamp = 0;
    int m_checkBuffStateCount = 0;
    int m_checkBuffDirectInfoCount = 0;
};
