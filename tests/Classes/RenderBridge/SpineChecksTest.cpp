// Checks of skeletal packs refused and then mended, as a patched download replaces a file.
#include <gtest/gtest.h>

#include "NodesFixture.h"
#include "ui/CCZqSpine.h"
#include "ui/ZqSpineData.h"

namespace {

// Writes half of a valid pack and sees it refused, then writes the whole one under the same name
// and loads it: a failure must not be remembered for that name.
class SpineChecksTest : public nodestest::NodesTest {};

TEST_F(SpineChecksTest, APackRefusedOnceLoadsOnceItIsMended) {
    const int before = ZqSpineData::GetLiveCount();
    const std::string whole = nodestest::heroPack();
    ASSERT_TRUE(m_dir.write("mend.pack", whole.substr(0, whole.size() / 2)));
    EXPECT_EQ(CCZqSpine::spineWithPackFile("mend.pack", engine::Rect::ZERO, 0, false, true, {}), nullptr);
    // The refused load leaves no data object alive.
    EXPECT_EQ(ZqSpineData::GetLiveCount(), before);
    ASSERT_TRUE(m_dir.write("mend.pack", whole));
    CCZqSpine* node = CCZqSpine::spineWithPackFile("mend.pack", engine::Rect::ZERO, 0, false, true, {});
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->getSpineData(), nullptr);
}

}  // namespace
