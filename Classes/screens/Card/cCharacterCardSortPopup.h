#pragma once
// The card sort popup: the grade filter and the eight sort types of the card lists. It holds no
// state: the card scene passes the values in and takes the new ones back from the clicks.
#include "ui/CCZqPopupEx.h"

class cCharacterCardSortPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_character.zqspr";
    // Autoreleased, built from "card_sort"; null on failure.
    static cCharacterCardSortPopup* node();
    bool initSortPopup();

    // "<_scene>grade" shows "class_%d"; "<btn>grade1" enabled as asked.
    void SetSortGrade(int grade, bool enabled);
    // Only the column of the type shows its select mark and arrow, the arrow by the direction.
    void SetSortType(int type);
    // The popup column of a sort type (0 latest, 1 level, 2 grade, 3 experience).
    static int ColumnOf(int type);

    // The next value of each button; each redraws.
    int ClickSortGrade(int grade);
    int ClickSortTypeLatest(int type);
    int ClickSortTypeLevel(int type);
    int ClickSortTypeGrade(int type);
    int ClickSortTypeExp(int type);

    static int NextGrade(int grade) { return grade - 1 >= 0 && grade - 1 <= 6 ? grade - 1 : 6; }
    static int NextLatest(int type) { return type == 2 ? 3 : 2; }
    static int NextLevel(int type) { return type == 4 ? 5 : 4; }
    static int NextExp(int type) { return type == 6 ? 7 : 6; }
    static int NextGradeType(int type) { return type == 0 || type == 1 ? 1 - type : 0; }

protected:
    cCharacterCardSortPopup() = default;

private:
    bool m_gradeEnabled = true;
};
