#pragma once
// The notice shown when equipping completes the private set of the equipped card: the card's
// skill appears with a short animation, then its panel shows the skill's text at the level.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class CCZqAnimationUILayer;

class cPrivateItemUnEquipNoticePopup : public CCZqPopupEx {
public:
    static constexpr int kAnimationTag = 1;

    static cPrivateItemUnEquipNoticePopup* node();
    // Shows the notice for the S-plus skill of the owned card (by its character type and grade)
    // at the card's level (0 and 0 for a card not owned) as instant popup tag.
    static void showForCard(int64_t ownedCardUID, int tag);
    // False without its layout.
    bool initPrivateItemUnEquipNoticePopup(int skillId, int level);
    void OnCommand(engine::Node* sender, void* command);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The animation ended: "<layer>info" gets the "link_info" panel with the skill's text.
    void endEffectAnimation(engine::Node* animation = nullptr);
    int getSkillId() const { return m_skillId; }
    int getLevel() const { return m_level; }
    bool getPanelShown() const { return m_panelShown; }

protected:
    cPrivateItemUnEquipNoticePopup() = default;

private:
    int m_skillId = 0;
    int m_level = 0;
    bool m_panelShown = false;
};
