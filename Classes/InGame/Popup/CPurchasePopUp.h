#pragma once
// The purchase offer on a city square: land, villa, building and hotel as rows with tick
// boxes, lap limits, money tests and a running price panel; the rows the player can afford are
// ticked in advance. Answers with the square, yes or no and five structure flags.
#include <cstdint>

#include "InGame/Board/StructInfo.h"
#include "InGame/Popup/CUIPopUp.h"

class cPlayer;

class CPurchasePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 0;
    static constexpr const char* kFile = "spr/pop_buy_infor.zqspr";
    static constexpr int kTutorialKeepsLimits = 48;

    static CPurchasePopUp* node();
    bool initPurchasePopUp(int square, int serverPnum);
    void setPurchaseBtn(const char* button, enPROPERTY_KIND kind, int lapLimit);
    void virtualPurchaseBtn(engine::Node* sender, void* command);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getBlockIndex() const { return m_BlockIndex; }
    int getServerPnum() const { return m_ServerPnum; }
    int64_t getLeftMoney() const { return m_LeftMoney; }
    const stSTRUCT_CELL& getStructCell() const { return m_StructCell; }

    // The disabled image of a structure button, and the grey look of a refused one.
    static void setDisabledImage(engine::Node* button);
    static void setGreyDisabled(engine::Node* button);

protected:
    CPurchasePopUp() = default;
    cPlayer* decidingPlayer() const;
    int clientSlot() const;
    void fillPricePanel();

    int m_BlockIndex = 0;
    int m_ServerPnum = 0;
    int64_t m_LeftMoney = 0;
    stSTRUCT_CELL m_StructCell = {};
    // The land's price leaves m_LeftMoney once however often its button is pressed.
    bool m_landCounted = false;
};
