// ZqString operations whose argument is the string's own text.
#include <gtest/gtest.h>

#include "ui/ZqString.h"

namespace {

// The argument may point into the value being changed: every operation reads it whole first.
TEST(ZqStringChecksTest, OwnTextAsTheArgument) {
    ZqString a("ab");
    a += a.c_str();
    EXPECT_STREQ(a.c_str(), "abab");
    a.Append(a.c_str());
    EXPECT_STREQ(a.c_str(), "abababab");
    ZqString b("xy");
    EXPECT_EQ(b.Replace(b.c_str(), "z"), 1);
    EXPECT_STREQ(b.c_str(), "z");
    ZqString c("q");
    EXPECT_EQ(c.Replace("q", c.c_str()), 1);
    EXPECT_STREQ(c.c_str(), "q");
    ZqString d("12");
    d.Format("%s-%s", d.c_str(), d.c_str());
    EXPECT_STREQ(d.c_str(), "12-12");
    d.AppendFormat("/%s", d.c_str());
    EXPECT_STREQ(d.c_str(), "12-12/12-12");
    ZqString e("self");
    e = e.c_str();
    EXPECT_STREQ(e.c_str(), "self");
    EXPECT_STREQ((e + e).c_str(), "selfself");
}

}  // namespace
