/*
 * Builds the developer console layer and turns its button presses into server requests, scene
 * actions or overlays. drawMenu creates the opener and a hidden shortcut menu; each button carries
 * its number in user data, which the press handler reads back to choose an action. Menus, popup
 * and overlay are found, toggled and removed by child tag, so a tag must stay unique among the
 * console's children. Mail receipts and card sales are queued as paced steps, while lucky items go
 * out in a single request. LATENCY owns the state of the latency test, and the console copies it
 * whenever the overlay is rebuilt.
 */
#include "cRondelCheat.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <set>
#include <vector>

#include "screens/InGame/CSceneGame.h"
#include "client/cNet.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/DevConsole/LATENCY.h"
#include "cRondelCheatPopup.h"
#include "model/cPacedRequests.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

namespace {

// The order is that of the cases in runShortcut, so a label and its case must move together. The
// latency entry has to stay last, because drawMenu keeps the label of the last button for the
// On/Off caption.
constexpr const char* kShortcutLabels[cRondelCheat::kShortcutCount] = {
    "Mail Box Receive", "Text Input", "ReConnect", "ReStart", "Card Sell", "LuckyItem Sell", "Dice Number",
    "Latency Test"};
constexpr int kCardKind = 2;
constexpr int kDiceNumbers = 12;
constexpr float kDicePanel = 30.0f;

// The number is stored in the pointer value itself and never dereferenced. A sender that is not a
// node gives -1, which runShortcut ignores.
intptr_t indexOf(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    return item ? reinterpret_cast<intptr_t>(item->getUserData()) : -1;
}

// Null when the in-game scene is absent or is of another type, so callers must test it.
CSceneGame* matchScene() { return dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME)); }

}  // namespace

// A console whose init fails is deleted directly, as it is not yet in the autorelease pool. A good
// one is returned autoreleased: the caller must add it to a parent or retain it to keep it.
cRondelCheat* cRondelCheat::node() {
    auto* console = new cRondelCheat();
    if (!console->init()) {
        delete console;
        return nullptr;
    }
    console->autorelease();
    return console;
}

bool cRondelCheat::init() {
    if (!CCZqLayer::init()) return false;
    // Scales with the window: a width of 1100 gives a size of 20. Every button label uses it, so
    // init has to come before drawMenu.
    m_fontSize = engine::Director::getInstance()->getWinSize().width / 55.0f;
    setTouchEnabled(true);
    setSwallowsTouches(true);
    return true;
}

bool cRondelCheat::LoadCheatData() { return m_data.LoadCheatData(); }

// Returns null only when the menu item cannot be made. A missing panel or label still leaves a
// button that can be pressed.
engine::MenuItem* cRondelCheat::makeButton(const std::string& text, float width, float height,
                                           void (cRondelCheat::*fn)(engine::Ref*), engine::Label** labelOut) {
    engine::MenuItem* item = engine::MenuItem::create(this, fn);
    if (!item) return nullptr;
    item->setContentSize(engine::Size(width, height));
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, kPanelAlpha), width, height);
    if (panel) item->addChild(panel);
    const std::string& font = m_fontName.empty() ? CCZqUILayer::s_defaultFontName : m_fontName;
    engine::Label* label = engine::Label::createWithTTF(text, font, m_fontSize);
    if (label) {
        label->setColor(engine::Color3B(255, 255, 255));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(width / 2, height / 2));
        item->addChild(label);
    } else {
        engine::logError("cRondelCheat: no font for the button <%s>", text.c_str());
    }
    // Written even when the label failed, so the caller gets null. If the item itself failed, this
    // is not reached and the caller's variable keeps its old value.
    if (labelOut) *labelOut = label;
    return item;
}

// Needs the font size set by init. Each call adds a new opener and a new shortcut menu without
// removing earlier ones.
void cRondelCheat::drawMenu() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::MenuItem* opener = makeButton("Open Rondel Cheat", kButtonWidth, kButtonHeight, &cRondelCheat::OpenMenu);
    if (opener) {
        opener->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        opener->setPosition(engine::Vec2(window.width / 2, window.height - kButtonHeight / 2));
        engine::Menu* menu = engine::Menu::createWithItem(opener);
        menu->setPosition(engine::Vec2(0, 0));
        addChild(menu, 1);
    }
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < kShortcutCount; ++i) {
        engine::Label* label = nullptr;
        engine::MenuItem* item = makeButton(kShortcutLabels[i], kButtonWidth, kButtonHeight, &cRondelCheat::InputCheat,
                                            &label);
        // Positions come from i and not from the size of the list, so a button that could not be
        // made leaves a gap and the others keep their places.
        if (!item) continue;
        const int row = i < 4 ? 0 : 1;
        item->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Two rows of four, anchored at the left edge. Index 5 is row 1, column 1: x is the centre
        // - 135 and y is the window height - 97.5. The first row spans 40 to 75 below the top,
        // just clear of the opener, which takes the top 35.
        item->setPosition(engine::Vec2(window.width / 2 - 270 + static_cast<float>(i % 4) * 135,
                                       window.height - 57.5f - static_cast<float>(row) * 40));
        item->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        if (i == kShortcutCount - 1) m_latencyButton = label;
        items.push_back(item);
    }
    engine::Menu* shortcuts = engine::Menu::createWithArray(items);
    shortcuts->setPosition(engine::Vec2(0, 0));
    shortcuts->setVisible(false);
    addChild(shortcuts, 1, kShortcutMenuTag);
    // Sets the first On/Off caption, and brings back the overlay if a test is already running when
    // the console is drawn.
    UpdateLatencyTest(m_latencyButton);
}

