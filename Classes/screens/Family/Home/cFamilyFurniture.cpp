/*
 * Presents one furniture slot of the family home: its current look, a temporary preview and the
 * effects played over them. Look and preview are child layers told apart by their tags, and every
 * effect is a named scene inside a layer that is shown or hidden. The start and change effects
 * report their end through callbacks, which hand over to the buff effect. The buff effect depends
 * on the stored record's end time, the server clock and whether the slot is selected.
 */
#include "cFamilyFurniture.h"

#include <algorithm>
#include <cstdio>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"

namespace {
constexpr int kZSlotLayer = 2;

// A missing layer or scene is skipped, so looks need not contain every effect. Hiding returns
// before the loop and play calls, which matter only for a visible scene.
void showScene(CCZqUILayer* layer, const char* name, bool visible, bool loop) {
    CCZqSprite* scene = layer ? layer->getControlAsCCZqSprite(name) : nullptr;
    if (!scene) return;
    scene->setVisible(visible);
    if (!visible) return;
    scene->aniSetPlayLoop(loop);
    scene->playAnimation();
}

std::string boundedText(const char* text, size_t width) {
    size_t n = 0;
    while (n < width && text[n] != '\0') ++n;
    return std::string(text, n);
}
}  // namespace

cFamilyFurniture* cFamilyFurniture::createFamilyFurniture(const FamilyLayoutRow& row, cFamilyHomeScene* target) {
    auto* widget = new cFamilyFurniture;
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    // The row has to be stored before the layer is built, because addFurnitureUILayer reads the
    // slot's index and type from it.
    widget->m_row = row;
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->addFurnitureUILayer(row.szDefaultScene.c_str(), kTagSlotLayer, target, false);
    return widget;
}

cFamilyFurniture::~cFamilyFurniture() = default;

CCZqUILayer* cFamilyFurniture::slotLayer() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kTagSlotLayer)); }

// Replaces whatever layer holds the tag. The old one goes first, so an empty name or a failed load
// returns false and leaves the slot without that layer.
bool cFamilyFurniture::addFurnitureUILayer(const char* name, int tag, cFamilyHomeScene* target, bool changeEffect) {
    removeChildByTag(tag);
    CCZqUILayer* layer = name && *name ? CCZqUILayer::simpleUI(kSpriteFile, name) : nullptr;
    if (!layer) return false;
    if (target) layer->setCommandTarget(target, &cFamilyHomeScene::OnCommand);
    if (engine::Node* button = layer->getControl(kButton)) {
        // The button carries the slot index as its tag, so a press can be matched to its slot.
        button->setTag(m_row.iSlotIndex);
        // Only decoration slots have their button switched here; a subtype other than 1 or 2 keeps
        // the state from the layout.
        if (auto* item = dynamic_cast<CCZqMenuItemSprite*>(button); item && m_row.iSlotType == FM_FT_NONE) {
            if (m_row.iSlotSubType == 1) item->setEnabled(true);
            if (m_row.iSlotSubType == 2) item->setEnabled(false);
        }
    }
    // Select and buff start hidden in a new layer. Without a change effect nothing here starts the
    // buff, so that is left to a later playFurnitureBuffEffect call.
    showScene(layer, kSelectScene, false, false);
    showScene(layer, kBuffScene, false, false);
    showScene(layer, kChangeScene, changeEffect, false);
    if (changeEffect)
        if (CCZqSprite* change = layer->getControlAsCCZqSprite(kChangeScene))
            change->playEndTarget(this, &cFamilyFurniture::callbackEndChangeEffect);
    addChild(layer, kZSlotLayer, tag);
    return true;
}

void cFamilyFurniture::previewFurnitureByChangeList(const char* name) {
    // The look is only hidden, not removed, so it remains available behind the preview. This
    // happens before the name is checked, so an empty name leaves neither of them visible.
    if (engine::Node* look = getChildByTag(kTagSlotLayer)) look->setVisible(false);
    removeChildByTag(kTagPreviewLayer);
    CCZqUILayer* preview = name && *name ? CCZqUILayer::simpleUI(kSpriteFile, name) : nullptr;
    if (!preview) return;
    showScene(preview, kSelectScene, true, true);
    showScene(preview, kBuffScene, false, false);
    showScene(preview, kChangeScene, false, false);
    addChild(preview, kZSlotLayer, kTagPreviewLayer);
}

