/*
 * Runs the tabbed emoticon chooser: taps on emoticon buttons collect picks in a row, and OK sends
 * them. node() builds the popup through createUIPopUp() and set(), which loads the frame, then the
 * pages, then the tab buttons. Buttons of the frame and of the pages all report to onCommand(),
 * which tells them apart by control name. m_CurrentTab ties the parts together: it decides which
 * page shows, which tab button is disabled and which page's button gives a pick its size.
 */
#include "CEmoticonPopUpEx.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CEmoticonPopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "model/cSoundManager.h"
#include "engine/Director.h"
#include "engine/Event.h"

namespace {
constexpr int kOpenAction = 1;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
}  // namespace

CEmoticonPopUpEx* CEmoticonPopUpEx::node() {
    auto* popup = new CEmoticonPopUpEx;
    // A popup that fails here has not entered the autorelease pool yet, so it can be deleted
    // directly; a later release by the pool would hit freed memory.
    if (!popup->init() || !popup->createUIPopUp()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CEmoticonPopUpEx::createUIPopUp() {
    setContentSize(m_WinSize);
    return set();
}

bool CEmoticonPopUpEx::IsDisableImoticon() { return CEmoticonPopUp::IsDisableImoticon(); }

bool CEmoticonPopUpEx::set() {
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(CEmoticonPopUp::kFile, "pop", false,
                                           static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    CCZqLayer* row = getControlAsCCZqLayer("<layer>imoticon");
    // Without the row layer the width is 0, and at offset 0 onCommand() then refuses any pick.
    m_RowWidth = row ? row->getContentSize().width : 0;
    if (CCZqLayer* slot = getControlAsCCZqLayer("<layer>imoticonslot")) {
        for (int page = 0; page < kPages; ++page) {
            char scene[32];
            std::snprintf(scene, sizeof(scene), "slot_imoticon_%d", page);
            CCZqPopupX* layer = CCZqPopupX::simplePopup(CEmoticonPopUp::kFile, scene, false);
            // The first page that fails to load ends the loop, so an index in m_Pages is always
            // the page's own number.
            if (!layer) break;
            layer->setVisible(false);
            layer->stopEffectSpriteAnimation();
            // Each page is a popup of its own, so its buttons reach this chooser only through this
            // target.
            layer->setCommandTarget(this, &CEmoticonPopUpEx::onCommand);
            layer->adjustUINodeToPivot(true);
            slot->addChild(layer);
            m_Pages.push_back(layer);
        }
        if (!m_Pages.empty()) m_Pages.front()->setVisible(true);
    }
    for (int tab = 0; tab < kPages; ++tab) {
        char name[32];
        std::snprintf(name, sizeof(name), "<btn>tab_imoticon_%d", tab);
        if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(name)) m_Tabs.push_back(button);
    }
    ActiveCurrentTab();
    m_Picks.clear();
    setCommandTarget(this, &CEmoticonPopUpEx::onCommand);
    UpdateImoticonState();
    return true;
}

void CEmoticonPopUpEx::ActiveCurrentTab() {
    // The tab must exist in both lists, or the display stays as it was. With 4 pages and 4 tab
    // buttons, 0 to 3 pass and 4 returns.
    if (m_CurrentTab < 0 || m_CurrentTab >= static_cast<int>(m_Pages.size()) ||
        m_CurrentTab >= static_cast<int>(m_Tabs.size()))
        return;
    for (size_t i = 0; i < m_Pages.size(); ++i) m_Pages[i]->setVisible(static_cast<int>(i) == m_CurrentTab);
    for (size_t i = 0; i < m_Tabs.size(); ++i) m_Tabs[i]->setEnabled(static_cast<int>(i) != m_CurrentTab);
}

engine::Size CEmoticonPopUpEx::getEmoticonSize(int tab, const std::string& key) const {
    if (tab < 0 || tab >= static_cast<int>(m_Pages.size())) return engine::Size(0, 0);
    engine::Node* button = m_Pages[tab]->getControl(("<btn>imoticon_" + key).c_str());
    if (!button) return engine::Size(0, 0);
    // At a scale of 0.7272, a button 100 wide gives 72.72, cut to 72.
    const float width = std::trunc(button->getContentSize().width * CEmoticonPopUp::kPreviewScale);
    return engine::Size(width, CEmoticonPopUp::kPreviewHeight);
}

void CEmoticonPopUpEx::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    // A tab name such as "<btn>tab_imoticon_1" does not match here, because "tab_" follows its
    // "<btn>".
    if (std::strstr(command, "<btn>imoticon_")) {
        // The key is all that follows the first underscore, so "<btn>imoticon_a_1" gives "a_1".
        const char* underscore = std::strchr(command, '_');
        const std::string key = underscore ? underscore + 1 : "";
        const engine::Size size = getEmoticonSize(m_CurrentTab, key);
        // A zero width means that the current page has no such button. With a row 220 wide and an
        // offset of 150, a preview of 72 would end at 222 and is refused.
        if (key.empty() || size.width <= 0 || static_cast<float>(m_Picks.xOffset()) + size.width > m_RowWidth) return;
        char pick[96];
        // Tab 1 and key "a_1" give the pick "(1,a_1)" and the preview scene "imoticon_1_a_1".
        std::snprintf(pick, sizeof(pick), "(%d,%s)", m_CurrentTab, key.c_str());
        char scene[96];
        std::snprintf(scene, sizeof(scene), "imoticon_%d_%s", m_CurrentTab, key.c_str());
        m_Picks.add(getControlAsCCZqLayer("<layer>imoticon"), pick, scene, size, size.height / 2,
                    static_cast<int>(size.width + 2));
        return;
    }
    if (const char* tab = std::strstr(command, "<btn>tab_imoticon_")) {
        const char* last = std::strrchr(tab, '_');
        // The number is stored unchecked; ActiveCurrentTab() and getEmoticonSize() each test its
        // range before they index a list.
        m_CurrentTab = last ? std::atoi(last + 1) : 0;
        ActiveCurrentTab();
        return;
    }
    if (is(command, "<btn>back")) {
        m_Picks.removeLast(getControlAsCCZqLayer("<layer>imoticon"));
    } else if (is(command, "<btn>okBtn")) {
        m_Picks.send();
        closeUiPopUp();
    } else if (is(command, "<btn>closeBtn")) {
        closeUiPopUp();
    } else if (is(command, "<btn>checkbox")) {
        CUIHud* hud = CEmoticonPopUp::firstHud();
        if (!hud) return;
        hud->ToggleImoticonState();
        // The box is redrawn from the state after the toggle, and the notice appears only if
        // emoticons are now disabled.
        UpdateImoticonState();
        if (IsDisableImoticon()) ShowImoticonStatePopup("s5245");
    }
}

void CEmoticonPopUpEx::UpdateImoticonState() {
    auto* box = getControlAsCCZqMenuItemSprite("<btn>checkbox");
    if (!box) return;
    // The selected look stands for disabled emoticons, not enabled ones.
    if (IsDisableImoticon()) box->selected();
    else box->unselected();
}

void CEmoticonPopUpEx::ShowImoticonStatePopup(const char* textKey) {
    // The notice gets its own handler because its button is also named "<btn>okBtn", which in
    // onCommand() would send the picks and close the chooser.
    if (CCZqResizablePopupEx* notice = CEmoticonPopUp::addStateNotice(this, textKey))
        notice->setCommandTarget(this, &CEmoticonPopUpEx::onCommandImoticonStatePopup);
}

void CEmoticonPopUpEx::onCommandImoticonStatePopup(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(7), false);
    if (command && std::strcmp(command, "<btn>okBtn") == 0) removeChildByTag(CEmoticonPopUp::kStateNoticeTag);
}

void CEmoticonPopUpEx::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(this)) return;
    retain();  // the command closes the popup
    onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>("<btn>closeBtn")));
    // Stopping the event keeps the same key press from reaching later listeners.
    if (event) event->stopPropagation();
    release();
}

void CEmoticonPopUpEx::onEnter() {
    CUIPopUp::onEnter();
    CEmoticonPopUp::runOpening(this);
}
