#include "ui/ZqString.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZqString, FormatCutsAtFiveHundredElevenCharacters) {
    std::string longArg(600, 'x');
    ZqString s;
    s.Format("%s", longArg.c_str());
    EXPECT_EQ(s.GetLength(), 511);

    ZqString t("ab");
    t.AppendFormat("%s", longArg.c_str());
    EXPECT_EQ(t.GetLength(), 2 + 511);  // the limit is per call, not per value
    t.Format("%d-%s", 7, "x");
    EXPECT_STREQ(t.c_str(), "7-x");
}

TEST(ZqString, ReplaceScansWithoutOverlapAndCounts) {
    struct Case { const char* text; const char* find; const char* with; int count; const char* out; };
    const Case cases[] = {
        {"aaaa", "aa", "b", 2, "bb"},
        {"aaa", "aa", "b", 1, "ba"},
        {"xaxb", "x", nullptr, 2, "ab"},
        {"abc", "z", "q", 0, "abc"},
        {"abc", "", "q", 0, "abc"},
        {"abc", nullptr, "q", 0, "abc"},
        {"aXa", "a", "aa", 2, "aaXaa"},  // replaced text is not searched again
    };
    for (const Case& c : cases) {
        ZqString s(c.text);
        EXPECT_EQ(s.Replace(c.find, c.with), c.count) << c.text;
        EXPECT_STREQ(s.c_str(), c.out) << c.text;
    }
}

TEST(ZqString, MidTakesCountsAndStaysNeutralOutsideTheValue) {
    ZqString s("abcdef");
    EXPECT_STREQ(s.Mid(2, -1).c_str(), "cdef");
    EXPECT_STREQ(s.Mid(2, 0).c_str(), "");
    EXPECT_STREQ(s.Mid(2, -5).c_str(), "");
    EXPECT_STREQ(s.Mid(1, 3).c_str(), "bcd");
    EXPECT_STREQ(s.Mid(4, 100).c_str(), "ef");
    EXPECT_STREQ(s.Mid(6, -1).c_str(), "");
    EXPECT_STREQ(s.Mid(7, -1).c_str(), "");   // beyond the end: empty, not a read past it
    EXPECT_STREQ(s.Mid(-1, 2).c_str(), "");
}

TEST(ZqString, NullPointersMeanTheEmptyString) {
    ZqString a(static_cast<const char*>(nullptr));
    EXPECT_STREQ(a.c_str(), "");
    ZqString b("x");
    b = static_cast<const char*>(nullptr);
    EXPECT_STREQ(b.c_str(), "");

    ZqString v("abc");
    EXPECT_STREQ((v + static_cast<const char*>(nullptr)).c_str(), "abc");
    EXPECT_STREQ((v + ZqString()).c_str(), "abc");
    v.Append(nullptr);
    v += nullptr;
    EXPECT_STREQ(v.c_str(), "abc");
    EXPECT_STREQ((v + "de").c_str(), "abcde");
    EXPECT_STREQ((v + ZqString("de")).c_str(), "abcde");
}

TEST(ZqString, CompareSearchAndLowerCase) {
    ZqString s("Hello World");
    EXPECT_EQ(s.Compare("Hello World"), 0);
    EXPECT_LT(s.Compare("Hello X"), 0);
    EXPECT_GT(s.Compare("Hello"), 0);
    EXPECT_EQ(s.CompareNoCase("hello world"), 0);
    EXPECT_EQ(s.FindString("o", 0), 4);
    EXPECT_EQ(s.FindString("o", 5), 7);
    EXPECT_EQ(s.FindString("z", 0), -1);
    EXPECT_EQ(s.FindString("o", 50), -1);
    s.MakeLower();
    EXPECT_STREQ(s.c_str(), "hello world");

    ZqString utf("\xC3\x89T\xC3\xA9");  // only A-Z change; UTF-8 bytes pass through
    utf.MakeLower();
    EXPECT_STREQ(utf.c_str(), "\xC3\x89t\xC3\xA9");
}

TEST(ZqString, CopiesAndMovesKeepTheValue) {
    ZqString a("value");
    ZqString b(a);
    ZqString c(std::move(a));
    EXPECT_STREQ(b.c_str(), "value");
    EXPECT_STREQ(c.c_str(), "value");
    ZqString d(std::string("std"));
    EXPECT_STREQ(d.c_str(), "std");
}
