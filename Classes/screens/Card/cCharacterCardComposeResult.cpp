// The compose tab's result sequence (animation popup, result card, result card popup, the
// re-compose offers and the safe-compose results) and its selection animations.
#include <cstring>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "cCardInfoPopup.h"
#include "cCardInfoScene.h"
#include "cCharacterCardComposeLayer.h"
#include "cCharacterCardScene.h"
#include "cCollectionScene.h"
#include "cSafeComposeResultPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "client/cNet.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

using namespace enchanttab;

namespace {

// Grades are compared by order as well as by equality: the effect choices below test "greater than
// kGradeAPlus", so a new grade value has to fit into the rising scale.
constexpr int kGradeB = 1;
constexpr int kGradeS = 4;
constexpr int kGradeSPlus = 5;
// A higher z is drawn on top, whatever the names suggest: the result card (10) lies over the back
// effect (9), which lies over the front effect (8). The effect of the m_offer path is added at z
// 0, below all three.
constexpr int kBackZ = 9;
constexpr int kFrontZ = 8;
constexpr int kResultCardZ = 10;
// Range of child tags, both ends included, that clearAnimations sweeps. The Play... methods below
// pass their tags as plain numbers from 13 to 21; an animation with a tag outside this range would
// stay on the panel when the next one starts.
constexpr int kFirstAnimTag = 13;
constexpr int kLastAnimTag = 21;
constexpr int kFaceTag = 1;
constexpr int kTutorialComposeKind = 2;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

// Without a script system there is no tutorial, so the answer is false.
bool tutorialOfKind(int kind) { return g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kind); }

// The popup is looked up by tag on each use and no pointer to it is kept, because RemoveAllLayers
// can take it away while a delayed step is still on its way. Callers have to expect null.
CCZqPopupEx* effectPopup() {
    return dynamic_cast<CCZqPopupEx*>(popups()->getInstantPopupByTag(cCharacterCardComposeLayer::kEffectTag));
}

