#pragma once
// The opening of the jewel box a jewel trade gave (instant popup 392): the box's store-goods
// animation plays once; its end, a touch or a reconnect ends it, once, and closes the popup.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cJewelTradeBoxOpenEffect : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 392;
    static constexpr const char* kFile = "spr/Store_Goods.zqspr";

    // Autoreleased; null on failure.
    static cJewelTradeBoxOpenEffect* node();
    // boxName: the box item's "%s_box" scene; false (nothing built) without its animation.
    bool InitJewelBoxOpenEffect(const char* boxName, int jewelId);
    void EndEffect(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual int32_t getJewelID() const { return m_jewelID; }
    virtual void setJewelID(int32_t id) { m_jewelID = id; }

protected:
    cJewelTradeBoxOpenEffect() = default;

private:
    int32_t m_jewelID = 0;
    bool m_ended = false;
};
