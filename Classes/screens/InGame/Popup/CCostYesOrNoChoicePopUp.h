#pragma once
// A character skill offers an action for a price: a contract, a call, a defence or an
// invitation. Yes or no.
#include <cstdint>

#include "CUIPopUp.h"

class CCostYesOrNoChoicePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 4;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    enum { kTypeNone = 0, kTypeContract = 1, kTypeCall = 2, kTypeDefend = 3, kTypeInvite = 4 };

    static CCostYesOrNoChoicePopUp* node();
    // 0 (no popup) for skill types other than 177, 178, 180 and 181.
    static int SkillTypeToPopupType(int skillType);
    bool initCCostYesOrNoChoicePopUp(int popupType, long long cash, int clientSlot, int square, int skillType,
                                     long long cost);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getSkillType() const { return m_SkillType; }

protected:
    CCostYesOrNoChoicePopUp() = default;
    int m_SkillType = 0;
};
