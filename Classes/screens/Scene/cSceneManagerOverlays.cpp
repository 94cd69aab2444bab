// The scene manager's small overlays: the server-check reward notice, the web event page, the
// developer memory overlay and the screen-recording status.
#include <cstdio>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Popup/cWebViewPopup.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "zqrender/ZqResManager.h"

namespace {

// Shows the small overlays that sit on top of whichever scene is current: the reward notice after
// a server check, the web event page and a developer box with render resource figures. It also
// passes a change of recording status to the screen that displays it. The reward notice goes
// through the popup manager and leads into ReConnect when closed, while the developer box is a
// direct child of the current layer and is rebuilt on each call.
constexpr const char* kNoticeFile = "spr/lobby_notice.zqspr";
constexpr int kRewardSlots = 3;
constexpr int kMemoryAlpha = 128;

}  // namespace

bool cSceneManager::MaintenanceCheckReward() {
    const stServerCheckReward reward = cDataFileManager::sharedClass()->getServerCheckRewardInfo();
    int ids[kRewardSlots];
    int count = 0;
    // Empty slots hold -1 and are squeezed out, keeping the order. Stock {-1, 40, 7} gives ids
    // {40, 7} and count 2, which selects the layout "Update_item2" and fills its controls item1
    // and item2.
    for (int i = 0; i < kRewardSlots; ++i)
        if (reward.stock[i] != -1) ids[count++] = reward.stock[i];
    if (count == 0) return false;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kNoticeFile, "Update_pop", true);
    if (!popup) return false;
    popup->setOnClosePopupTarget(this, &cSceneManager::ReConnect);
    char scene[32];
    std::snprintf(scene, sizeof scene, "Update_item%d", count);
    // Without this layout the popup is still shown, only with no icons or names, so the reconnect
    // on closing stays reachable.
    if (CCZqUILayer* content = CCZqUILayer::simpleUI(kNoticeFile, scene)) {
        cGlobal* global = cGlobal::sharedClass();
        for (int i = 0; i < count; ++i) {
            char name[32];
            // An id found in the item table is passed as an item, any other as a store id; the
            // unused one of the pair is -1.
            const bool isItem = global->GetItemInfo(ids[i]) != nullptr;
            const int itemId = isItem ? ids[i] : -1;
            const int storeId = isItem ? -1 : ids[i];
            std::snprintf(name, sizeof name, "<layer>item%d", i + 1);
            if (CCZqLayer* icon = content->getControlAsCCZqLayer(name))
                cUtil::AddIconImage(icon, -1, itemId, storeId, 0, 0, false, false);
            std::snprintf(name, sizeof name, "<text>item%d", i + 1);
            cUtil::SetIconName(content->getControlAsCCZqFont(name), itemId, storeId, 0, 0);
        }
        if (engine::Node* holder = popup->getControl("<layer>item"))
            holder->addChild(content);
    }
    // True means the notice is up and its closing will call ReConnect; on false no notice was
    // shown.
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, -1, false) != -1;
}

bool cSceneManager::IsWebEventOn() const {
    return !CLocalizeManager::sharedClass()->getEventURL(kWebEventUrlKind).empty();
}

void cSceneManager::OpenWebEventUrl() {
    const std::string url = CLocalizeManager::sharedClass()->getEventURL(kWebEventUrlKind);
    // The page opens whether or not the lobby is built; only the refresh on closing needs both.
    cWebViewPopup* page = cWebViewPopup::ShowWebViewPopup(ZqString(url), WV_TITLE_4);
    // Closing the page refreshes the lobby's mail box (an event may have sent a gift).
    if (auto* lobby = dynamic_cast<cLobbyScene*>(GetSceneBase(SCENE_LOBBY)); page && lobby)
        page->setOnClosePopupTarget(lobby, &cLobbyScene::OnCouponWebViewClose);
}

void cSceneManager::closeWebView() {
    if (m_pCurScene) m_pCurScene->closeWebView();
}

void cSceneManager::showMemoryInfo(float) {
    if (!m_pCurScene) return;
    // The old box goes before the switch is tested, so turning the watermark off clears the
    // overlay at the next call, and a repeated call replaces the box instead of stacking another.
    m_pCurScene->removeChildByTag(kMemoryInfoTag);
    if (!cGlobal::sharedClass()->getWaterMark()) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float width = win.width / 7.0f;
    const float height = win.height / 20.0f;
    engine::LayerColor* box =
        engine::LayerColor::create(engine::Color4B(255, 255, 0, kMemoryAlpha), width, height);
    if (!box) return;
    // Sits in the bottom right corner: in a window 700 wide the box is 100 wide and starts at x
    // 600.
    box->setPosition(engine::Vec2(win.width - width, 0));
    const float fontSize = win.width / 55.0f;
    ZqResManager* resources = ZqResManager::Singleton();
    char lines[2][64];
    std::snprintf(lines[0], sizeof lines[0], "Sprite count:%d", resources->GetCount());
    // Integer division drops the fraction, so 2.9 MiB of resources prints as 2M.
    std::snprintf(lines[1], sizeof lines[1], "Memory:%lldM",
                  static_cast<long long>(resources->GetTotalSize() / (1024ull * 1024ull)));
    for (int i = 0; i < 2; ++i) {
        CCZqFont* label = CCZqFont::fontWithFile(CCZqUILayer::s_defaultFontName.c_str(), fontSize);
        if (!label) continue;
        label->setShadow(engine::Color4B(0, 0, 0, 255), engine::Vec2(1, -1));
        label->enableShadow(true);
        label->setText(lines[i]);
        label->setPosition(engine::Vec2(0, height - fontSize * static_cast<float>(i + 1)));
        box->addChild(label);
    }
    m_pCurScene->addChild(box, kMemoryInfoZOrder, kMemoryInfoTag);
}

// The state passed in is ignored; the lobby or the first HUD is only told to update its recording
// controls. In other scenes, or in the game before a board exists, nothing happens.
void cSceneManager::updateRecordStatus(int) {
    if (m_curSceneID == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(GetSceneBase(SCENE_LOBBY))) lobby->UpdateRecordUI();
    } else if (m_curSceneID == SCENE_INGAME) {
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr) hud->UpdateRecordUI();
    }
}
