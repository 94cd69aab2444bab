// The equip tab's max-level view: the panels show the abilities a card would have at its
// maximum level, for the equipped card (mode 0) or the comparison (mode 1).
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cCharacterCardEquipLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"

namespace {

// The card has not reached the experience of its maximum level.
bool belowMax(const cRondelItem* card) {
    // Missing tables or item info count as not below the maximum, so such a card is treated like a
    // finished one. If the table gives 5000, a card with 4999 is below and one with 5000 is not.
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!tables || !item) return false;
    const stRONDEL_ITEM* record = card->GetHaveItem();
    return record->EnchantExp < tables->GetCharacterTypeMaxLevelExp(record->gradeType, item->characterType);
}

void setButtonScene(CCZqUILayer* panel, const char* button, const char* scene) {
    auto* item = panel ? dynamic_cast<CCZqMenuItemSprite*>(panel->getControl(button)) : nullptr;
    if (!item) return;
    // The button keeps its present sprite when the scene cannot be loaded.
    if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(cCharacterCardEquipLayer::kFile, scene)) item->setNormalSprite(sprite);
}

CCZqSprite* effectOf(CCZqUILayer* panel, const char* name) {
    return panel ? dynamic_cast<CCZqSprite*>(panel->getControl(name)) : nullptr;
}

}  // namespace

// Works in three steps: refuse if there is nothing to preview, flip the flag with its buttons and
// effects, then redraw the panels. One flag serves both modes, so a second call without reset
// leaves the view whichever mode it names.
void cCharacterCardEquipLayer::SetMaxCardAbilityCompare(int mode, bool reset) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cRondelItem* equipped =
        inventory && player && player->GetUserInfo() ? inventory->GetItem(player->GetUserInfo()->stCharInfo.ownedItemUID) : nullptr;
    // Checked only when the view is about to be switched on; leaving it is not refused.
    if (!reset && !m_maxView && equipped) {
        const bool equippedBelow = belowMax(equipped);
        if (mode == 0 && !equippedBelow) {
            ShowMaxEnchantLevelGuideNotice();
            return;
        }
        // A comparison is still useful if either card can grow, so it is refused only when the
        // equipped card is at its maximum and the selected one is too, or is missing.
        if (mode == 1 && !equippedBelow) {
            cRondelItem* selected = inventory->GetItem(m_selectedUID);
            if (!selected || !belowMax(selected)) {
                ShowMaxEnchantLevelGuideNotice();
                return;
            }
        }
    }
    CCZqUILayer* swapEquip = getSwapEquipCardLayer();
    CCZqUILayer* main = getEquipCardLayer();
    // Both panels must exist; otherwise it returns before the flag changes, so flag and buttons
    // stay in step.
    if (!swapEquip || !main) return;
    CCZqSprite* comparison = effectOf(swapEquip, "<_scene>max_comparison_eff");
    CCZqSprite* example = effectOf(main, "<_scene>max_example_eff");
    // Both effects are hidden first, so at most the one of the current mode is left running.
    if (comparison) comparison->setVisible(false);
    if (example) example->setVisible(false);
    m_maxView = reset ? false : !m_maxView;
    // Both buttons change together whatever the mode, since they show the same flag.
    setButtonScene(swapEquip, "<btn>max_comparison", m_maxView ? "btn_maxback" : "btn_max");
    setButtonScene(main, "<btn>max_example", m_maxView ? "btn_maxback" : "btn_max");
    if (m_maxView) {
        CCZqSprite* effect = mode == 1 ? comparison : example;
        if (effect) {
            effect->aniSetPlayLoop(true);
            effect->setVisible(true);
            effect->playAnimation();
        }
    }
    // In another scene the flag, buttons and effects are updated but the cards are not redrawn.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_INVENTORY) return;
    UpdateEquipCard();
    // Only mode 1 with a selection on fills the comparison panels again.
    if (mode == 1 && m_select)
        if (cRondelItem* selected = inventory ? inventory->GetItem(m_selectedUID) : nullptr) ShowSelectEquip(selected);
}
