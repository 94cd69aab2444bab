#pragma once
// The taxi map's board: taxi squares, pieces and notices, the map's opening (the winning lap
// count, the taxi's arrival, the stands opening), the together-get-in effect, the taxi's arrival
// mark, the target pick on the HUDs and the dice-control notice of a player who moves backwards.
#include "screens/InGame/Board/CObjectBoard.h"

class CCZqSpriteACT;

class TaxiMapBoard : public CObjectBoard {
public:
    static constexpr int kTagNoLapCountPopup = 81;
    static constexpr int kPopupZ = 0x4000;
    static constexpr int kFrontPickLayer = 0x80000;
    static constexpr int kEffectZ = 3106;
    static constexpr int kTagDiceNotice = 5975, kTagOpeningTaxi = 5977, kTagTogether = 5978, kTagTaxiReady = 5979;
    static constexpr int kTagGoBackPopup = 77, kTagStealLapPopup = 78;
    static constexpr int kTelTaxiNowOk = 353, kTelOpeningStart = 354, kTelOpeningTaxi = 355;
    static constexpr const char* kTaxiFile = "spr/taxi.zqspr";
    static constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

    // node() then initBoard(kind); null when either fails.
    static TaxiMapBoard* createBoard(int kind);
    // The running board when it is the taxi map's, else null.
    static TaxiMapBoard* current();

    void OnMessage(defaulTel* tel) override;
    bool initBoard(int mapKind) override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CUIHud* createUIHudByMap() override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void BOARD_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverSlot) override;
    void BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int serverPnum, int b) override;
    // Only the taxi's passenger bubble fades with the zoom, over 0.3 s.
    void setOpacityByZoom(unsigned char opacity) override;

    // The taxi's arrival mark: made on first use (scene "arrow", looping, transparent).
    CCZqSpriteACT* GetTaxiArrivalMark();
    // ---- the opening ----
    void BOARD_TAXI_MAP_OPENING_START(int delayMs, CStateMachine* sender);
    void BOARD_TAXI_MAP_OPENING_TAXI(int delayMs, CStateMachine* sender);
    void BOARD_POP_TAXI_NOW_OK(int delayMs, CStateMachine* sender);
    // A player calls the taxi that carries someone: the driver's pop-up flies to the taxi.
    void ShowTogetherGetInEffect();
    // The pick of a player without a lap count is refused: the pick layer closes, the notice opens
    // on the match scene and the camera eases back.
    void ShowNoLapCountUserEffect();

    // ---- the target pick of the steal-lap and go-back choices ----
    void setTargetChoice(bool on) { m_targetChoice = on; }

protected:
    TaxiMapBoard() = default;
    void endTogetherGetIn(engine::Node* sender);

    CCZqSpriteACT* m_arrivalMark = nullptr;
    bool m_targetChoice = false;
};
