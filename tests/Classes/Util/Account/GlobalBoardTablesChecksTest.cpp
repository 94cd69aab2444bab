/*
 * Loads the board tables through the shared client state from a temporary content root,
 * alternating refused and accepted files. After each refusal the tables must be gone, and after
 * each good load they must be back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "support/ScopedRestore.h"

namespace {

// Builds 44 zeroed cards whose iType equals their index, 0 to 43.
std::vector<stGoldenKeyInfo> chanceCards() {
    std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
    for (int i = 0; i < 44; ++i) keys[i].iType = i;
    return keys;
}

// A refused board load leaves no tables behind, and the next load builds them afresh.
TEST(GlobalBoardTablesChecks, AFailedLoadLeavesNoTablesAndTheNextLoadRecovers) {
    datatest::ContentRoot root;
    cGlobal* g = cGlobal::sharedClass();
    GlobalDataManager global;
    g->getInventory()->setGlobalDataManager(&global);
    // Declared after the manager, so it detaches the manager before that is destroyed, even when
    // an ASSERT leaves the test early.
    testsupport::AtScopeEnd unset([g] { g->getInventory()->setGlobalDataManager(nullptr); });
    g->LoadRgnInfo();
    EXPECT_EQ(nullptr, g->getRgnInfo()) << "the chance cards are missing";
    root.putRecords("Data/GoldenKey.dat", chanceCards());
    g->LoadRgnInfo();
    ASSERT_NE(nullptr, g->getRgnInfo());
    ASSERT_NE(nullptr, g->getRgnInfo()->GetMapRgnInfo(0));
    EXPECT_EQ(40, g->getRgnInfo()->GetMapRgnInfo(0)->i64BlockCount);
    root.put("Data/RgnInfo3.dat", std::string(189 * 38, '\0'));
    g->LoadRgnInfo();
    EXPECT_EQ(nullptr, g->getRgnInfo()) << "a refused region file drops the tables loaded before it";
    // Only the size differs from the refused file: 36 instead of 38 bytes for each of the 189
    // units.
    root.put("Data/RgnInfo3.dat", std::string(189 * 36, '\0'));
    g->LoadRgnInfo();
    ASSERT_NE(nullptr, g->getRgnInfo());
    EXPECT_EQ(9, g->getRgnInfo()->GetMapRgnInfo(3)->iLineBlockCount);
}

}  // namespace
