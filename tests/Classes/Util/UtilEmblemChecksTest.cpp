// Badges and prize pictures as the screens show them: the currency icon and its amount, the
// treasure reward box by difficulty and the ranking emblems placed on their layers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "PopupFixture.h"
#include "engine/Director.h"
#include "model/Data/RewardTableRecords.h"
#include "model/cUtil.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace {

// A sprite file whose scenes and multi-scenes carry the given names, each one 40 × 10 picture.
std::string sprWith(const std::vector<std::string>& names) {
    // Both lists grow in step, so the one emptiness test decides the comma for scenes and
    // multi-scenes alike. Each multi-scene has a single track that points at the scene of the same
    // name, so a name can be asked for in either form and shownName gives the same text.
    std::string scenes;
    std::string multis;
    for (const std::string& n : names) {
        if (!scenes.empty()) {
            scenes += ",";
            multis += ",";
        }
        scenes += R"({"name":")" + n + R"(","playTime":500,"layers":[{"name":"d","keys":[{"time":0,"sheet":0}]}]})";
        multis += R"({"name":")" + n + R"(","tracks":[{"name":"","scene":{"scene":")" + n + R"(","x":0,"y":0}}]})";
    }
    // The offset of (-20, -5) centres the picture on its origin. Its size of 40 × 10 is what the
    // scale checks further down divide by, so changing it here changes the numbers they expect.
    return R"({"format":"zqspr","version":1,"images":[{"fill":[200,0,0,255],"width":40,"height":10}],)"
           R"("sheets":[{"image":0,"rect":[0,0,40,10],"offset":[-20,-5]}],"scenes":[)" +
           scenes + R"(],"multiScenes":[)" + multis + "]}";
}

// A drawing number only means something together with the drawing type, because scenes and
// multi-scenes are numbered in separate tables. A null node, a node that is not a sprite and a
// number without a name all give "", so a wrong child shows up as a failed comparison and not as a
// crash.
std::string shownName(engine::Node* node) {
    auto* s = dynamic_cast<CCZqSprite*>(node);
    if (!s) return "";
    const char* name = s->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene ? s->getSceneName(s->aniGetDrawingNo())
                                                                                : s->getMultiSceneName(s->aniGetDrawingNo());
    return name ? name : "";
}

using accounttest::rankRow;

// Lays out small sprite files and ranking tables under the test root, then lets each test hand its
// own layers to cUtil and look at the children that were added. The layers are counted references
// held by the fixture, so a test gets them from layer() and never releases them itself.
class EmblemChecks : public accounttest::AccountTables {
protected:
    // The base set-up comes first because the steps after it load the tables through its item
    // manager.
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        // This font name is a static shared by all layers. m_font took the earlier value when the
        // fixture was constructed, before this line runs, and so can put it back after the test.
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
        root.put("spr/currency.zqspr", sprWith({"start", "icon_cash", "icon_zam", "icon_Money", "icon_social",
                                                "icon_Dust", "icon_ring"}));
        std::vector<std::string> boxes;
        for (const char* f : {"tr1_easy%d_gift", "tr1_normal%d_gift", "tr1_hard%d_gift", "tr2_easy%d_gift",
                              "tr2_normal%d_gift", "tr2_hard%d_gift"}) {
            // The number 2 is written into each pattern: "tr1_normal%d_gift" becomes
            // "tr1_normal2_gift", 16 characters and the end mark, well within the 32. Only number
            // 2 exists in the file, which the missing-scene check below relies on.
            char name[32];
            std::snprintf(name, sizeof name, f, 2);
            boxes.push_back(name);
        }
        root.put("spr/Store_Goods.zqspr", sprWith(boxes));
        // Rank 3 has no "_s" picture here, while the default and the 20 percent emblem have both
        // sizes. A test that asks for the small form therefore has to end at one of those two.
        root.put("spr/emblem.zqspr", sprWith({"emblem7", "emblem7_s", "emblem_r3", "emblem_p20", "emblem_p20_s"}));
        // The tables are filled to thirteen rows with the range -5 to -5, which none of the ranks
        // or percentiles used below falls into. Only the two rows set next can match.
        std::vector<ALLRANK_REWARD_INFO> ranks(13, rankRow(-5, -5, "none"));
        std::vector<ALLRANK_REWARD_INFO> percents(13, rankRow(-5, -5, "none"));
        ranks[0] = rankRow(3, 3, "emblem_r3");
        // This band covers 20 to 29, so percentile 25 finds it and percentile 50 finds no row at
        // all.
        percents[2] = rankRow(20, 29, "emblem_p20");
        root.putRecords("Data/AllRank.dat", ranks);
        root.putRecords("Data/AllRankPro.dat", percents);
        // The flag picks the table that is filled: false for the rows by rank, true for the rows
        // by percentile.
        ASSERT_TRUE(items->LoadAllRankRewardInfo("Data/AllRank.dat", false));
        ASSERT_TRUE(items->LoadAllRankRewardInfo("Data/AllRankPro.dat", true));
    }
    // The extra reference taken here keeps the layer alive for the whole test, whatever else lets
    // go of it. TearDown gives back exactly one reference for each entry in held.
    CCZqLayer* layer(float w, float h) {
        CCZqLayer* l = CCZqLayer::create();
        l->setContentSize(engine::Size(w, h));
        held.push_back(l);
        l->retain();
        return l;
    }
    void TearDown() override {
        // The layers and the children on them are let go while the base fixture still stands, so
        // this loop has to stay ahead of the base TearDown.
        for (CCZqLayer* l : held) l->release();
        AccountTables::TearDown();
    }
    std::vector<CCZqLayer*> held;
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

