/*
 * Builds the popup that reveals an opened cube's rewards, and supplies the static cell helpers
 * that the selection popup reuses. node() picks the layout from the size of the cube scene's
 * reward list and hides what must not show yet. InitCubeResultPopup() then reads the list again
 * and fills the cells, so the list must not change size between the two calls. Both ways of
 * filling end in ShowReward(), either directly or when the background animation finishes. The
 * rewards stay in the cube scene; without that scene the list counts as empty.
 */
#include "cCubeRewardPopup.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CubeUi.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

namespace {

constexpr int kMailCategory = 8;
constexpr int kTitleZ = 10;
constexpr int kWrappedCellTag = 1;

using cube::is;

// Without a built cube scene this refers to a static empty vector, so callers can iterate without
// a null check. Otherwise it refers to the scene's own list and follows its changes.
const std::vector<_CUBE_REWARD>& rewardList() {
    static const std::vector<_CUBE_REWARD> none;
    cCubeScene* scene = cCubeScene::getBuilt();
    return scene ? scene->getRewardList() : none;
}

}  // namespace

// ---- shared cells ----

CCZqUILayerEx* cCubeRewardPopup::CreateRewardCell(const _CUBE_REWARD& reward) {
    CCZqUILayerEx* cell = CCZqUILayerEx::simpleUI(cube::kUiFile, "item_list");
    if (!cell) return nullptr;
    if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>item"))
        cUtil::AddIconImage(icon, 0, reward.stockId, reward.skillStoreId, 0, 0, true, false);
    if (CCZqFont* name = cell->getControlAsCCZqFont("<_text>itemname")) cUtil::SetIconName(name, reward.stockId, reward.skillStoreId, 0, 0);
    cube::show(cell, "<scene>tag_completed", false);
    cube::show(cell, "<scene>tag_completed_present", false);
    return cell;
}

// A null cell still gives a wrapper, only an empty one; a null result means that the "item_bg"
// scene did not load.
CCZqUILayerEx* cCubeRewardPopup::WrapCell(CCZqUILayerEx* cell, int cellTag) {
    CCZqUILayerEx* wrapper = CCZqUILayerEx::simpleUI(cube::kUiFile, "item_bg");
    if (!wrapper) return nullptr;
    if (engine::Node* holder = wrapper->getControl("<_layer>item"))
        if (cell) holder->addChild(cell, 0, cellTag);
    return wrapper;
}

void cCubeRewardPopup::MarkReceived(CCZqUILayerEx* cell, const _CUBE_REWARD& reward) {
    if (!cell) return;
    if (engine::Node* effects = cell->getControl("<layer>selectEffect_back")) {
        if (CCZqSprite* back = CCZqSprite::spriteMultiSceneWithFile(cube::kUiFile, "item_backeft")) {
            back->aniSetPlayLoop(true);
            back->playAnimation();
            effects->addChild(back);
        }
        // Added at z 1 so that it draws over the looping back effect.
        if (CCZqSprite* front = CCZqSprite::spriteMultiSceneWithFile(cube::kUiFile, "item_fronteft")) {
            front->playAnimation();
            effects->addChild(front, 1);
        }
    }
    // Exactly one of the two marks shows: isSendMail 0 gives the completed mark, and any other
    // value gives the present mark.
    cube::show(cell, "<scene>tag_completed", reward.isSendMail == 0);
    cube::show(cell, "<scene>tag_completed_present", reward.isSendMail != 0);
}

void cCubeRewardPopup::OpenLikeRewards(CCZqPopupEx* popup) {
    if (engine::LayerColor* dark = popup->getBackColorLayer()) {
        // Running actions are stopped first, so that no earlier fade competes with this one from 0
        // to 190.
        dark->stopAllActions();
        dark->setOpacity(0);
        dark->runAction(engine::FadeTo::create(0.1f, 190));
    }
    if (CCZqSprite* title = CCZqSprite::spriteMultiSceneWithFile(cube::kUiFile, "pop_rewardtitle")) {
        title->playAnimation();
        popup->addChild(title, kTitleZ);
    }
}

