#pragma once
// The opening of a received jewel box (instant popup 47), then the popup of the jewel it held
// (instant popup 73): its icon, name and ability.
#include "ui/CCZqPopupEx.h"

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
    // The box animation ended: the jewel's popup, when the jewel is known.
    void EndEffect(engine::Node* node);
    // Any button of the jewel's popup closes it and the effect.
    void OnCommand(engine::Node* node, void* name);

protected:
    cJewelBoxOpenEffect() = default;

private:
    int m_jewelId = 0;
};
