#pragma once
// The developer console of test builds: an always-on-top opener at the top of the window, a
// menu of eight shortcuts, a dice-number menu and the latency overlay.
#include <list>
#include <string>

#include "ui/CCZqNode.h"
#include "cRondelCheatData.h"

namespace engine {
class Label;
class MenuItem;
class Ref;
}

class cRondelCheat : public CCZqLayer {
public:
    enum { kShortcutMenuTag = 1, kCheatPopupTag = 2, kDiceMenuTag = 3, kLatencyOverlayTag = 4 };
    static constexpr int kShortcutCount = 8;
    static constexpr float kButtonWidth = 130.0f;
    static constexpr float kButtonHeight = 35.0f;
    static constexpr unsigned char kPanelAlpha = 180;
    static constexpr int kBatchOfResale = 10;
    static constexpr int kMaxLuckyItemSale = 50;

    static cRondelCheat* node();
    bool init() override;

    void drawMenu();
    void OpenMenu(engine::Ref* sender);
    void InputCheat(engine::Ref* sender);
    void InputDiceNum(engine::Ref* sender);
    void OpenDiceUiMenu();
    void ToggleLatencyTest();
    void UpdateLatencyTest(engine::Label* button);
    void UpdateLatencyTest(float dt);
    bool LoadCheatData();

    const std::list<std::string>& getCheatKeys() const { return m_data.getCheatKeys(); }
    float getFontSize() const { return m_fontSize; }
    bool getLatencyTesting() const { return m_latencyTesting; }

    // A black panel with a centred white label, as every console button is.
    engine::MenuItem* makeButton(const std::string& text, float width, float height, void (cRondelCheat::*fn)(engine::Ref*),
                                 engine::Label** labelOut = nullptr);

protected:
    cRondelCheat() = default;

private:
    void runShortcut(int index);
    cRondelCheatData m_data;
    std::string m_fontName;  // "" the default font
    float m_fontSize = 0.0f;
    bool m_latencyTesting = false;
    engine::Label* m_latencyButton = nullptr;  // a child of the shortcut menu
    engine::Label* m_latencyLabel = nullptr;   // a child of the overlay; null when hidden
};
