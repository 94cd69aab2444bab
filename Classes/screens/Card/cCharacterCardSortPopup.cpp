/*
 * Drives the sort popup for the card scene: the scene passes a grade or sort type in, a click
 * method works out the next value, redraws through the matching setter and returns the value for
 * the caller to keep. The current grade and type are not stored here; what is remembered is
 * whether the grade button is enabled, recorded by SetSortGrade and reused by ClickSortGrade.
 */
#include "cCharacterCardSortPopup.h"

#include <cstdio>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kColumns = 4;

using uilayout::show;

std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The select and arrow controls of a column: columns 0-2 under "<scene>", column 3 under "<_scene>".
std::string selectOf(int column) { return numbered(column < 3 ? "<scene>select_%d" : "<_scene>select_%d", column); }
std::string arrowOf(int column) { return numbered(column < 3 ? "<scene>arrow_%d" : "<_scene>arrow_%d", column); }

}  // namespace

cCharacterCardSortPopup* cCharacterCardSortPopup::node() {
    auto* popup = new cCharacterCardSortPopup();
    if (!popup->initSortPopup()) {
        // The popup is not autoreleased yet, so a failed one has to be deleted by hand.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCharacterCardSortPopup::initSortPopup() {
    if (!initWithMultiSceneOfFile(kFile, "card_sort", false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(true);
    if (auto* exp = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>grade3"))) exp->setEnabled(false);
    return true;
}

// Types go in pairs: 2 and 3 share column 0, while 6, 7 and unknown values fall to column 3.
int cCharacterCardSortPopup::ColumnOf(int type) {
    switch (type) {
    case 0:
    case 1: return 2;
    case 2:
    case 3: return 0;
    case 4:
    case 5: return 1;
    default: return 3;
    }
}

void cCharacterCardSortPopup::SetSortGrade(int grade, bool enabled) {
    m_gradeEnabled = enabled;
    if (auto* mark = dynamic_cast<CCZqSprite*>(getControl("<_scene>grade")))
        mark->setSceneWithName(numbered("class_%d", grade).c_str(), true);
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>grade1"))) button->setEnabled(enabled);
}

void cCharacterCardSortPopup::SetSortType(int type) {
    const int chosen = ColumnOf(type);
    for (int column = 0; column < kColumns; ++column) {
        show(this, selectOf(column), column == chosen);
        show(this, arrowOf(column), column == chosen);
    }
    // Even types point down and odd ones up: type 5 marks column 1 with an up arrow.
    if (auto* arrow = dynamic_cast<CCZqSprite*>(getControl(arrowOf(chosen).c_str())))
        arrow->setSceneWithName(type % 2 == 0 ? "sort_arrow_down" : "sort_arrow_up", true);
}

// Steps down by one and wraps: 3 gives 2, 0 gives 6. The stored flag is passed back so that a
// click leaves the button's enabled state alone.
int cCharacterCardSortPopup::ClickSortGrade(int grade) {
    const int next = NextGrade(grade);
    SetSortGrade(next, m_gradeEnabled);
    return next;
}

int cCharacterCardSortPopup::ClickSortTypeLatest(int type) {
    const int next = NextLatest(type);
    SetSortType(next);
    return next;
}

// Coming from another column starts at 4; pressing again alternates 5 and 4.
int cCharacterCardSortPopup::ClickSortTypeLevel(int type) {
    const int next = NextLevel(type);
    SetSortType(next);
    return next;
}

int cCharacterCardSortPopup::ClickSortTypeGrade(int type) {
    const int next = NextGradeType(type);
    SetSortType(next);
    return next;
}

int cCharacterCardSortPopup::ClickSortTypeExp(int type) {
    const int next = NextExp(type);
    SetSortType(next);
    return next;
}
