/*
 * Builds one jewel cell, keeps its count up to date and turns a tap on it into calls on the jewel
 * tab. node() gives a bare cell, so one of the two Init methods must follow; both lead to build(),
 * which loads the scene and sets background, icon and count. m_selected divides the behaviour: a
 * list cell redraws its button, icon and background from the count, while a selection cell changes
 * only its count text. The jewel tab is not stored but looked up through the current card scene at
 * each use, and it may be null.
 */
#include "cJewelInfoScene.h"

#include <algorithm>
#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "CardEnchantTabParts.h"
#include "CardSocketEffects.h"
#include "cCharacterCardJewelLayer.h"
#include "cCharacterCardScene.h"
#include "screens/Script/CScriptMgr.h"
#include "model/cSoundManager.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/GlobalGameConstants.h"

using socketeffects::numbered;

namespace {

std::string twoNumbered(const char* format, int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

cJewelInfoScene* cJewelInfoScene::node() {
    auto* cell = new cJewelInfoScene();
    // The cell is not yet autoreleased here, so a failed one has to be deleted by hand.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool cJewelInfoScene::jewelTabShown() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene && scene->getCurrentTab() == cCharacterCardScene::kTabJewel;
}

// Null when there is no card scene or another tab is current, so callers must check: OnCommand
// then ignores the tap, and build() falls back to state 0.
cCharacterCardJewelLayer* cJewelInfoScene::jewelTab() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene && scene->getCurrentTab() == cCharacterCardScene::kTabJewel ? scene->getCardJewelLayer() : nullptr;
}

bool cJewelInfoScene::InitJewelScene(const JEWEL_INFO* info, const stRONDEL_JEWEL* owned, int idx, bool selected) {
    m_idx = idx;
    m_selected = selected;
    // The variant cycles through 1, 2, 3 along the list: idx 0 gives 1, idx 4 gives 2, idx 5 gives
    // 3.
    const int variant = idx % 3 + 1;
    // With neither record the cell is an empty slot, which counts as success; an owned record
    // without its table row is refused on the next line.
    if (!info && !owned) return build("jewel_slot7_2", numbered("jewelslot4_%d", variant), nullptr, nullptr);
    if (!info) return false;
    std::string scene;
    std::string background;
    // For GroupID 2 a unique jewel loads the scene "jewel_slot7_2" and any other grade
    // "jewel_slot2"; once selected, both take the background "jewelslot7_2".
    if (info->grade == kUniqueGrade) {
        scene = numbered("jewel_slot7_%d", info->GroupID);
        background = selected ? numbered("jewelslot7_%d", info->GroupID) : twoNumbered("jewelslot%d_%d", info->GroupID + 3, variant);
    } else {
        scene = numbered("jewel_slot%d", info->GroupID);
        background = selected ? numbered("jewelslot7_%d", info->GroupID) : twoNumbered("jewelslot%d_%d", info->GroupID, info->grade + 1);
    }
    return build(scene, background, info, owned);
}

bool cJewelInfoScene::InitJewelSceneForEquipOrUnequip(const JEWEL_INFO* info, const stRONDEL_JEWEL* owned) {
    if (!owned) return false;
    // This cell has no list position. Being selected, it leaves SetJewelQuantity before -1 % 3 + 1
    // could produce a variant of 0.
    m_idx = -1;
    m_selected = true;
    return build("jewel_slot_select", "", info, owned);
}

bool cJewelInfoScene::build(const std::string& scene, const std::string& background, const JEWEL_INFO* info,
                            const stRONDEL_JEWEL* owned) {
    if (!initWithMultiSceneOfFile(kFile, scene.c_str())) return false;
    // Must be set before SetJewelQuantity runs, which reads it for the icon and the background.
    m_info = info;
    setBackground(background);
    m_jewelID = info ? info->JewelID : 0;
    const int count = owned ? owned->Quantity : 0;
    // A list cell with nothing left stops here without a command target. A selection cell goes on
    // even at a count of 0, provided it has an owned record.
    if (!owned || (count < 1 && !m_selected)) {
        enchanttab::enable(this, "<btn>list", false);
        SetJewelQuantity(0);
        return true;
    }
    setCommandTarget(this, &cJewelInfoScene::OnCommand);
    cCharacterCardJewelLayer* tab = jewelTab();
    const int state = tab ? tab->geteJewelState() : 0;
    cJewelManager::AddJewelIcon(getControl("<layer>jewel"), info, m_selected && state == cCharacterCardJewelLayer::kStateSocket ? 65 : 255);
    SetJewelQuantity(count);
    // Has to follow SetJewelQuantity, which makes the number visible again for a count above 0.
    // The range test depends on the numeric order of the state constants.
    if (m_selected && state >= cCharacterCardJewelLayer::kStateNoCard && state <= cCharacterCardJewelLayer::kStateSocket) {
        if (engine::Node* bg = getControl("<scene>bg")) bg->setVisible(false);
        if (engine::Node* num = getControl("<text>num")) num->setVisible(false);
    }
    return true;
}

void cJewelInfoScene::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !enchanttab::is(name, "<btn>list")) return;
    cCharacterCardJewelLayer* tab = jewelTab();
    if (!tab) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(enchanttab::kClickSound), false);
    // While a script layer is up, the tap goes to the script manager alone and the jewel tab is
    // left as it is.
    if (enchanttab::scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    using Tab = cCharacterCardJewelLayer;
    // In the socket state the selection is emptied and the tab put back to the card state before
    // the cell acts, so JewelChangeUIUpdate below receives the state read after that change.
    if (tab->geteJewelState() == Tab::kStateSocket) {
        tab->setEmptySelectJewelList();
        tab->changeJewelState(Tab::kStateCard);
        if (m_selected) {
            tab->ClearSelectJewelID();
            tab->setJewelEquipUI(0);
            tab->UpdateInventoryState();
        } else {
            tab->JewelChangeUIUpdate(tab->geteJewelState());
            tab->setAttachUIJewelInfo(m_jewelID);
        }
        return;
    }
    // A list cell with jewels left goes to the shown panel; a selection cell gives one back.
    if (!m_selected && m_quantity > 0) {
        tab->setAttachUIJewelInfo(m_jewelID);
        return;
    }
    tab->RefreshJewelList(m_jewelID, false);
    // Sell, trade and the two equip states each reset their own panel; in a state not listed, the
    // refresh above is all that happens.
    const int state = tab->geteJewelState();
    if (state == Tab::kStateSell) {
        tab->setJewelSellUI(0);
    } else if (state == Tab::kStateTrade) {
        tab->setJewelChangeUI(tab->getSelectTradeBoxIndex(), 0);
    } else if (state == Tab::kStateNoCard || state == Tab::kStateCard) {
        tab->ClearSelectJewelID();
        tab->setJewelEquipUI(0);
    }
}

