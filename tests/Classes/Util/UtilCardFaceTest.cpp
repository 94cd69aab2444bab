// The card face of a fixed card pack: the pack's card at the pack's grade, sized into a box.
#include <gtest/gtest.h>

#include <string>

#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "UtilRulesFixture.h"
#include "model/cUtil.h"
#include "engine/Director.h"

namespace {

// One 100 x 140 card face whose background sprite is "<scene>bg".
constexpr const char* kCardFile = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [90, 90, 90, 255], "width": 100, "height": 140}],
  "sheets": [{"image": 0, "rect": [0, 0, 100, 140], "offset": [0, 0]}],
  "scenes": [{"name": "cardback", "playTime": 100, "layers": [{"name": "face", "keys": [{"time": 0, "sheet": 0}]}]}],
  "multiScenes": [{"name": "cardBg", "tracks": [{"name": "<scene>bg", "scene": {"scene": "cardback", "x": 0, "y": 0}}]}]})";

// Builds a card face from a pack's item row and checks which card it picks, its grade and how it
// scales into a box. SetUp writes a 100 x 140 sprite file and a small item table; each test then
// passes a row of that table to cUtil and inspects the returned cCardInfoScene. The sprite size is
// the base of the scale factors expected below.
class CardFace : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The director is destroyed and created again so that no scene or node state carries over
        // between tests.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        root.put("spr/largeCardBg.zqspr", kCardFile);
        _ITEM_INFO pack = rulestest::item(40001, 1, 7);
        pack.ProbabilityType = 14;  // grade 4 (S)
        _ITEM_INFO open = rulestest::item(40002, 1, 7);
        open.ProbabilityType = 3;  // not a fixed grade
        // Card 20001 has the lowest id but character type 8, so a pack of type 7 must pass over it
        // and take 20002 ahead of 20003.
        putItems({pack, open, rulestest::item(20001, 2, 8), rulestest::item(20002, 2, 7), rulestest::item(20003, 2, 7)});
    }
    void TearDown() override {
        RulesTest::TearDown();
    }
    const _ITEM_INFO* row(int id) { return gGlobal->getItemInfo(id); }
};

TEST_F(CardFace, AFixedPackShowsItsFirstCardAtThePackGrade) {
    cCardInfoScene* face = cUtil::GetCardInfoSceneByFixedCardPack(row(40001));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCardItemInfoUID(), 20002);  // the lowest item id of the character type
    EXPECT_EQ(face->getCardGradeType(), 4);
    EXPECT_EQ(face->getCharacterType(), 7);
    // The face comes from table rows and not from a card the player owns, so it has no owned id.
    EXPECT_EQ(face->getOwnItemUID(), 0);
    EXPECT_FALSE(face->getIsButton());
    ASSERT_NE(face->getCardBack(), nullptr);
    EXPECT_EQ(face->getChildByTag(cCardInfoScene::kCardBackTag), face->getCardBack());
    EXPECT_FLOAT_EQ(face->getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(face->getContentSize().height, 140.0f);

    EXPECT_EQ(cUtil::GetCardInfoSceneByFixedCardPack(row(40002)), nullptr);   // no fixed grade
    EXPECT_EQ(cUtil::GetCardInfoSceneByFixedCardPack(row(20001)), nullptr);  // a card, not a pack
    EXPECT_EQ(cUtil::GetCardInfoSceneByFixedCardPack(nullptr), nullptr);
}

TEST_F(CardFace, SizingStretchesOrCentresTheCard) {
    cCardInfoScene* face = cUtil::GetCardInfoSceneByFixedCardPack(row(40001));
    ASSERT_NE(face, nullptr);
    face->UpdateSize(engine::Size(50, 140), false);
    // Without centring each axis scales by itself: 50 / 100 across and 140 / 140 down.
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(face->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(face->getOriginScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(face->getPosition().x, 0.0f);  // stretching leaves the position
    // With centring both axes take the smaller ratio, here 70 / 140 and not 200 / 100. The card
    // becomes 50 x 70, which leaves space at the sides only.
    face->UpdateSize(engine::Size(200, 70), true);
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(face->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(face->getPosition().x, 75.0f);  // (200 - 50) / 2
    EXPECT_FLOAT_EQ(face->getPosition().y, 0.0f);

    cCardInfoScene* empty = cCardInfoScene::create();
    ASSERT_NE(empty, nullptr);
    empty->UpdateSize(engine::Size(50, 50), false);  // no face yet: nothing changes
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1.0f);
    EXPECT_EQ(empty->getCardBackUINodeSize().width, 0.0f);
    // A null item row is refused with false.
    EXPECT_FALSE(empty->InitCardInfo_ItemInfo_Enchant(nullptr, 2));
}

}  // namespace
