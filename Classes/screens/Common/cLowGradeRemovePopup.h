#pragma once
// The low-grade card sale: the owned grade-0 and grade-1 cards that nothing holds on to, offered
// for sale together in one request.
#include <cstdint>
#include <vector>

#include "ui/CCZqPopupEx.h"

class cLowGradeRemovePopup : public CCZqPopupEx {
public:
    // The sellable low-grade cards in the inventory's grade order, at most max of them (no limit
    // when max is negative), with their counts by grade and their resale total.
    struct Sellable {
        std::vector<int64_t> ids;
        int grade0 = 0;
        int grade1 = 0;
        int64_t total = 0;
    };
    static Sellable CollectSellableCards(int max);

    static cLowGradeRemovePopup* node();
    bool init() override;
    void InitLowGradeRemove();
    void OnCommand(engine::Node* sender, void* command);
    static void ShowSuccessCardSelllNotice(int64_t money);


private:
    cLowGradeRemovePopup() = default;
    void setSellEnabled(bool enabled);
    std::vector<int64_t> m_sellList;
    bool m_sellPending = false;
    bool m_building = false;
};
