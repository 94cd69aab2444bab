#pragma once
// One entry of the game guide table ("Data/Guide.dat"), read out of its 44-byte record.
#include <string>
#include <vector>

#include "model/Data/ClientTableRecords.h"

struct GameGuideEntry {
    enum Kind { CATEGORY = 0, PAGE = 1 };
    std::string labelKey;    // text-table key of the button label
    int kind = CATEGORY;
    int category = -1;       // -1 hides the entry
    int page = 0;
    std::string addressKey;  // text-table key of the page address; empty opens nothing
    int newFlag = 0;         // above 0: a new mark until seen

    static GameGuideEntry read(const _GameGuide& record);
    int key() const { return makeGameGuideCategoryKey(category, page); }

    static int makeGameGuideCategoryKey(int category, int page) { return category * 100 + page; }
    static int getMainCategory(int key) { return key / 100; }
    static int getSubCategory(int key) { return key % 100; }
};

// The data-file manager's table, in table order.
std::vector<GameGuideEntry> loadGameGuideEntries();
