// The variant maps' result screens: the finish icon each names, and the bankruptcy mark a user
// row gets from a normal finish, one table of cases per rule over every variant that draws its
// own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Control/CControlResult.h"
#include "screens/InGame/Maps/Frozen/CFrozenResult.h"
#include "screens/InGame/Maps/Planet/CPlanetResult.h"
#include "screens/InGame/Maps/Taxi/TaxiMapResult.h"
#include "screens/InGame/Maps/Temple/CTempleResult.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonResult.h"
#include "screens/InGame/Result/cResult.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayerEx.h"
#include "engine/Node.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using MakeResult = cResult* (*)();

// Gives each screen's node() one shared signature, so that &make<CFrozenResult> and the rest fit
// the MakeResult column of the case tables.
template <class Screen>
cResult* make() {
    return Screen::node();
}

// The variant's result art alone on the search path while a case runs.
class VariantArt {
public:
    // A null folder adds no path, so the Planet and Taxi cases run with an empty search list
    // instead of the folder of the case before.
    explicit VariantArt(const char* folder) {
        ZqFileUtils::RemoveAllSearchPaths();
        if (folder) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
        ZqFileUtils::ClearSearchPath();
    }
    // Runs on an early return from a failed ASSERT too, so a failing case does not leave its
    // folder on the path for the next one.
    ~VariantArt() {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
};

// The tables hold the finish as an int because the Control rows give plain 0 and 1; the icon
// getter takes the enum, hence the cast.
EFinishType finishOf(int finish) {
    return static_cast<EFinishType>(finish);
}

// The icon a finish shows; where `names` is false the finish must show any other icon.
struct IconCase {
    // Goes into the test's name and nothing else; together with the finish it must be unique
    // within the table, as gtest rejects duplicate parameter names.
    const char* variant;
    MakeResult makeResult;
    // Folder below the fixture root, or null when the case needs no art.
    const char* art;
    int finish;
    const char* icon;
    bool names;
};

class VariantResultIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(VariantResultIcon, TheFinishNamesTheVariantsIcon) {
    const IconCase& c = GetParam();
    // Declared before the screen is made, so that whatever the screen looks up while it is built
    // is searched for in the case's folder.
    VariantArt art(c.art);
    cResult* result = c.makeResult();
    ASSERT_NE(result, nullptr);
    GAMEOVERRESULT over{};
    over.FinishType = c.finish;
    result->setResult(&over);
    // One comparison serves both kinds of row: Frozen with FinishType_3Monopoly has names false,
    // so the case passes when the returned name differs from bonus_icon7.
    EXPECT_EQ(result->getMonopolyMultiSceneName(finishOf(c.finish)) == c.icon, c.names);
    // The record is a local of this body, so the screen is given null before the record goes out
    // of scope.
    result->setResult(nullptr);
}

// Frozen and WaterCannon share one art folder. Control and Taxi name a special icon for a second
// finish, while Frozen, WaterCannon and Temple are checked there for not using the normal one.
INSTANTIATE_TEST_SUITE_P(
    Variants, VariantResultIcon,
    ::testing::Values(
        IconCase{"Frozen", &make<CFrozenResult>, "/frozenresult", FinishType_Normal, "bonus_icon7", true},
        IconCase{"Frozen", &make<CFrozenResult>, "/frozenresult", FinishType_3Monopoly, "bonus_icon7", false},
        IconCase{"WaterCannon", &make<CWaterCannonResult>, "/frozenresult", FinishType_Normal, "bonus_icon7",
                 true},
        IconCase{"WaterCannon", &make<CWaterCannonResult>, "/frozenresult", FinishType_3Monopoly,
                 "bonus_icon7", false},
        IconCase{"Temple", &make<CTempleResult>, "/temple", FinishType_Normal, "bonus_icon7", true},
        IconCase{"Temple", &make<CTempleResult>, "/temple", FinishType_3Monopoly, "bonus_icon7", false},
        IconCase{"Control", &make<CControlResult>, "/controlhud", 0, "bonus_icon7", true},
        IconCase{"Control", &make<CControlResult>, "/controlhud", 1, "bonus_icon19", true},
        IconCase{"Planet", &make<CPlanetResult>, nullptr, FinishType_Normal, "bonus_icon_finish_0", true},
        IconCase{"Taxi", &make<TaxiMapResult>, nullptr, FinishType_Normal, "bonus_icon7", true},
        IconCase{"Taxi", &make<TaxiMapResult>, nullptr, FinishType_PassStartCnt, "bonus_icon_finish_25",
                 true}),
    [](const ::testing::TestParamInfo<IconCase>& info) {
        // Gives names such as ControlFinish0 and ControlFinish1; gtest allows letters, digits and
        // underscores here, so no separator such as a dash or a space may be added.
        return std::string(info.param.variant) + "Finish" + std::to_string(info.param.finish);
    });

// A user row drawn after a finish: whether it holds the bankruptcy mark.
struct MarkCase {
    // Part of the test's name, with the finish and the uid; the three together must stay unique.
    const char* variant;
    MakeResult makeResult;
    const char* art;
    const char* rowScene;  // the row's scene in the result file
    int finish;
    int64_t uid;  // 0: a row without a user
    bool marked;
};

// Holds no state: each case builds its own art path, screen, record and row in the test body.
class VariantResultMark : public ::testing::TestWithParam<MarkCase> {};

// The mark is the bankruptcy effect; a row without one shows nothing in its mark layer.
TEST_P(VariantResultMark, ANormalFinishMarksEveryUserRow) {
    const MarkCase& c = GetParam();
    VariantArt art(c.art);
    cResult* result = c.makeResult();
    ASSERT_NE(result, nullptr);
    GAMEOVERRESULT over{};
    over.FinishType = c.finish;
    // Must come before the row is filled. The call that fills it is given the same last two
    // arguments in each case, so the finish can reach it through this record alone.
    result->setResult(&over);
    CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cResult::kFile, c.rowScene);
    ASSERT_NE(row, nullptr);
    // The layer has to exist in the case's row scene; without this check a misnamed scene would
    // crash the child loop below instead of failing with a message.
    engine::Node* monopoly = row->getControlAsCCNode("<_layer>monopoly");
    ASSERT_NE(monopoly, nullptr);
    GAMEOVERUSERINFO user{};
    // With uid 0 the record still carries a seat number, so what the case tests is the missing
    // user and not an empty record.
    user.userUID = c.uid;
    user.ServPNum = 2;
    result->setResultCharInfo(row, user, 1, false);
    // Gathered with "or" over the children, so a later sprite that is not the effect cannot clear
    // an earlier match.
    bool effect = false;
    for (engine::Node* child : monopoly->getChildren())
        if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child))
            effect = effect || !std::strcmp(sprite->getMultiSceneName(sprite->aniGetDrawingNo()),
                                            "Effect_Monopoly_bankruptcy");
    EXPECT_EQ(effect, c.marked);
    // The count adds what the name check cannot see: an unmarked row fails if any other child was
    // put in the layer, and a marked one fails if the effect was added twice.
    EXPECT_EQ(monopoly->getChildrenCount(), c.marked ? 1u : 0u);
    result->setResult(nullptr);
}

