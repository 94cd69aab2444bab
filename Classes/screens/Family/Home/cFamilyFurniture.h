#pragma once
// A furniture slot of the family home, a widget of the room layer: its layout row, the furniture
// placed in it and the slot's UI layer (the look, its button and its select, buff and change
// scenes), the names and tags the room finds it by, and when its buff effect shows.
#include <cstdint>
#include <string>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqNode.h"
#include "FamilyHomeTables.h"

class cFamilyHomeScene;
class CCZqUILayer;

class cFamilyFurniture : public CCZqLayer {
public:
    static constexpr int kWidgetTagBase = 1000;  // the slot's widget on the room layer
    static constexpr int kTagSlotLayer = 1001;
    static constexpr int kTagPreviewLayer = 1003;
    static constexpr const char* kSpriteFile = "spr/Family_furniture.zqspr";

    // A furniture id carries its slot in its thousands.
    static int slotOfFurniture(int furnitureId) { return furnitureId / 1000; }
    static int widgetTag(int slot) { return slot + kWidgetTagBase; }
    // The placeholder control of a slot in the room layer ("<layer>furniture_03").
    static std::string placeholderName(int slot);
    // The drawing order of a slot's widget at height y in a room `roomHeight` high.
    static int slotZOrder(float roomHeight, float y, int zOrderOffset);

    // A widget showing the slot's default look; its button's commands go to `target` (none when
    // null). Null when the layer cannot be made.
    static cFamilyFurniture* createFamilyFurniture(const FamilyLayoutRow& row, cFamilyHomeScene* target);
    ~cFamilyFurniture() override;
    const FamilyLayoutRow& row() const { return m_row; }

    // Replaces the child `tag` with the multi-scene `name` of the furniture file: its button
    // carries the slot, its select and buff scenes hidden, its change scene played once when
    // asked. False when the multi-scene cannot be made.
    bool addFurnitureUILayer(const char* name, int tag, cFamilyHomeScene* target, bool changeEffect);
    CCZqUILayer* slotLayer() const;
    // Places a furniture of the furniture table in the slot (the record is kept); without its
    // row nothing changes.
    bool changeFurniture(const stFurniture& record, cFamilyHomeScene* target, bool changeEffect);
    // Shows the buff scene while the buff runs (hidden when `hide`), and checks again at its end.
    void playFurnitureBuffEffect(bool hide);
    // The select scene on or off; the buff scene hides while selected.
    void selectedFurnitureEffect(bool on);
    // Shows the multi-scene `name` in place of the slot's look (child kTagPreviewLayer, no
    // commands), selected; the look stays hidden until the preview is removed.
    void previewFurnitureByChangeList(const char* name);

    // The start scene played once, then the buff effect checked (only the check without the
    // scene).
    void playFurnitureStartEffect();
    void stopFurnitureStartEffect(engine::Node* sender);

    // The furniture placed in the slot (all 0 for the default look).
    void setFurnitureInfo(const stFurniture& record) { m_furniture = record; }
    const stFurniture& furnitureInfo() const { return m_furniture; }
    int furnitureId() const { return m_furniture.iFurnitureID; }
    // Seconds the buff still runs at server time `now` (0 when none runs).
    int64_t buffSecondsLeft(int64_t now) const;
    void setSelected(bool on) { m_selected = on; }
    bool selected() const { return m_selected; }

    static constexpr const char* kButton = "<btn>furniture";
    static constexpr const char* kSelectScene = "<_scene>furniture_select";
    static constexpr const char* kBuffScene = "<_scene>furniture_buff";
    static constexpr const char* kChangeScene = "<_scene>furniture_change";
    static constexpr const char* kStartScene = "<_scene>furniture_start";

private:
    cFamilyFurniture() = default;
    void StopBuffEffect(float dt);
    void callbackEndChangeEffect(engine::Node* sender);

    FamilyLayoutRow m_row;
    stFurniture m_furniture{};
    bool m_selected = false;
};
