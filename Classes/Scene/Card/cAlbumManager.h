#pragma once
// The card collection manager. So far what the patch scene asks of it: Init resets the collections from the (patched) data tables, and the
// order of that call can be read back.
class cAlbumManager {
public:
    static cAlbumManager* sharedClass();
    static void purgeSharedClass();

    void Init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

private:
    cAlbumManager() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
};
