#pragma once
// A furniture slot of the family home: its layout row, the furniture placed in it, the names
// and tags the room finds it by, and when its buff effect shows.
#include <cstdint>
#include <string>

#include "Scene/Family/Home/FamilyHomeTables.h"

class cFamilyFurniture {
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

    explicit cFamilyFurniture(const FamilyLayoutRow& row) : m_row(row) {}
    const FamilyLayoutRow& row() const { return m_row; }

    // The furniture placed in the slot (0 for the default look) and its buff's end (server s).
    void setFurniture(int furnitureId, int64_t buffEndTime) {
        m_furnitureId = furnitureId;
        m_buffEndTime = buffEndTime;
    }
    int furnitureId() const { return m_furnitureId; }
    // Seconds the buff still runs at server time `now` (0 when none runs).
    int64_t buffSecondsLeft(int64_t now) const;
    // The buff effect shows while the buff runs and the slot is not selected.
    bool buffEffectShown(int64_t now) const { return !m_selected && buffSecondsLeft(now) > 0; }
    void setSelected(bool on) { m_selected = on; }
    bool selected() const { return m_selected; }

private:
    FamilyLayoutRow m_row;
    int m_furnitureId = 0;
    int64_t m_buffEndTime = 0;
    bool m_selected = false;
};
