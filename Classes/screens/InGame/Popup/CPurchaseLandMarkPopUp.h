#pragma once
// The landmark offer: on a square with land, villa, building and hotel built, on a request that
// asks for a landmark, or when a skill (179) offers one. It shows no balance and checks no money.
#include "wire/StructInfo.h"
#include "CUIPopUp.h"

class CPurchaseLandMarkPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 1;
    static constexpr const char* kFile = "spr/pop_buy_infor.zqspr";
    static constexpr int kSkillLandmark = 179;
    static constexpr int kFlagFree = 2;

    static CPurchaseLandMarkPopUp* node();
    bool initPurchaseLandMarkPopUp(int square, int serverPnum, int askFlags, int skillType);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getBlockIndex() const { return m_BlockIndex; }

protected:
    CPurchaseLandMarkPopUp() = default;

    int m_BlockIndex = 0;
    int m_AskFlags = 0;
    int m_SkillType = 0;
    stSTRUCT_CELL m_StructCell = {};
};
