#pragma once
// The capsule popup of one gained lucky item: the box's store id, the item's id, whether it was
// mailed and its owned uid.
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemPopup : public CCZqPopupEx {
public:
    static cLuckyItemPopup* node() {
        auto* popup = new cLuckyItemPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setItemTypeAndCreatePopup(int storeId, int skillUID, bool mailed, int64_t ownedUID) {
        m_storeId = storeId;
        m_skillUID = skillUID;
        m_mailed = mailed;
        m_ownedUID = ownedUID;
    }
    int getStoreId() const { return m_storeId; }
    int getSkillUID() const { return m_skillUID; }
    bool getMailed() const { return m_mailed; }
    int64_t getOwnedUID() const { return m_ownedUID; }

protected:
    cLuckyItemPopup() = default;

private:
    int m_storeId = 0;
    int m_skillUID = 0;
    bool m_mailed = false;
    int64_t m_ownedUID = 0;
};
