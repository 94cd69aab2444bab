/*
 * Shows the grade filter and sort marks and works out the value that follows a press. The popup
 * stores neither: callers pass in the current value, and each click method draws the next one and
 * returns it, so the caller must keep the result. All three sort columns go through SetSortType.
 */
#include "cLuckyItemSortPopup.h"

#include <cstdio>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "cLuckyItemInvenScene.h"

namespace {

constexpr int kAllGrades = cLuckyItemInvenScene::kAllGrades;

std::string numbered(const char* format, int n) {
    // Longer names would be cut at 47 characters, so control names must stay below that.
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

cLuckyItemSortPopup* cLuckyItemSortPopup::node() {
    auto* popup = new cLuckyItemSortPopup();
    if (!popup->initSortPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyItemSortPopup::initSortPopup() {
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "luckyitem_sort", false, kPopupOpenActionType_None))
        return false;
    adjustUINodeToPivot(true);
    return true;
}

void cLuckyItemSortPopup::SetSortGrade(int grade, bool enable) {
    if (CCZqSprite* mark = getControlAsCCZqSprite("<_scene>grade")) mark->setSceneWithName(numbered("class_%d", grade).c_str(), true);
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>grade1"))) button->setEnabled(enable);
}

int cLuckyItemSortPopup::ClickSortGrade(int grade) {
    // Presses step down and wrap round: 6, 5, 4 and so on to 0, then back to 6.
    const int next = grade >= 1 && grade <= 7 ? grade - 1 : kAllGrades;
    SetSortGrade(next, true);
    return next;
}

int cLuckyItemSortPopup::ColumnOf(int kind) {
    switch (kind) {
    case 5:
    case 6: return 0;
    case 3:
    case 4: return 1;
    case 1:
    case 2: return 2;
    default: return -1;
    }
}

void cLuckyItemSortPopup::SetSortType(int kind) {
    // An unknown kind gives column -1, which matches no index, so all marks are hidden.
    const int column = ColumnOf(kind);
    const char* arrow = kind == 2 || kind == 4 || kind == 6 ? "sort_arrow_down" : "sort_arrow_up";
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* select = getControl(numbered("<scene>select_%d", i).c_str())) select->setVisible(i == column);
        if (CCZqSprite* mark = getControlAsCCZqSprite(numbered("<scene>arrow_%d", i).c_str())) {
            mark->setVisible(i == column);
            if (i == column) mark->setSceneWithName(arrow, true);
        }
    }
}

int cLuckyItemSortPopup::ClickSortTypeLatest(int kind) {
    // Only kind 6 turns into 5; coming from another column, such as kind 1, gives 6.
    const int next = kind == 6 ? 5 : 6;
    SetSortType(next);
    return next;
}

int cLuckyItemSortPopup::ClickSortTypeLevel(int kind) {
    const int next = kind == 4 ? 3 : 4;
    SetSortType(next);
    return next;
}

int cLuckyItemSortPopup::ClickSortTypeGrade(int kind) {
    const int next = kind == 2 ? 1 : 2;
    SetSortType(next);
    return next;
}
