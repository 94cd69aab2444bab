/*
 * Offers an observer a free or a paid cheer-up for the player in one client slot, then plays the
 * gauge that follows it. The init call decides free or paid once, in m_Free, and leaves the
 * matching button on show. onCommand sends the request and keeps the popup open. UpdateGauge then
 * runs the bar from its present ratio to the new experience, shows the points box and sets
 * m_GaugePlaying, which blocks the buttons until the sequence closes the popup.
 */
#include "CSendCheerUpPointInGamePopup.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "PopupQueries.h"
#include "WatchingPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kOpenAction = 1;
constexpr int kSoundButton = 7;
constexpr int kObserverType = 1;
constexpr const char* kGaugeFile = "spr/gauge.zqspr";

// Button names are compared without regard to case.
bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
void write(CUIPopUp* popup, const char* control, const std::string& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}
void hide(CCZqPopup* popup, const char* control) {
    if (engine::Node* node = popup->getControl(control)) node->setVisible(false);
}
using uitext::replaced;
// NickName is a fixed-size array that may be full with no terminator, so strnlen stops the read at
// its size.
std::string nickname(const USERINFO* user) { return std::string(user->NickName, strnlen(user->NickName, sizeof(user->NickName))); }

// A free cheer-up is refused by a send time still to come (friend or family member), by the
// account's own daily rule, or when no free cheer-ups are left.
bool freeAllowed(const cPlayer* me, int64_t uid) {
    cGlobal* g = cGlobal::sharedClass();
    // The send times are compared with the server's clock, so changing the device's time does not
    // unlock a free cheer-up.
    const int64_t now = g->getServerTime();
    // Friend and family records are checked separately, since a player may be in both; one send
    // time still ahead is enough to refuse.
    if (const cFriendInfo* f = g->getFriendInfo(uid))
        if (f->getCheerupPointSendTime() > now) return false;
    if (cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(uid))
        if (member->getCheerupPointSendTime() > now) return false;
    if (!g->isFreeSendCheerPoint(uid)) return false;
    return me->GetUserInfo()->GiftCheerUpPoint > 0;
}

void playButtonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}
}  // namespace

CSendCheerUpPointInGamePopup* CSendCheerUpPointInGamePopup::node() {
    return finishNode(new CSendCheerUpPointInGamePopup);
}

int64_t CSendCheerUpPointInGamePopup::price() { return cGlobal::sharedClass()->GetOptionGroupValue(2, 5); }

// With the option at 200, an experience of 50 gives 0.25. The result is not capped here: 300 gives
// 1.5, and UpdateGauge clamps it itself.
float CSendCheerUpPointInGamePopup::experienceRatio(int64_t experience) {
    const int64_t full = cGlobal::sharedClass()->GetOptionData(0, 49);
    return full < 1 ? 0.0f : static_cast<float>(experience) / static_cast<float>(full);
}

// Returns false when the layout fails to load or when either the watched player or the own lobby
// player is missing. The texts and buttons below need both records.
bool CSendCheerUpPointInGamePopup::initSendCheerUpPointInGamePopup(int clientSlot) {
    if (!initWithMultiSceneOfFileForIngame(kFile, "pop_like", true, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CSendCheerUpPointInGamePopup::onCommand);
    preventTouchOutside(true);
    enableAutoCloseByTouch(false, false);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(clientSlot);
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!player || !me) return false;
    m_ClientPNum = clientSlot;
    const USERINFO* user = player->GetUserInfo();
    const USERINFO* mine = me->GetUserInfo();
    m_Free = freeAllowed(me, user->userUID);
    // Hides the button that does not apply, so the player is offered the free or the paid one, not
    // both. The price is written just for the paid one.
    if (m_Free) {
        hide(this, "<btn>likeBtn_buy");
    } else {
        hide(this, "<btn>likeBtn");
        write(this, "<_text>likeBtnText_buy", std::to_string(price()));
    }
    // With points left the offer can still be a paid one, for example when this friend's send time
    // is still ahead, so the wording follows m_Free. With none left freeAllowed has already
    // returned false, and the else branch is a paid offer.
    if (mine->GiftCheerUpPoint > 0) {
        write(this, "<text>Q_like_01", replaced(m_Free ? "v62_1034" : "v64_1076", "##NickName##", nickname(user)));
        write(this, "<text>Q_like_02", popupquery::text(m_Free ? "v64_1081" : "v64_1078").c_str());
    } else {
        write(this, "<text>Q_like_01",
              replaced("v64_1077", "##number##", std::to_string(g->GetOptionGroupValue(2, 8))));
        write(this, "<text>Q_like_02", popupquery::text("v64_1078").c_str());
    }
    const std::string points = replaced("v62_1059", "##SPPOINT##", std::to_string(SEND_SPOINT_EXP[kSocialPointEntry]));
    write(this, "<text>point", points);
    hide(this, "<text>giftpoint");
    // On this kind of server the gift, key and point controls are hidden and init ends here, so no
    // gauge bar is created.
    if (g->isDeliberationServer()) {
        for (const char* name : {"<text>gift", "<_text>like_num", "<scene>key", "<scene>bg"}) hide(this, name);
        return true;
    }
    write(this, "<text>gift", std::to_string(mine->characterTicketCount));
    write(this, "<_text>like_num", points);
    if (CCZqLayer* gauge = getControlAsCCZqLayer("<layer>gauge")) {
        if (CCZqSprite* bar = CCZqSprite::spriteMultiSceneWithFile(kGaugeFile, "gauge_5")) {
            // UpdateGauge finds the bar again by this tag among the layer's children, so the two
            // must stay the same.
            bar->setTag(kGaugeTag);
            gauge->addChild(bar);
            cUtil::UpdateGauge(gauge, bar, experienceRatio(mine->sendSPointExp), true);
        }
    }
    return true;
}