// ---- the popup ----

cCubeRewardPopup* cCubeRewardPopup::node() {
    auto* popup = new cCubeRewardPopup();
    // The limit must match the one in InitCubeResultPopup(): three rewards load "pop_reward", four
    // load "pop_reward_select", and each fill method looks for controls of its own layout.
    const bool slide = rewardList().size() > 3;
    if (!popup->initWithMultiSceneOfFile(cube::kUiFile, slide ? "pop_reward_select" : "pop_reward", true, kPopupOpenActionType_None)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    OpenLikeRewards(popup);
    popup->setCommandTarget(popup, &cCubeRewardPopup::OnCommand);
    popup->adjustUINodeToPivot(true);
    if (slide) popup->InitCubeResultSlidePopup();
    else popup->InitCubeResultNormalPopup();
    return popup;
}

void cCubeRewardPopup::InitCubeResultNormalPopup() {
    // Everything that ShowReward() fades in later starts out transparent here, and the buttons are
    // also hidden until then.
    if (engine::Node* info = getControl("<text>infotxt")) info->setOpacity(0);
    for (const char* control : {"<btn>reward1", "<btn>reward_ok"}) {
        cube::showButton(this, control, false);
        if (engine::Node* button = getControl(control)) button->setOpacity(0);
    }
}

void cCubeRewardPopup::InitCubeResultSlidePopup() {
    // This layout also serves the selection popup, so its selection text and its send and cancel
    // buttons are hidden. The remaining OK button takes over the label of the hidden send button.
    for (const char* control : {"<text>selectInfo", "<scene>info", "<btn>reward_ok_send", "<btn>reward_cancel"}) cube::show(this, control, false);
    CCZqFont* ok = getControlAsCCZqFont("<_text>reward_ok");
    CCZqFont* send = getControlAsCCZqFont("<_text>reward_ok_send");
    if (ok && send) ok->setText(send->getText().c_str());
}

void cCubeRewardPopup::InitCubeResultPopup() {
    const std::vector<_CUBE_REWARD> list = rewardList();
    const int n = static_cast<int>(list.size());
    if (n > 3) CreateCubeResultSlide(n, list);
    else CreateCubeResultNormal(n, list);
}

CCZqUILayerEx* cCubeRewardPopup::CreateSlot(int index, const _CUBE_REWARD& reward) {
    CCZqUILayerEx* cell = CreateRewardCell(reward);
    if (!cell) return nullptr;
    cell->setTag(index + 1);
    MarkReceived(cell, reward);
    return cell;
}

void cCubeRewardPopup::CreateCubeResultNormal(int n, const std::vector<_CUBE_REWARD>& list) {
    // True once an animation is running whose end will call ShowReward(). If it stays false, the
    // call at the end of the method replaces that callback; otherwise the places would remain
    // hidden.
    bool waits = false;
    if (CCZqSprite* bg = getControlAsCCZqSprite("<layer>anibg")) {
        if (cube::playScene(bg, cube::numbered("item_bgani%d", n).c_str(), false)) {
            bg->playEndTarget(this, &cCubeRewardPopup::ShowReward);
            waits = true;
        }
    } else if (engine::Node* holder = getControl("<layer>anibg")) {
        if (CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile(cube::kUiFile, cube::numbered("item_bgani%d", n).c_str())) {
            ani->playEndTarget(this, &cCubeRewardPopup::ShowReward);
            ani->playAnimation();
            holder->addChild(ani);
            waits = true;
        }
    }
    // First place of the group for each count: one reward uses place 1, two use 2 and 3, three use
    // 4 to 6. Any other count gives 0, which skips the loop.
    const int first = n == 1 ? 1 : n == 2 ? 2 : n == 3 ? 4 : 0;
    for (int i = 0; i < n && first > 0; ++i) {
        engine::Node* place = getControl(cube::numbered("<layer>item_list%d", first + i).c_str());
        CCZqUILayerEx* cell = CreateSlot(first + i, list[static_cast<size_t>(i)]);
        if (!place || !cell) continue;
        place->addChild(cell, 0, first + i + 1);
        // Hidden and transparent until ShowReward() reveals the places, so the cells do not appear
        // during the background animation.
        place->setVisible(false);
        place->setOpacity(0);
    }
    // Without the background animation the rewards show at once.
    if (!waits) ShowReward(nullptr);
}

void cCubeRewardPopup::CreateCubeResultSlide(int n, const std::vector<_CUBE_REWARD>& list) {
    // Only five or more rewards scroll; exactly four go to the fixed places "item_list4_0" to
    // "item_list4_3".
    CCZqScrollLayer* scroll = n > 4 ? getControlAsCCZqScrollLayer("<scroll>item_list") : nullptr;
    if (scroll) scroll->lockUpdateItem();
    for (int i = 0; i < n; ++i) {
        CCZqUILayerEx* wrapper = WrapCell(CreateSlot(i, list[static_cast<size_t>(i)]), kWrappedCellTag);
        if (!wrapper) continue;
        cube::show(wrapper, "<_scene>itemlist_line", false);
        if (n > 4) {
            if (scroll) scroll->addItem(wrapper);
        } else if (engine::Node* place = getControl(cube::numbered("<layer>item_list4_%d", i).c_str())) {
            place->addChild(wrapper, 0, tagCUBE_CCZqLAYER_SELECT_REWARD_ITEM_BG_cCubeSelectRewardPopup);
        }
    }
    if (scroll) scroll->unlockUpdateItem();
    ShowReward(nullptr);
}

// True means that the mailbox button is not needed. This is also the result without a cube scene
// or with an empty list. One reward that is not a known item of the mail category makes it false,
// including a reward whose stockId finds no item.
bool cCubeRewardPopup::isCheckRewardCube() const {
    if (!cCubeScene::getBuilt()) return true;
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    for (const _CUBE_REWARD& reward : rewardList()) {
        const _ITEM_INFO* item = inv ? inv->GetItemInfo(reward.stockId) : nullptr;
        if (!item || item->category != kMailCategory) return false;
    }
    return true;
}

void cCubeRewardPopup::ShowReward(engine::Node*) {
    if (engine::Node* info = getControl("<text>infotxt")) cube::fade(info, info->getOpacity(), 255, 0.5f);
    // A pending room move hides the mailbox button whatever the rewards are.
    const bool noMail = isCheckRewardCube() || cGlobal::sharedClass()->getIsRoomMove();
    cube::showButton(this, "<btn>reward1", !noMail);
    if (!noMail) cube::fade(getControl("<btn>reward1"), 0, 255, 0.5f);
    cube::showButton(this, "<btn>reward_ok", true);
    cube::fade(getControl("<btn>reward_ok"), 0, 255, 0.5f);
    // Covers the places of all three groups. Empty ones are shown too, and names that the slide
    // layout lacks are skipped.
    for (int i = 1; i <= 6; ++i)
        if (engine::Node* place = getControl(cube::numbered("<layer>item_list%d", i).c_str())) {
            place->setVisible(true);
            cube::fade(place, 0, 255, 0.5f);
        }
}

void cCubeRewardPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cube::clickSound();
    if (cube::tutorialRuns()) return;
    if (is(name, "<btn>reward_ok")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>reward1")) {
        // The mail request needs the lobby scene. Without it nothing is requested and no indicator
        // starts, but the popup still closes.
        if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY))) {
            lobby->SendMailBoxList();
            cSceneManager::sharedClass()->BuildIndicator(true);
            if (cCubeScene* scene = cCubeScene::getBuilt()) scene->setRequestMailBox(true);
        }
        closePopup(nullptr);
    }
}
