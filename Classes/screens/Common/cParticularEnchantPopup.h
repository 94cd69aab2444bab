#pragma once
// The special-enchant material list of a card (by character type and grade) or of an owned lucky
// item, and the tooltip that a row opens about its material.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cParticularEnchantPopup : public CCZqPopupEx {
public:
    enum { KIND_CARD = 0, KIND_LUCKY_ITEM = 1 };
    static cParticularEnchantPopup* node();
    // Shows the list as instant popup 770; its tag, or -1 when the layout cannot be built.
    int initPop(int kind, int64_t key, int grade);
    void updateList();
    void OnCommand(engine::Node* sender, void* command);
    void OnCommandItem(engine::Node* sender, void* command);
    int getKind() const { return m_kind; }
    int64_t getKey() const { return m_key; }
    int getGrade() const { return m_grade; }

private:
    cParticularEnchantPopup() = default;
    int m_kind = KIND_CARD;
    int64_t m_key = 0;  // a card's character type, or an owned lucky item's unique id
    int m_grade = -1;
};

class cParticularEnchantToolTipPopup : public CCZqPopupEx {
public:
    static cParticularEnchantToolTipPopup* node();
    // False when the layout cannot be built.
    bool initPop(int kind, int64_t id, int grade);
    // Any touch closes the tooltip and goes no further.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    cParticularEnchantToolTipPopup() = default;
};
