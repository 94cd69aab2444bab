#pragma once
// The furniture information popup of the family home: a furniture slot's layout row in a
// mode (1 = choosing among the slot's furniture) with the chosen furniture.
#include "RenderBridge/CCZqPopupEx.h"

struct _stFamilyFurnitureLayout;

class cFurnitureInfoPopup : public CCZqPopupEx {
public:
    static cFurnitureInfoPopup* create();
    bool initFurnitureInfo(const _stFamilyFurnitureLayout* layout, int mode);
    // The chosen furniture follows the client state's selected item id.
    void updateSelectedChangeList();
    void updateFurnitureInfoByChangeList();
    const _stFamilyFurnitureLayout* getLayout() const { return m_layout; }
    int getMode() const { return m_mode; }
    int getSelectedFurnitureId() const { return m_selected; }

protected:
    cFurnitureInfoPopup() = default;

private:
    const _stFamilyFurnitureLayout* m_layout = nullptr;  // a table row, not owned
    int m_mode = 0;
    int m_selected = 0;
};