TEST_F(EmblemChecks, TheCurrencyIconFollowsItsKindAndTheLabelItsAmount) {
    // Kinds 3 and 5 share one picture. Kinds 0, 7 and 16 have none of their own and end on
    // "start", the scene the sprite was created with.
    const struct {
        int kind;
        const char* scene;
    } cases[] = {{1, "icon_cash"}, {2, "icon_zam"}, {3, "icon_Money"}, {5, "icon_Money"}, {4, "icon_social"},
                 {10, "icon_Dust"}, {15, "icon_ring"}, {7, "start"}, {0, "start"}, {16, "start"}};
    for (const auto& c : cases) {
        // Each case gets a new sprite, so an icon set by the case before cannot pass for the
        // result of this one.
        CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile("spr/currency.zqspr", "start");
        ASSERT_NE(icon, nullptr);
        CCZqFont* label = CCZqFont::fontWithFile(popuptest::kDejaVu, 12);
        ASSERT_NE(label, nullptr);
        cUtil::SetCurrency(icon, label, c.kind, 1234567);
        EXPECT_EQ(shownName(icon), c.scene) << c.kind;
        // The expected text is built by NumToMoney from the same amount, so the check ties the
        // label to that formatter and its "_" argument, not to a fixed string.
        EXPECT_STREQ(label->getText().c_str(), cUtil::NumToMoney(1234567, -1, "_").c_str()) << c.kind;
    }
    CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile("spr/currency.zqspr", "start");
    cUtil::SetCurrency(icon, nullptr, 1, 5);  // no label: only the icon
    EXPECT_EQ(shownName(icon), "icon_cash");
}

TEST_F(EmblemChecks, TheTreasureBoxSceneFollowsTheDifficulty) {
    // Difficulties 1 to 3 take the tr1 boxes and 4 to 6 the tr2 boxes, each in the order easy,
    // normal, hard. A value outside that range, here 9, falls back to the first easy box.
    const struct {
        int difficulty;
        const char* scene;
    } cases[] = {{1, "tr1_easy2_gift"},   {2, "tr1_normal2_gift"}, {3, "tr1_hard2_gift"}, {4, "tr2_easy2_gift"},
                 {5, "tr2_normal2_gift"}, {6, "tr2_hard2_gift"},   {9, "tr1_easy2_gift"}};
    for (const auto& c : cases) {
        CCZqLayer* l = layer(80, 80);
        cUtil::AddTreasureRewardIcon(l, c.difficulty, 2);
        ASSERT_EQ(l->getChildrenCount(), 1u) << c.difficulty;
        engine::Node* box = l->getChildren().front();
        EXPECT_EQ(shownName(box), c.scene) << c.difficulty;
        EXPECT_NEAR(box->getScaleX(), 2.0f, 1e-3) << c.difficulty;  // 80 over the 40-point scene
    }
    // Difficulty 2 with number 7 asks for "tr1_normal7_gift", which the file does not hold. The
    // layer must then stay without any child, not even an empty sprite.
    CCZqLayer* none = layer(80, 80);
    cUtil::AddTreasureRewardIcon(none, 2, 7);  // no such scene
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

TEST_F(EmblemChecks, TheEmblemGoesOnItsLayerFittedAndTheRightSeatKeepsTheDefault) {
    // The 100 × 50 layer allows a factor of 5 by height and 2.5 by width. The smaller one wins, so
    // the emblem keeps its proportions and does not run over the sides.
    CCZqLayer* fitted = layer(100, 50);
    cUtil::addEmblem(fitted, 3, 1000, false, true, EDECKLOW_NORMAL);
    ASSERT_EQ(fitted->getChildrenCount(), 1u);
    engine::Node* e = fitted->getChildren().front();
    EXPECT_EQ(shownName(e), "emblem_r3");
    EXPECT_NEAR(e->getScaleX(), 2.5f, 1e-3);  // min(50 / 10, 100 / 40)

    CCZqLayer* plain = layer(100, 50);
    // Rank 3 has a row of its own, yet the right seat gets the default, here in its small form.
    // With the fifth argument false the layer's size is ignored and the scale stays at 1.
    cUtil::addEmblem(plain, 3, 1000, true, false, EDECKLOW_DUAL_RIGHT);
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    EXPECT_EQ(shownName(plain->getChildren().front()), "emblem7_s");
    EXPECT_NEAR(plain->getChildren().front()->getScaleX(), 1.0f, 1e-3);

    CCZqLayer* percent = layer(100, 50);
    cUtil::addEmblemPercentile(percent, 25, true);
    ASSERT_EQ(percent->getChildrenCount(), 1u);
    EXPECT_EQ(shownName(percent->getChildren().front()), "emblem_p20_s");
    // Here nothing is added when no band matches. addEmblem differs: it puts the default emblem on
    // the layer for the right seat above.
    CCZqLayer* uncovered = layer(100, 50);
    cUtil::addEmblemPercentile(uncovered, 50, false);
    EXPECT_EQ(uncovered->getChildrenCount(), 0u);
}

}  // namespace

