/*
 * Lets the player gather emoticons page by page and send them together. Each page is a popup layer
 * of its own inside one slot, and its buttons report to the same command handler as the chooser's
 * tabs and buttons. The current page number ties the parts together: it decides which layer shows,
 * which tab is hidden, which label is written and how a pick is encoded. The on or off state of
 * emoticons is not kept here but read from the board's first HUD each time.
 */
#include "CEmoticonPopUp.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "PopupQueries.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "model/cSoundManager.h"
#include "screens/InGame/CCZqPopupX.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"

namespace {
constexpr int kOpenAction = 1;
constexpr int kNoticeOpenAction = 3;
constexpr const char* kNoticeFile = "spr/lobby_pop.zqspr";
constexpr const char* kNoticeScene = "system_pop2_ok";
constexpr const char* kPromotionTabs[3] = {"<btn>tab_promotion1", "<btn>tab_promotion2", "<btn>tab_promotion3"};
constexpr const char* kPromotionTexts[3] = {"<_text>promotion1", "<_text>promotion2", "<_text>promotion3"};
constexpr const char* kPromotionKeys[3] = {"gs1019", "gs1020", "gs1021"};

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }

void showControl(CCZqPopup* popup, const char* name, bool visible) {
    if (engine::Node* control = popup->getControl(name)) control->setVisible(visible);
}
void write(CUIPopUp* popup, const char* control, const ZqString& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}

// The index of "<btn>imoticon_N" (any case, N of 0 to 256), else -1.
int emoticonIndex(const char* command) {
    static const char kPrefix[] = "<btn>imoticon_";
    const size_t n = sizeof(kPrefix) - 1;
    if (strncasecmp(command, kPrefix, n) != 0) return -1;
    int index = -1, used = 0;
    // The %n count finds where the number ended, so trailing characters are refused:
    // "<btn>imoticon_12" gives 12, "<btn>imoticon_12x" gives -1.
    if (std::sscanf(command + n, "%d%n", &index, &used) != 1 || command[n + used] != '\0') return -1;
    return index >= 0 && index <= CEmoticonPopUp::kMaxIndex ? index : -1;
}
}  // namespace

CEmoticonPopUp* CEmoticonPopUp::node() { return finishNode(new CEmoticonPopUp); }

CUIHud* CEmoticonPopUp::firstHud() { return g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr; }

// Without a board or HUD the emoticons count as enabled.
bool CEmoticonPopUp::IsDisableImoticon() { return firstHud() && CUIHud::getDisableImoticon(); }

void CEmoticonPopUp::runOpening(CUIPopUp* popup) {
    engine::Node* body = popup->getUINode();
    if (!body) return;
    // Ends any action already running on the body, which would otherwise compete with the scale
    // and fade started below.
    body->stopAllActions();
    body->setScaleX(kOpenScaleX);
    body->setScaleY(kOpenScaleY);
    body->setOpacity(0);
    // The body springs from 0.9 by 0.3 to an even 0.81 in 0.4 seconds. The fade takes only 0.15
    // seconds, so the body is opaque while it still swings.
    body->runAction(engine::Spawn::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kOpenTime, kOpenScale), kOpenPeriod),
        CCZqRecurseFadeTo::create(kOpenFade, 255, false), nullptr));
}

bool CEmoticonPopUp::initEmoticonPopUp() {
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, "pop", false, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    m_CurrentPage = 0;
    // The tab of the open page is hidden, and page 0 opens first.
    showControl(this, "<btn>tab_imoticon", false);
    for (int i = 0; i < 3; ++i) {
        showControl(this, kPromotionTabs[i], true);
        const std::string present = std::string(kPromotionTabs[i]) + "_d";
        // A promotion page counts as present when the scene holds its tab's "_d" control. The flag
        // later decides whether the tab has a label and reacts to a press.
        m_Promotion[i] = getControl(present.c_str()) ? 1 : 0;
    }
    if (CCZqLayer* slot = getControlAsCCZqLayer("<layer>imoticonslot")) {
        for (int page = 0; page < kPages; ++page) {
            char scene[32];
            std::snprintf(scene, sizeof(scene), "slot_imoticon_%d", page);
            CCZqPopupX* layer = CCZqPopupX::simplePopup(kFile, scene, false);
            // A page whose scene cannot be built leaves its entry null; showPage and the pick
            // handling both check for that.
            if (!layer) continue;
            layer->stopEffectSpriteAnimation();
            layer->adjustUINodeToPivot(true);
            layer->setCommandTarget(this, &CEmoticonPopUp::onCommand);
            layer->setTag(page + 1);
            layer->setVisible(page == 0);
            slot->addChild(layer);
            m_PageLayers[page] = layer;
        }
    }
    m_Picks.clear();
    setCommandTarget(this, &CEmoticonPopUp::onCommand);
    UpdateImoticonState();
    setText();
    return true;
}

void CEmoticonPopUp::setText() {
    write(this, "<_text>imoticon", popupquery::text("gs1018"));
    // Every tab first gets its resting label, blank for an absent promotion. The open page's label
    // is written last because it replaces one of these.
    for (int i = 0; i < 3; ++i)
        write(this, kPromotionTexts[i], m_Promotion[i] ? popupquery::text(kPromotionKeys[i]) : ZqString(""));
    char key[16];
    // Page 0 writes gs1014 to the base label; page 2 writes gs1016 to "<_text>promotion2", as the
    // promotion arrays start at 0 while their pages start at 1.
    std::snprintf(key, sizeof(key), "gs%d", m_CurrentPage + 1014);
    const char* control = m_CurrentPage == 0 ? "<_text>imoticon" : kPromotionTexts[m_CurrentPage - 1];
    write(this, control, popupquery::text(key));
}

