#pragma once
// The purchase offer on a city square: land, villa, building and hotel as rows with tick
// boxes, lap limits, money tests and a running price panel; the rows the player can afford are
// ticked in advance. Answers with the square, yes or no and five structure flags.
#include <cstdint>
#include <map>
#include <string>

#include "wire/StructInfo.h"
#include "CUIPopUp.h"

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

    // The price panel: D the table prices of the chosen kinds, the discount d = D × rate / 1000,
    // then D − d, the cash after paying C − D + d, and the toll T with those structures.
    struct PricePanel {
        int64_t full, discount, pay, balance, toll;
    };
    static PricePanel pricePanel(int64_t full, int rate, int64_t cash, int64_t toll);

    // The disabled image of a structure button, and the grey look of a refused one.
    static void setDisabledImage(engine::Node* button);
    static void setGreyDisabled(engine::Node* button);

protected:
    CPurchasePopUp() = default;
    cPlayer* decidingPlayer() const;
    void fillPricePanel();

    int m_BlockIndex = 0;
    int m_ServerPnum = 0;
    int64_t m_LeftMoney = 0;
    stSTRUCT_CELL m_StructCell = {};
    // The land's price leaves m_LeftMoney once however often its button is pressed.
    bool m_landCounted = false;
    // The layout's own lap-limit texts, kept as the formats: a row runs many times, and its
    // filled text is no format any more.
    std::map<std::string, std::string> m_limitFormats;
};
