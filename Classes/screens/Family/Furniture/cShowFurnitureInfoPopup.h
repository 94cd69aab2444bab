#pragma once
// The small popup that stands in while the furniture popup is hidden to look at the room
// ("pop_furniture_text" of "spr/Family_main.zqspr", instant popup 760): its "<btn>show" brings
// the furniture popup back.
#include "ui/CCZqPopupEx.h"

class cShowFurnitureInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 760;

    // Null when it cannot be built.
    static cShowFurnitureInfoPopup* show();
    static cShowFurnitureInfoPopup* node();
    bool initShowFurnitureInfoPopup();

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cShowFurnitureInfoPopup() = default;
};
