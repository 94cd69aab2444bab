/*
 * Fills a memory store with text under literal key names, builds one cOption over it and compares
 * what the getters return. Values are loaded when the object is constructed, so the store has to
 * be filled first. A few keys are left out on purpose to show the defaults, and some getters give
 * a value derived from a stored count instead of one read directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "OptionStoreFixture.h"
#include "model/cOption.h"

namespace {

// Each value reads the store key of its own name (a misspelt key would still round-trip).
TEST(OptionChecks, StoredKeysLoadIntoTheirValues) {
    optiontest::MemoryStore store;
    // Keys are spelled as the option code reads them, including "sevolum" and "LobbyLUcky...".
    // Correcting a spelling would lose the settings already saved under it. Values such as bgm
    // "false" differ from their defaults, so a key that is not read shows up.
    store.values = {{"GUESTUUID", "g-1"},
                    {"bgm", "false"},
                    {"sevolum", "0.25"},
                    {"ScreenMode", "1"},
                    {"SleepMode", "true"},
                    {"AppRuncount", "2"},
                    {"LobbyLUckyItemMaxEnhanceAlertCount", "4"},
                    {"InvenLuckyItemMaxEnhanceAlertCount", "5"},
                    {"LastLuckyItemSort", "2"},
                    {"LastUpgradeCardFixCount", "7"},
                    {"SPSendTime", "1234"},
                    {"SkipLuckyTutorial", "true"},
                    {"SkipLuckyEnhanceTutorial", "true"},
                    {"SkipCharacterEnhance", "true"},
                    {"SkipCharacterCombine", "true"},
                    {"SkipTreasureSelect", "true"},
                    {"SkipTreasureIngame", "true"},
                    {"StartTutorialState", "3"},
                    {"ShowNovicePopupDate", "20240101"},
                    {"DailyBonusGameTutorial", "true"},
                    {"NewPieceStoreFirstIn", "false"},
                    {"Map_Guide_Count_17", "9"},
                    {"FamilyDailyMaxEffectTime", "9000000000"},
                    {"FamilyHomePlayerPosX", "3"},
                    {"ClawCraneMapGuideCount", "2"},
                    {"WaterCannonMapGuideCount", "3"},
                    {"MyFamilyHomeUiTutorial", "false"}};
    cOption o(&store);
    EXPECT_EQ("g-1", o.getGuestUUID());
    EXPECT_FALSE(o.getBGMOn());
    EXPECT_FLOAT_EQ(0.25f, o.getSEVolum());
    EXPECT_EQ(1, o.getScreenMode());
    EXPECT_TRUE(o.getSleepMode());
    // No key for the video guide is set here: it is off because AppRuncount was loaded as 2.
    EXPECT_FALSE(o.getVideoGuide());
    EXPECT_EQ(4, o.getLobbyLuckyItemMaxEnhanceAlertCount());
    // The alert flags follow from the counts, with the change at 5: the lobby's 4 leaves the alert
    // on, the inventory's 5 turns it off, and the equip count, which has no key here, leaves it
    // on.
    EXPECT_TRUE(o.getLobbyLuckyItemMaxEnhanceAlert());
    EXPECT_FALSE(o.getInvenLuckyItemMaxEnhanceAlert());
    EXPECT_TRUE(o.getEquipLuckyItemMaxEnhanceAlert());
    EXPECT_EQ(2, o.getLastLuckyItemSort());
    EXPECT_EQ(7, o.getLastCardUpgradeFixCount());
    // Getter and key differ in name here: the value comes from "SPSendTime".
    EXPECT_EQ(1234, o.getSPSendAllTime());
    EXPECT_TRUE(o.getSkipLuckyitemTutorial());
    EXPECT_TRUE(o.getSkipLuckyitemEnhanceTutorial());
    EXPECT_TRUE(o.getSkipCharacterTutorialEnhance());
    EXPECT_TRUE(o.getSkipCharacterTutorialCombine());
    EXPECT_TRUE(o.getSkipTreasureSelectTutorial());
    EXPECT_TRUE(o.getSkipTreasureInGameTutorial());
    EXPECT_EQ(3, o.getStartTutorialState());
    EXPECT_EQ(20240101, o.getShowNovicePopupDate());
    EXPECT_TRUE(o.getDailyBonusGameTutorialGuide());
    EXPECT_FALSE(o.getFirstPieceStoreIn());
    EXPECT_EQ(9, o.GetMapGuideCount(17));
    // The slot number is part of the key, so the 9 stored under Map_Guide_Count_17 must not show
    // in slot 3.
    EXPECT_EQ(0, o.GetMapGuideCount(3));
    // 9000000000 does not fit in 32 bits, so a load through a plain int could not give this
    // result.
    EXPECT_EQ(9000000000LL, o.getFamilyDailyMaxEffectTime());
    EXPECT_EQ(3, o.getFamilyHomePlayerPosX());
    // Only the X position was stored; Y falls back to -1, its value for "not set".
    EXPECT_EQ(-1, o.getFamilyHomePlayerPosY());
    EXPECT_EQ(2, o.getClawCraneMapGuideCount());
    EXPECT_EQ(3, o.getWaterCannonMapGuideCount());
    EXPECT_FALSE(o.getMyFamilyHomeUiTutorial());
    EXPECT_TRUE(o.getFamilyMyNickNameShow());
}

}  // namespace