namespace {

// A reward row: the picture layer, the name and a looping effect.
std::string rewardFile(bool withPictureLayer) {
    // The text and effect tracks are always there, and the tag in front of each name is part of
    // the name: the test looks the controls up by the full string.
    std::string tracks = R"({"name": "<text>reward", "kind": "text", "textData": {"rect": [0, 40, 100, 28], "size": 12}},)"
                         R"({"name": "<scene>effect", "scene": {"scene": "glow", "x": 50, "y": 50}})";
    // The picture layer's track brings its own leading comma, so the list stays valid JSON with or
    // without it.
    if (withPictureLayer)
        tracks += R"(,{"name": "<layer>reward_item", "kind": "script", "script": {"text": "r", "rect": [0, 100, 100, 50]}})";
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 0, 0, 255], "width": 40, "height": 10}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 10], "offset": [-20, -5]}],
      "scenes": [{"name": "glow", "playTime": 500, "layers": [{"name": "d", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [{"name": "reward_row", "tracks": [)" +
           tracks + "]}]}";
}

TEST_F(EmblemChecks, ALeagueRewardRowGoesOnItsLayerFromTheLeaguesFile) {
    // The two files differ only in the picture layer, so success or failure of the call also tells
    // which file the league flag made it read.
    root.put("spr/Championleague.zqspr", rewardFile(true));
    root.put("spr/jackpotleague.zqspr", rewardFile(false));
    putItems({itemRow(20001, 2, 7)});
    CCZqLayer* target = layer(100, 100);
    // The last argument comes back as the row's z-order, which is why it is a value other than 0.
    ASSERT_TRUE(cUtil::LeagueRewardItem("reward_row", target, 20001, 55, true, 7));
    ASSERT_EQ(target->getChildrenCount(), 1u);
    auto* row = dynamic_cast<CCZqUILayer*>(target->getChildren().front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLocalZOrder(), 7);
    EXPECT_STREQ(row->getControlAsCCZqFont("<text>reward")->getText().c_str(),
                 cUtil::SetIconName(nullptr, 20001, -1, -1, -1).c_str());  // no store row: index -1
    CCZqSprite* effect = row->getControlAsCCZqSprite("<scene>effect");
    ASSERT_NE(effect, nullptr);
    // The effect has to be looping and already running when the call returns, since the test does
    // not start it.
    EXPECT_TRUE(effect->aniGetPlayLoop());
    EXPECT_TRUE(effect->aniIsPlaying());
    // The jackpot file's row has no picture layer: nothing is added.
    CCZqLayer* jackpot = layer(100, 100);
    EXPECT_FALSE(cUtil::LeagueRewardItem("reward_row", jackpot, 20001, 55, false, 0));
    EXPECT_EQ(jackpot->getChildrenCount(), 0u);
    // A null layer is refused even with the file and row that worked in the first call.
    EXPECT_FALSE(cUtil::LeagueRewardItem("reward_row", nullptr, 20001, 55, true, 0));
}

}  // namespace
