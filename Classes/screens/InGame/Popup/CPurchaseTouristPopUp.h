#pragma once
// The tour or beach square, bought as land alone; it shows the toll of the first three visits.
#include "wire/StructInfo.h"
#include "CUIPopUp.h"

class CPurchaseTouristPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 2;
    static constexpr const char* kFile = "spr/pop_buy_infor.zqspr";

    static CPurchaseTouristPopUp* node();
    virtual bool initPurchaseTouristPopUp(int square, int serverPnum);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getBlockIndex() const { return m_BlockIndex; }

protected:
    CPurchaseTouristPopUp() = default;

    int m_BlockIndex = 0;
    stSTRUCT_CELL m_StructCell = {};
};
