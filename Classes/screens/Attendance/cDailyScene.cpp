/*
 * Plays a reward reveal in steps: an opening animation, a start button, a roll, then a card, a
 * lucky item and a rolling gold amount. SetDaily has to run after node() and before the roll ends,
 * since it stores the gold and fills the layers that EndResult uncovers. Sprite end callbacks and
 * one-shot timers drive the steps, with delays read from the layout script. The steps find each
 * other's nodes by the child tags 75 to 78, not by stored pointers, so a missing node makes a step
 * skip its part.
 */
#include "cDailyScene.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "client/cNet.h"
#include "AttendanceUi.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/SkillManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {

constexpr int kSocialPointEvent = 9;
constexpr int kLuckyItemKindWithoutMark = 2;
// Tag of the number inside the bonus layer, a different parent from the popup, so it does not
// compete with tags 75 to 78.
constexpr int kGoldTag = 1;
constexpr float kGoldGap = -8;

// The cast gives null when the lobby scene does not exist or has another type, so callers test the
// result.
cLobbyScene* lobby() { return dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)); }

// Tolerates a null layer and a missing control, which lets EndResult run through its list of names
// without checking each one.
CCZqSprite* loopScene(CCZqUILayer* layer, const char* control) {
    CCZqSprite* sprite = layer ? layer->getControlAsCCZqSprite(control) : nullptr;
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    return sprite;
}

void removeNode(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

}  // namespace

cDailyScene* cDailyScene::node() {
    auto* popup = new cDailyScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The layout builder calls init() again on this same object. m_building sends that inner call to
// the base class; without it the build would start over inside itself.
bool cDailyScene::init() {
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(attendance::kFile, "bg", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setPopupCloseActionType(kPopupOpenActionType_None);
    if (CCZqSprite* ani = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "bg_ani")) {
        ani->aniSetPlayLoop(true);
        ani->playAnimation();
        addChild(ani);
    }
    if (CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(attendance::kFile, "dailybonus_UI")) {
        // The main UI stays hidden until showUi, so that its buttons do not appear during the
        // opening animation.
        ui->setVisible(false);
        ui->setCommandTarget(this, &cDailyScene::OnCommand);
        addChild(ui, 1, kMainTag);
        if (engine::Node* card = ui->getControl("<layer>card"))
            if (CCZqUILayerEx* start = CCZqUILayerEx::simpleUI(attendance::kFile, "CardButton")) {
                start->setCommandTarget(this, &cDailyScene::OnCommand);
                // The start button is a tagged child of the card layer, so EndStart can remove the
                // button alone and leave the layer in place.
                card->addChild(start, 0, kStartButtonTag);
            }
        loopScene(ui, "<scene>textbox_loop");
    }
    if (CCZqSprite* start = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "bg_start")) {
        // The opening sprite lies above the main UI (z 2 over 1) and removes itself through
        // removeEnded once it has played.
        start->playEndTarget(this, &cDailyScene::removeEnded);
        start->playAnimation();
        addChild(start, 2);
    }
    // The delay is the ShowUI mark in the script of scene "bg", so changing the animation data
    // also moves the moment the UI appears.
    scheduleOnce(&cDailyScene::showUi, CCZqAnimationUILayerEx::getScriptDelay(attendance::kFile, "bg", "ShowUI", false));
    return true;
}

CCZqUILayer* cDailyScene::mainUi() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kMainTag)); }

// Null until EndResult has built the result UI, which makes it double as the test for whether that
// was already done.
CCZqUILayer* cDailyScene::resultUi() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kResultTag)); }

void cDailyScene::removeEnded(engine::Node* node) { removeNode(node); }

void cDailyScene::showUi(float) {
    if (engine::Node* ui = mainUi()) ui->setVisible(true);
}

