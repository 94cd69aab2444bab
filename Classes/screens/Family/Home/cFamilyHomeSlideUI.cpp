/*
 * Runs two slide-out panels of the family home on one shared state machine. A tap reaches
 * routeCommand, which drops it during an animation and otherwise hands its name to the panel's
 * onCommandName; that sends a request, changes a setting, or calls inAction or outAction. Those
 * two move m_state on, show the matching layer, refresh its content and hold m_busy until a
 * scheduled callback ends the animation. Each panel also tells the home scene to fade the other
 * panel's button for the same length of time. buildStateLayers has to succeed before any of this,
 * since the layers are found by their state tag.
 */
#include "cFamilyHomeSlideUI.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "cFamilyPlayer.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"
#include "engine/Event.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kColourCoolDownOption = 94;  // client option: seconds between colour changes
constexpr const char* kEmoticonPrefix = "<btn>imoticon_";
constexpr const char* kColourPrefix = "<btn>color_";

bool startsWith(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

// Null when the family home scene does not exist or is of another type; each caller then skips the
// part that concerns the scene.
cFamilyHomeScene* home() {
    return dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
}

}  // namespace

// ---- opening and closing ----

CCZqUILayerEx* cFamilyHomeSlideUI::getStateLayer(int state) const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(state));
}

bool cFamilyHomeSlideUI::buildStateLayers(const char* file, const char* const scenes[3], const char* holder,
                                          const char* content) {
    // The state value serves as index into scenes, as child tag and as loop counter, so the enum
    // must stay contiguous from 0 and in the order of the three scene names.
    for (int state = STATE_CLOSED; state <= STATE_CLOSING; ++state) {
        removeChildByTag(state);
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(file, scenes[state]);
        if (!layer) {
            engine::logError("family slide panel: no scene %s in %s", scenes[state], file);
            return false;
        }
        layer->setCommandTarget(this, &cFamilyHomeSlideUI::routeCommand);
        // The open and the closing layer each get their own copy of the content, because a node
        // can have one parent only. A change made in one copy does not show in the other until
        // that one is refreshed. A missing holder or content is tolerated; a missing layer is not.
        if (state != STATE_CLOSED)
            if (engine::Node* place = layer->getControl(holder))
                if (CCZqUILayerEx* inner = CCZqUILayerEx::simpleUI(file, content)) {
                    inner->setCommandTarget(this, &cFamilyHomeSlideUI::routeCommand);
                    place->addChild(inner, 0, 0);
                }
        addChild(layer, 0, state);
    }
    // The closed layer surely exists here, as the loop returns early otherwise. Its size becomes
    // the node's size, which onTouchBegan uses as the hit area.
    setContentSize(getStateLayer(STATE_CLOSED)->getUIRect().size);
    m_state = STATE_CLOSED;
    updateVisible();
    return true;
}

// Hidden layers have their animation stopped, and the shown one has it played, so changing m_state
// and calling this is what starts an opening or closing animation.
void cFamilyHomeSlideUI::updateVisible() {
    for (int state = STATE_CLOSED; state <= STATE_CLOSING; ++state) {
        CCZqUILayerEx* layer = getStateLayer(state);
        if (!layer) continue;
        const bool current = state == m_state;
        layer->setVisible(current);
        if (CCZqSprite* sprite = layer->GetMainSpr()) {
            if (current)
                sprite->playAnimation();
            else
                sprite->stopAnimation();
        }
    }
}

float cFamilyHomeSlideUI::getAniTime(STATE_TAG state) const {
    CCZqUILayerEx* layer = getStateLayer(state);
    CCZqSprite* sprite = layer ? layer->GetMainSpr() : nullptr;
    return sprite ? sprite->getMultiSceneLength(layer->getMultiSceneName().c_str()) : 0.f;
}

// Works only from the closed state, so a repeated call while opening or open does nothing.
void cFamilyHomeSlideUI::inAction() {
    if (m_state != STATE_CLOSED) return;
    const float length = getAniTime(STATE_OPEN);
    otherButtonAction(2, length);
    m_state = STATE_OPEN;
    updateVisible();
    m_busy = true;
    // Must follow the change of m_state: the view-options panel picks the layer to refresh by the
    // current state and would otherwise fill the one just hidden.
    refreshContent();
    scheduleOnce(&cFamilyHomeSlideUI::onInAction, length);
}

void cFamilyHomeSlideUI::outAction() {
    if (m_state != STATE_OPEN) return;
    const float length = getAniTime(STATE_CLOSING);
    otherButtonAction(1, length);
    m_state = STATE_CLOSING;
    updateVisible();
    m_busy = true;
    // The closing layer's content is a separate copy, so it needs the current ticks and selection
    // before it slides away.
    refreshContent();
    scheduleOnce(&cFamilyHomeSlideUI::onOutAction, length);
}

void cFamilyHomeSlideUI::onInAction(float) { m_busy = false; }