// Looping is off because the result sequence moves on from the end of these effects; a looping one
// would hold it up. Null comes back for a missing parent or a scene that cannot be built, and the
// caller then has to carry the sequence on itself.
CCZqSprite* addEffect(engine::Node* parent, const char* scene, int z) {
    CCZqSprite* sprite = parent ? CCZqSprite::spriteMultiSceneWithFile(cCharacterCardComposeLayer::kEffectFile, scene) : nullptr;
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(false);
    sprite->aniSetCurrentTime(0.0f);
    sprite->playAnimation();
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// ---- the result sequence ----

void cCharacterCardComposeLayer::SetClassEnchantEffect(const stRONDEL_ITEM* result, int kind) {
    // A leftover safe-compose popup goes even when the call is then ignored. m_playing keeps a
    // second answer from restarting a running sequence; it is released in EndClassEnchantEffect,
    // or below when nothing is played.
    popups()->removeInstantPopupByTag(kSafeResultTag);
    if (m_playing || !result) return;
    m_playing = true;
    cGlobal* g = cGlobal::sharedClass();
    // m_offer does more than its name says: playResultEffect also picks its branch by it, whatever
    // the grade. A grade 1 result of a kMixUpgrade request has m_offer true and takes that branch,
    // yet the prices and the try-again flag are set just for grades 4 and 5.
    m_offer = kind == kMixUpgrade && result->equipedOwnedSkinUID != kNoOfferSkin;
    if (m_offer && (result->gradeType == kGradeS || result->gradeType == kGradeSPlus)) {
        if (RondelItemManager* items = tables()) {
            // The prices are kept now because the question comes later: OnCommandCardInfo compares
            // the player's coins with m_safePrice when the re-compose button is tapped.
            m_limitedPrice = items->GetCardGradeMixLuckyPrice(kMixLimited, result->gradeType);
            m_safePrice = items->GetCardGradeMixLuckyPrice(kMixSafety, result->gradeType);
        }
        g->setTryAgainClassEnchant(true);
    }
    // The later steps read the result from the scene, not from this pointer, so it has to be
    // stored before playResultEffect starts. They also read m_lastMixKind, which this method
    // leaves alone: kind must already have been set there by setLastMixKind.
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->setLastResult(*result);
    // Without an animation the sequence is over at once, so the tab takes its buttons again.
    if (kind == kMixSafety || result->OwnedItemUID >= 0) playResultEffect();
    else m_playing = false;
    // Takes back the flag raised above, so that in this tutorial the result card popup, which gets
    // the flag when the sequence ends, is not opened with an offer.
    if (tutorialOfKind(kTutorialComposeKind)) g->setTryAgainClassEnchant(false);
}

void cCharacterCardComposeLayer::SetClassEnchantEffect_forScript(cRondelItem* card, int kind) {
    // The script path needs both slots filled; with either at -1 the call does nothing.
    if (!card || m_slots[0] == -1 || m_slots[1] == -1) return;
    SetClassEnchantEffect(card->GetHaveItem(), kind);
}

void cCharacterCardComposeLayer::playResultEffect() {
    // Opens the popup that carries the whole animation. If it cannot be opened, m_ended is cleared
    // first, since EndClassEnchantEffect returns at once while it is true; the player then goes
    // straight to the result without an animation.
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kEffectFile, "BackGround", false, kPopupOpenActionType_None);
    if (!popup || popups()->instantPopupCurSceneAddChild(popup, kEffectTag, false) < 0) {
        m_ended = false;
        return EndClassEnchantEffect(nullptr);
    }
    m_ended = false;
    engine::Node* root = popup->getUINode() ? popup->getUINode() : popup;
    const stRONDEL_ITEM* result = nullptr;
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) result = &scene->getLastResultCard();
    const int grade = result ? result->gradeType : 0;
    // In this branch the effect's own end brings up the result card, while the "RemoveCard" time
    // in its script empties the slots midway. For example, grade 1 plays "compose_effect_new". If
    // the effect cannot be built, the card is shown at once, as no end would ever be reported.
    if (m_offer) {
        const char* scene = grade == kGradeB               ? "compose_effect_new"
                            : grade > kGradeAPlus          ? "compose_effect_back_new"
                                                           : "compose_effect_back_purple_new";
        CCZqSprite* effect = addEffect(root, scene, 0);
        if (!effect) return ShowResultCard(nullptr);
        effect->playEndTarget(this, &cCharacterCardComposeLayer::ShowResultCard);
        // The delayed step runs on the popup, not on this layer, so the stopAllActions calls of
        // the selection animations cannot cancel it.
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(effect->getScriptDelay(scene, "RemoveCard")),
                                                  engine::CallFuncN::create(this, &cCharacterCardComposeLayer::ClearSelectCard),
                                                  nullptr));
        return;
    }
    const char* scene = "compose_effect_back_blue_new";
    CCZqSprite* effect = addEffect(root, scene, kBackZ);
    // Here the card appears at the "ShowResultCard" time of the script, while the back effect may
    // still be playing. Without an effect the delay is 0 and the sequence still goes on.
    const float delay = effect ? effect->getScriptDelay(scene, "ShowResultCard") : 0.0f;
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::CallFuncN::create(this, &cCharacterCardComposeLayer::ShowResultCard),
                                              nullptr));
}

void cCharacterCardComposeLayer::ClearSelectCard(engine::Node* node) {
    (void)node;
    // Slots and panel animations go together, so a step of the selection animations that is still
    // pending finds slot 0 empty and stops, as PlayFirstSelectStep2 does.
    m_slots[0] = m_slots[1] = -1;
    clearAnimations();
}