// An id without a table row returns false before anything changes, keeping the old record and
// look. True means the row was found, even if its look could not be loaded.
bool cFamilyFurniture::changeFurniture(const stFurniture& record, cFamilyHomeScene* target, bool changeEffect) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const FAMILY_FURNITURE_INFO* info = items ? items->GetFamilyFurnitureInfo(record.iFurnitureID) : nullptr;
    if (!info) return false;
    setFurnitureInfo(record);
    const std::string look = boundedText(info->cFurnitureImg, sizeof info->cFurnitureImg);
    addFurnitureUILayer(look.c_str(), kTagSlotLayer, target, changeEffect);
    return true;
}

// Plays the start scene once and lets its end callback go on to the buff. A look without a start
// scene goes straight to the buff.
void cFamilyFurniture::playFurnitureStartEffect() {
    CCZqUILayer* layer = slotLayer();
    CCZqSprite* start = layer ? layer->getControlAsCCZqSprite(kStartScene) : nullptr;
    if (!start) {
        playFurnitureBuffEffect(false);
        return;
    }
    start->setVisible(true);
    start->aniSetPlayLoop(false);
    start->playEndTarget(this, &cFamilyFurniture::stopFurnitureStartEffect);
    start->playAnimation();
}

void cFamilyFurniture::stopFurnitureStartEffect(engine::Node* sender) {
    if (auto* start = dynamic_cast<CCZqSprite*>(sender)) {
        start->setVisible(false);
        start->stopAnimation();
    }
    playFurnitureBuffEffect(false);
}

void cFamilyFurniture::playFurnitureBuffEffect(bool hide) {
    // A timer left from an earlier call would fire at the old end time, so it is dropped before a
    // new one is set.
    unschedule(&cFamilyFurniture::StopBuffEffect);
    const int64_t left = hide ? 0 : buffSecondsLeft(cGlobal::sharedClass()->getServerTime());
    const bool shown = !m_selected && left > 0;
    showScene(slotLayer(), kBuffScene, shown, true);
    // With 90 seconds left the timer fires after 90. It calls this method again, which reads the
    // server clock afresh and so hides the effect, or sets another timer if time still remains.
    if (shown) scheduleOnce(&cFamilyFurniture::StopBuffEffect, static_cast<float>(left));
}

void cFamilyFurniture::StopBuffEffect(float) { playFurnitureBuffEffect(false); }

void cFamilyFurniture::selectedFurnitureEffect(bool on) {
    setSelected(on);
    CCZqUILayer* layer = slotLayer();
    showScene(layer, kSelectScene, on, true);
    showScene(layer, kChangeScene, false, false);
    // Passing the flag as hide removes the buff effect on selection and brings it back on
    // deselection if time is left.
    playFurnitureBuffEffect(on);
}

void cFamilyFurniture::callbackEndChangeEffect(engine::Node*) {
    showScene(slotLayer(), kChangeScene, false, false);
    playFurnitureBuffEffect(false);
}

// Pads the slot to two digits: slot 3 ends in furniture_03, slot 12 in furniture_12.
std::string cFamilyFurniture::placeholderName(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>furniture_%02d", slot);
    return name;
}

// A smaller y gives a higher order, so such pieces are drawn in front. A room height of 640, y of
// 200 and offset of 10 give 450; y of 700 without an offset would give -60 and is held at 0.
int cFamilyFurniture::slotZOrder(float roomHeight, float y, int zOrderOffset) {
    return std::max(0, static_cast<int>(roomHeight - y + static_cast<float>(zOrderOffset)));
}

// An end time of 0 means no buff. An end of 1000 gives 60 at time 940 and 0 at 1010, never a
// negative number.
int64_t cFamilyFurniture::buffSecondsLeft(int64_t now) const {
    if (m_furniture.iBuffEndTime == 0) return 0;
    return std::max<int64_t>(0, m_furniture.iBuffEndTime - now);
}