void cJewelInfoScene::setBackground(const std::string& name) {
    // Removing by tag first keeps backgrounds from piling up. An empty name, or one that does not
    // load, leaves the cell without a background.
    removeChildByTag(kBackgroundTag, true);
    if (name.empty()) return;
    if (CCZqSprite* bg = CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str())) addChild(bg, -1, kBackgroundTag);
}

void cJewelInfoScene::SetJewelQuantity(int count) {
    // The inner max keeps the upper bound from dropping below 0, because std::clamp is undefined
    // with reversed bounds. If the maximum were 99, 120 would become 99 and -3 would become 0.
    m_quantity = std::clamp(count, 0, std::max(0, MAX_JEWEL_QUANTITY));
    if (CCZqFont* num = getControlAsCCZqFont("<text>num")) {
        num->setTextAlignment(CCZqFont::kTextAlignment_Right);
        num->setText(enchanttab::replaced("s7319", "##jewelcount##", std::to_string(m_quantity)).c_str());
        num->setVisible(m_quantity > 0);
    }
    if (m_selected) return;
    engine::Node* icons = getControl("<layer>jewel");
    if (m_quantity > 0) {
        // The tag check avoids a second icon when the count changes but stays above 0; the icon
        // comes back only while the jewel tab is shown.
        if (icons && !icons->getChildByTag(kIconTag) && jewelTabShown()) cJewelManager::AddJewelIcon(icons, m_info, 255);
    } else if (icons) {
        icons->removeAllChildrenWithCleanup(true);
    }
    enchanttab::enable(this, "<btn>list", m_quantity > 0);
    // With GroupID 2 and idx 4, a list cell shows "jewelslot5_2" while jewels remain and
    // "jewelslot4_2" at 0. A positive count without a table row keeps the background it had.
    const int variant = m_idx % 3 + 1;
    if (m_quantity > 0 && m_info) setBackground(twoNumbered("jewelslot%d_%d", m_info->GroupID + 3, variant));
    else if (m_quantity <= 0) setBackground(numbered("jewelslot4_%d", variant));
}

// Each call replaces the child with this tag, and off still adds the panel, with its mark stopped
// and hidden. The tag must differ from kBackgroundTag, or the background would be removed.
void cJewelInfoScene::SetNewJewel(bool on, int tag) {
    removeChildByTag(tag, true);
    CCZqUILayer* mark = CCZqUILayer::simpleUI(kFile, "NEW");
    if (!mark) return;
    addChild(mark, 1, tag);
    if (auto* sprite = mark->getControlAsCCZqSprite("<scene>new")) {
        if (on) sprite->playAnimation();
        else sprite->stopAnimation();
        sprite->setVisible(on);
    }
}