void cCharacterCardComposeLayer::ShowResultCard(engine::Node* node) {
    (void)node;
    // This may run after the popup has been taken away. The call to EndClassEnchantEffect then
    // does nothing if the end has already run, and otherwise finishes the sequence without the
    // card.
    CCZqPopupEx* popup = effectPopup();
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (!popup || !scene) return EndClassEnchantEffect(nullptr);
    engine::Node* root = popup->getUINode() ? popup->getUINode() : popup;
    CCZqUILayer* holder = CCZqUILayer::simpleUI(kEffectFile, "compose_Scard");
    engine::Node* slot = holder ? holder->getControl("<layer>scard") : nullptr;
    if (holder) root->addChild(holder, kResultCardZ);
    // A safety mix with a chosen item id takes its data from the scene's safe-compose fields,
    // because the result may carry no owned card (OwnedItemUID below 0). EndClassEnchantEffect
    // makes the same test to choose the popup, so the two conditions have to stay alike.
    const bool safeNew = m_lastMixKind == kMixSafety && cGlobal::sharedClass()->getSelectItemInfoUID() != 0;
    const stRONDEL_ITEM& result = scene->getLastResultCard();
    cCardInfoScene* face = nullptr;
    if (safeNew) {
        cInventory* inv = inventory();
        const _ITEM_INFO* item = inv ? inv->GetItemInfo(static_cast<int>(scene->getSafeComposeItemID())) : nullptr;
        stSOCKET_INFO sockets[3] = {};
        for (int i = 0; i < 3; ++i) sockets[i].GroupID = static_cast<int32_t>(scene->getSafeComposeSocketGroups()[i]);
        face = item ? cCardInfoScene::create() : nullptr;
        if (face && !face->InitCardInfo_ItemInfo_Enchant(item, scene->getSafeComposeGrade(), false, false, sockets)) face = nullptr;
    } else if (result.OwnedItemUID >= 0) {
        // The owned card is preferred. If it is not found, the face is built from the item data
        // and the grade of the answer, so the result can still be shown.
        cRondelItem* card = cardOf(result.OwnedItemUID);
        cInventory* inv = inventory();
        const _ITEM_INFO* item = inv ? inv->GetItemInfo(result.ItemInfoUID) : nullptr;
        face = card || item ? cCardInfoScene::create() : nullptr;
        if (face && !(card ? face->InitCardInfo_RondelItem(card, false)
                           : face->InitCardInfo_ItemInfo_Enchant(item, result.gradeType)))
            face = nullptr;
        if (face) face->SetEventItemTag(cUtil::CheckOnEventItem(result.ItemInfoUID, result.gradeType));
    }
    // A missing face or slot does not stop the sequence: the front effect below still plays, and
    // its end leads to the result popup.
    if (face && slot) {
        face->UpdateSize(slot->getContentSize(), false);
        slot->addChild(face, 0, kFaceTag);
    }
    const char* front = nullptr;
    if (safeNew) front = "compose_effect_front_blue_new";
    else if (result.ItemInfoUID >= 1 && result.OwnedItemUID >= 0)
        front = result.gradeType == kGradeB ? "compose_effect_front_b_new"
                : result.gradeType > kGradeAPlus ? "compose_effect_front_new"
                                                 : "compose_effect_front_purple_new";
    else return;
    CCZqSprite* effect = addEffect(root, front, kFrontZ);
    if (!effect) return EndClassEnchantEffect(nullptr);
    effect->playEndTarget(this, &cCharacterCardComposeLayer::EndFrontEffect);
}

void cCharacterCardComposeLayer::EndFrontEffect(engine::Node* node) { EndClassEnchantEffect(node); }

void cCharacterCardComposeLayer::EndClassEnchantEffect(engine::Node* node) {
    (void)node;
    // Touch, end of the effect and a reconnect may all arrive; the end runs once.
    if (m_ended) return;
    // Set before anything is torn down, so a call that comes in during the teardown already finds
    // the sequence ended.
    m_ended = true;
    // The old popups have to go before the new one opens. RemoveAllLayers also covers
    // kResultCardTag and kSafeResultTag, so the other way round it would remove the result just
    // shown.
    RemoveAllLayers();
    ClearCardInfo();
    const bool safeNew = m_lastMixKind == kMixSafety && cGlobal::sharedClass()->getSelectItemInfoUID() != 0;
    if (safeNew) showResultSafeCompose();
    else ShowResultCardInfo();
    // Released last: until the result popup has been requested, SetClassEnchantEffect turns a
    // further answer away.
    m_playing = false;
}

