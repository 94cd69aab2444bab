// The dice layer's screen: the three panels (the equipped dice, the selected dice, the equipped
// dice's enchant and resale), the list, the slide effects and the layer's commands.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cDiceThrowPopup.h"
#include "screens/Deck/DeckItemFlows.h"
#include "screens/Encyclopedia/cDiceDictionaryInfo.h"
#include "cDiceItemLayer.h"
#include "cDiceLayer.h"
#include "cDiceScene.h"
#include "cDiceSceneList.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/CNewSignManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

// Both the panels and the slide effects are loaded from this one file, by scene name.
constexpr const char* kDiceFile = "spr/lobby_dice.zqspr";
// A dice face is added and removed under this tag inside its "<layer>dice" holder, apart from the
// panel tags, which belong to the layer itself.
constexpr int kClickSound = 7, kDiceFaceTag = 0;

// Can be null, so UpdatePanels tests it once before it reads anything.
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
using uitext::text;

using uilayout::show;
using uilayout::enable;
using uilayout::setLabel;
// A null command matches no name.
bool is(const char* command, const char* name) { return command && std::strcmp(command, name) == 0; }

// Callers pass levels counted from 1: the stored EnchantNum starts at 0, so a stored 0 of 9 is
// passed as 1 and 10 and shown as 1/10.
std::string levelText(int level, int max) {
    char out[128];
    std::snprintf(out, sizeof(out), "%s %d/%d", text("s2101").c_str(), level, max);
    return out;
}

// The panel's "<layer>dice": a cell of the dice without a handler, scaled to fill.
void putDiceFace(CCZqUILayer* panel, int itemId) {
    // A null panel or a layout without the holder ends here, so callers need not test either.
    engine::Node* holder = panel ? panel->getControl("<layer>dice") : nullptr;
    if (!holder) return;
    // UpdatePanels runs again after most commands; without this removal each refresh would stack
    // another face in the holder.
    holder->removeChildByTag(kDiceFaceTag, true);
    cDiceItemLayer* face = cDiceItemLayer::node();
    // The empty callback leaves the face without a click handler. If the cell can't be built, the
    // holder stays empty, since the old face is already gone.
    if (!face || !face->InitDiceItem(itemId, CCZqUILayer::CommandCallback())) return;
    face->UpdateTreasure();
    face->UpdateNew();
    face->AddFilling(holder, kDiceFaceTag);
}

// The name key is a fixed-size field that may fill its whole array without a terminator, so
// strnlen bounds the read. A null row gives an empty name.
std::string nameOf(const _ITEM_INFO* row) {
    return row ? text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : std::string();
}

}  // namespace

