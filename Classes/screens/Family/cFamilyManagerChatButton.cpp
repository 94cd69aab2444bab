// The family chat button of the scenes, its unread badge and the lobby's last-message banner.
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Chat/cChatUiPopup.h"
#include "cFamilyHomeScene.h"
#include "cFamilyManager.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// Counts up to 999 are shown as they are; 1000 and up become "999+".
constexpr int kMostShownCount = 999;
constexpr int kLobbyHudTag = 36;  // tagLOBBY_UI_INTERACTION_HUD
// Seconds for each fade of the last-message banner, both in and out.
constexpr float kFade = 0.2f;

// Scenes without the family chat button.
bool sceneWithoutButton(int id) {
    // The default is to have a button, so a new scene id gets one unless it is added here. The
    // list steers both adding and removing, which keeps the two in step.
    switch (id) {
        case SCENE_INTRO:
        case SCENE_PATCH:
        case SCENE_LOGIN:
        case SCENE_LOBBY:
        case SCENE_CHARCREATE:
        case SCENE_ROOM:
        case SCENE_INGAMELOADING:
        case SCENE_INGAME:
        case SCENE_AIMATCH:
        case SCENE_BOOKMARK_FRIEND:
        case SCENE_EASYMODE:
        case SCENE_CHAMPION_LEAGUE:
        case SCENE_GUIDE:
        case SCENE_FAMILY_ENTER:
        case SCENE_JACKPOT_LEAGUE:
        case SCENE_RECONNECT:
        case SCENE_RESTART:
            return true;
        default:
            return false;
    }
}

// Finds the lobby's left menu, which holds the unread badge and the banner's place. It returns
// null when the scene is null or not a lobby, or while no child with the HUD tag hangs in it, so
// callers must check the result.
CCZqUILayer* lobbyMenu(cSceneBase* scene) {
    auto* lobby = dynamic_cast<cLobbyScene*>(scene);
    if (!lobby || !lobby->getChildByTag(kLobbyHudTag)) return nullptr;
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    return hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT) : nullptr;
}
}  // namespace

// Puts the button in the current scene, not in the owner. The owner only has to be non-null, and
// its type decides whether the scene list applies. Repeated calls are harmless, since a button
// already present under the tag ends the call before a second one is built.
void cFamilyManager::addFamilyChatBtn(engine::Node* owner) {
    if (!owner || !isFamilyMember()) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene) return;
    const bool popupOwner = dynamic_cast<CCZqPopup*>(owner) != nullptr;
    // A popup owner skips this block, so a popup opened over a listed scene such as the lobby can
    // still bring the button up. For other owners a listed scene also loses a button it already
    // has.
    if (!popupOwner && sceneWithoutButton(scenes->getCurSceneID())) {
        scene->removeChildByTag(kTagChatButton, true);
        return;
    }
    if (scene->getChildByTag(kTagChatButton)) return;
    CCZqUILayerEx* button = CCZqUILayerEx::simpleUI("spr/lobby_bg_infor.zqspr", "Family_chat");
    if (!button) return;
    button->setCommandTarget(this, &cFamilyManager::onCommandFamilyChatBtn);
    scene->addChild(button, 1, kTagChatButton);
    // Here only the button's picture is hidden; the layer itself stays in the scene with its tag,
    // so badge updates still find it.
    if (scenes->getCurSceneID() == SCENE_TREASURE_INGAME)
        if (CCZqSprite* look = button->getControlAsCCZqSprite("<scene>family_chat")) look->setVisible(false);
    updateFamilyChatCount(button, getNewFamilyChatCount());
    updateFamilyOnlineCount();
}

// Takes the button away only when the player is no longer a family member or the scene is on the
// list; in other cases it stays, whatever the name suggests.
void cFamilyManager::removeFamilyChatBtn() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene) return;
    if (!isFamilyMember() || sceneWithoutButton(scenes->getCurSceneID())) scene->removeChildByTag(kTagChatButton, true);
}

// Refreshes the unread mark in whichever place the current scene has for it and returns the unread
// count. The result is 0 while the chat window is open, even if new lines are waiting.
int cFamilyManager::updateAllFamilyChatBtn() {
    // The open window shows the lines itself and moves the view time when it does.
    if (cChatUiPopup::get()) return 0;
    const int count = getNewFamilyChatCount();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    // The tagged button comes first because a popup may have added one even in a listed scene.
    // Only without it do the lobby menu and the in-game HUD get their turn.
    if (auto* button = scene ? dynamic_cast<CCZqUILayer*>(scene->getChildByTag(kTagChatButton)) : nullptr) {
        updateFamilyChatCount(button, count);
    } else if (scenes->getCurSceneID() == SCENE_LOBBY) {
        if (CCZqUILayer* menu = lobbyMenu(scene)) updateFamilyChatCount(menu, count);
    } else if (scenes->getCurSceneID() == SCENE_INGAME && count > 0) {
        // The in-game HUD gets a plain "new" mark without a number, and this branch only turns it
        // on; a count of 0 does not turn it off.
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr) hud->ShowNewSpr(true);
    }
    return count;
}