void cCharacterCardComposeLayer::RemoveAllLayers() {
    for (int tag : {kEffectTag, kResultCardTag, kSafeResultTag, kCloseQuestionTag, kRecomposeQuestionTag})
        popups()->removeInstantPopupByTag(tag);
}

void cCharacterCardComposeLayer::ShowResultCardInfo() {
    popups()->removeInstantPopupByTag(kSafeResultTag);
    popups()->removeInstantPopupByTag(kResultCardTag);
    // While the script layer is up, the tutorial script takes over here and no result popup is
    // opened.
    if (scriptLayerUp() && g_pScriptSystem) {
        g_pScriptSystem->ScriptFunctionCall("GetComposeCard", 1);
        return;
    }
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (!scene) return;
    // A pending direct-currency popup takes the place of the result card popup; the two are not
    // stacked.
    if (scene->getDirectCurrencyPending()) {
        if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene()) now->ShowDirectCurrencyPopup(0, 0.0f);
        return;
    }
    cInventory* inv = inventory();
    // The card is fetched from the inventory by uid, so a result that is not found there ends
    // quietly with no popup.
    cRondelItem* card = inv ? inv->GetItem(scene->getLastResultCardUID()) : nullptr;
    if (!card) return;
    cCardInfoPopup* popup = cCardInfoPopup::node();
    // The try-again flag decides whether the popup is opened with an offer. OnCommandCardInfo
    // later looks for the "<btn>recompose" control instead of reading the flag again.
    if (!popup || !popup->InitCardInfoPopup(card, cGlobal::sharedClass()->getTryAgainClassEnchant())) return;
    show(popup, "<btn>btn_user", false);
    popup->setCommandTarget(this, &cCharacterCardComposeLayer::OnCommandCardInfo);
    popups()->instantPopupCurSceneAddChild(popup, kResultCardTag, false);
}

void cCharacterCardComposeLayer::afterResultClosed(bool withQueue) {
    cGlobal* g = cGlobal::sharedClass();
    // Closing one result brings up the next queued safety result. The gain check is left out in
    // that case, and in the tutorial. OnCommandCloseOffer passes false, which leaves the queue as
    // it is.
    if (withQueue && !g->getCardMixSafetyQueue().empty()) showResultSafeComposeForRemain();
    else if (!tutorialOfKind(kTutorialComposeKind)) cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
    cCollectionScene::CheckCollectAndShowMovePopup();
    g->setIsCardComposeSelected(false);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->CheckCirculationPatch(scenes->getCurSceneID())) {
        // The running timer is dropped before the new one is scheduled, so the interval counts 30
        // seconds from the closing of the result and not from some earlier start.
        scenes->UnscheduleCirculationPatchTimer();
        engine::Director::getInstance()->getScheduler()->schedule(
            engine::Callback<float>(scenes, &cSceneManager::CirculationPatchTimer), kCirculationInterval, false);
    }
}

