// The hook scripts call the utility operations on the nodes they are handed: a sprite played
// into a parent, fitted to a node, its time left; a control hidden; the range test and the draw;
// the feature switches by key; the level of an owned card; a landmark in a player's colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "Classes/Util/UtilRulesFixture.h"
#include "screens/Script/CCLuaValue.h"
#include "screens/Script/CLua.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteACT.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// One 20 x 10 picture played by the scene "Spin" for 0.5 s.
const char* const kSprite =
    R"({"format": "zqspr", "version": 1, "images": [{"fill": [255, 0, 0, 255], "width": 20, "height": 10}],)"
    R"("sheets": [{"image": 0, "rect": [0, 0, 20, 10], "offset": [-10, -5]}],)"
    R"("scenes": [{"name": "Spin", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
    R"("multiScenes": []})";

// A landmark whose track "tcv" takes the owner's colours.
const char* const kLandMark =
    R"({"format": "zqspr", "version": 1, "images": [{"fill": [255, 255, 255, 255], "width": 8, "height": 8}],)"
    R"("sheets": [{"image": 0, "rect": [0, 0, 8, 8], "offset": [0, 0]}],)"
    R"("scenes": [{"name": "a", "playTime": 100, "layers": [{"name": "cell", "keys": [{"time": 0, "sheet": 0}]}]}],)"
    R"("multiScenes": [{"name": "mark", "playTime": 100, "tracks": [{"name": "tcv", "scene": {"scene": 0, "x": 0, "y": 0}}]}]})";

class ScriptUtilBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(m_root.path().c_str());
        m_root.write("spr/Spin.zqspr", kSprite);
        m_root.write("spr/LandMark.zqspr", kLandMark);
        ZqFileUtils::ClearSearchPath();
        CLua::setScriptPath(m_scripts.path().c_str());
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        testsupport::resetFileUtils();
    }
    // Runs the body as a hook function of (parent, sprite) and gives back its result: 1 true, 0
    // false or a script error (logged).
    int hook(const std::string& body, engine::Node* parent, CCZqSprite* sprite) {
        const std::string code = "function utilHook(parent, sprite)\n" + body + "\nend";
        if (CLua::sharedClass()->executeString(code.c_str()) != 0) return -1;
        return CLua::sharedClass()->executeFunction(
            "utilHook", {CCLuaValue::refValue(parent, "CCZqLayer"), CCLuaValue::refValue(sprite, "CCZqSprite")});
    }

    testsupport::TempDir m_root;
    testsupport::TempDir m_scripts;
    engine::ScopedLogCapture quiet;
};

TEST_F(ScriptUtilBindingTest, AHookPlaysASpriteIntoItsParentAndFitsIt) {
    CCZqLayer* parent = CCZqLayer::create();
    parent->setContentSize(engine::Size(40, 40));
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile("spr/Spin.zqspr", "Spin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(hook("cUtil:AddChildAndPlayAnimation(parent, sprite, true, true, false)\n"
                   "cUtil:SetSpriteToFit(parent, sprite, true)\n"
                   "local left = cUtil:GetAnimationRemainTime(sprite)\n"
                   "return left > 0.4 and left <= 0.5",
                   parent, sprite),
              1);
    EXPECT_EQ(sprite->getParent(), parent);
    EXPECT_NEAR(sprite->getScale(), 2.0f, 1e-3);  // 20 x 10 fitted into 40 x 40
}

TEST_F(ScriptUtilBindingTest, AHooksRangeTestDrawAndAbsentNodesGiveNeutralAnswers) {
    EXPECT_EQ(hook("return cUtil:Between(1, 1, 3, true) and not cUtil:Between(1, 1, 3, false)"
                   " and cUtil:getNewRandNum(5, 5) == 5 and cUtil:GetAnimationRemainTime(nil) == 0"
                   " and cUtil:getLoadingBILayer(nil, 'logo', true) == nil"
                   " and LocalizeUtils.IsEnableFuncID('FirstPay') and not LocalizeUtils.IsEnableFuncID('firstpay')"
                   " and LocalizeUtils.getDefaultLanguage() == 'ar'",
                   nullptr, nullptr),
              1);
    // A missing layer is logged, not a script error.
    EXPECT_EQ(hook("cUtil:setControlVisible(nil, '<btn>ok', false)\ncUtil:addLoadingBI(nil)\nreturn true", nullptr,
                   nullptr),
              1);
}

// A hook colours a landmark it is handed: the "tcv" track wears the player's colour; no
// landmark gives 0.
TEST_F(ScriptUtilBindingTest, AHookDressesALandMarkInAPlayersColour) {
    CCZqSpriteACT* landmark = CCZqSpriteACT::spriteMultiSceneWithFile("spr/LandMark.zqspr", "mark");
    ASSERT_NE(landmark, nullptr);
    ASSERT_NE(landmark->aniGetTrack("tcv"), nullptr);
    const XOVERRIDETRACKINFO* before = landmark->aniGetOverrideTrackInfo("tcv");
    EXPECT_TRUE(!before || !(before->byFlags & kOverrideColor));
    const std::string code =
        "function paintHook(landmark)\n"
        "return cUtil:ChangeLandMarkColor(landmark, 2) == 1 and cUtil:ChangeLandMarkColor(nil, 2) == 0\nend";
    ASSERT_EQ(CLua::sharedClass()->executeString(code.c_str()), 0);
    EXPECT_EQ(CLua::sharedClass()->executeFunction("paintHook", {CCLuaValue::refValue(landmark, "CCZqSpriteACT")}), 1);
    const XOVERRIDETRACKINFO* tcv = landmark->aniGetOverrideTrackInfo("tcv");
    ASSERT_NE(tcv, nullptr);
    EXPECT_TRUE(tcv->byFlags & kOverrideColor);
    EXPECT_EQ(tcv->color.a, 255);
}

// A script reads an owned card's level by its unique id; an unknown card is level 0.
class ScriptCardLevelBinding : public rulestest::RulesTest {
protected:
    void TearDown() override {
        CLua::release();
        rulestest::RulesTest::TearDown();
    }
    double levelOf(long long ownedUID) {
        const std::string code = "function cardLevel(uid) return cUtil:GetCharacterCardEnchantNum(uid) end";
        if (CLua::sharedClass()->executeString(code.c_str()) != 0) return -1;
        CCLuaValue out;
        if (CLua::sharedClass()->executeFunction("cardLevel", {CCLuaValue::doubleValue(double(ownedUID))}, out) != 1)
            return -1;
        return out.asDouble();
    }
    engine::ScopedLogCapture quiet;
};

TEST_F(ScriptCardLevelBinding, AScriptReadsTheLevelOfAnOwnedCard) {
    putItems({rulestest::item(20001, 2, 7)});
    putCards({rulestest::cardRow(7, 3)}, {0, 100, 250});
    addCard(5000000001LL, 20001, 2, 120, 3);  // beyond 32 bits: the id reaches the game whole
    EXPECT_EQ(levelOf(5000000001LL), 2.0);
    EXPECT_EQ(levelOf(99), 0.0);
}

}  // namespace