// Stores the gold first, whatever happens to the card and the item, because showBonusGold reads it
// back much later.
void cDailyScene::SetDaily(long long gold, cRondelItem* card, cSkillItem* luckyItem) {
    setAddMoney(gold);
    cGlobal* g = cGlobal::sharedClass();
    CCZqUILayer* ui = mainUi();
    CCZqLayer* cardLayer = ui ? ui->getControlAsCCZqLayer("<layer>moveCard") : nullptr;
    CCZqLayer* luckyLayer = ui ? ui->getControlAsCCZqLayer("<layer>luckyitem") : nullptr;
    CCZqSprite* cardLight = ui ? ui->getControlAsCCZqSprite("<scene>card_light") : nullptr;
    CCZqSprite* luckyLight = ui ? ui->getControlAsCCZqSprite("<scene>luckyitem_light") : nullptr;
    // Both rewards are set up or neither is: one missing pointer or layout control skips the whole
    // block, and the layers then keep the visibility the layout gave them.
    if (card && luckyItem && card->GetHaveItem() && luckyItem->GetSkillItem() && g->GetMyPlayerInfoInLobby() &&
        cardLayer && luckyLayer && cardLight && luckyLight) {
        if (cCardInfoScene* view = cCardInfoScene::create()) {
            if (view->InitCardInfo_RondelItem(card, false)) {
                view->UpdateSize(cardLayer->getContentSize(), false);
                cardLayer->addChild(view);
            }
        }
        if (cOption* option = g->getOption()) {
            // A nonzero OwnedItemUID counts as a new card. The option is saved only when the flag
            // differs, which spares a write on an unchanged value.
            const bool isNew = card->GetHaveItem()->OwnedItemUID != 0;
            if (option->getNewCharacterCard() != isNew) {
                option->setNewCharacterCard(isNew);
                option->SaveData();
            }
        }
        if (cLuckyItemInfoScene* view = cLuckyItemInfoScene::node()) {
            view->InitLuckyItemInfo(luckyItem, CCZqUILayer::CommandCallback(), -1);
            view->UpdateSize(luckyLayer->getContentSize(), false);
            luckyLayer->addChild(view);
        }
        SkillManager* skills = g->getSkillManager();
        const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(luckyItem->GetSkillItem()->SkillUID) : nullptr;
        // The new mark is left off only for a skill that is found and has kind 2. A missing skill
        // record still sets it: null gives !(false), which is true.
        CNewSignManager::sharedClass()->setNewLuckyItem(!(skill && skill->skillKind == kLuckyItemKindWithoutMark));
        // Hidden only after the views were added, so the rewards are ready but unseen until
        // EndResult shows the layers and restarts the lights.
        for (engine::Node* hidden : std::initializer_list<engine::Node*>{cardLayer, luckyLayer, cardLight, luckyLight})
            hidden->setVisible(false);
        cardLight->stopAnimation();
        luckyLight->stopAnimation();
    }
    // Stands outside the reward block, so it also runs when the card or the item was missing.
    if (g->CheckSPointEvent(kSocialPointEvent) && !g->getIsSPointChange()) {
        cNet::sharedClass()->SendCS_CHAGE_OPTIONDATA();
        if (cLobbyScene* scene = lobby()) {
            scene->setWillShowSPointTag(false);
            scene->UpdateNewUI();
        }
    }
}

// Serves the main UI, the start button and the result UI alike. The sound plays before the name is
// compared, so an unknown command is heard as well.
void cDailyScene::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(attendance::kButtonSound, false);
    if (attendance::is(name, "<btn>start")) {
        EndStart();
    } else if (attendance::is(name, "<btn>Receive")) {
        // Receiving refreshes the lobby first, then lets the follow-up popups come up, and closes
        // this popup as the last step.
        if (cLobbyScene* scene = lobby()) {
            scene->UpdateNewUI();
            scene->UpdateBaseUI(false);
            scene->UpdateEquip();
        }
        cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
        cCollectionScene::CheckCollectAndShowMovePopup();
        if (cAlbumManager::sharedClass()->IsAlbumMessage()) cMessageBox::ShowMoveInventoryAlbum();
        closePopup(nullptr);
    }
}

