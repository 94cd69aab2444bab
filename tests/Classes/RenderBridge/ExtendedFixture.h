#pragma once
// The extended bases' fixture: the panel file in a temporary search path beside the picture
// digits as "spr/num.zqspr" and the loop animations as "spr/fx", a text table entry for
// inputs, and a script folder of its own.
#include <memory>
#include <string>

#include "ui/CCZqTextFieldTTF.h"
#include "ui/cLayout.h"
#include "screens/Script/CLua.h"
#include "UIFixture.h"
#include "ui/Text/cStringTable.h"
#include "engine/FontFreeType.h"
#include "engine/Ref.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"

namespace extest {

constexpr const char* kFile = "ext.zqspr";

class ExtendedTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        const std::string ext = nodestest::readFixture("../extended/ext.zqspr");
        ASSERT_TRUE(m_dir.write(kFile, ext));
        ASSERT_TRUE(m_dir.write("spr/fx", ext));
        ASSERT_TRUE(m_dir.write("spr/num.zqspr", nodestest::readFixture("../imgnum/digits.zqspr")));
        m_scripts = m_dir.path() + "/scripts";
        ASSERT_TRUE(m_dir.write("scripts/keep.txt", "-"));
        CLua::setScriptPath(m_scripts.c_str());
        cStringTable::purgeSharedClass();
        cStringTable* table = cStringTable::sharedClass();
        table->setLoaded(true);
        auto entry = std::make_unique<_stringTableData>();
        entry->text = table->addText("Name", 4);
        entry->fontName = table->internFontName(uitest::kDejaVu);
        entry->color = ZqColorB(255, 255, 255, 255);
        entry->fontSize = 14;
        table->addEntry("nick", std::move(entry));
        scene = runScene();
    }
    void TearDown() override {
        engine::AutoreleasePool::current()->clear();
        CLua::release();
        CLua::setScriptPath("");
        UITest::TearDown();
    }
    void writeScript(const char* name, const std::string& text) {
        ASSERT_TRUE(m_dir.write(std::string("scripts/") + name, text));
    }
    static int luaNumber(const char* function) { return CLua::sharedClass()->executeFunction(function, {}); }

    engine::Scene* scene = nullptr;
    std::string m_scripts;
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualSize{cLayout::virtualSize};
    testsupport::ScopedRestore<cLayout::stScreenArea> savedVirtualScreenSize{cLayout::virtualScreenSize};
    testsupport::ScopedRestore<engine::Size> savedDesignSize{cLayout::s_designSize};
    // Popups ask the scene manager about reconnection as in the app.
    testsupport::LayerLinks m_links;
};

}  // namespace extest