// Works on any layer that has the two named controls, so the scene button and the lobby menu share
// it. If either control is missing, nothing is changed.
void cFamilyManager::updateFamilyChatCount(CCZqUILayer* layer, int count) {
    if (!layer) return;
    CCZqSprite* box = layer->getControlAsCCZqSprite("<_scene>family_chat_box");
    CCZqFont* text = layer->getControlAsCCZqFont("<_text>family_chat_num");
    if (!box || !text) return;
    if (!isMyFamily(getFamID()) || count == 0) {
        box->setVisible(false);
        text->setVisible(false);
        return;
    }
    box->setVisible(true);
    text->setVisible(true);
    text->setText(count > kMostShownCount ? "999+" : std::to_string(count).c_str());
    // The layout width is the room the design gives the number. It is read before the layout is
    // switched off, and the text is then measured for comparison with it.
    const float controlWidth = text->getLayoutWidth();
    text->enableLayout(false);
    const float textWidth = text->getTextBounding().size.width;
    // The scale goes back to 1 first, so a short count after a long one does not keep the wider
    // box.
    box->setScale(1.0f);
    const float overflow = textWidth - controlWidth;
    const float boxWidth = box->getContentSize().width;
    if (overflow > 0 && boxWidth > 0) {
        // The box grows by just the width that the text lacks. With a layout width of 30, a text
        // width of 42 and a box width of 60, the overflow is 12 and the scale is 72 / 60 = 1.2.
        // The check on boxWidth above prevents a division by zero.
        box->setScaleX((boxWidth + overflow) / boxWidth);
        if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_LOBBY)
            text->setPositionX(text->getPositionX() - overflow);
    } else {
        text->enableLayout(true);
    }
}

// Serves both the chat button and the lobby banner. The command is the pressed control's name as a
// C string. The sound plays for any command, but the chat opens only for "<btn>family_chat" and
// only while no out-game script is in use.
void cFamilyManager::onCommandFamilyChatBtn(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    const char* name = static_cast<const char*>(command);
    if (!name || std::string(name) != "<btn>family_chat") return;
    cChatUiPopup::show(2);
    cMissionManager::sharedClass()->outactionMissioninfo();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_FAMILY_HOME)
        if (auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->getCurScene())) home->outAllSlideUI();
}

// Shows the latest ordinary chat line as a short banner in the lobby menu. A line is offered only
// if it is newer than the last showing, so repeated calls do not bring the same one back.
void cFamilyManager::showFamilyChatLastMsg() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene || !isMyFamily(getFamID())) return;
    const stFAMILY_CHAT_LIST_DATA* newest = nullptr;
    // The search runs from the back of the list, skipping notices, links and lines the player's
    // settings hide. The pointer it keeps refers into m_vecChatList, so the list must not change
    // before the banner's texts are set below.
    for (auto it = m_vecChatList.rbegin(); it != m_vecChatList.rend(); ++it) {
        if (it->cChatKind == FAM_CHAT_NORMAL && checkFamilyChatShowSetting(*it)) {
            newest = &*it;
            break;
        }
    }
    // Chat times are in milliseconds and the stored time is in seconds. A line at 100500 ms counts
    // as 100, so it is skipped when the last showing was at 100 or later.
    if (!newest || newest->chatTimeMs / 1000 <= m_lastMsgShowTime) return;
    m_lastMsgShowTime = cGlobal::sharedClass()->getServerTime();
    CCZqUILayer* menu = lobbyMenu(scene);
    engine::Node* holder = menu ? menu->getControl("<layer>family_chat_msg") : nullptr;
    // A banner still showing fades out; it stands in the menu's holder, where the new one goes.
    for (engine::Node* parent : {static_cast<engine::Node*>(scene), holder}) {
        engine::Node* old = parent ? parent->getChildByTag(kTagChatLastMsg) : nullptr;
        if (!old) continue;
        // Stopping the actions also drops the old banner's own removal, so the new sequence has to
        // end in RemoveSelf. Clearing the tag keeps a later lookup from finding the fading banner
        // instead of the new one.
        old->stopAllActions();
        old->setTag(-1);
        old->runAction(engine::Sequence::create(engine::FadeOut::create(kFade), engine::RemoveSelf::create(), nullptr));
    }
    CCZqUILayerEx* banner = CCZqUILayerEx::simpleUI("spr/lobby_bg.zqspr", "family_chat_msg");
    if (!banner) return;
    banner->setCommandTarget(this, &cFamilyManager::onCommandFamilyChatBtn);
    // The banner starts fully transparent because its first action is a fade in.
    banner->setOpacity(0);
    if (!holder) return;
    holder->addChild(banner, 1, kTagChatLastMsg);
    // The option value is used as the number of seconds the banner stays between its two fades.
    const float stay = static_cast<float>(cGlobal::sharedClass()->GetOptionGroupValue(1, 21));
    banner->runAction(engine::Sequence::create(engine::FadeIn::create(kFade), engine::DelayTime::create(stay),
                                               engine::FadeOut::create(kFade), engine::RemoveSelf::create(), nullptr));
    std::string name = cStringTable::sharedClass()->getText("v64_1387").c_str();
    STRINGUTIL::replace(name, "##UserName##", newest->szSenderName);
    if (CCZqFont* who = banner->getControlAsCCZqFont("<_text>family_chat_name")) who->setText(name.c_str());
    if (CCZqFont* line = banner->getControlAsCCZqFont("<_text>family_chat_msg"))
        line->setTextCanonical(newest->strText.c_str(), line->getLayoutWidth(), "...");
}
