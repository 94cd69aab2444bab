#pragma once
// The item list popup (instant popup 250): the possible results of an event mix group, each row
// with the lucky item's face, its name and an owned mark, highest grade first.
#include <cstdint>
#include <string>
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Data/SkillRecords.h"

class PopupItemList : public CCZqPopupEx {
public:
    static constexpr int kTag = 250;
    struct DisplayInfo {
        int kind = 2;
        int skillUID = 0;
        int grade = 0;
        std::string name;
        bool owned = false;
    };
    // Null when no row can be built or a result is blocked (its text is shown as a guide notice).
    static PopupItemList* create(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results);
    // The frame "pop_item_list"; false without its list control.
    bool initFrame();
    void OnCommand(engine::Node* node, void* command);
    const std::vector<DisplayInfo>& getRows() const { return m_rows; }

protected:
    PopupItemList() = default;

private:
    bool addResults(const std::vector<EVENT_SKILL_ENCHANT_RESULT_INFO>& results);
    void DisplayItemInfo();
    bool IsOwnedLuckyItem(int skillUID) const;

    std::vector<DisplayInfo> m_rows;
    std::vector<int64_t> m_ownedLuckyItems;
};