// Dropping the dice menu here makes the opener work as a way back: opening the dice menu hid the
// shortcuts, so this press removes the dice and shows the shortcuts again.
void cRondelCheat::OpenMenu(engine::Ref*) {
    if (engine::Node* shortcuts = getChildByTag(kShortcutMenuTag)) shortcuts->setVisible(!shortcuts->isVisible());
    removeChildByTag(kDiceMenuTag, true);
}

void cRondelCheat::InputCheat(engine::Ref* sender) {
    const int index = static_cast<int>(indexOf(sender));
    engine::log("input cheat index %d", index);
    runShortcut(index);
}

void cRondelCheat::runShortcut(int index) {
    cGlobal* global = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    switch (index) {
    case 0: {
        // One receipt per mail, 100 ms apart on the scheduler instead of sleeping on the main thread.
        std::deque<cPacedRequests::Step> steps;
        for (const auto& mail : *global->getMailBoxList()) {
            const long long id = mail.first;
            // The id is captured by value because the step runs later, when the mailbox list may
            // have changed.
            steps.emplace_back([id] { cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(id); });
        }
        cPacedRequests::start(std::move(steps));
        break;
    }
    case 1: {
        // Removing the old popup first keeps at most one under this tag, and a repeated press
        // starts with a fresh field.
        removeChildByTag(kCheatPopupTag, true);
        cRondelCheatPopup* popup = cRondelCheatPopup::node();
        if (!popup) break;
        popup->InitGreetingInput();
        popup->setTouchPriority(getTouchPriority());
        addChild(popup, 2, kCheatPopupTag);
        break;
    }
    case 2:
        net->CloseAllSocket(true);
        net->ShowMessageBoxDisconnect(net->getDisconnectType(), 0, "", "");
        break;
    case 3:
        cSceneManager::sharedClass()->RestartApp("cheat console", false);
        break;
    case 4: {
        cInventory* inventory = global->getInventory();
        cPlayer* me = global->GetMyPlayerInfoInLobby();
        if (!inventory || !me) break;
        const int64_t equipped = cUtil::getEquipCardOwnedItemUID(me);
        // Batches of ten, one card's pause apart, as the cards are collected.
        std::deque<cPacedRequests::Step> steps;
        std::vector<long long> batch;
        for (const auto& entry : inventory->getInvenList()) {
            if (!entry.second) continue;
            const stRONDEL_ITEM* card = entry.second->GetHaveItem();
            const _ITEM_INFO* info = global->GetItemInfo(card->ItemInfoUID);
            // Keeps only items of the card kind that have a known record, and leaves out the card
            // the player has equipped.
            if (!info || info->itemType != kCardKind || card->OwnedItemUID == equipped) continue;
            batch.push_back(card->OwnedItemUID);
            std::vector<long long> ready;
            // The swap hands the full batch to this step and leaves batch empty for the next card.
            // Every card adds a step, but only each tenth one sends. With 23 cards, steps 10 and
            // 20 send ten each, the other 21 do nothing, and a final step sends the last 3.
            if (static_cast<int>(batch.size()) == kBatchOfResale) ready.swap(batch);
            steps.emplace_back([ready] {
                if (!ready.empty()) cNet::sharedClass()->SendCS_RESELLING(ready);
            });
        }
        // Sends the remainder; when the number of cards is a multiple of ten there is none and no
        // step is added.
        if (!batch.empty()) steps.emplace_back([batch] { cNet::sharedClass()->SendCS_RESELLING(batch); });
        cPacedRequests::start(std::move(steps));
        break;
    }
    case 5: {
        cInventory* inventory = global->getInventory();
        cPlayer* me = global->GetMyPlayerInfoInLobby();
        if (!inventory || !me) break;
        const std::vector<int64_t> slots = cUtil::getEquipSkillItemOwnedItemUIDList(me);
        const std::set<int64_t> equipped(slots.begin(), slots.end());
        std::vector<long long> items;
        for (const auto& entry : inventory->getSkillItemList()) {
            // The limit counts the items chosen, not the entries looked at, so equipped ones do
            // not use it up. Anything beyond 50 is left for another press.
            if (static_cast<int>(items.size()) >= kMaxLuckyItemSale) break;
            if (!entry.second) continue;
            const int64_t uid = entry.second->getSkillItem().ownedSkillUID;
            if (equipped.count(uid)) continue;
            items.push_back(uid);
        }
        if (!items.empty()) net->SendCS_SELL_SKILL_ITEM(items);
        break;
    }
    case 6:
        OpenDiceUiMenu();
        break;
    case 7:
        ToggleLatencyTest();
        break;
    default:
        break;
    }
}

