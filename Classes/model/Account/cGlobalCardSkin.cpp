// The card skin mix queries of the global object, over the item table's skin mix list, whose
// weights are running sums down the list.
#include "cGlobal.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/RondelItemManager.h"

bool cGlobal::GetCardSkinMixCheck(int itemId, int column) const {
    if (column < 0 || column >= kCardGradeCount) return false;
    RondelItemManager* items = getRondelItemManager();
    if (!items) return false;
    int32_t previous = 0;
    for (const CHARACTER_SKIN_RATE& row : items->getCharacterSkinVector_Random_Mix()) {
        if (row.characterType == itemId) return row.rate[column] != previous;
        previous = row.rate[column];
    }
    return false;
}

int cGlobal::GetCardSkinMixCreateType(int itemId) const {
    RondelItemManager* items = getRondelItemManager();
    if (!items) return 0;
    for (const CHARACTER_SKIN_RATE& row : items->getCharacterSkinVector_Random_Mix())
        if (row.characterType == itemId) return row.createType;
    return 0;
}
