/*
 * Builds the card and dice rows of the treasure hunt and shows on each whether its item is
 * resting. create() allocates a row, InitItem loads its layout from the shared stage file and
 * stores the item, and InitState then switches the controls. If the layout fails to load, the row
 * is deleted and create() answers null. Otherwise the row comes back autoreleased, so a caller
 * that keeps it must add it to a parent or retain it.
 */
#include "Scene/Treasure/cTreasureBaseItem.h"

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqNode.h"
#include "Scene/Treasure/cTreasureEnterCheck.h"
#include "Util/Account/OwnedItems.h"
#include "Util/cUtil.h"

namespace {
constexpr const char* kStageFile = "spr/treasurehunt_stage.zqspr";

void show(CCZqUILayer* layer, const char* name, bool on) {
    if (engine::Node* n = layer->getControl(name)) n->setVisible(on);
}
}  // namespace

bool cTreasureBaseItem::InitItem(cRondelItem* item, bool defence, int mode) {
    m_item = item;
    m_defence = defence;
    m_mode = mode;
    m_revivePrice = 0;
    return true;
}

// Goes on after a missing name, so the controls that do exist still end up hidden. False tells
// InitState that the layout is incomplete, and the row then stays bare.
bool cTreasureBaseItem::HideAllControl() {
    bool whole = true;
    for (const char* name : {"<text>time1", "<text>time2", "<text>time3", "<btn>resurrection", "<scene>cover"}) {
        engine::Node* n = getControl(name);
        if (!n) whole = false;
        else n->setVisible(false);
    }
    return whole;
}

// Hides everything first, so it can run again after the item's state changed. It answers true on
// each path, so the result does not tell whether the item rests.
bool cTreasureBaseItem::InitState() {
    if (!HideAllControl() || !m_item) return true;
    if (!cTreasureEnterCheck::isResting(m_item, m_defence)) return true;
    show(this, "<scene>cover", true);
    show(this, m_defence ? "<text>time2" : "<text>time3", true);
    if (m_defence) show(this, "<text>time1", true);
    else show(this, "<btn>resurrection", true);
    return true;
}

cTreasureCardItem* cTreasureCardItem::create(cRondelItem* item, bool defence, int mode) {
    auto* row = new cTreasureCardItem();
    if (!row->InitItem(item, defence, mode)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cTreasureCardItem::InitItem(cRondelItem* item, bool defence, int mode) {
    // The layout must be loaded before InitState, which looks its controls up by name.
    if (!initWithMultiSceneOfFile(kStageFile, "treasurehunt_card")) return false;
    cTreasureBaseItem::InitItem(item, defence, mode);
    InitState();
    return true;
}

cTreasureDiceItem* cTreasureDiceItem::create(cRondelItem* item, bool defence, int mode) {
    auto* row = new cTreasureDiceItem();
    if (!row->InitItem(item, defence, mode)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cTreasureDiceItem::InitItem(cRondelItem* item, bool defence, int mode) {
    if (!initWithMultiSceneOfFile(kStageFile, "treasurehunt_dice")) return false;
    cTreasureBaseItem::InitItem(item, defence, mode);
    if (item) {
        const int id = item->GetHaveItem()->ItemInfoUID;
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>dice")) cUtil::AddIconImage(icon, -1, id, -1, 0, 0, false, false);
        if (CCZqFont* name = getControlAsCCZqFont("<text>name")) cUtil::SetIconName(name, id, -1, 0, 0);
    }
    InitState();
    return true;
}

bool cTreasureDiceItem::InitState() {
    if (!HideAllControl() || !m_item) return true;
    // These four exist only for dice and are not in HideAllControl's list, so they are reset here;
    // show() skips a missing one.
    for (const char* name : {"<text>time4", "<text>time5", "<text>time6", "<btn>diceLV"}) show(this, name, false);
    // This test comes before the resting check and wins over it: at 8 the row is covered and done,
    // at 9 it goes on to isResting.
    if (m_item->GetHaveItem()->EnchantNum <= 8) {
        for (const char* name : {"<scene>cover", "<text>time3", "<text>time4", "<btn>diceLV"}) show(this, name, true);
        return true;
    }
    if (!cTreasureEnterCheck::isResting(m_item, m_defence)) return true;
    show(this, "<scene>cover", true);
    if (m_defence) {
        show(this, "<text>time1", true);
        show(this, "<text>time2", true);
    } else {
        show(this, "<text>time5", true);
        show(this, "<text>time6", true);
        show(this, "<btn>resurrection", true);
    }
    return true;
}
