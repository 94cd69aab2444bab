// Map texts at the edge of the named kinds: kind 19 has an island-escape card text but no name.
#include <cstdio>
#include <cstring>

#include "AccountTablesFixture.h"
#include "model/Data/ClientTableRecords.h"
#include "ui/Text/cStringTable.h"

namespace {

using accounttest::AccountTables;

// gStrTable is a global pointer, so it is set once the base fixture is up and cleared before the
// base is torn down.
class MapChoiceChecks : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        gStrTable = cStringTable::sharedClass();
    }
    void TearDown() override {
        gStrTable = nullptr;
        AccountTables::TearDown();
    }
};

TEST_F(MapChoiceChecks, KindNineteenReadsItsEscapeCardTextButHasNoNameOrIcon) {
    gStrTable->setEntries({{"nm19", "Nineteen"}, {"card19", "Card 19"},
                                             {"s1891", "Escape"}, {"s2259", "Any map"}});
    // The zeroed row is filled by byte offset: the kind at 0, string keys at 12 and 28, the icon
    // at 44 and the escape card's key at 124.
    _stMapDisplayInfo r = datatest::zeroed<_stMapDisplayInfo>();
    const int kind = 19;
    std::memcpy(r.raw, &kind, 4);
    std::snprintf(reinterpret_cast<char*>(r.raw + 12), 16, "nm19");
    std::snprintf(reinterpret_cast<char*>(r.raw + 28), 16, "nm19");
    std::snprintf(reinterpret_cast<char*>(r.raw + 44), 16, "icon19");
    std::snprintf(reinterpret_cast<char*>(r.raw + 124), 16, "card19");
    root.putRecords("Data/MapDisplayInfo.dat", std::vector<_stMapDisplayInfo>{r});
    ASSERT_TRUE(gDataFileMan->LoadMapDisplayInfoData("Data/MapDisplayInfo.dat"));
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_EQ(g->getMapEscapeIslandCardString(19), "Card 19");
    // The row's key nm19 does resolve to "Nineteen", so the empty name comes from the kind itself
    // and not from a lacking row or string.
    EXPECT_EQ(g->getMapNameString(19), "");
    EXPECT_EQ(g->getMapInfoStringForMatch(19), "Any map");
    // The row's icon19 is passed over too, and the default map_1 is returned.
    EXPECT_EQ(g->getMapIconSceneName(19), "map_1");
}

}  // namespace
