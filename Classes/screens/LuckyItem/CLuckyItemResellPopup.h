#pragma once
// The confirmation before one lucky item is sold (instant popup 499): the item, its resale
// price, and the warning chain (the row's own warning, resale events, event items, high grade
// or enchanted items) before the sale request goes out.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class CLuckyItemResellPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 499;
    static constexpr int kWarningTag = 453;

    static CLuckyItemResellPopup* node();
    // False when the item or its row is missing.
    bool InitLuckyItemResellPopup(int64_t ownedUID);
    // The item's grade is above 1.
    bool IsExistsWarningItem() const;
    void OnCommandResell(engine::Node* node, void* data);
    void OnCommandResellWarning(engine::Node* node, void* data);
    int64_t getOwnedSkillUID() const { return m_ownedUID; }
    void setOwnedSkillUID(int64_t uid) { m_ownedUID = uid; }

protected:
    CLuckyItemResellPopup() = default;
    void showWarning(const char* key);
    void sell();

    int64_t m_ownedUID = 0;
};
