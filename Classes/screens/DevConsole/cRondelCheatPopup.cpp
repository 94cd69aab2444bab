/*
 * Shows a popup with a command field and quick buttons, and passes the finished text to the match
 * scene. It reuses the greeting popup's layout: init builds it, then InitGreetingInput replaces
 * its captions, puts a real text field where the layout's input text was, and adds the quick
 * buttons. A quick button only fills the field; sending happens in OnCommand. The field pointer is
 * shared by all these steps and may be null, so each use is guarded.
 */
#include "cRondelCheatPopup.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "screens/InGame/CSceneGame.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kFieldFont = "font/GodoB.ttf";
constexpr float kFieldFontSize = 16.0f;
constexpr const char* kQuickFont = "Droid Sans";

using uilayout::isCommand;
}  // namespace

cRondelCheatPopup* cRondelCheatPopup::node() {
    auto* popup = new cRondelCheatPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cRondelCheatPopup::init() {
    // Building the layout initialises the layer again through this same call.
    if (m_building) return CCZqPopupEx::init();
    // The flag has to cover the whole build call. Without it the nested init would start another
    // build, and so on without end. It is cleared before the result is tested, so a failed build
    // does not leave it set.
    m_building = true;
    const bool built =
        initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "greeting_pop", true, kPopupOpenActionType_VerticalScaleIn);
    m_building = false;
    if (!built) {
        engine::logError("cRondelCheatPopup: the layout greeting_pop could not be built");
        return false;
    }
    setCommandTarget(this, &cRondelCheatPopup::OnCommand);
    return true;
}

// Call it after init, since it looks up controls of the built layout. A missing caption control is
// passed over.
void cRondelCheatPopup::InitGreetingInput() {
    if (CCZqFont* title = getControlAsCCZqFont("<text>title")) title->setText("Cheat Popup");
    if (CCZqFont* subtitle = getControlAsCCZqFont("<text>subtitle")) subtitle->setText("Input cheat.");
    engine::Node* input = getControl("<text>input");
    // Hidden but not removed: its position, anchor and parent are still needed to place the real
    // field.
    if (input) input->setVisible(false);
    CTextField* layer = CTextField::create();
    m_field = CTextFieldTTFExt::textFieldWithPlaceHolder("Input Cheat", kFieldFont, kFieldFontSize);
    // Without the console's font file the field takes the default one.
    if (!m_field)
        m_field = CTextFieldTTFExt::textFieldWithPlaceHolder("Input Cheat", CCZqUILayer::s_defaultFontName.c_str(),
                                                              kFieldFontSize);
    if (layer && m_field) {
        m_field->setColorSpaceHolder(engine::Color4B(128, 128, 128, 255));
        m_field->setTextColor(engine::Color4B(128, 128, 128, 255));
        m_field->setTag(kFieldTag);
        if (input) {
            m_field->setPosition(input->getPosition());
            m_field->setAnchorPoint(input->getAnchorPoint());
        }
        layer->addChild(m_field);
        layer->setTrackNode(m_field);
        layer->setInputLimit(kInputLimit);
        layer->setCustomIMEDelegate(this);
        // The copied position is relative to the input's parent, so the layer goes under that same
        // parent. Without one, the popup itself holds it.
        if (input && input->getParent())
            input->getParent()->addChild(layer);
        else
            addChild(layer);
    } else {
        // A field may exist even though its layer failed. Nothing in the node tree holds it then,
        // so the pointer is dropped to keep the handlers from using it.
        m_field = nullptr;
        engine::logError("cRondelCheatPopup: the cheat field could not be made");
    }
    drawSubMenu();
}

void cRondelCheatPopup::drawSubMenu() {
    const float fontSize = engine::Director::getInstance()->getWinSize().width / 55.0f;
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < kQuickCount; ++i) {
        engine::MenuItem* item = engine::MenuItem::create(this, &cRondelCheatPopup::InputCheat);
        if (!item) continue;
        item->setContentSize(engine::Size(80, 35));
        if (engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180), 80, 35))
            item->addChild(panel);
        if (engine::Label* label = engine::Label::createWithTTF(kQuickCommands[i], kQuickFont, fontSize)) {
            label->setColor(engine::Color3B(255, 255, 255));
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPosition(engine::Vec2(40, 17.5f));
            item->addChild(label);
        }
        const int column = i % 2, row = i / 2;  // two buttons a row
        // The columns stand at x -140 and -55, the rows at y 180, 140 and 100. Button 3 is column
        // 1, row 1, so it lies at (-55, 140).
        item->setPosition(engine::Vec2(static_cast<float>(column) * 85 - 140, 180 - static_cast<float>(row) * 40));
        item->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    if (!menu) return;
    menu->setPosition(engine::Vec2(0, 0));
    addChild(menu, 3);
}

// Replaces the field's text and sends nothing, so the command can still be edited. Those ending in
// a space, such as "/move ", wait for an argument to be typed after them.
void cRondelCheatPopup::InputCheat(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(item->getUserData()));
    // Keeps the stored number inside kQuickCommands before it is used as an index.
    if (index < 0 || index >= kQuickCount) return;
    m_lastQuick = index;
    if (!m_field) return;
    m_field->setString(kQuickCommands[index]);
    m_field->setTextColor(cStringTable::sharedClass()->getFontColor("in1246"));
}

void cRondelCheatPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Despite its name this control is the send button. Text is sent and the popup stays open for
    // another command; an empty field closes it. Outside a match, typed text goes nowhere and the
    // popup stays.
    if (isCommand(command, "<btn>noBtn")) {
        const std::string text = m_field ? m_field->getString() : std::string();
        auto* game = dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME));
        if (!text.empty()) {
            if (game) game->NET_CHEAT(0, nullptr, 0, text.c_str());
        } else {
            closePopup(nullptr);
        }
        return;
    }
    if (isCommand(command, "<btn>closeBtn")) closePopup(nullptr);
}