// Until this runs the state stays STATE_CLOSING, and inAction refuses to start from there.
void cFamilyHomeSlideUI::onOutAction(float) {
    m_state = STATE_CLOSED;
    updateVisible();
    m_busy = false;
}

bool cFamilyHomeSlideUI::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // A closed panel does not take touches on its area, so they pass on. An outside touch reaches
    // outAction in every state, which ignores it unless the panel is open.
    if (engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return m_state == STATE_OPEN;
    outAction();
    return false;
}

void cFamilyHomeSlideUI::routeCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // A command dropped here makes no sound either.
    if (!name || m_busy) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    onCommandName(name);
}

// ---- the emoticon panel ----

cFamilyChattingEmoticonSlideUI* cFamilyChattingEmoticonSlideUI::node() { return familyui::finish(new cFamilyChattingEmoticonSlideUI()); }

bool cFamilyChattingEmoticonSlideUI::InitOpenAndClosePopup() {
    static const char* const kScenes[3] = {"family_imoticon_btn", "family_imoticon_open", "family_imoticon_close"};
    return buildStateLayers(kFile, kScenes, "<_layer>imoticon", "family_imoticon_all");
}

void cFamilyChattingEmoticonSlideUI::otherButtonAction(int action, float seconds) {
    if (cFamilyHomeScene* scene = home()) scene->SetCharacterViewOptionLayerAction(action, seconds);
}

// Emoticons are sent unless the chat flood guard blocks; the dice motion is not guarded. Every
// byte of the request outside the kind and the emoticon number is 0.
void cFamilyChattingEmoticonSlideUI::onCommandName(const char* name) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The dice name has to be tested first, since it also begins with the emoticon prefix. In the
    // next branch "motion" would fail to parse as a number and end in the error log.
    if (familyui::named(const_cast<char*>(name), "<btn>imoticon_motion")) {
        stCS_FAM_CHAT chat{};
        chat.ChatKind = FAM_CHAT_DICE;
        cNet::sharedClass()->SendCS_FAM_CHAT(chat);
        family->addFamilyChatSendTime();
        outAction();
    } else if (startsWith(name, kEmoticonPrefix)) {
        // When the guard blocks, nothing is sent and the panel stays open.
        if (family->checkFamilyChatContinuousInput()) return;
        char* end = nullptr;
        const long number = std::strtol(name + std::strlen(kEmoticonPrefix), &end, 10);
        // The whole rest of the name must be a decimal number that fits one byte.
        // "<btn>imoticon_12" gives 12 with end on the terminator; "<btn>imoticon_" leaves end at
        // the start, "<btn>imoticon_12x" leaves it on the x, and both are refused.
        if (end == name + std::strlen(kEmoticonPrefix) || *end != '\0' || number < 0 || number > 255) {
            engine::logError("family emoticon: %s names no emoticon", name);
            return;
        }
        stCS_FAM_CHAT chat{};
        chat.ChatKind = FAM_CHAT_EMOTICON;
        chat.ChatData[0] = static_cast<char>(number);
        cNet::sharedClass()->SendCS_FAM_CHAT(chat);
        family->addFamilyChatSendTime();
        outAction();
    } else if (familyui::named(const_cast<char*>(name), "<_btn>close")) {
        outAction();
    } else if (familyui::named(const_cast<char*>(name), "<_btn>open")) {
        inAction();
    }
}

// ---- the view-options panel ----

cFamilyCharacterViewOptionSlideUI* cFamilyCharacterViewOptionSlideUI::node() {
    return familyui::finish(new cFamilyCharacterViewOptionSlideUI());
}

bool cFamilyCharacterViewOptionSlideUI::initFamilyPlayerColorChangePopup() {
    static const char* const kScenes[3] = {"pop_character_color_btn", "pop_character_color_open",
                                           "pop_character_color_close"};
    return buildStateLayers(kFile, kScenes, "<_layer>ui", "pop_character_color_ui");
}

void cFamilyCharacterViewOptionSlideUI::otherButtonAction(int action, float seconds) {
    if (cFamilyHomeScene* scene = home()) scene->SetEmoticonLayerAction(action, seconds);
}

// Null in the closed state, whose layer gets no content from buildStateLayers. The update methods
// then keep their values in the members and draw them at the next opening.
CCZqUILayerEx* cFamilyCharacterViewOptionSlideUI::getCurrentUILayer() const {
    CCZqUILayerEx* layer = getStateLayer(m_state);
    engine::Node* place = layer ? layer->getControl("<_layer>ui") : nullptr;
    return place ? dynamic_cast<CCZqUILayerEx*>(place->getChildByTag(0)) : nullptr;
}