void CEmoticonPopUp::showPage() {
    for (int page = 0; page < kPages; ++page)
        if (m_PageLayers[page]) m_PageLayers[page]->setVisible(page == m_CurrentPage);
    setText();
}

void CEmoticonPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    const int index = emoticonIndex(command);
    if (index >= 0) {
        auto* page = dynamic_cast<CCZqUILayer*>(m_PageLayers[m_CurrentPage]);
        // A pick counts only if the open page really has that button and fewer than four are held;
        // a fifth press makes a sound and nothing more.
        if (!page || !page->getControl(command) || static_cast<int>(m_Picks.size()) >= kMaxPicks) return;
        char pick[32];
        // Button 7 on page 2 becomes "(2,7)" for the chat line and scene "imoticon_2_7" for the
        // preview.
        std::snprintf(pick, sizeof(pick), "(%d,%d)", m_CurrentPage, index);
        char scene[32];
        std::snprintf(scene, sizeof(scene), "imoticon_%d_%d", m_CurrentPage, index);
        m_Picks.add(getControlAsCCZqLayer("<layer>imoticon"), pick, scene, engine::Size(kPreviewWidth, kPreviewHeight),
                    20, kPreviewStep);
        return;
    }
    if (is(command, "<btn>tab_imoticon")) {
        m_CurrentPage = 0;
        showControl(this, "<btn>tab_imoticon", false);
        for (const char* tab : kPromotionTabs) showControl(this, tab, true);
        showPage();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (!is(command, kPromotionTabs[i])) continue;
        // An absent promotion's tab leaves the current page as it was.
        if (!m_Promotion[i]) return;
        m_CurrentPage = i + 1;
        showControl(this, "<btn>tab_imoticon", true);
        // The opened tab disappears while the other two and the base tab show, so there is a way
        // to each other page.
        for (int k = 0; k < 3; ++k) showControl(this, kPromotionTabs[k], k != i);
        showPage();
        return;
    }
    if (is(command, "<btn>back")) {
        m_Picks.removeLast(getControlAsCCZqLayer("<layer>imoticon"));
    } else if (is(command, "<btn>okBtn")) {
        // The picks go out before the popup closes; closeBtn closes without sending them.
        m_Picks.send();
        closeUiPopUp();
    } else if (is(command, "<btn>closeBtn")) {
        closeUiPopUp();
    } else if (is(command, "<btn>checkbox")) {
        CUIHud* hud = firstHud();
        if (!hud) return;
        hud->ToggleImoticonState();
        // The box is redrawn from the HUD's new state rather than from the press. The notice
        // follows only when emoticons have just been turned off.
        UpdateImoticonState();
        if (IsDisableImoticon()) ShowImoticonStatePopup("s5245");
    }
}

void CEmoticonPopUp::UpdateImoticonState() {
    auto* box = getControlAsCCZqMenuItemSprite("<btn>checkbox");
    if (!box) return;
    // A selected box means that emoticons are disabled.
    if (IsDisableImoticon()) box->selected();
    else box->unselected();
}

CCZqResizablePopupEx* CEmoticonPopUp::addStateNotice(CUIPopUp* chooser, const char* textKey) {
    CCZqResizablePopupEx* notice = CCZqResizablePopupEx::simplePopup(
        kNoticeFile, kNoticeScene, true, static_cast<ePopupOpenActionType>(kNoticeOpenAction));
    // A failed build returns before the removal below, so an earlier notice stays up.
    if (!notice) return nullptr;
    notice->setTag(kStateNoticeTag);
    notice->preventTouchOutside(true);
    notice->resizeWithText(popupquery::text(textKey).c_str(), nullptr);
    // Removing by tag must come before adding, since the new notice carries the same tag. The
    // layer of page 0 also has tag 1, but it hangs in the slot and not directly on the chooser, so
    // it is not hit.
    chooser->removeChildByTag(kStateNoticeTag);
    chooser->addChild(notice);
    return notice;
}

void CEmoticonPopUp::ShowImoticonStatePopup(const char* textKey) {
    // The notice gets its own handler because its button is also called "<btn>okBtn"; in onCommand
    // that name would send the picks and close the chooser.
    if (CCZqResizablePopupEx* notice = addStateNotice(this, textKey))
        notice->setCommandTarget(this, &CEmoticonPopUp::onCommandImoticonStatePopup);
}

void CEmoticonPopUp::onCommandImoticonStatePopup(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(7), false);
    if (command && std::strcmp(command, "<btn>okBtn") == 0) removeChildByTag(kStateNoticeTag);
}

void CEmoticonPopUp::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // The back key is left to others while the chooser or one of its ancestors is hidden.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(this)) return;
    retain();  // the command closes the popup
    onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>("<btn>closeBtn")));
    // Stops the same key press from reaching further listeners after it has closed the chooser.
    if (event) event->stopPropagation();
    // May free the chooser, so nothing may touch its members after this.
    release();
}

void CEmoticonPopUp::onEnter() {
    // The base goes first, so that runOpening can stop whatever action it has started on the body.
    CUIPopUp::onEnter();
    runOpening(this);
}