// The returned layer is autoreleased: the caller must add it to a parent or retain it. When init
// fails the layer is deleted and null is returned.
cDiceLayer* cDiceLayer::create() {
    auto* layer = new cDiceLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cDiceLayer::init() {
    if (!CCZqLayer::init()) return false;
    // The index is the panel's tag, so this order must match PanelTag: 0 equip, 1 select, 2
    // effect.
    const char* scenes[3] = {"equip_dice", "select_dice", "effect_dice"};
    for (int tag = kEquipPanel; tag <= kEffectPanel; ++tag)
        if (CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(kDiceFile, scenes[tag])) {
            // The three panels and the list all report to OnCommandPanel, which tells them apart
            // by command name alone. A panel that fails to load is skipped, and getPanel then
            // returns null for it.
            panel->setCommandTarget(this, &cDiceLayer::OnCommandPanel);
            // Only the equip and select panels show ability gauges; the effect panel has none to
            // prepare.
            if (tag != kEffectPanel) deckflow::prepareDiceGauges(panel);
            addChild(panel, 0, tag);
        }
    if (cDiceSceneList* list = cDiceSceneList::create(CCZqUILayer::CommandCallback(this, &cDiceLayer::OnCommandPanel)))
        addChild(list, 0, kListTag);
    return true;
}

// Both members are reset before the redraw because UpdatePanels reads them to choose the visible
// panel and the gauge values.
void cDiceLayer::UpdateEquipDice(bool effect, bool flag) {
    m_selectItemId = -1;
    m_maxComparison = false;
    UpdateDiceInfo(effect, flag);
}

// Picks the slide from the state before and after the redraw: no selection slides the equip panel,
// a first selection plays "selectdice_click", and a change from one selected dice to another plays
// "selectdice_reclick".
void cDiceLayer::UpdateDiceInfo(bool effect, bool flag) {
    CCZqUILayer* effectPanel = getPanel(kEffectPanel);
    // Must be read before UpdatePanels, which hides the effect panel as soon as a dice is
    // selected. Read afterwards, a first selection would look like a change of selection.
    const bool effectShown = effectPanel && effectPanel->isVisible();
    UpdatePanels(m_selectItemId == -1 && flag);
    if (m_selectItemId == -1) {
        if (effect) SlidePanel(kEquipPanel, "selectequip_click", kEquipSlideTag, flag);
    } else if (effectShown) {
        // The effect panel was still showing, so this is the first selection; the slide plays even
        // when effect is false.
        SlidePanel(kSelectPanel, "selectdice_click", kSelectSlideTag, false);
    } else if (effect) {
        SlidePanel(kSelectPanel, "selectdice_reclick", kReclickSlideTag, false);
    }
}

void cDiceLayer::RunThrowDice() {
    CCZqUILayer* panel = getPanel(kEffectPanel);
    engine::Node* area = panel ? panel->getControl("<layer>diceef") : nullptr;
    if (!area) return;
    // The throw runs again on each refresh without a selection, so the previous stage is cleared
    // first or the throws would pile up.
    area->removeAllChildrenWithCleanup(true);
    cDiceThrowPopup::ThrowInto(cDiceThrowPopup::MakeStage(area, nullptr), GetEquipDiceUID());
}

cDiceSceneList* cDiceLayer::getDiceListLayer() const { return dynamic_cast<cDiceSceneList*>(getChildByTag(kListTag)); }

// Starts a slide effect and, unless skipMove is set, moves the real panel along the path that the
// effect's layout gives. A missing panel or effect leaves the panel where it is.
void cDiceLayer::SlidePanel(int panelTag, const char* effectScene, int effectTag, bool skipMove) {
    CCZqUILayer* panel = getPanel(panelTag);
    if (!panel) return;
    // All three tags are cleared, not just effectTag, so that a quick change between panels never
    // leaves two slide effects over each other.
    for (int tag : {kEquipSlideTag, kSelectSlideTag, kReclickSlideTag}) removeChildByTag(tag, true);
    CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(kDiceFile, effectScene);
    if (!effect) return;
    effect->setVolatilize(true);
    addChild(effect, kSlideZ, effectTag);
    if (skipMove) return;
    engine::Node* start = effect->getControl("<layer>startlayer");
    engine::Node* end = effect->getControl("<layer>endlayer");
    if (!start || !end) return;
    // A move still running from an earlier slide would fight the new one over the position.
    // Setting the start position outright also keeps repeated slides from drifting.
    panel->stopAllActions();
    panel->setPosition(start->getPosition());
    panel->runAction(engine::MoveTo::create(effect->getScriptDelay("MoveTime"), end->getPosition()));
}

// The cast gives null both for a tag without a child and for a child of another type.
CCZqUILayer* cDiceLayer::getPanel(int tag) const { return dynamic_cast<CCZqUILayer*>(getChildByTag(tag)); }

// Redraws everything from m_selectItemId, m_maxComparison and m_listView without changing them, so
// callers set those first. The select and effect panels share the place: one is visible exactly
// when the other is not.
void cDiceLayer::UpdatePanels(bool keepFill) {
    cInventory* inv = inventory();
    if (!inv) return;
    const int equippedId = GetEquipDiceUID();
    cRondelItem* equipped = inv->GetItemForItemInfoUIDCheckTutorial(equippedId);
    if (CCZqUILayer* panel = getPanel(kEquipPanel)) {
        putDiceFace(panel, equippedId);
        setLabel(panel, "<text>dicename", nameOf(inv->GetItemInfo(equippedId)));
        if (equipped) {
            setLabel(panel, "<text>level", levelText(equipped->GetHaveItem()->EnchantNum + 1, equipped->GetHaveItem()->MaxEnchantNum + 1));
            cUtil::UpdateAbilityDiceGauge(panel, equipped->GetHaveItem(), keepFill, m_maxComparison);
        }
        show(panel, "<btn>max_comparison", true);
        // The button's picture shows what the next tap does: "btn_maxback" while the comparison is
        // on, "btn_max" while it is off.
        if (CCZqMenuItemSprite* button = panel->getControlAsCCZqMenuItemSprite("<btn>max_comparison"))
            if (CCZqSprite* normal = button->getNormalSprite()) normal->setSceneWithName(m_maxComparison ? "btn_maxback" : "btn_max", true);
        if (CCZqSprite* eff = panel->getControlAsCCZqSprite("<_scene>max_comparison_eff")) {
            eff->setVisible(m_maxComparison);
            if (m_maxComparison) {
                // Rewound first, so the animation starts from its beginning on each refresh with
                // the comparison on.
                eff->aniSetCurrentTime(0);
                eff->playAnimation();
            }
        }
    }
    const bool selected = m_selectItemId != -1;
    if (CCZqUILayer* panel = getPanel(kSelectPanel)) {
        panel->setVisible(selected);
        if (selected) {
            const _ITEM_INFO* row = inv->GetItemInfo(m_selectItemId);
            cRondelItem* owned = inv->GetItemForItemInfoUIDCheckTutorial(m_selectItemId);
            // An owned dice offers sell and equip, one not owned offers buy; each pair of buttons
            // is hidden while the other is shown.
            for (const char* buy : {"<btn>buy_dice", "<btn>buy_cancel"}) show(panel, buy, !owned);
            for (const char* own : {"<btn>sell", "<btn>equip", "<btn>equip_cancel"}) show(panel, own, owned != nullptr);
            enable(panel, "<btn>sell", m_selectItemId != kDefaultDice);
            putDiceFace(panel, m_selectItemId);
            setLabel(panel, "<text>dicename", nameOf(row));
            if (owned) {
                setLabel(panel, "<text>level", levelText(owned->GetHaveItem()->EnchantNum + 1, owned->GetHaveItem()->MaxEnchantNum + 1));
                cUtil::UpdateAbilityDiceGauge(panel, owned->GetHaveItem(), true, m_maxComparison);
            } else {
                // A dice not owned has no enchant state to read, so it is shown as 1/10 and its
                // gauges come from the item record.
                setLabel(panel, "<text>level", levelText(1, 10));
                if (row) cUtil::UpdateAbilityDiceGauge(panel, row, true, m_maxComparison);
            }
        }
    }
    if (CCZqUILayer* panel = getPanel(kEffectPanel)) {
        panel->setVisible(!selected);
        // False at the maximum enchant or when the equipped dice isn't found; the upgrade button
        // is then disabled and its price hidden. The price lookup below relies on this to know
        // that equipped isn't null.
        const bool more = equipped && equipped->GetHaveItem()->EnchantNum < equipped->GetHaveItem()->MaxEnchantNum;
        enable(panel, "<btn>upgrade", more);
        show(panel, "<_text>coin", more);
        if (more)
            setLabel(panel, "<_text>coin",
                    cUtil::NumToMoney(inv->GetDiceEnchantPrice(equippedId, equipped->GetHaveItem()->EnchantNum), 0, "_").c_str());
        enable(panel, "<btn>sell", equippedId != kDefaultDice);
        if (!selected) RunThrowDice();
    }
    if (cDiceSceneList* list = getDiceListLayer()) {
        list->refreshCells(m_selectItemId);
        char count[16];
        std::snprintf(count, sizeof(count), "%d", getOwnedDiceCount());
        setLabel(list, "<text>cardea", count);
        // The list's sell button acts on the selection only, so it needs a selected dice that is
        // owned and isn't the default one.
        enable(list, "<btn>sell", selected && inv->GetItemForItemInfoUIDCheckTutorial(m_selectItemId) && m_selectItemId != kDefaultDice);
        // The button of the view already shown is disabled: "<btn>sort1" lists all dice,
        // "<btn>sort2" the owned ones.
        enable(list, "<btn>sort1", !m_listView);
        enable(list, "<btn>sort2", m_listView);
    }
}

// Entry point for the commands of the panels and the list. Branches that redraw by themselves
// return; the others, and names not handled here, end in the UpdatePanels call at the bottom.
void cDiceLayer::OnCommandPanel(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // EnchantEquipDice plays the click itself, together with the upgrade sound, so the click is
    // left out here to avoid hearing it twice.
    if (!is(name, "<btn>upgrade")) cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // The script sees the command before the layer does; when it takes the command, none of the
    // actions below run.
    if (cDiceScene::GiveToScript(node, name, false)) return;
    if (is(name, "<btn>sort1") || is(name, "<btn>sort2")) {
        SelectDiceList(is(name, "<btn>sort1"));
        return;
    } else if (is(name, "<btn>dice_back")) {
        // The cell carries its item id as the user value. Without a node -1 is passed, which
        // SelectDiceItem ignores.
        SelectDiceItem(node ? static_cast<int>(node->getUserValue()) : -1);
        return;
    } else if (is(name, "<btn>max_comparison")) {
        ToggleMaxComparison();
        return;
    } else if (is(name, "<btn>buy_cancel") || is(name, "<btn>equip_cancel")) {
        m_selectItemId = -1;
        UpdateDiceInfo(true, false);
        return;
    } else if (is(name, "<btn>buy_dice")) {
        BuySelectDice();
    } else if (is(name, "<btn>equip")) {
        DiceEquipLogic(m_selectItemId);
    } else if (is(name, "<btn>preview")) {
        OpenThrowPreview();
    } else if (is(name, "<btn>sell")) {
        // The same command serves the effect panel, shown without a selection, so the equipped
        // dice is the one sold in that case.
        DiceResell(m_selectItemId != -1 ? m_selectItemId : GetEquipDiceUID());
    } else if (is(name, "<btn>upgrade")) {
        EnchantEquipDice();
    } else if (is(name, "<btn>dice_eft")) {
        RunThrowDice();
        return;
    }
    UpdatePanels();
}
