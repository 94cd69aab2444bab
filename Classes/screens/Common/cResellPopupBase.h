#pragma once
// What the card and lucky-item sale popups share: the dark backdrop with the sale list as child
// 0, the ordered selection of owned uids and the sending flag, the head of their command
// handlers, the price text, counting by grade, and the check buttons of the automatic-selection
// popup.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "cMessageBox.h"

class CCZqUILayer;

// The answer object of the warning box a manual pick raises, for the picked uid.
class cResellWarningHandler : public MessageBoxCallbackObject {
public:
    explicit cResellWarningHandler(int64_t uid) : m_uid(uid) {}

protected:
    int64_t m_uid;
};

class cResellPopupBase : public CCZqPopupEx {
public:
    static constexpr int kAutoSelectTag = 602;
    static constexpr int kResultTag = 603;
    static constexpr int kDeckPopupTag = 789;

    const std::vector<int64_t>& getSelected() const { return m_selected; }

protected:
    cResellPopupBase() = default;
    // The backdrop (decoration: the popup works without it) and the list as child 0.
    bool buildWithList(CCZqUILayer* list, const char* owner);
    bool isSelected(int64_t uid) const;
    void unselectUID(int64_t uid);
    // Sound effect 7; a tutorial takes the command (false), otherwise the sort popup closes.
    static bool commandHead(engine::Node* node, const char* name, int sortTag);
    // The text of key used as a format for the money, through the checked formatter.
    static std::string moneyText(const char* key, int64_t money);
    static void countGrade(int grade, int& cb, int& a, int& aPlus, int& s, int& sPlus);
    // Toggles the automatic-selection popup's check of the button (checks 0 to count - 1) or all.
    static void toggleAutoSelectCheck(const char* name, int count);

    std::vector<int64_t> m_selected;
    bool m_sending = false;
};
