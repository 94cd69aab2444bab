#pragma once
// The lucky-item sort popup (instant popup 452): the grade filter (6 all grades) and the sort
// kind (1/2 grade, 3/4 level, 5/6 latest; even descending). A first press of a column sorts
// descending, a second ascending.
#include "ui/CCZqPopupEx.h"

class cLuckyItemSortPopup : public CCZqPopupEx {
public:
    static cLuckyItemSortPopup* node();
    bool initSortPopup();

    void SetSortGrade(int grade, bool enable);
    // The next grade filter: g - 1 for g from 1 to 7, else 6.
    int ClickSortGrade(int grade);
    void SetSortType(int kind);
    int ClickSortTypeLatest(int kind);
    int ClickSortTypeLevel(int kind);
    int ClickSortTypeGrade(int kind);
    // The column a kind marks: 0 latest, 1 level, 2 grade, -1 none.
    static int ColumnOf(int kind);

protected:
    cLuckyItemSortPopup() = default;
};