void CSendCheerUpPointInGamePopup::onCommand(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    // Once the gauge runs all buttons are ignored, the no button included: the sequence started in
    // UpdateGauge closes the popup.
    if (!command || !popupquery::matchSceneRuns() || m_GaugePlaying) return;
    playButtonSound();
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(m_ClientPNum);
    // Tested just by the two send buttons, so the no button still closes the popup when a player
    // or the room is gone.
    const bool ready = me && player && g->getRoomInfo();
    cNet* net = cNet::sharedClass();
    if (is(command, "<btn>likeBtn")) {
        if (!ready) return;
        const USERINFO* user = player->GetUserInfo();
        // Locks the back key while the request is under way, so that the popup is still there for
        // the gauge.
        m_BackKeyEnabled = 0;
        // A userUID of 0 sends nothing: the failure effect plays on that slot's HUD, if the board
        // exists, and the popup closes.
        if (user->userUID != 0) {
            if (net) net->SendCS_SEND_CHEERUP_POINT(kObserverType, user->DBConnectID, user->userUID, user->snsUID, false);
            return;
        }
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_ClientPNum) : nullptr)
            hud->ShowFailSendCheerupPointPopEffect(-1);
        closeUiPopUp();
    } else if (is(command, "<btn>likeBtn_buy")) {
        if (!ready) return;
        const USERINFO* user = player->GetUserInfo();
        // A balance equal to the price is enough: with a price of 10, 10 coins buy and 9 open the
        // shortage popup.
        if (me->GetUserInfo()->Coin >= price()) {
            if (net) net->SendCS_SEND_CHEERUP_POINT(kObserverType, user->DBConnectID, user->userUID, user->snsUID, true);
            m_BackKeyEnabled = 0;
            // The sender is normally the button itself; when it is not a menu item the control is
            // looked up by name. Disabling it keeps a second tap from paying twice.
            auto* button = dynamic_cast<CCZqMenuItemSprite*>(sender);
            if (!button) button = getControlAsCCZqMenuItemSprite("<btn>likeBtn_buy");
            if (button) button->setEnabled(false);
            return;
        }
        // The scene is taken from getParent() before this popup closes, since a node that has been
        // removed has no parent.
        if (auto* scene = dynamic_cast<CStateMachine*>(getParent())) {
            // Clears an earlier shortage popup with the same z-order and tag first, so two of them
            // do not stack.
            scene->removeChildWithZorderTag(kLayer, CDiaShortagePopup::kKind);
            if (CDiaShortagePopup* shortage = CDiaShortagePopup::node())
                scene->addChildWithZorderTag(shortage, kLayer, CDiaShortagePopup::kKind);
        }
        closeUiPopUp();
    } else if (is(command, "<btn>noBtn")) {
        closeUiPopUp();
    }
}

