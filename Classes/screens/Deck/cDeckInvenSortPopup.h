#pragma once
// The sort popups of the deck inventory's lists: a grade filter and sort buttons. Every click
// operation takes the current value and returns the new one after showing it.
#include "ui/CCZqPopupEx.h"

class cDeckInvenSortPopup : public CCZqPopupEx {
public:
    static constexpr int kAllGrades = 6;
    // Steps the grade filter 6, 5, ... 0 and back to 6.
    virtual int clickSortGrade(int grade);
    virtual int clickSortTypeLatest(int type) { return type; }
    virtual int clickSortTypeLevel(int type) { return type; }
    virtual int clickSortTypeGrade(int type) { return type; }
    virtual int clickSortTypeExp(int type) { return type; }
    virtual int clickSortTypeExist(int type) { return type; }
    virtual void setSortGrade(int grade, bool enable);
    virtual void setSortType(int) {}
    // Builds the popup from its scene of the deck file; false without it.
    bool buildPopup(const char* scene);

protected:
    cDeckInvenSortPopup() = default;
    virtual const char* gradeScenePattern() const { return "class_%d"; }
    // Shows the indicator of position (none outside 0..positions-1) with the arrow of the parity.
    void showIndicator(int position, int positions, int type);
};

class cDeckInvenCardSortPopup : public cDeckInvenSortPopup {
public:
    // Null without the layout.
    static cDeckInvenCardSortPopup* create();
    int clickSortTypeLatest(int type) override;
    int clickSortTypeLevel(int type) override;
    int clickSortTypeGrade(int type) override;
    void setSortType(int type) override;
};

class cDeckInvenSkillItemSortPopup : public cDeckInvenSortPopup {
public:
    static cDeckInvenSkillItemSortPopup* create();
    int clickSortTypeLatest(int type) override;
    int clickSortTypeLevel(int type) override;
    int clickSortTypeGrade(int type) override;
    void setSortType(int type) override;
};

class cDeckInvenDiceSortPopup : public cDeckInvenSortPopup {
public:
    static cDeckInvenDiceSortPopup* create();
    int clickSortGrade(int grade) override;
    int clickSortTypeLatest(int type) override;
    int clickSortTypeExist(int type) override;
    void setSortType(int type) override;

protected:
    const char* gradeScenePattern() const override { return "dice_kind_%d"; }
};
