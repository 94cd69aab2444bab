// The track-name grammar the skeletal links read.
#include <gtest/gtest.h>

#include "ui/CCZqUIControl.h"

namespace {

// One row of the table: the track name handed in, then the type and the nesting flag expected
// back.
struct NameCase {
    const char* name;
    int type;
    bool nested;
};

TEST(UIControlTest, TagsAreLookedUpWithoutRegardToCaseAndUnderscoreMarksNesting) {
    const NameCase cases[] = {
        {"<btn>ok", CCZqUIControl::kTypeButton, false},
        {"<_text>body", CCZqUIControl::kTypeText, true},
        {"<SPINE>hero", CCZqUIControl::kTypeSpine, false},
        {"<_spine>hero", CCZqUIControl::kTypeSpine, true},
        {"<LoopScene>x", CCZqUIControl::kTypeLoopScene, false},
        {"<imgNum>gold", CCZqUIControl::kTypeNone, false},  // not in the dictionary
        {"<_input>name", CCZqUIControl::kTypeNone, true},
        {"<btn", CCZqUIControl::kTypeNone, false},  // no closing ">"
        {"plain", CCZqUIControl::kTypeNone, false},
        {"", CCZqUIControl::kTypeNone, false},
    };
    for (const NameCase& c : cases) {
        // Both out values are declared inside the loop, so nothing carries over from the row
        // before. The nesting flag starts as true, so a row expecting false passes only if the
        // call writes it.
        int type = -1;
        bool nested = true;
        // The result is true even for "plain" and "": it says that a name was given, not that a
        // type was found.
        EXPECT_TRUE(CCZqUIControl::getControlType(c.name, &type, &nested)) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(nested, c.nested) << c.name;
        EXPECT_EQ(CCZqUIControl::getControlType(c.name), c.type) << c.name;
    }
    int type = 7;
    // Only a null name makes the call report false, and the nesting pointer may be null too.
    EXPECT_FALSE(CCZqUIControl::getControlType(nullptr, &type, nullptr));
    EXPECT_EQ(CCZqUIControl::getControlType(nullptr), 0);
}

}  // namespace
