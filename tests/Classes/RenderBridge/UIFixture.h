#pragma once
// The UI fixture file, a default font that exists here, and a recorder of commands.
#include <string>
#include <vector>

#include "NodesFixture.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace uitest {

inline std::string uiFile() { return std::string(GAME_FIXTURE_DIR) + "/ui/ui.zqspr"; }
inline std::string scriptFolder() { return std::string(GAME_FIXTURE_DIR) + "/ui/Script/toLuaScript"; }
const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

class UITest : public nodestest::NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        CCZqUILayer::s_defaultFontName = kDejaVu;
    }
    void TearDown() override {
        NodesTest::TearDown();
    }
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
};

// The owner of a layer: every command it receives, and every node it was told about.
class Owner : public engine::Ref {
public:
    void OnCommand(engine::Node* node, void* data) {
        nodes.push_back(node);
        names.push_back(static_cast<const char*>(data));
    }
    void onNode(engine::Node* node) { seen.push_back(node); }
    std::vector<engine::Node*> nodes, seen;
    std::vector<std::string> names;
};

}  // namespace uitest