void cCharacterCardComposeLayer::OnCommandCardInfo(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    auto* popup = dynamic_cast<cCardInfoPopup*>(popups()->getInstantPopupByTag(kResultCardTag));
    if (is(name, "<btn>close")) {
        // The button itself tells whether this popup offers a re-compose. A null popup counts as
        // no offer, which is why the code after this block may use popup unchecked.
        const bool offers = popup && popup->getControl("<btn>recompose");
        if (!offers) {
            popups()->removeInstantPopupByTag(kResultCardTag);
            afterResultClosed(true);
            return;
        }
        const int grade = popup->getGrade();
        // Giving up a grade 4 or 5 offer is confirmed first. The card popup stays open under the
        // question, so "no" leads back to it; other grades close at once.
        if (grade == kGradeS || grade == kGradeSPlus) {
            if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s4476", nullptr, this,
                                                                          &cCharacterCardComposeLayer::OnCommandCloseOffer)) {
                box->SetBtnText("s2177", "s2178");
                popups()->instantPopupCurSceneAddChild(box, kCloseQuestionTag, false);
            }
            return;
        }
        popups()->removeInstantPopupByTag(kResultCardTag);
        afterResultClosed(true);
    } else if (is(name, "<btn>recompose")) {
        cPlayer* player = lobbyPlayer();
        // Compared with the safety price because "yes" in this question sends kMixSafety. With too
        // few coins the shop opens instead and the result card popup is left open.
        if (player && player->IsEnoughCurrency(CURRENCY_COIN, m_safePrice)) {
            if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s5570", nullptr, this,
                                                                          &cCharacterCardComposeLayer::OnCommandSafeCompose)) {
                box->SetBtnText("s2177", "s2178");
                popups()->instantPopupCurSceneAddChild(box, kRecomposeQuestionTag, false);
            }
        } else {
            cSceneManager::sharedClass()->BuildGotoShop(2, false);
        }
    } else if (is(name, "<btn>btn_chat_link")) {
        if (popup) popup->showChatPopup();
    } else if (popup) {
        // This layer is the popup's command target, so whatever it does not handle has to be
        // handed back, or the popup's other buttons would do nothing.
        popup->OnCommand(node, data);
    }
}

void cCharacterCardComposeLayer::OnCommandCloseOffer(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (is(name, "<btn>yesBtn")) {
        popups()->removeInstantPopupByTag(kResultCardTag);
        popups()->removeInstantPopupByTag(kCloseQuestionTag);
        // The offer is declined for good: without this the flag would still be set when the next
        // result card popup is opened.
        cGlobal::sharedClass()->setTryAgainClassEnchant(false);
        afterResultClosed(false);
    } else if (is(name, "<btn>noBtn")) {
        // "No" takes away just the question; the result card and its offer stay.
        popups()->removeInstantPopupByTag(kCloseQuestionTag);
    }
}

namespace {

void sendRecompose(int kind) {
    cPlayer* player = lobbyPlayer();
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (!player || !player->GetUserInfo() || !scene) return;
    // A re-compose uses the last result as its single card: its uid goes in the first place and
    // the other four hold -1, the mark for an empty slot. The uid comes from the scene, so the
    // caller may remove the result popup beforehand.
    long long uids[cCharacterCardComposeLayer::kSlotCount] = {scene->getLastResultCardUID(), -1, -1, -1, -1};
    cNet::sharedClass()->SendCS_RONDEL_ITEM_CARD_MIX(player->GetUserInfo()->UNum, kind, uids);
}

}  // namespace

void cCharacterCardComposeLayer::OnCommandSafeCompose(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (is(name, "<btn>yesBtn")) {
        // Both popups go before the request is sent, so the same offer cannot be confirmed a
        // second time.
        popups()->removeInstantPopupByTag(kResultCardTag);
        popups()->removeInstantPopupByTag(kRecomposeQuestionTag);
        sendRecompose(kMixSafety);
    } else if (is(name, "<btn>noBtn")) {
        popups()->removeInstantPopupByTag(kRecomposeQuestionTag);
    }
}

void cCharacterCardComposeLayer::OnCommandLimitCompose(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // Either answer closes the question, so it is removed before the name is checked; "yes" alone
    // sends the request.
    popups()->removeInstantPopupByTag(kRecomposeQuestionTag);
    if (is(name, "<btn>yesBtn")) sendRecompose(kMixLimited);
}

// ---- safe-compose results ----

