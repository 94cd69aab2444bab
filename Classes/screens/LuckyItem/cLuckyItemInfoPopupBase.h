#pragma once
// The base of the lucky-item detail popups: it keeps the face that opened it, beside which the
// popup is placed.
#include "ui/CCZqPopupEx.h"

class cLuckyItemInfoPopupBase : public CCZqPopupEx {
public:
    engine::Node* getAnchorNode() const { return m_anchor; }
    void setAnchorNode(engine::Node* node) { m_anchor = node; }

protected:
    cLuckyItemInfoPopupBase() = default;
    engine::Node* m_anchor = nullptr;  // not retained: the face outlives the popup beside it
};
