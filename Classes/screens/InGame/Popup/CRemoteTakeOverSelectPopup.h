#pragma once
// The notice of a square taken over from afar (or, for choice types 184 and 185, a target-square
// choice); cancel gives the choice up.
#include "CUIPopUp.h"

class CRemoteTakeOverSelectPopup : public CUIPopUp {
public:
    static constexpr int kKind = 54;

    static CRemoteTakeOverSelectPopup* node();
    bool initRemoteTakeOverSelectPopup(int choiceType);
    int getValue() const { return m_ChoiceType; }
    // Target-square choices answered with the target-square message.
    static constexpr int kTargetChoiceA = 184, kTargetChoiceB = 185;
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CRemoteTakeOverSelectPopup() = default;
    int m_ChoiceType = 0;
};
