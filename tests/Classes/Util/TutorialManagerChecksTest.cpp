// The fixed script and out-game kind of every out-game guide.
#include <gtest/gtest.h>

#include <string>

#include "model/cTutorialManager.h"

namespace {

// Types 25, 49 and 60 stand for those without a guide: they expect an empty script and kind 0.
// Several types may share a script, as the eight lobby rows do.
TEST(TutorialManagerChecks, EveryGuideHasItsScriptAndKind) {
    const std::string lobby = "Script/Guide/LobbyCompleteMessageGuide.lua";
    const struct {
        int type;
        std::string script;
        int kind;
    } cases[] = {
        {16, "Script/Guide/VipGuide.lua", 0},
        {17, "Script/Guide/FamilyEnterGuide.lua", 12},
        {23, "Script/Guide/CardGuide.lua", 1},
        {24, "Script/Guide/CardGuide2.lua", 2},
        {26, "Script/Guide/LuckEnchantGuide.lua", 5},
        {27, "Script/Guide/StarCandyGuide.lua", 10},
        {28, "Script/Guide/CubeGuide.lua", 0},
        {29, "Script/Guide/DiceGuide.lua", 0},
        {33, "Script/Guide/SocketJewelGuide.lua", 3},
        {46, "Script/Guide/LuckyItemComposeGuide.lua", 8},
        {50, lobby, 0}, {51, lobby, 0}, {52, lobby, 0}, {53, lobby, 0}, {54, lobby, 0},
        {57, lobby, 0}, {58, lobby, 0}, {59, lobby, 0},
        {55, "Script/Guide/StartRoomGuide.lua", 15},
        {56, "Script/Guide/ClassSelectGuide.lua", 16},
        {25, "", 0}, {49, "", 0}, {60, "", 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no row expects, so a lookup that leaves kind untouched fails even
        // in the rows that expect 0.
        int kind = -7;
        const char* script = cTutorialManager::getOutGameScript(c.type, kind);
        // A null script is read as an empty one, since a std::string cannot be built from null.
        // The rows without a guide therefore accept either result.
        EXPECT_EQ(std::string(script ? script : ""), c.script) << c.type;
        EXPECT_EQ(kind, c.kind) << c.type;
    }
}

}  // namespace
