#pragma once
// One jewel cell: the jewel's icon on a slot background with its remaining count, for the jewel
// list (a list cell) or for a selection panel (a selection cell). The count shown is clamped to
// 0 ... MAX_JEWEL_QUANTITY; a list cell at 0 loses its icon and its button.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"

struct JEWEL_INFO;
class cCharacterCardJewelLayer;
struct stRONDEL_JEWEL;

class cJewelInfoScene : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_jewel.zqspr";
    static constexpr int kIconTag = 8;
    static constexpr int kBackgroundTag = 1;
    static constexpr int kUniqueGrade = 3;

    // Autoreleased; null on failure.
    static cJewelInfoScene* node();
    // A cell of the jewel (null with no owned record: an empty cell) at position idx.
    bool InitJewelScene(const JEWEL_INFO* info, const stRONDEL_JEWEL* owned, int idx, bool selected);
    // The cell of the equip and take-out panels; false without an owned record.
    bool InitJewelSceneForEquipOrUnequip(const JEWEL_INFO* info, const stRONDEL_JEWEL* owned);
    void SetJewelQuantity(int count);
    // The child of the tag becomes the "NEW" panel, its mark playing and shown when on.
    void SetNewJewel(bool on, int tag);
    // A tap on "<btn>list" while the jewel tab is shown drives the tab.
    void OnCommand(engine::Node* node, void* command);

    virtual int32_t getiJewelID() const { return m_jewelID; }
    virtual void setiJewelID(int32_t id) { m_jewelID = id; }
    virtual int32_t getiQuantity() const { return m_quantity; }
    virtual void setiQuantity(int32_t n) { m_quantity = n; }
    virtual bool getSelected() const { return m_selected; }
    virtual void setSelected(bool on) { m_selected = on; }
    virtual int32_t getIdx() const { return m_idx; }
    virtual void setIdx(int32_t idx) { m_idx = idx; }

protected:
    cJewelInfoScene() = default;

private:
    bool build(const std::string& scene, const std::string& background, const JEWEL_INFO* info, const stRONDEL_JEWEL* owned);
    void setBackground(const std::string& name);
    static bool jewelTabShown();
    static cCharacterCardJewelLayer* jewelTab();

    const JEWEL_INFO* m_info = nullptr;  // the jewel table's row
    int32_t m_jewelID = 0;
    int32_t m_quantity = 0;
    bool m_selected = false;
    int32_t m_idx = 0;
};
