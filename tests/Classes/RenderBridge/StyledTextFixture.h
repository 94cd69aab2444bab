#pragma once
// Styled text without a GL surface: a text table holding the style entries a test adds, the
// fallback font the layout engine needs, and labels in a font no other suite opens (fonts are
// shared for the run, and a font keeps the fallback file it was opened with).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "support/DrawnText.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFont.h"

namespace styledtest {

const char* const kMain = testsupport::fixturePath("/fonts/DejaVuSansCondensed.ttf");
const char* const kFallback = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

class StyledTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFont::SetDefaultSubFontFile(kFallback);
        CCZqUILayer::s_defaultFontName = kMain;
        cStringTable::purgeSharedClass();
        table = cStringTable::sharedClass();
        table->setLoaded(true);
    }
    void TearDown() override {
        engine::AutoreleasePool::current()->clear();
        CCZqFontEx::SetFontCacheType(CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW);
    }

    // A text-table entry usable as a style (size 0: no size of its own).
    void addStyle(const char* key, ZqColorB color, uint16_t size = 0, const char* text = "styled") {
        auto entry = std::make_unique<_stringTableData>();
        entry->text = table->addText(text, std::char_traits<char>::length(text));
        entry->fontName = table->internFontName(kMain);
        entry->color = color;
        entry->fontSize = size;
        entry->alignment = 1;
        entry->vertAlignment = 5;
        table->addEntry(key, std::move(entry));
    }

    static CCZqFontEx* label(const char* text, float size = 20) {
        CCZqFontEx* f = CCZqFontEx::fontWithFile(kMain, size);
        EXPECT_NE(f, nullptr);
        if (f && text) f->setText(text);
        return f;
    }

    // Whether the label draws the letters of expected (its spaces and line feeds draw nothing),
    // in lines top to bottom, each left to right; with only, in the glyphs of that colour.
    static ::testing::AssertionResult drawsLetters(CCZqFontEx* f, const std::u16string& expected,
                                                   const engine::Color4B* only = nullptr) {
        std::u16string inked;
        for (char16_t c : expected)
            if (c != u' ' && c != u'\n') inked += c;
        const std::u16string drawn = testsupport::drawnLetters(f, kMain, expected, only);
        if (drawn == inked) return ::testing::AssertionSuccess();
        auto show = [](const std::u16string& s) {
            std::string out;
            for (char16_t c : s)
                out += c < 0x80 ? std::string(1, char(c)) : "<" + std::to_string(int(c)) + ">";
            return out;
        };
        return ::testing::AssertionFailure()
               << "drew \"" << show(drawn) << "\", not \"" << show(inked) << "\"";
    }

    cStringTable* table = nullptr;

private:
    testsupport::ScopedRestore<std::string> m_savedDefault{CCZqUILayer::s_defaultFontName};
};

}  // namespace styledtest
