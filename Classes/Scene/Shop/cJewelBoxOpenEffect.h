#pragma once
// The opening of a received jewel box (instant popup 47), then the jewel it held. This holds the
// box effect and the jewel it ends on; the jewel popup's drawing comes with the jewel screens.
#include "RenderBridge/CCZqPopupEx.h"

class cJewelBoxOpenEffect : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/Store_Goods.zqspr";
    // Only for a jewel box item (category 13); not in the login, loading and match scenes.
    static void showJewelBoxEffect(int itemId, int jewelId);
    static cJewelBoxOpenEffect* node();
    // The box picture of the effect scene; false without it.
    bool InitJewelBoxOpenEffect(const char* effectScene, int jewelId);
    virtual int getJewelID() const { return m_jewelId; }
    virtual void setJewelID(int id) { m_jewelId = id; }
    // The box animation ended.
    void EndEffect(engine::Node* node);
    bool hasEnded() const { return m_ended; }

protected:
    cJewelBoxOpenEffect() = default;

private:
    int m_jewelId = 0;
    bool m_ended = false;
};