void cDailyScene::EndStart() {
    CCZqUILayer* ui = mainUi();
    attendance::show(ui, "<scene>textbox_loop", false);
    attendance::show(ui, "<text>infor_3", false);
    if (engine::Node* card = ui ? ui->getControl("<layer>card") : nullptr) card->removeChildByTag(kStartButtonTag, true);
    // A roll still running under this tag blocks a second one, which would otherwise call
    // EndResult twice.
    if (getChildByTag(kRollTag)) return;
    if (CCZqSprite* roll = CCZqSprite::spriteMultiSceneWithFile(attendance::kFile, "Card_Roll")) {
        roll->playEndTarget(this, &cDailyScene::EndResult);
        roll->playAnimation();
        addChild(roll, 3, kRollTag);
    }
}

// Called by the roll sprite at its end. Removing the roll first frees its tag and uncovers the
// reward layers beneath it.
void cDailyScene::EndResult(engine::Node*) {
    removeChildByTag(kRollTag, true);
    CCZqUILayer* ui = mainUi();
    attendance::show(ui, "<layer>moveCard", true);
    attendance::show(ui, "<layer>luckyitem", true);
    for (const char* light : {"<scene>card_light", "<scene>luckyitem_light"})
        if (CCZqSprite* sprite = ui ? ui->getControlAsCCZqSprite(light) : nullptr) {
            sprite->setVisible(true);
            sprite->playAnimation();
        }
    // A repeated call may show the layers again but must not stack a second result UI or start a
    // second gold timer.
    if (resultUi()) return;
    CCZqUILayerEx* result = CCZqUILayerEx::simpleUI(attendance::kFile, "dailybonus_UI_Effect");
    if (!result) return;
    result->setCommandTarget(this, &cDailyScene::OnCommand);
    addChild(result, 4, kResultTag);
    // These lights belong to the result UI and loop; the controls of the same names in the main UI
    // were started above without setting a loop.
    for (const char* loop : {"<scene>gold", "<scene>card_light", "<scene>luckyitem_light"}) loopScene(result, loop);
    cGlobal* g = cGlobal::sharedClass();
    attendance::setLabel(result, "<text>LoginBonus", attendance::formatted("s3365", "i", SEND_SPOINT_EXP[1]));
    attendance::show(result, "<text>LoginBonus", g->CheckSPointExpEnable(1));
    scheduleOnce(&cDailyScene::showGoldLater,
                 CCZqAnimationUILayerEx::getScriptDelay(attendance::kFile, "dailybonus_UI_Effect", "ShowGold", false));
}

void cDailyScene::showGoldLater(float) { showBonusGold(); }

void cDailyScene::showBonusGold() {
    CCZqUILayer* result = resultUi();
    engine::Node* bonus = result ? result->getControl("<layer>bonus") : nullptr;
    if (!bonus) return;
    // Drops an earlier number first, so calling this again replaces the amount instead of drawing
    // two over each other.
    bonus->removeChildByTag(kGoldTag, true);
    cImgNumber* number = cImgNumber::ImgNumberWithFile("spr/rolling_num.zqspr", "numberscroll");
    if (!number) return;
    const engine::Size size = bonus->getContentSize();
    number->SetLayoutSize(size);
    number->setGap(kGoldGap);
    bonus->addChild(number, 0, kGoldTag);
    const ZqString text = cUtil::NumToMoney(getAddMoney(), 4, "_");
    const float tick =
        CCZqAnimationUILayerEx::getScriptDelay(attendance::kFile, "dailybonus_UI_Effect", "GoldTickTime", false);
    // The script's total time is shared out over the characters: 2 s for a text of 5 characters
    // passes 0.4 s. The minimum of 1 prevents a division by zero on an empty text.
    const int characters = std::max<int>(1, static_cast<int>(std::strlen(text.c_str())));
    number->SetAnimateNumber1(text, tick / characters);
}
