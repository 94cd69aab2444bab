// The emblem node placed in the middle of its holder and scaled to fit it, with no picture or
// frame child for an emblem whose parts have no rows.
#include <gtest/gtest.h>

#include "FamilyFixture.h"
#include "screens/Family/cFamilyEmblem.h"

namespace {

using familytest::file;
using familytest::multi;

class FamilyEmblemChecksTest : public familytest::FamilyTest {};

TEST_F(FamilyEmblemChecksTest, AWidthLimitedHolderScalesByTheWidthRatio) {
    // Content size 80 x 40 from the script rect "size" of the multi-scene "size".
    dir.write("spr/Family_emblem.zqspr",
              file({multi("size", {R"({"name": "size", "kind": "script", "script": {"text": "l", "rect": [0, 40, 80, 0]}})"})}));
    struct Case {
        float w, h, scale;
    };
    for (const Case& c : {Case{160, 400, 2.0f}}) {
        stEMBLEM_INFO emblem{};
        cFamilyEmblem* e = cFamilyEmblem::create(engine::Size(c.w, c.h), emblem);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->getContentSize().width, 80.f);
        EXPECT_FLOAT_EQ(e->getContentSize().height, 40.f);
        EXPECT_FLOAT_EQ(e->getPosition().x, c.w * 0.5f);
        EXPECT_FLOAT_EQ(e->getPosition().y, c.h * 0.5f);
        EXPECT_FLOAT_EQ(e->getScale(), c.scale);
        EXPECT_FLOAT_EQ(e->getAnchorPoint().x, 0.f);
        EXPECT_FLOAT_EQ(e->getAnchorPoint().y, 0.f);
        EXPECT_EQ(e->getChildByTag(cFamilyEmblem::TAG_PICTURE), nullptr);
        EXPECT_EQ(e->getChildByTag(cFamilyEmblem::TAG_FRAME), nullptr);
    }
}

}  // namespace
