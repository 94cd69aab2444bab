#pragma once
// The new-mark badges of the lobby. (So far the new-jewel badge that gaining a jewel sets.)
class CNewSignManager {
public:
    static CNewSignManager* sharedClass();
    static void purgeSharedClass();

    bool getNewJewel() const { return m_newJewel; }
    void setNewJewel(bool v) { m_newJewel = v; }

private:
    CNewSignManager() = default;
    bool m_newJewel = false;
};
