#pragma once
// The gold clover (new-year) event banner of the lobby's ranking panel: any touch or its close
// button dismisses it.
#include "ui/CCZqUILayerEx.h"

class cGoldCloverEvent : public CCZqUILayerEx {
public:
    static cGoldCloverEvent* node();
    // A built banner (autoreleased), or null when its layout cannot be loaded.
    static cGoldCloverEvent* createUi();
    bool init() override;
    // Builds the layout; false when it cannot be loaded.
    bool buildUi();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* name);

protected:
    cGoldCloverEvent() = default;
};