// Each variant has a user with the normal finish, the same finish without a user, and a user with
// another finish. Control adds the fourth combination, neither user nor normal finish.
INSTANTIATE_TEST_SUITE_P(
    Variants, VariantResultMark,
    ::testing::Values(
        MarkCase{"Frozen", &make<CFrozenResult>, "/frozenresult", "result_row", FinishType_Normal, 7, true},
        MarkCase{"Frozen", &make<CFrozenResult>, "/frozenresult", "result_row", FinishType_Normal, 0, false},
        MarkCase{"Frozen", &make<CFrozenResult>, "/frozenresult", "result_row", FinishType_3Monopoly, 7,
                 false},
        MarkCase{"WaterCannon", &make<CWaterCannonResult>, "/frozenresult", "result_row", FinishType_Normal,
                 7, true},
        MarkCase{"WaterCannon", &make<CWaterCannonResult>, "/frozenresult", "result_row", FinishType_Normal,
                 0, false},
        MarkCase{"WaterCannon", &make<CWaterCannonResult>, "/frozenresult", "result_row",
                 FinishType_3Monopoly, 7, false},
        MarkCase{"Temple", &make<CTempleResult>, "/temple", "row", FinishType_Normal, 7, true},
        MarkCase{"Temple", &make<CTempleResult>, "/temple", "row", FinishType_Normal, 0, false},
        MarkCase{"Temple", &make<CTempleResult>, "/temple", "row", FinishType_3Monopoly, 7, false},
        MarkCase{"Control", &make<CControlResult>, "/controlhud", "row", 0, 501, true},
        MarkCase{"Control", &make<CControlResult>, "/controlhud", "row", 0, 0, false},
        MarkCase{"Control", &make<CControlResult>, "/controlhud", "row", 1, 501, false},
        MarkCase{"Control", &make<CControlResult>, "/controlhud", "row", 1, 0, false}),
    [](const ::testing::TestParamInfo<MarkCase>& info) {
        // The uid is needed in the name because one finish occurs with and without a user:
        // ControlFinish0User501 beside ControlFinish0User0.
        return std::string(info.param.variant) + "Finish" + std::to_string(info.param.finish) + "User" +
               std::to_string(info.param.uid);
    });

}  // namespace