void cCharacterCardComposeLayer::showResultSafeCompose() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (!scene) return;
    // The scene keeps just the socket group ids, so the other socket fields stay zero.
    stSOCKET_INFO sockets[3] = {};
    for (int i = 0; i < 3; ++i) sockets[i].GroupID = static_cast<int32_t>(scene->getSafeComposeSocketGroups()[i]);
    cSafeComposeResultPopup* popup = cSafeComposeResultPopup::node();
    if (!popup) return;
    // The popup gets the base card, the result's uid, the chosen item id and the grade, so it can
    // describe an outcome that has no owned card yet.
    popup->create(scene->getSafeComposeBaseUID(), scene->getLastResultCard().OwnedItemUID,
                  cGlobal::sharedClass()->getSelectItemInfoUID(), scene->getSafeComposeGrade(), sockets);
    popups()->instantPopupCurSceneAddChild(popup, kSafeResultTag, false);
}

void cCharacterCardComposeLayer::showResultSafeComposeForRemain() {
    cGlobal* g = cGlobal::sharedClass();
    const auto& queue = g->getCardMixSafetyQueue();
    if (queue.empty()) return;
    // The record is taken by value because the queue entry is popped at the end of this method.
    const cGlobal::CardMixSafetyRecord front = queue.front();
    int64_t left = 0;
    stRONDEL_ITEM card{};
    int32_t groups[3] = {};
    uint8_t mixType = 0;
    size_t at = 0;
    // The record is a packed run of bytes: an int64_t, the card, three int32_t group ids and one
    // mix type byte. With S as the size of stRONDEL_ITEM they start at 0, 8, 8 + S and 20 + S.
    // Copying avoids unaligned reads. The order and the struct's layout have to match the code
    // that fills the queue.
    std::memcpy(&left, front.data() + at, sizeof left);
    at += sizeof left;
    std::memcpy(&card, front.data() + at, sizeof card);
    at += sizeof card;
    std::memcpy(groups, front.data() + at, sizeof groups);
    at += sizeof groups;
    std::memcpy(&mixType, front.data() + at, sizeof mixType);
    // Item id and mix kind are restored from the record, so that later steps which read them refer
    // to this queued result and not to the one shown before.
    g->setSelectItemInfoUID(card.ItemInfoUID);
    m_lastMixKind = mixType;
    stSOCKET_INFO sockets[3] = {};
    for (int i = 0; i < 3; ++i) sockets[i].GroupID = groups[i];
    popups()->removeInstantPopupByTag(kSafeResultTag);
    if (cSafeComposeResultPopup* popup = cSafeComposeResultPopup::node()) {
        popup->create(left, card.OwnedItemUID, card.ItemInfoUID, card.gradeType, sockets);
        popups()->instantPopupCurSceneAddChild(popup, kSafeResultTag, false);
    }
    // Popped even if the popup could not be made, so one bad record cannot block those behind it.
    g->popCardMixSafety();
}

// ---- selection animations ----

void cCharacterCardComposeLayer::clearAnimations() {
    if (CCZqUILayerEx* main = getComposeMainLayer())
        for (int tag = kFirstAnimTag; tag <= kLastAnimTag; ++tag) main->removeChildByTag(tag, true);
}

CCZqUILayer* cCharacterCardComposeLayer::addAnimation(const char* scene, int tag) {
    CCZqUILayerEx* main = getComposeMainLayer();
    if (!main) return nullptr;
    // Clearing first means one selection animation at a time. If the new scene cannot be loaded
    // the panel is left empty, and addFace and loopIn accept the null that is returned.
    clearAnimations();
    CCZqUILayer* anim = CCZqUILayer::simpleUI(kFile, scene);
    if (anim) main->addChild(anim, 0, tag);
    return anim;
}

void cCharacterCardComposeLayer::addFace(CCZqUILayer* anim, const char* layer, int64_t uid, bool visible) {
    engine::Node* slot = anim ? anim->getControl(layer) : nullptr;
    cRondelItem* card = cardOf(uid);
    if (!slot || !card) return;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_RondelItem(card, false)) return;
    face->SetClose(true);
    face->UpdateSize(slot->getContentSize(), false);
    // A face added with visible false stays hidden until showFaceAfterDelay finds it by kFaceTag
    // and shows it.
    face->setVisible(visible);
    slot->addChild(face, 0, kFaceTag);
}

