#pragma once
// The dice throw preview: two dice of one skin roll inside a clipped area, hide a second later
// and roll again while the popup is open.
#include "ui/CCZqPopupEx.h"

class CCZqClippingLayer;
class cDiceObject;

class cDiceThrowPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 240;
    static constexpr int kDiceLayerTag = 0, kDiceZ = 3007, kFirstDieTag = 5055, kSecondDieTag = 5056;
    static constexpr float kStageScale = 1.5f, kSecondDelay = 0.15f, kRestAfterRoll = 0.2f + 1.0f, kHidden = 1.0f;
    static cDiceThrowPopup* node();
    // Builds the layout; false without it.
    bool initPopup();
    void onClosePopup() override;
    virtual int getItemInfoUID() const { return m_itemId; }
    virtual void setItemInfoUID(int id) { m_itemId = id; }
    virtual CCZqClippingLayer* getClippingLayer() const { return m_clip; }
    virtual void setClippingLayer(CCZqClippingLayer* clip) { m_clip = clip; }
    // -1 the lobby player's equipped dice; shows its name and rolls.
    void FindAndRunThrowDice(int itemId);
    void RunThrowDice();
    void HideDiceObject();
    void OnCommand(engine::Node* node, void* command);
    engine::Node* getDiceLayer() const;
    // Inside area: a clipping layer of its size holding a stage 1.5 times as large drawn at 2/3
    // (tag 0 of the clip); the stage, or null.
    static engine::Node* MakeStage(engine::Node* area, CCZqClippingLayer** clip);
    // Two dice of the item rolled on the stage (its children replaced), each offset from the
    // previous point (the first from the stage's (0.5, 0.28)) by -25..24 and -10..9, the second
    // 0.15 s later; the second's roll duration, or -1 when a die cannot be made.
    static float ThrowInto(engine::Node* stage, int itemId);
    // Seeds the draws of offsets and faces; negative: the random device.
    static void SetRandomSeed(long long seed) { s_seed = seed; }

private:
    cDiceThrowPopup() = default;
    static int draw(int lo, int hi);
    int m_itemId = -1;
    CCZqClippingLayer* m_clip = nullptr;
    static long long s_seed;
};
