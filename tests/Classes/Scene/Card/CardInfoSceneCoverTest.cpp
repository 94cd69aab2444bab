#include <gtest/gtest.h>

#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Card/cCardInfoScene.h"
#include "Scene/Card/cCardInfoSceneCover.h"
#include "engine/Director.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

class CardInfoSceneCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/cardcover/"));
    }
    void TearDown() override {
        testsupport::resetFileUtils();
    }
};

TEST_F(CardInfoSceneCoverTest, TheFaceKeepsOneCoverUnderTagTen) {
    cCardInfoScene* face = cCardInfoScene::create();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCardInfoSceneCover(), nullptr);
    cCardInfoSceneCover* first = face->createCardInfoCover();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(face->getCardInfoSceneCover(), first);
    EXPECT_EQ(first->getLocalZOrder(), 23);
    EXPECT_EQ(first->getTag(), 10);
    cCardInfoSceneCover* second = face->createCardInfoCover();
    EXPECT_EQ(face->getCardInfoSceneCover(), second);
    int covers = 0;
    for (engine::Node* child : second->getParent()->getChildren()) covers += child->getTag() == 10 ? 1 : 0;
    EXPECT_EQ(covers, 1);
}

TEST_F(CardInfoSceneCoverTest, EachHighlightStateHasItsLayerAndEffect) {
    const struct {
        int state;
        bool layer;
        bool effect;
    } cases[] = {{1, true, true}, {2, true, true}, {3, true, true}, {4, false, true}, {0, false, false}};
    cCardInfoSceneCover* cover = cCardInfoSceneCover::node();
    ASSERT_NE(cover, nullptr);
    for (const auto& c : cases) {
        cover->setCardCoverHighLight(c.state, true);
        EXPECT_EQ(cover->getCardCoverHighLight(), c.state);
        EXPECT_EQ(cover->getChildByTag(cCardInfoSceneCover::kHighlightLayerTag) != nullptr, c.layer) << c.state;
        auto* effect = dynamic_cast<CCZqSprite*>(cover->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag));
        EXPECT_EQ(effect != nullptr, c.effect) << c.state;
        if (effect) EXPECT_TRUE(effect->aniGetPlayLoop()) << c.state;
    }
}

TEST_F(CardInfoSceneCoverTest, TheShownStateAgainChangesNothing) {
    cCardInfoSceneCover* cover = cCardInfoSceneCover::node();
    ASSERT_NE(cover, nullptr);
    cover->setCardCoverHighLight(4, true);
    engine::Node* effect = cover->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag);
    ASSERT_NE(effect, nullptr);
    cover->setCardCoverHighLight(4, false);
    EXPECT_EQ(cover->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag), effect);
}

}  // namespace