namespace {

void loopIn(CCZqUILayer* anim, const char* layer, const char* scene) {
    engine::Node* slot = anim ? anim->getControl(layer) : nullptr;
    CCZqSprite* sprite = slot ? CCZqSprite::spriteMultiSceneWithFile(cCharacterCardComposeLayer::kFile, scene) : nullptr;
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    // The effect is a child of the animation's slot, so clearAnimations removes it together with
    // the animation.
    slot->addChild(sprite);
}

float lengthOf(const char* scene) {
    // A sprite is built just to read the scene's length. If that fails the length is 0, so a
    // sequence waiting on it moves on at once instead of stalling.
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(cCharacterCardComposeLayer::kFile, scene);
    return probe ? probe->getMultiSceneLength(scene) : 0.0f;
}

float delayOf(const char* scene, const char* name) {
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(cCharacterCardComposeLayer::kFile, scene);
    return probe ? probe->getScriptDelay(scene, name) : 0.0f;
}

}  // namespace

void cCharacterCardComposeLayer::showFaceAfterDelay(CCZqUILayer* anim, const char* scene, const char* layer, int tag) {
    (void)tag;
    engine::Node* slot = anim ? anim->getControl(layer) : nullptr;
    // Needs addFace to have run first for the same layer; if no face was added there is nothing to
    // reveal.
    engine::Node* face = slot ? slot->getChildByTag(kFaceTag) : nullptr;
    if (!face) return;
    face->runAction(engine::Sequence::create(engine::DelayTime::create(delayOf(scene, "ShowCard")), engine::Show::create(),
                                             nullptr));
}

void cCharacterCardComposeLayer::PlayIdle() {
    CCZqUILayer* anim = addAnimation("selectcard_first", 13);
    loopIn(anim, "<layer>loop1_eft", "selectcard_first_eft");
}

void cCharacterCardComposeLayer::PlaySecondIdle() {
    CCZqUILayer* anim = addAnimation("selectcard_second", 20);
    // Shows whichever card is left, always in the first place: with slots {-1, 77} card 77 appears
    // in "<_layer>card1".
    addFace(anim, "<_layer>card1", m_slots[0] != -1 ? m_slots[0] : m_slots[1], true);
    loopIn(anim, "<layer>secondloop_Eft", "selectcard_second_eft");
}

void cCharacterCardComposeLayer::PlayFirstSelect() {
    // m_selecting stays true through both steps, until the last action in PlayFirstSelectStep2 or
    // one of the methods that cut the sequence short clears it.
    m_selecting = true;
    CCZqUILayer* anim = addAnimation("selectcard_first_select1", 14);
    addFace(anim, "<_layer>card1", m_slots[0], true);
    loopIn(anim, "<layer>select_p_eft", "selectcard_first_select1_eft");
    runAction(engine::Sequence::create(engine::DelayTime::create(lengthOf("selectcard_first_select1")),
                                       engine::CallFuncN::create(this, &cCharacterCardComposeLayer::PlayFirstSelectStep2),
                                       nullptr));
}

void cCharacterCardComposeLayer::PlayFirstSelectStep2(engine::Node* node) {
    (void)node;
    // The slots may have changed during the first step, for instance when ClearSelectCard emptied
    // them. Going on would put a single-card animation over a panel that no longer matches.
    if (m_slots[0] == -1 || m_slots[1] != -1) {
        m_selecting = false;
        return;
    }
    CCZqUILayer* anim = addAnimation("selectcard_first_select2", 15);
    addFace(anim, "<_layer>card1", m_slots[0], false);
    showFaceAfterDelay(anim, "selectcard_first_select2", "<_layer>card1", 15);
    // The idle takes over before the flag is cleared. Both are actions of this layer, so
    // stopAllActions drops them together and its caller has to clear m_selecting itself.
    runAction(engine::Sequence::create(engine::DelayTime::create(lengthOf("selectcard_first_select2")),
                                       engine::CallFunc::create(this, &cCharacterCardComposeLayer::PlaySecondIdle),
                                       engine::CallFunc::create([this] { m_selecting = false; }), nullptr));
}