// Toggles the shortcuts instead of hiding them outright, which relies on being called from a
// visible shortcut button. Any earlier dice menu is replaced.
void cRondelCheat::OpenDiceUiMenu() {
    if (engine::Node* shortcuts = getChildByTag(kShortcutMenuTag)) shortcuts->setVisible(!shortcuts->isVisible());
    removeChildByTag(kDiceMenuTag, true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    std::vector<engine::MenuItem*> items;
    for (int n = 1; n <= kDiceNumbers; ++n) {
        engine::MenuItem* item = makeButton(std::to_string(n), kDicePanel, kDicePanel, &cRondelCheat::InputDiceNum);
        if (!item) continue;
        const bool first = n <= 6;
        // Two columns of six, 1-6 on the left and 7-12 on the right. For n = 9, x is 50 and y is
        // the window height - 120 - 70.
        item->setPosition(engine::Vec2(first ? 15.0f : 50.0f,
                                       window.height - 120 - 35 * static_cast<float>(first ? n - 1 : n - 7)));
        // Holds the dice number itself, from 1, not a zero-based index; InputDiceNum puts it into
        // the command unchanged.
        item->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(n)));
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(engine::Vec2(0, 0));
    addChild(menu, 1, kDiceMenuTag);
}

// The dice number travels as a text command through the match scene; outside a match the press
// does nothing.
void cRondelCheat::InputDiceNum(engine::Ref* sender) {
    CSceneGame* game = matchScene();
    if (!game) return;
    char text[32];
    std::snprintf(text, sizeof(text), "/dice %d", static_cast<int>(indexOf(sender)));
    game->NET_CHEAT(0, nullptr, 0, text);
}

void cRondelCheat::ToggleLatencyTest() {
    if (m_latencyTesting)
        LATENCY::TestStop();
    else
        LATENCY::TestStart();
    // Reads the state back from LATENCY instead of flipping the flag here, so the caption and
    // overlay show what the test is really doing.
    UpdateLatencyTest(m_latencyButton);
}

// Rebuilds the overlay from nothing on each call. The label is a child of the overlay, so its
// pointer is cleared as soon as the overlay is removed.
void cRondelCheat::UpdateLatencyTest(engine::Label* button) {
    removeChildByTag(kLatencyOverlayTag, true);
    m_latencyLabel = nullptr;
    m_latencyButton = button;
    m_latencyTesting = LATENCY::getIsTesting();
    if (m_latencyTesting) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        engine::LayerColor* panel =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, kPanelAlpha), kButtonWidth, kButtonHeight);
        if (panel) {
            panel->setPosition(engine::Vec2(window.width - kButtonWidth, window.height - kButtonHeight));
            const std::string& font = m_fontName.empty() ? CCZqUILayer::s_defaultFontName : m_fontName;
            m_latencyLabel = engine::Label::createWithTTF("Latency : 0ms", font, m_fontSize);
            if (m_latencyLabel) {
                m_latencyLabel->setColor(engine::Color3B(255, 255, 255));
                m_latencyLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                m_latencyLabel->setPosition(engine::Vec2(kButtonWidth / 2, kButtonHeight / 2));
                panel->addChild(m_latencyLabel);
            }
            addChild(panel, 1, kLatencyOverlayTag);
        }
        // The float literal picks the other overload; a plain 0 would be ambiguous with the
        // pointer one. This call fills in the text and sends a first packet without waiting for
        // the scheduler.
        UpdateLatencyTest(0.0f);
        schedule(&cRondelCheat::UpdateLatencyTest, 0.0f);
        // The caption names what the next press will do, so it reads Off while the test runs.
        if (m_latencyButton) m_latencyButton->setString("Latency Test Off");
    } else {
        unschedule(&cRondelCheat::UpdateLatencyTest);
        if (m_latencyButton) m_latencyButton->setString("Latency Test On");
    }
}

// The overlay's presence is the condition for working: without it no text is set and no packet is
// sent. The average is read before sending, so the packet sent here is not yet in the figure. A
// missing label does not stop the packets.
void cRondelCheat::UpdateLatencyTest(float) {
    if (!getChildByTag(kLatencyOverlayTag)) return;
    if (m_latencyLabel) {
        char text[64];
        std::snprintf(text, sizeof(text), "Latency : %" PRId64 "ms", LATENCY::GetAvgTime());
        m_latencyLabel->setString(text);
    }
    LATENCY::SendPacket();
}
