/*
 * Shows spectators the match result: a card per player, the cheers given, and a gauge that fills
 * cheer by cheer. SetObserveResultInfo starts it all after node(), building the cards, then the
 * texts and gauge, then two timers, one for a warning and one for leaving. The gauge ends either
 * by itself or by a touch; both paths meet in applySkip, which shows the final figures and sets
 * m_skip. From then on a touch asks to leave the room, as the close timer also does.
 */
#include "cObserveResultPopup.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "cObserveResultUserInfo.h"
#include "cResultPopups.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Matching/cMatchScene.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/CCZqActionEx.h"

namespace {
constexpr int kGaugeTag = 0;
constexpr int kGaugeSizeOption = 49;

bool reviewServer() { return cGlobal::sharedClass()->isDeliberationServer(); }

CCZqSpriteACT* playOnce(const char* file, const char* scene) {
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (effect) effect->setVolatilize(true);
    return effect;
}
}  // namespace

cObserveResultPopup* cObserveResultPopup::node() {
    auto* popup = new (std::nothrow) cObserveResultPopup();
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cObserveResultPopup::init() {
    // The layout's own build calls init again: that inner call is the plain layer's.
    if (m_building) return CCZqPopupEx::init();
    // The flag is cleared before the result is tested, so a failed build doesn't leave later init
    // calls on the plain layer's path.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "pop_result", false, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    m_approachTime = 0;
    m_skip = false;
    return true;
}

// The result is in the gauge's own scale, where widthRatio means full. With 30 of 120 points and a
// widthRatio of 2 it is 0.5. Points below zero or above full are clamped, and a full below 1 gives
// 0 rather than a division by zero.
float cObserveResultPopup::gaugeRatio(long long points, long long full, float widthRatio) {
    if (full < 1) return 0.0f;
    float ratio = static_cast<float>(static_cast<double>(points) / static_cast<double>(full)) * widthRatio;
    if (ratio < 0) ratio = 0;
    if (ratio > widthRatio) ratio = widthRatio;
    return ratio;
}

void cObserveResultPopup::SetObserveResultInfo(GAMEOVERRESULT* result) {
    if (result) {
        // A first pass is needed because each card must know the highest like count and whether
        // one player alone holds it. Likes of 5, 8, 8 give most = 8 and unique = false; 5, 8, 3
        // give unique = true. Rows with no likes don't count, so if nobody has any, most is 0 and
        // unique is false.
        int most = 0;
        int atMost = 0;
        int rows = 0;
        for (const GAMEOVERUSERINFO& row : result->Gui) {
            if (row.userUID <= 0) continue;
            ++rows;
            const int likes = row.iPopularPointInGame;
            if (likes <= 0) continue;
            if (likes > most) {
                most = likes;
                atMost = 1;
            } else if (likes == most) {
                ++atMost;
            }
        }
        const bool unique = atMost == 1;
        int n = 0;
        for (const GAMEOVERUSERINFO& row : result->Gui) {
            if (row.userUID <= 0) continue;
            char name[40];
            // The slot name contains the number of players as well as the position: with three
            // valid rows the names run from list3_0 to list3_2. Rows without a user id are left
            // out of both numbers.
            std::snprintf(name, sizeof name, "<layer>list%d_%d", rows, n++);
            engine::Node* slot = getControl(name);
            if (!slot) continue;
            cObserveResultUserInfo* card = cObserveResultUserInfo::node();
            if (card && card->setUserInfo(&row, most, unique)) slot->addChild(card);
        }
    }
    updateGiftInfo(true);
    schedule(&cObserveResultPopup::approchTimer, 1.0f);
    scheduleOnce(&cObserveResultPopup::closeTimer, kCloseAfter);
}

// Adds up the elapsed time on one-second ticks and, once kWarnAfter is reached, stops itself
// before adding the warning, so only one warning appears.
void cObserveResultPopup::approchTimer(float dt) {
    m_approachTime += dt;
    if (m_approachTime < kWarnAfter) return;
    unschedule(&cObserveResultPopup::approchTimer);
    if (CCZqLayer* layer = getControlAsCCZqLayer("<layer>dTimer"))
        if (CCZqUILayer* warning = CCZqUILayer::simpleUI("spr/Bg_Timer.zqspr", "BgTimer")) layer->addChild(warning);
}

// Sends the request only while a game is being observed and both the room and the lobby player are
// known. It leaves the popup itself open.
void cObserveResultPopup::leaveRoom() {
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    cPlayer* lobby = global->GetMyPlayerInfoInLobby();
    if (!global->getWatchingObserveGame() || !room || !lobby) return;
    cNet::sharedClass()->SendCS_ASK_LEAVE_OBSERVE_ROOM(room->RoomNum, lobby->GetUserInfo()->userUID);
}

void cObserveResultPopup::closeTimer(float) {
    unschedule(&cObserveResultPopup::closeTimer);
    leaveRoom();
}

void cObserveResultPopup::updateGiftInfo(bool) {
    cGlobal* global = cGlobal::sharedClass();
    resultpopups::show(this, "<text>giftpoint", false);
    resultpopups::show(this, "<text>gift", !reviewServer());
    resultpopups::setLabel(this, "<text>gift", std::to_string(global->getBeginObserveTicketCount()).c_str());
    // The cheers must be summed before UpdateGauge runs, because that call empties the shared
    // list.
    long long likes = 0;
    for (int64_t points : global->getCheerUpValueList()) likes += points;
    resultpopups::setLabel(this, "<_text>like_num", std::to_string(likes).c_str());
    UpdateGauge();
}

CCZqSprite* cObserveResultPopup::getGauge() const {
    engine::Node* layer = getControl("<layer>gauge");
    return layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(kGaugeTag)) : nullptr;
}

