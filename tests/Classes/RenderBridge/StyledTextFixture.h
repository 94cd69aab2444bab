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

    // The letters as UTF-16 units, in list order.
    static std::u16string letters(CCZqFontEx* f) {
        std::u16string s;
        const cLetterList& list = f->getStyleFont().getLetterList();
        for (int i = 0; i < list.size(); ++i) s += static_cast<char16_t>(list.get(i)->letter);
        return s;
    }

    cStringTable* table = nullptr;

private:
    testsupport::ScopedRestore<std::string> m_savedDefault{CCZqUILayer::s_defaultFontName};
};

}  // namespace styledtest
