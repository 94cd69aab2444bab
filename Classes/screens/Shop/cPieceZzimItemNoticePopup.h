#pragma once
// The wished-piece notice (instant popup 334): after a gain of new pieces outside the shop, the
// gain against the wished product's price ("+N" over the gauge), with a button to the shop once
// enough are held. It closes once its animation has run; a further gain updates it.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cPieceZzimItemNoticePopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_pop.zqspr";
    // Whether the next gain may show a notice (a coin purchase of a pack lets one pass silently).
    static bool s_isShow;

    // Not over the gacha result, the card opening or the lucky-item opening; an open notice is
    // updated and its timer restarted.
    static void showPopup(long long previousPieces);
    static cPieceZzimItemNoticePopup* node();
    // False for a wish that is gone, bought out or expired.
    bool initPieceZzimItemNoticePopup(long long previousPieces);
    void SetZzimItemUI();
    // The gauge at the current pieces; 0.2 s later the gain's "+N" and the check play.
    void UpdatePieceGauge(long long previousPieces);
    void StartGaugeEff(engine::Node* node);
    void ViewShopBtn();
    static constexpr int kEffectTag = 0;
    static constexpr int kGaugeActionTag = 0;
    void SetAutoClosePopup();
    void ClosePopupTimer(float dt);
    void OnCommand(engine::Node* node, void* name);

    long long getPreviousPieces() const { return m_previous; }
    float getCloseDelay() const { return m_closeDelay; }
    float getShopButtonDelay() const { return m_shopButtonDelay; }

protected:
    cPieceZzimItemNoticePopup() = default;

private:
    long long m_previous = 0;
    float m_closeDelay = 0.0f;
    float m_shopButtonDelay = 0.0f;
    bool m_enough = false;
};