// Converts between the layer's width and the sprite's bound rectangle: a layer 300 wide over a
// bound of 150 gives 2. It returns 0 if the layer or gauge is missing or the bound has no width.
float cObserveResultPopup::widthRatio() const {
    engine::Node* layer = getControl("<layer>gauge");
    CCZqSprite* gauge = getGauge();
    if (!layer || !gauge) return 0;
    const engine::Rect bound = gauge->getScriptRect(0, "<bound>");
    return bound.size.width > 0 ? layer->getContentSize().width / bound.size.width : 0;
}

void cObserveResultPopup::UpdateGauge() {
    cGlobal* global = cGlobal::sharedClass();
    engine::Node* layer = getControl("<layer>gauge");
    if (!global->GetMyPlayerInfoInLobby() || !layer) return;
    CCZqSprite* gauge = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_5");
    if (!gauge) return;
    // The old gauge goes first so that the tag identifies a single child, which getGauge relies
    // on.
    layer->removeChildByTag(kGaugeTag);
    layer->addChild(gauge, 0, kGaugeTag);
    gauge->aniSetProgressRatio(0);
    // Must follow the addChild above, since widthRatio finds the gauge through its tag.
    const float full = widthRatio();
    const long long size = global->GetOptionData(0, kGaugeSizeOption);
    long long points = global->getBeginObserveSPointExp();
    std::vector<int64_t> likes = global->getCheerUpValueList();
    // The list was copied and is now emptied in cGlobal, so a later call won't play the same
    // cheers again.
    global->setCheerUpValueList(std::vector<int64_t>());
    std::vector<engine::FiniteTimeAction*> steps;
    // All entries share one second of animation. With a size of 100, a start of 40, full = 1 and
    // cheers of 30 and 50, two half-second steps go to 0.4 and 0.7; onGaugeEnd then sets the gauge
    // from the player's own record. With no cheers, that end step is the only one.
    const float each = likes.empty() ? 0 : 1.0f / static_cast<float>(likes.size());
    for (int64_t entry : likes) {
        const float ratio = gaugeRatio(points, size, full);
        steps.push_back(ActPlayRatioWithFunction::create(each, ratio, nullptr));
        // The size test matters because gaugeRatio returns 0 for a size below 1, and full can be 0
        // too, which would otherwise count as a full gauge.
        if (size >= 1 && ratio >= full) steps.push_back(engine::CallFunc::create(this, &cObserveResultPopup::playPlus1Eff));
        points += entry;
        if (points > size) points = size;
    }
    steps.push_back(engine::CallFunc::create(this, &cObserveResultPopup::onGaugeEnd));
    gauge->runAction(engine::Sequence::create(steps));
}

void cObserveResultPopup::playPlus1Eff() {
    engine::Node* layer = getControl("<layer>key_eft_num");
    if (!layer) return;
    if (CCZqSpriteACT* plus = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "pop_result_eft_key_num")) {
        plus->playAnimation();
        layer->addChild(plus);
    }
}

void cObserveResultPopup::setSkip() { applySkip(true); }

// The gauge's own sequence ends here: it must not be stopped from inside its last step.
void cObserveResultPopup::onGaugeEnd() { applySkip(false); }

// Takes the final points and tickets from the lobby player's record, not from the values the
// animation used. Without a lobby player it returns early and m_skip stays false, so touches keep
// coming back here.
void cObserveResultPopup::applySkip(bool stopGauge) {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* lobby = global->GetMyPlayerInfoInLobby();
    if (!lobby) return;
    const long long size = global->GetOptionData(0, kGaugeSizeOption);
    const int points = lobby->GetUserInfo()->sendSPointExp;
    const int tickets = lobby->GetUserInfo()->characterTicketCount;
    const bool review = reviewServer();
    if (engine::Node* giftPoint = getControl("<text>giftpoint")) {
        giftPoint->setVisible(!review);
        char shown[48];
        std::snprintf(shown, sizeof shown, "%d/%lld", points, size);
        resultpopups::setLabel(this, "<text>giftpoint", shown);
        // Opacity is set to zero before the fade, so the text appears gradually even if it was
        // already visible.
        giftPoint->setOpacity(0);
        giftPoint->runAction(engine::FadeIn::create(0.2f));
    }
    resultpopups::show(this, "<text>gift", !review);
    resultpopups::setLabel(this, "<text>gift", std::to_string(tickets).c_str());
    if (CCZqSprite* gauge = getGauge()) {
        // On a touch the sequence has to stop before the ratio is set, or its remaining steps
        // would move the gauge again. Stopping it also drops the pending onGaugeEnd, so this
        // method doesn't run a second time.
        if (stopGauge) gauge->stopAllActions();
        gauge->aniSetProgressRatio(gaugeRatio(points, size, widthRatio()));
    }
    if (CCZqSpriteACT* touch = playOnce(kFile, "close_touch")) addChild(touch);
    m_skip = true;
}

// The first touch during the animation jumps to the final figures and the next one asks to leave;
// once the gauge has finished by itself, one touch is enough. While the tutorial script layer is
// in the running scene, touches do neither, but they still reach the base popup.
bool cObserveResultPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const bool scripted = running && running->getChildByTag(cMatchScene::tagSCENE_cScriptLayer_OutGame_Tutorial);
    if (!scripted) {
        if (m_skip)
            leaveRoom();
        else
            setSkip();
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}