// Reads the new experience from the own lobby record, so that record must be up to date before
// this call; the points argument is used just for the text box.
void CSendCheerUpPointInGamePopup::UpdateGauge(int points) {
    cGlobal* g = cGlobal::sharedClass();
    if (g->isDeliberationServer()) closeUiPopUp();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    CCZqLayer* gauge = getControlAsCCZqLayer("<layer>gauge");
    auto* bar = gauge ? dynamic_cast<CCZqSprite*>(gauge->getChildByTag(kGaugeTag)) : nullptr;
    if (!me || !bar) return;
    const engine::Rect bound = bar->getScriptRect(bar->aniGetDrawingNo(), "<bound>");
    // A bar without a bound cannot be scaled to its layer: it shows nothing rather than divide by zero.
    const float full = bound.size.width > 0 ? gauge->getContentSize().width / bound.size.width : 0.0f;
    // Turns the experience share into the bar's own ratio. With a layer 300 wide and a bound of
    // 200, full is 1.5, so half the experience gives a target of 0.75. The clamp keeps a share
    // above 1 from running past the layer's edge.
    const float target = std::max(0.0f, std::min(experienceRatio(me->GetUserInfo()->sendSPointExp) * full, full));
    const float current = bar->aniGetProgressRatio();
    bar->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    // A step of no duration sets the bar to the ratio it already shows, so the fill starts there
    // without a jump.
    steps.push_back(CCZqActPlayRatioTo::create(0, current));
    // A target below the present ratio means the experience went past full and began again. From
    // 1.2 to 0.3 with full at 1.5, the bar fills to 1.5 in 0.5 s, plays the plus-one effect, drops
    // to 0 and grows to 0.3 in another 0.5 s. Both branches thus take 1 s.
    if (current > target) {
        steps.push_back(CCZqActPlayRatioTo::create(kFillTime, full));
        steps.push_back(engine::CallFunc::create(this, &CSendCheerUpPointInGamePopup::playPlus1Eff));
        steps.push_back(CCZqActPlayRatioTo::create(0, 0));
        steps.push_back(CCZqActPlayRatioTo::create(kFillTime, target));
    } else {
        steps.push_back(CCZqActPlayRatioTo::create(kPlayTime, target));
    }
    // The closing step belongs to the bar's own sequence, so stopping the bar's actions would also
    // stop the popup from closing by itself.
    steps.push_back(engine::DelayTime::create(kCloseDelay));
    steps.push_back(engine::CallFuncN::create(this, &CSendCheerUpPointInGamePopup::onGaugeEnd));
    bar->runAction(engine::Sequence::create(steps));
    addTextBox(points);
    m_GaugePlaying = 1;
}

void CSendCheerUpPointInGamePopup::onGaugeEnd(engine::Node*) { closeUiPopUp(); }

// Adds the "Gift_info" box to the popup's body with its two texts hidden, and shows them 0.3 s
// later. If the body or the box is missing, the gauge still runs without it.
void CSendCheerUpPointInGamePopup::addTextBox(int points) {
    engine::Node* body = getUINode();
    CCZqUILayerEx* box = body ? CCZqUILayerEx::simpleUI(kFile, "Gift_info") : nullptr;
    if (!box) return;
    body->addChild(box);
    std::string line;
    // The table text must take one integer; if formatting fails the line stays empty rather than
    // half written.
    if (!SafeFormat::format(line, popupquery::text("s3088").c_str(), "i", points)) line.clear();
    const std::pair<const char*, std::string> texts[2] = {{"<_text>gift", popupquery::text("v62_1060").c_str()},
                                                          {"<_text>point", line}};
    for (const auto& entry : texts) {
        auto* font = box->getControlAsCCZqFont(entry.first);
        if (!font) continue;
        font->setText(entry.second.c_str());
        font->setVisible(false);
        font->runAction(engine::Sequence::create(engine::DelayTime::create(kTextBoxDelay), engine::Show::create(), nullptr));
    }
}

// Called from the gauge sequence at the moment the bar is full, so the key effect and the new
// ticket count appear together.
void CSendCheerUpPointInGamePopup::playPlus1Eff() {
    if (CCZqLayer* mark = getControlAsCCZqLayer("<layer>key_eft_num")) {
        if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "pop_result_eft_key_num")) {
            effect->setVolatilize(true);
            effect->aniSetPlayLoop(false);
            effect->playAnimation();
            const engine::Size size = mark->getContentSize();
            // The effect is a child of the popup, not of the mark layer, so the layer's centre
            // goes through world space into the popup's own space.
            effect->setPosition(convertToNodeSpace(mark->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
            addChild(effect);
        }
    }
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby())
        write(this, "<text>gift", std::to_string(me->GetUserInfo()->characterTicketCount));
}

// Back closes the popup unless a send has locked the key or the popup is hidden through one of its
// ancestors.
void CSendCheerUpPointInGamePopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !m_BackKeyEnabled || !cczqGetIsVisibleFromAncestor(this))
        return;
    // Stops the key event before closing, so the same press does not also reach the listeners
    // after this one.
    if (event) event->stopPropagation();
    closeUiPopUp();
}