void cFamilyCharacterViewOptionSlideUI::updateSlideInfo() {
    // The stored colour and switches are read once, at the first refresh. Later refreshes draw the
    // panel's own members, so a colour just picked is not overwritten by an older value.
    if (!m_loaded) {
        m_loaded = true;
        const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        if (const stFAM_HOME_PLAYER_INFO* mine =
                me ? cFamilyManager::sharedClass()->getPlayerInfoInHome(me->GetUserInfo()->userUID) : nullptr)
            m_selectedColor = mine->ColorIndex;
        if (const cOption* option = cGlobal::sharedClass()->getOption()) {
            m_showOthers = option->getFamilyOtherNickNameShow();
            m_showMine = option->getFamilyMyNickNameShow();
        }
    }
    selectColor(m_selectedColor);
    updateColorBtn();
    updatePlayerNickNameCheck();
}

// Colours count from 0 and the controls from 1: colour 2 shows "<scene>color_03_select" and hides
// the other five. The initial -1 matches no control, so nothing is marked.
void cFamilyCharacterViewOptionSlideUI::selectColor(int colour) {
    m_selectedColor = colour;
    CCZqUILayerEx* ui = getCurrentUILayer();
    for (int k = 1; ui && k <= 6; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "<scene>color_%02d_select", k);
        familyui::show(ui, name, k == colour + 1);
    }
}

void cFamilyCharacterViewOptionSlideUI::updateColorBtn() {
    CCZqUILayerEx* ui = getCurrentUILayer();
    for (int k = 1; ui && k <= 6; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "<scene>color_%02d_d", k);
        familyui::show(ui, name, !m_colorChangeAllowed);
    }
}

void cFamilyCharacterViewOptionSlideUI::updatePlayerNickNameCheck() {
    // The name tags in the room are switched even when the panel has no content to tick.
    if (cFamilyHomeScene* scene = home()) scene->showPlayerNickNames(m_showOthers, m_showMine);
    if (CCZqUILayerEx* ui = getCurrentUILayer()) {
        familyui::show(ui, "<scene>check1", m_showOthers);
        familyui::show(ui, "<scene>check2", m_showMine);
    }
}

void cFamilyCharacterViewOptionSlideUI::enableOtherPlayerNickName() {
    m_showOthers = !m_showOthers;
    if (cOption* option = cGlobal::sharedClass()->getOption()) option->setFamilyOtherNickNameShow(m_showOthers);
    updatePlayerNickNameCheck();
}

void cFamilyCharacterViewOptionSlideUI::enableMyPlayerNickName() {
    m_showMine = !m_showMine;
    if (cOption* option = cGlobal::sharedClass()->getOption()) option->setFamilyMyNickNameShow(m_showMine);
    updatePlayerNickNameCheck();
}

// Ends the wait started by colorCommand. If the panel is closed by then, only the flag changes,
// and the next opening draws the buttons enabled.
void cFamilyCharacterViewOptionSlideUI::preventColorChangeSchedule(float) {
    m_colorChangeAllowed = true;
    updateColorBtn();
}

// The button ending in 1 is colour 0, the one ending in 6 colour 5. The tint follows the
// server's colour answer.
void cFamilyCharacterViewOptionSlideUI::colorCommand(const char* name) {
    const size_t length = std::strlen(name);
    // The caller has matched the colour prefix, so the name is not empty and the last index is
    // valid. "<btn>color_04" gives '4' - '1' = 3; a name ending in the underscore falls outside 0
    // to 5 and is ignored.
    const int colour = name[length - 1] - '1';
    // Tapping the colour already selected returns before the wait is looked at, so it neither
    // sends a request nor raises the notice.
    if (colour < 0 || colour > 5 || colour == m_selectedColor) return;
    const int64_t coolDown = cDataFileManager::sharedClass()->getClientOption(kColourCoolDownOption);
    if (!m_colorChangeAllowed) {
        // The notice quotes the full length of the wait from the client option, not the time left.
        std::string text = cStringTable::sharedClass()->getText("v64_1217").c_str();
        STRINGUTIL::replace(text, "##CoolTime##", std::to_string(coolDown).c_str());
        cFamilyMessageBox::showNotice(text.c_str());
        return;
    }
    // The mark moves at once, before any answer from the server; the buttons are then covered
    // until the scheduled call allows a new change.
    selectColor(colour);
    cNet::sharedClass()->SendCS_FAM_MEMBER_COLOR(colour);
    m_colorChangeAllowed = false;
    scheduleOnce(&cFamilyCharacterViewOptionSlideUI::preventColorChangeSchedule, static_cast<float>(coolDown));
    updateColorBtn();
}

void cFamilyCharacterViewOptionSlideUI::onCommandName(const char* name) {
    if (startsWith(name, kColourPrefix))
        colorCommand(name);
    else if (familyui::named(const_cast<char*>(name), "<btn>check_box1"))
        enableOtherPlayerNickName();
    else if (familyui::named(const_cast<char*>(name), "<btn>check_box2"))
        enableMyPlayerNickName();
    else if (familyui::named(const_cast<char*>(name), "<_btn>close"))
        outAction();
    else if (familyui::named(const_cast<char*>(name), "<_btn>open"))
        inAction();
}
