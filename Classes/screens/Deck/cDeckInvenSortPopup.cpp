/*
 * Shows the sort popups and works out the next sort value for each button press. A click method
 * takes the list's current value, toggles or steps it, redraws the indicators through setSortType
 * or setSortGrade and returns the result, which the caller must store because the popup does not.
 * In each subclass the sort types come in pairs, one pair per button, with the parity choosing the
 * arrow.
 */
#include "cDeckInvenSortPopup.h"

#include "DeckUi.h"

using namespace deckui;

namespace {

// Autorelease comes before the build, so a popup whose layout fails to load is still freed by the
// pool when null is returned.
template <class T>
T* made(T* popup, const char* scene) {
    popup->autorelease();
    return popup->buildPopup(scene) ? popup : nullptr;
}

}  // namespace

bool cDeckInvenSortPopup::buildPopup(const char* scene) {
    if (!initWithMultiSceneOfFile(kDeckFile, scene, true, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    return true;
}

// Steps down by one: 3 gives 2, and 0 wraps to 6. A value outside 0 to 7, such as a bad stored
// one, also lands on 6.
int cDeckInvenSortPopup::clickSortGrade(int grade) {
    const int next = grade >= 1 && grade <= 7 ? grade - 1 : kAllGrades;
    setSortGrade(next, true);
    return next;
}

void cDeckInvenSortPopup::setSortGrade(int grade, bool on) {
    setScene(this, "<_scene>grade", format(gradeScenePattern(), grade));
    enable(this, "<btn>grade1", on);
}

// Odd types point the arrow up, even ones down. A position of -1 matches no index and so hides all
// the indicators.
void cDeckInvenSortPopup::showIndicator(int position, int positions, int type) {
    for (int i = 0; i < positions; ++i) {
        const std::string select = format("<scene>select_%d", i), arrow = format("<scene>arrow_%d", i);
        show(this, select.c_str(), i == position);
        show(this, arrow.c_str(), i == position);
        if (i == position) setScene(this, arrow.c_str(), type % 2 != 0 ? "sort_arrow_up" : "sort_arrow_down");
    }
}

// ---- cards ----

cDeckInvenCardSortPopup* cDeckInvenCardSortPopup::create() { return made(new cDeckInvenCardSortPopup, "list_sort"); }

int cDeckInvenCardSortPopup::clickSortTypeLatest(int type) {
    const int next = type == 2 ? 3 : 2;
    setSortType(next);
    return next;
}

int cDeckInvenCardSortPopup::clickSortTypeLevel(int type) {
    const int next = type == 4 ? 5 : 4;
    setSortType(next);
    return next;
}

int cDeckInvenCardSortPopup::clickSortTypeGrade(int type) {
    const int next = type == 0 ? 1 : 0;
    setSortType(next);
    return next;
}

void cDeckInvenCardSortPopup::setSortType(int type) {
    // Indexed by sort type. Type 3 lights indicator 0 with the arrow up, type 4 indicator 1 with
    // the arrow down.
    static constexpr int positions[8] = {2, 2, 0, 0, 1, 1, 3, 3};
    showIndicator(type >= 0 && type < 8 ? positions[type] : -1, 4, type);
}

// ---- lucky items ----

cDeckInvenSkillItemSortPopup* cDeckInvenSkillItemSortPopup::create() { return made(new cDeckInvenSkillItemSortPopup, "list_sort"); }

// A first press picks the even type, 6, and a second press its odd partner, 5. The other two
// buttons follow the same pattern.
int cDeckInvenSkillItemSortPopup::clickSortTypeLatest(int type) {
    const int next = type == 6 ? 5 : 6;
    setSortType(next);
    return next;
}

int cDeckInvenSkillItemSortPopup::clickSortTypeLevel(int type) {
    const int next = type == 4 ? 3 : 4;
    setSortType(next);
    return next;
}

int cDeckInvenSkillItemSortPopup::clickSortTypeGrade(int type) {
    const int next = type == 2 ? 1 : 2;
    setSortType(next);
    return next;
}

void cDeckInvenSkillItemSortPopup::setSortType(int type) {
    // Type 0 belongs to no button, so a list still at its starting value shows no indicator.
    static constexpr int positions[7] = {-1, 2, 2, 1, 1, 0, 0};
    showIndicator(type >= 0 && type < 7 ? positions[type] : -1, 3, type);
}

// ---- dice ----

cDeckInvenDiceSortPopup* cDeckInvenDiceSortPopup::create() { return made(new cDeckInvenDiceSortPopup, "list_sort3"); }

// Ignores its argument and stays at kind 0, so the filter never steps here.
int cDeckInvenDiceSortPopup::clickSortGrade(int) {
    setSortGrade(0, true);
    return 0;
}

int cDeckInvenDiceSortPopup::clickSortTypeLatest(int type) {
    const int next = type == 0 ? 1 : 0;
    setSortType(next);
    return next;
}

int cDeckInvenDiceSortPopup::clickSortTypeExist(int type) {
    const int next = type == 2 ? 3 : 2;
    setSortType(next);
    return next;
}

void cDeckInvenDiceSortPopup::setSortType(int type) {
    // Types 0 and 1 belong to the latest button, 2 and 3 to the exist button.
    static constexpr int positions[4] = {0, 0, 1, 1};
    showIndicator(type >= 0 && type < 4 ? positions[type] : -1, 2, type);
}
