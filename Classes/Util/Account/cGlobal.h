#pragma once
// The one client state. (So far only what the static tables need: the inventory.)
class cInventory;

class cGlobal {
public:
    static cGlobal* sharedClass();
    static void purgeSharedClass();

    cInventory* getInventory() const { return m_pInventory; }

private:
    cGlobal();
    ~cGlobal();
    cInventory* m_pInventory = nullptr;
};

extern cGlobal* gGlobal;
