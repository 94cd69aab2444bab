#pragma once
// The notice of a move to a special square, ready from node(): it is built by its own
// initialisation (the plain file name, not the match's variant). Its cancel is compared exactly.
#include "CUIPopUp.h"

class CSelectSpecialBlockPopup : public CUIPopUp {
public:
    static constexpr int kKind = 64;

    static CSelectSpecialBlockPopup* node();
    bool init() override;
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CSelectSpecialBlockPopup() = default;
    // The layout's build initialises the layer again through init(): that pass only does that.
    bool m_building = false;
};