void cCharacterCardComposeLayer::PlayBothSelect(bool firstChosen) {
    m_selecting = true;
    // Stops a first-card sequence that is still waiting; its next step would replace the pair with
    // the single-card animation.
    stopAllActions();
    CCZqUILayer* anim = addAnimation(firstChosen ? "selectcard_allselect2" : "selectcard_allselect", firstChosen ? 19 : 21);
    addFace(anim, "<_layer>card1", m_slots[0], true);
    addFace(anim, "<_layer>card2", m_slots[1], true);
    loopIn(anim, "<layer>loop_eft", "selectcard_allselect_Eft");
    if (firstChosen) loopIn(anim, "<layer>p_loop_eft2", "selectcard_p_Eft2");
    else loopIn(anim, "<layer>p_loop_eft", "selectcard_p_Eft1");
    m_selecting = false;
}

void cCharacterCardComposeLayer::PlayFirstCancel(int64_t removed) {
    // Stopping the actions also drops the step that would clear m_selecting, so it is cleared by
    // hand here.
    stopAllActions();
    m_selecting = false;
    if (removed == m_slots[1]) {
        // The second card leaves: the idle of the first card, or the plain idle.
        if (m_slots[0] == -1) PlayIdle();
        else PlaySecondIdle();
        return;
    }
    // The first card leaves, and m_slots[0] must still hold it for its face to be drawn. With
    // slots {10, 20} and 10 removed, 20 is kept and the "selectcard_second_1cancle" scenes run;
    // with {10, -1} the "selectcard_first_cancle" scenes run and end in the plain idle. The kept
    // uid is stored because the later steps run after a delay, when the slots may have changed.
    m_cancelKept = m_slots[1];
    m_cancelWithSecond = m_slots[1] != -1;
    const char* scene = m_cancelWithSecond ? "selectcard_second_1cancle1" : "selectcard_first_cancle1";
    CCZqUILayer* anim = addAnimation(scene, 16);
    addFace(anim, "<_layer>card1", m_slots[0], true);
    addFace(anim, "<_layer>card2", m_slots[1], true);
    runAction(engine::Sequence::create(engine::DelayTime::create(lengthOf(scene)),
                                       engine::CallFuncN::create(this, &cCharacterCardComposeLayer::PlayFirstCancelStep2),
                                       nullptr));
}

void cCharacterCardComposeLayer::PlayFirstCancelStep2(engine::Node* node) {
    (void)node;
    const char* scene = m_cancelWithSecond ? "selectcard_second_1cancle2" : "selectcard_first_cancle2";
    CCZqUILayer* anim = addAnimation(scene, 17);
    // When a second card is kept, its face is added hidden and appears at the "ShowCard" time of
    // the scene.
    if (m_cancelWithSecond) {
        addFace(anim, "<_layer>card2", m_cancelKept, false);
        showFaceAfterDelay(anim, scene, "<_layer>card2", 17);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(lengthOf(scene)),
                                       engine::CallFuncN::create(this, &cCharacterCardComposeLayer::PlayFirstCancelEnd),
                                       nullptr));
}

void cCharacterCardComposeLayer::PlayFirstCancelEnd(engine::Node* node) {
    (void)node;
    // The kept card is looked up again, since it may have left the inventory while the animation
    // ran; the plain idle is then shown.
    if (!m_cancelWithSecond || !cardOf(m_cancelKept)) return PlayIdle();
    CCZqUILayer* anim = addAnimation("selectcard_second_1cancle", 18);
    addFace(anim, "<_layer>card2", m_cancelKept, true);
    loopIn(anim, "<layer>loop1_eft", "selectcard_first_eft");
}
