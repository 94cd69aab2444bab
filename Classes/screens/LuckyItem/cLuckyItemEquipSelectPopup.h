#pragma once
// The small picture of a lucky item shown while the player picks a slot for it (instant popup
// 257). When it goes, the equip tab leaves slot selection.
#include <cstdint>

#include "cLuckyItemInfoPopupBase.h"

class cLuckyItemEquipSelectPopup : public cLuckyItemInfoPopupBase {
public:
    static constexpr int kTag = 257;

    static cLuckyItemEquipSelectPopup* node();
    // False when the item or its row is missing.
    bool InitLuckySelectPopup(int64_t ownedUID);
    void CloseLuckyItemSelectPopup();
    void OnCommand(engine::Node* node, void* data);
    void onExit() override;
    int64_t getOwnedSkillUID() const { return m_ownedUID; }
    void setOwnedSkillUID(int64_t uid) { m_ownedUID = uid; }

protected:
    cLuckyItemEquipSelectPopup() = default;
    int64_t m_ownedUID = 0;
};
