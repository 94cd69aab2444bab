#pragma once
// The developer console with the match scene on the loopback game peer: the console made and
// drawn on the current scene, what the peer received, the chat a forwarded cheat becomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "Classes/Net/Client/RequestFixture.h"
#include "model/DevConsole/LATENCY.h"
#include "screens/DevConsole/cRondelCheat.h"
#include "ui/CCZqUILayer.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "host/JavaSide.h"
#include "support/ScopedRestore.h"

namespace devconsoletest {

using netclient::Bytes;

class CheatConsole : public ingamescene::SceneGame {
protected:
    void SetUp() override {
        ingamescene::SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/social"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        host::JavaSide::reset();
        LATENCY::setClock([this] { return nowMs; });
    }
    void TearDown() override {
        for (cRondelCheat* c : consoles) c->removeFromParent();
        LATENCY::TestStop();
        LATENCY::setClock(nullptr);
        host::JavaSide::reset();
        ingamescene::SceneGame::TearDown();
    }
    int count(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // Everything sent so far has arrived once a later marker request has.
    bool flushed() {
        const int markers = count(kMarker);
        net->SendCS_ASK_SERVERTIME();
        return frameUntil([&] { return count(kMarker) > markers; });
    }
    std::vector<char> last(int id) {
        if (!flushed()) return {};
        const gamepeer::PeerMessage* found = nullptr;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) found = &m;
        return found ? found->body : std::vector<char>();
    }
    // The chat message a forwarded cheat becomes: room, user, kind, counted text, value, card.
    std::vector<char> chat(char kind, const std::string& text) {
        std::string counted;
        const uint16_t n = static_cast<uint16_t>(text.size() + 1);
        counted.append(reinterpret_cast<const char*>(&n), 2);
        counted += text;
        counted.push_back('\0');
        return Bytes()
            .i32(kRoom)
            .i64(kMyUID)
            .u8(static_cast<uint8_t>(kind))
            .raw(counted.data(), counted.size())
            .i32(0)
            .i32(0)
            .get();
    }
    cRondelCheat* console() {
        cRondelCheat* c = cRondelCheat::node();
        scenes->getCurScene()->addChild(c);
        c->drawMenu();
        consoles.push_back(c);
        return c;
    }
    static engine::MenuItem* item(engine::Node* menu, int index) {
        if (!menu || index < 0 || index >= static_cast<int>(menu->getChildren().size())) return nullptr;
        return dynamic_cast<engine::MenuItem*>(menu->getChildren()[static_cast<size_t>(index)]);
    }
    // The first node of type T under node (depth first), null when there is none.
    template <class T>
    static T* findIn(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
            if (T* deeper = findIn<T>(child)) return deeper;
        }
        return nullptr;
    }
    // The text of the first label under node, "<none>" without one.
    static std::string labelText(engine::Node* node) {
        engine::Label* label = findIn<engine::Label>(node);
        return label ? label->getString() : "<none>";
    }
    static constexpr int kMarker = 6033;
    int64_t nowMs = 100000;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    std::vector<cRondelCheat*> consoles;
};

}  // namespace devconsoletest
