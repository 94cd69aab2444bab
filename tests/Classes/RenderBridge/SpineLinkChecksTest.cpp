// The sprite's table of linked nodes over several tracks.
#include "NodesFixture.h"

#include <vector>

using namespace nodestest;

namespace {

class SpineLinkChecksTest : public NodesTest {};

// A replacement takes the first equal entry of every list, and only that one; lists keep
// their order; a track without links has none.
TEST_F(SpineLinkChecksTest, AReplacementTakesTheFirstEqualEntryOfEveryList) {
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(nodes().c_str());
    ASSERT_NE(sprite, nullptr);
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* c = engine::Node::create();
    sprite->AddSpineLink(2, a);
    sprite->AddSpineLink(2, b);
    sprite->AddSpineLink(2, a);
    sprite->AddSpineLink(5, a);
    EXPECT_EQ(sprite->FindSpineLinks(3), nullptr);
    sprite->ReplaceSpineLink(c, a);
    ASSERT_NE(sprite->FindSpineLinks(2), nullptr);
    EXPECT_EQ(*sprite->FindSpineLinks(2), (std::vector<engine::Node*>{c, b, a}));
    ASSERT_NE(sprite->FindSpineLinks(5), nullptr);
    EXPECT_EQ(*sprite->FindSpineLinks(5), (std::vector<engine::Node*>{c}));
    sprite->ClearSpineLink();
    EXPECT_EQ(sprite->FindSpineLinks(2), nullptr);
    EXPECT_EQ(sprite->FindSpineLinks(5), nullptr);
}

}  // namespace
