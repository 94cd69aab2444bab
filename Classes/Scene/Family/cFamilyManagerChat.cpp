/*
 * Counts the family chat lines newer than the last viewing and puts the number on whichever button
 * the current scene offers. The kept lines are filtered by the player's display settings, compared
 * with m_chatViewTime, and the sum goes through updateAllFamilyChatBtn to a scene's own button,
 * the lobby's menu or the in-game HUD. The count is worked out afresh from m_vecChatList on each
 * call, so a changed setting or view time shows at the next update.
 */
#include <string>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CUIHud.h"
#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/Chat/cChatUiPopup.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/Lobby/LobbyInteractionHud.h"
#include "Scene/Lobby/cLobbyScene.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kFamilyChatButtonTag = 5;  // a scene layer's family chat button
constexpr int kMostShownCount = 999;

bool isMemberKind(int kind) { return kind >= 0 && kind <= 9; }
bool isLoginNotice(int kind) { return kind == FAM_CHAT_NOTICE_LOGIN0 || kind == FAM_CHAT_NOTICE_LOGIN1; }

}  // namespace

void cFamilyManager::clearChatData() {
    m_vecChatList.clear();
    // View time 0 lets lines stored afterwards count as new until updateFamilyChatViewTime moves
    // it.
    m_chatViewTime = 0;
    m_lastMsgShowTime = 0;
}

void cFamilyManager::updateFamilyChatViewTime() {
    m_chatViewTime = cGlobal::sharedClass()->getServerTime();
    m_lastMsgShowTime = m_chatViewTime;
}

bool cFamilyManager::checkFamilyChatShowSetting(const stFAMILY_CHAT_LIST_DATA& line) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Without a settings store no line is filtered out.
    if (!store) return true;
    const int kind = line.cChatKind;
    if (isMemberKind(kind)) return store->getBoolForKey("FamilyChatNormalSetting", true);
    if (isLoginNotice(kind)) return store->getBoolForKey("FamilyChatConnectSetting", false);
    // Kind 10 and those from 13 up end here. They show by default, while login notices stay hidden
    // until switched on.
    return store->getBoolForKey("FamilyChatSystemSetting", true);
}

int cFamilyManager::getNewFamilyChatCount() const {
    int count = 0;
    // chatTimeMs is cut to whole seconds to match the view time, so a line from the same second
    // counts as seen: with a view time of 5, 5999 ms gives 5 and is skipped, 6000 ms gives 6 and
    // counts.
    for (const stFAMILY_CHAT_LIST_DATA& line : m_vecChatList)
        if (checkFamilyChatShowSetting(line) && line.chatTimeMs / 1000 > m_chatViewTime) ++count;
    return count;
}

int cFamilyManager::updateAllFamilyChatBtn() {
    // The open window shows the lines itself and moves the view time when it does.
    if (cChatUiPopup::get()) return 0;
    const int count = getNewFamilyChatCount();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    if (auto* button = scene ? dynamic_cast<CCZqUILayer*>(scene->getChildByTag(kFamilyChatButtonTag)) : nullptr) {
        updateFamilyChatCount(button, count);
    } else if (scenes->getCurSceneID() == SCENE_LOBBY) {
        auto* lobby = dynamic_cast<cLobbyScene*>(scene);
        LobbyInteractionHud* hud = lobby ? lobby->getInteractionHud() : nullptr;
        if (hud) updateFamilyChatCount(hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT), count);
    } else if (scenes->getCurSceneID() == SCENE_INGAME && count > 0) {
        // The HUD gets a mark without a number, and this branch only switches it on.
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr) hud->ShowNewSpr(true);
    }
    return count;
}

void cFamilyManager::updateFamilyChatCount(CCZqUILayer* layer, int count) const {
    if (!layer) return;
    CCZqSprite* box = layer->getControlAsCCZqSprite("<_scene>family_chat_box");
    CCZqFont* text = layer->getControlAsCCZqFont("<_text>family_chat_num");
    if (!box || !text) return;
    // The family info id is not always known yet; the member state alone decides then.
    const bool member = getFamilyStatus() == kMemberStatus && (getFamID() == 0 || isMyFamily(getUserInfo().FamID));
    if (!member || count == 0) {
        box->setVisible(false);
        text->setVisible(false);
        return;
    }
    box->setVisible(true);
    text->setVisible(true);
    text->setText(count > kMostShownCount ? "999+" : std::to_string(count).c_str());
    const float controlWidth = text->getLayoutWidth();
    text->enableLayout(false);
    const float textWidth = text->getTextBounding().size.width;
    // Undoes the stretch of an earlier, wider number first. With a box 40 wide, a control of 30
    // and a text of 50, overflow is 20 and the box is scaled by 60 / 40 = 1.5.
    box->setScale(1.0f);
    const float overflow = textWidth - controlWidth;
    const float boxWidth = box->getContentSize().width;
    if (overflow > 0 && boxWidth > 0) {
        box->setScaleX((boxWidth + overflow) / boxWidth);
        if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_LOBBY)
            text->setPositionX(text->getPositionX() - overflow);
    } else {
        text->enableLayout(true);
    }
}
