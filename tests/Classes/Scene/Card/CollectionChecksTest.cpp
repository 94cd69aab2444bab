// The collection rows' material detail: the move kind is that of the material slot whose item
// and grade both match, 0 when none does.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Data/EventTableRecords.h"
#include "screens/Card/cCollectionInfoList.h"

namespace {

TEST(CollectionChecksTest, MaterialMoveKindIsThatOfTheMatchingSlot) {
    NEW_COLLECTION_INFO r;
    std::memset(&r, 0, sizeof r);
    r.collectID = 1;
    r.collectType = 1;
    r.onoff = 1;
    r.achieveType = 1;
    r.collectItem[0] = {2100, 2, 1, 9};
    r.collectItem[1] = {2100, 3, 1, 12};
    EXPECT_EQ(cCollectionInfoList::GetMoveType(&r, 2100, 3), 12);
    EXPECT_EQ(cCollectionInfoList::GetMoveType(&r, 2100, 2), 9);
    EXPECT_EQ(cCollectionInfoList::GetMoveType(&r, 2100, 4), 0);
    EXPECT_EQ(cCollectionInfoList::GetMoveType(&r, 2101, 2), 0);
}

}  // namespace
