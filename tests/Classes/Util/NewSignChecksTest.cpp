// The lucky-item and cube badges, and which of them the management badge gathers.
#include <gtest/gtest.h>

#include "OptionStoreFixture.h"
#include "model/CNewSignManager.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

namespace {

TEST(NewSignChecks, LuckyItemLightsTheManagementBadgeTheCubeDoesNot) {
    optiontest::MemoryStore store;
    CNewSignManager* signs = CNewSignManager::sharedClass();
    signs->setStore(&store);
    // The deck mark and a new character card would light the management badge too, so both are put
    // out before the other marks are tried.
    signs->setNewMarkDeckScene(false);
    cGlobal::sharedClass()->getOption()->setNewCharacterCard(false);
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    cGlobal::sharedClass()->getOption()->setShowCubeState(true);
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_CUBE));
    EXPECT_FALSE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    signs->setNewLuckyItem(true);
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_LUCKYITEM));
    EXPECT_TRUE(signs->isNewSign(NEWSIGN_MANAGEMENT));
    // The manager and the options are shared objects, so the marks set here are taken back. The
    // store is a local, and its pointer must be gone before it is destroyed.
    signs->setNewLuckyItem(false);
    cGlobal::sharedClass()->getOption()->setShowCubeState(false);
    signs->setStore(nullptr);
}

}  // namespace
