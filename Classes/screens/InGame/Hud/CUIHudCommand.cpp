// The HUD's buttons, the like counter and its banners, the observer counter, the chat and
// emoticon buttons and the screen-recording button.
#include <cstring>
#include <ctime>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "CUIHudLinks.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "screens/Platform/cRecordPopup.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cOption.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kHudFile = "spr/hud.zqspr";
// Shared by the like bubble in onCommand and the failure bubble in
// ShowFailSendCheerupPointPopEffect, so both keep the same time.
constexpr float kBubbleSeconds = 2.0f;
// Out of 255, so about 70 percent; used for the observer list button while it is disabled.
constexpr uint8_t kDimmedOpacity = 178;

// Takes a null ui and then returns null, so callers can pass getHudPopup() or GetHudButton()
// straight in and test just the result. A dynamic_cast of that null is null again, which is why
// the casts below need no check of their own.
engine::Node* find(CCZqUILayer* ui, const char* name) { return ui ? ui->getControl(name) : nullptr; }

CCZqFont* font(CCZqUILayer* ui, const char* name) { return dynamic_cast<CCZqFont*>(find(ui, name)); }

// Case is ignored, and a null name matches nothing.
bool named(const char* name, const char* control) { return name && strcasecmp(name, control) == 0; }

// "hud_watch_eft_##POSITION##" and its kin: the type suffix by map kind, then the position.
ZqString watchSceneName(const char* base, int position) {
    // The suffix goes on first, behind the placeholder. With the effect base, kind 5 and position
    // 2 give "hud_watch_eft_3_Type_2"; kind 6 gives "hud_watch_eft_1_Type_3" at position 0 but
    // "hud_watch_eft_2_Type_1" at position 1. Positions count from 0 in code and from 1 in scene
    // names.
    std::string name = base;
    const int kind = hudlink::mapKind();
    if (kind == 5) name += "_Type_2";
    else if (kind == 6 && position == 0) name += "_Type_3";
    else name += "_Type_1";
    STRINGUTIL::replace(name, "##POSITION##", position + 1);
    return ZqString(name);
}

}  // namespace

// ---- buttons ----

void CUIHud::onCommand(engine::Node* sender, void* data) {
    // The command data is read as the tapped control's name, a C string; all the dispatching below
    // hangs on it.
    const char* name = static_cast<const char*>(data);
    CCZqPopupX* hud = getHudPopup();
    ROOMINFO* roomInfo = hudlink::room();
    // The room is dereferenced below without another check, so this line has to stay ahead of
    // everything else.
    if (!hudlink::matchScene() || !roomInfo || !hud || !name) return;
    (void)sender;
    const bool scripted = hudlink::scriptedMatch();

    // 1. A start animation cut short leaves the portrait between its two places: put it home.
    engine::Node* back = hud->getControl("<btn>back");
    // This runs on any command, not just a tap on the portrait, so whichever button is pressed
    // next repairs it. A portrait still moving is left alone. Just x is compared, and exactly, so
    // a resting portrait must sit on precisely one of the two stored values.
    if (!scripted && back && !m_BackMoving && back->getPositionX() != m_BackScaledPos.x &&
        back->getPositionX() != m_BackHomePos.x) {
        // Leftover actions are stopped before the position is set; a move still running would
        // carry the portrait away from home again.
        back->stopAllActions();
        back->setVisible(true);
        back->setOpacity(255);
        back->setPosition(m_BackHomePos);
        if (engine::Node* face2 = hud->getControl("<layer>face2"))
            if (face2->isVisible()) {
                face2->setVisible(false);
                face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_BG, true);
                face2->removeChildByTag(tag_CUIHud_Layer_FaceSlot_UI, true);
            }
    }

    // 2. A tutorial that holds the touches takes the portrait taps of its two seats.
    const bool holdTouch = scripted && hudlink::scriptHoldsTouch();
    // The tap ends here whichever seat it came from. Seat 0 reports button 12 and seat 1 button
    // 13, and the click sound is played on the spot because the return skips the shared one at the
    // bottom. Any other seat's tap is swallowed without a sound.
    if (named(name, "<btn>back") && holdTouch) {
        if (m_ClientPNum == 0 || m_ClientPNum == 1) {
            hudlink::clickSound();
            hudlink::scriptButtonClick(m_ClientPNum == 0 ? 12 : 13);
        }
        return;
    }

    // 3. By name.
    const int kind = roomInfo->mapKind;
    // May be null, so the exit branch tests it before reading the user info.
    cPlayer* player = hudlink::player(m_ClientPNum);
    if (named(name, "<btn>blackhole") || named(name, "<btn>boss") || named(name, "<btn>conquer")) {
        hudlink::boardMapHelp();
    } else if (named(name, "<btn>stop")) {
        hudlink::boardQuit();
    } else if (named(name, "<_btn>exit")) {
        cGlobal::sharedClass()->SetSelfkickUserDescription(0);
        if (player)
            cNet::sharedClass()->SendCS_ASK_OUTROOM(roomInfo->RoomNum, player->GetUserInfo()->UNum,
                                                     player->GetUserInfo()->userUID);
    } else if (named(name, "<btn>chatting")) {
        const int64_t blockEnd = cGlobal::sharedClass()->getChatBlockTime();
        // The block lasts while its end lies later than the device time; once the two are equal
        // the chat opens as usual.
        if (cSceneManager::sharedClass()->getCurScene() && blockEnd > cGlobal::sharedClass()->getDeviceTime()) {
            std::string notice = hudlink::text("tr2668");
            const std::time_t end = static_cast<std::time_t>(blockEnd);
            std::tm utc{};
            // The notice gives the end of the block as a UTC date, which can differ from the
            // player's local day. gmtime_r writes into the caller's struct instead of a shared
            // static one.
            gmtime_r(&end, &utc);
            char date[48];
            // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. Year 125,
            // month 0, day 9 prints as "2025-1-9", without padding zeros.
            std::snprintf(date, sizeof date, "%d-%d-%d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
            STRINGUTIL::replace(notice, "##ChatBlockDate##", date);
            cNoticeBox::ShowNoticeBox(notice.c_str());
        } else {
            // Opening the chat also lifts the board's mute and clears the "new" mark.
            hudlink::setBoardMuteChat(false);
            ShowNewSpr(false);
            hudlink::boardChat();
        }
    } else if (named(name, "<btn>emoticon")) {
        hudlink::setBoardMuteChat(false);
        hudlink::boardEmoticon();
    } else if (named(name, "<btn>attack") && kind == 5) {
        // The tagged child itself is the open or closed state: if it exists the tap removes it,
        // otherwise the tap builds it. No separate flag has to be kept in step. On map kinds other
        // than 5 and 6 an attack tap matches no branch and ends silently.
        if (getChildByTag(TAG_HUD_ATTACKUI)) {
            removeChildByTag(TAG_HUD_ATTACKUI, true);
        } else {
            const bool dualB = hudlink::dualControl() && m_Position == 2;
            if (CCZqPopupX* panel = setAttackUI(dualB ? "attackui_dual_b" : "attackui", m_ClientPNum)) {
                // The total is filled in before the panel is added, so it never appears with the
                // scene's own placeholder value.
                setAttackValue(cInGameHelper::sharedClass()->GetTotalDemageValue(m_ClientPNum));
                addChild(panel, 1, TAG_HUD_ATTACKUI);
            }
        }
    } else if (named(name, "<btn>attack") && kind == 6) {
        // The same toggle for kind 6, with a different panel under its own tag.
        if (getChildByTag(TAG_HUD_ATTACK_INFO)) removeChildByTag(TAG_HUD_ATTACK_INFO, true);
        else if (CCZqPopupX* panel = showAttackInfo(m_ClientPNum)) addChild(panel, 1, TAG_HUD_ATTACK_INFO);
    } else if (named(name, "<btn>back")) {
        // (A script holding the touches took the tap above.)
        if (!hudlink::watching() && hudlink::autoPlayState(player) == 2 && hudlink::controlled(m_ClientPNum))
            hudlink::mapAutoPlayOff(m_ServerPNum);
        else
            hudlink::boardHudClick(m_ServerPNum, m_ClientPNum);
    } else if (named(name, "<_btn>team_icon")) {
        // Open info popups go away even when there turns out to be no shared skill to show. mate
        // is meaningful just when checkSharedTeamSkill returns true.
        hudlink::removeInfoPopups();
        int mate = -1;
        if (checkSharedTeamSkill(m_ClientPNum, mate)) hudlink::openMateSkillInfo(mate);
    } else if (named(name, "<btn>event")) {
        updateCurrencyHaveInfo();
    } else if (named(name, "<btn>stop_watch")) {
        if (hudlink::watching()) hudlink::openObserveLeave();
    } else if (named(name, "<_btn>btn_like") || named(name, "<_btn>like_num_blue")) {
        // The like button has two jobs. For an observer it opens the sending popup, or a notice
        // when the watched player's dual control state is 2; for someone playing it shows a short
        // bubble at their own position.
        if (hudlink::watching()) {
            if (hudlink::dualControlState(player) == 2) hudlink::boardNoticeNotSendCheerUp();
            else if (cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) hudlink::openSendCheerUp(m_ClientPNum);
        } else {
            const ZqString bubbleName = getPopularPointBubble(m_Position);
            if (CCZqPopupEx* bubble = CCZqPopupEx::simplePopup(kHudFile, bubbleName.c_str(), false,
                                                               kPopupOpenActionType_Default)) {
                bubble->adjustUINodeToPivot(false);
                bubble->timeToSayGoodbye(kBubbleSeconds);
                addChild(bubble, 100);
            }
        }
    } else if (named(name, "<_btn>observe_list") || named(name, "<btn>observe_list")) {
        hudlink::openObserverList();
    } else {
        // An unknown name leaves without a click. Branches that matched reach the sound below even
        // if they found nothing to do, for example "<btn>stop_watch" while not watching.
        return;
    }
    hudlink::clickSound();
}

// ---- likes ----

ZqString CUIHud::getPopularPointRecvEffect(int position) { return watchSceneName("hud_watch_eft_##POSITION##", position); }

ZqString CUIHud::getPopularPointBubble(int position) { return watchSceneName("hud_watch_bubble_##POSITION##", position); }

void CUIHud::setHudPopularPoint() {
    CCZqPopupX* hud = getHudPopup();
    engine::Node* button = find(hud, "<_btn>like_num_blue");
    CCZqFont* number = font(hud, "<_text>like_num");
    engine::Node* zero = find(hud, "<_text>like_num_zero");
    // All three controls are required; if one is missing, the observer's lists and the team
    // display are not refreshed either.
    if (!button || !number || !zero) return;
    cPlayer* player = hudlink::player(m_ClientPNum);
    // Zero in m_PopularPoint means no newer count is held, so the player's weekly number stands
    // in: 0 and 35 show 35, while 40 and 35 show 40.
    int likes = m_PopularPoint;
    if (likes == 0 && player) likes = player->GetUserInfo()->stGamePlay.WeeklyPopularPoint;
    const bool watching = hudlink::watching();

    // An observer's own lists learn the watched player's count.
    if (watching && m_ClientPNum == 0 && player) {
        // Done before the dual control case below sets likes to 0, so friends and family members
        // receive the real count and not the one forced for display.
        const int64_t uid = player->GetUserInfo()->userUID;
        for (auto& entry : *cSNSManager::getInstance()->getFriendMap())
            if (entry.second && entry.second->getUserUID() == uid && entry.second->getPopularPoint() != likes)
                entry.second->setPopularPoint(likes);
        if (cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(uid))
            if (member->getPopularPoint() != likes) member->setPopularPoint(likes);
    }

    bool shown = likes > 0;
    // In dual control state 2 the HUD shows no likes at all, whatever was counted.
    if (hudlink::dualControlState(player) == 2) {
        likes = 0;
        shown = false;
    }
    // Likes claim the team area just when nothing else holds it; a state set earlier is left in
    // place.
    if (shown && m_HudTeamState == HUD_TEAM_STATE_NONE) setHudTeamState(HUD_TEAM_STATE_LIKE);

    number->setText(std::to_string(likes).c_str());
    // A player with no likes sees neither button nor number. An observer keeps the button at 0,
    // since tapping it is how likes are sent, and gets the zero label in place of the number.
    if (!watching) {
        button->setVisible(likes != 0);
        number->setVisible(likes != 0);
        zero->setVisible(false);
    } else {
        button->setVisible(true);
        number->setVisible(likes != 0);
        zero->setVisible(likes == 0);
    }
    updateHudTeamPopularPoint();
}

void CUIHud::addRecvPopularPointContainer(const char* nickname) {
    // Zero-filled, which is what supplies the terminator: strncpy writes none when the source is
    // longer than the limit. A null nickname still queues an empty slot, so its banner plays
    // without a name.
    Nickname slot{};
    // The sender's name arrives in 65 bytes; the slot keeps 63 and its terminator.
    if (nickname) std::strncpy(slot.data(), nickname, slot.size() - 1);
    m_RecvPopularPoints.push_back(slot);
}

void CUIHud::removeRecvPopularPointContainer() {
    // Calling pop_front on an empty container is undefined, hence the test.
    if (!m_RecvPopularPoints.empty()) m_RecvPopularPoints.pop_front();
}

void CUIHud::clearRecvPopularPointContainer() { m_RecvPopularPoints.clear(); }

void CUIHud::playHudPopularPointRecvEffect() {
    CCZqPopupX* hud = getHudPopup();
    // The like effect and the name banner below are started independently; either may be running
    // already without holding back the other.
    if (!hud) return;
    if (engine::Node* layer = hud->getControl("<_layer>like_eft")) {
        // While one effect is up, a further like starts no second one.
        if (!layer->getChildByTag(tag_CUIHud_Layer_Popular_Eff_Play)) {
            const ZqString scene = getPopularPointRecvEffect(m_Position);
            if (CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(kHudFile, scene.c_str())) {
                effect->aniSetPlayLoop(false);
                effect->setVolatilize(true);
                layer->addChild(effect, 0, tag_CUIHud_Layer_Popular_Eff_Play);
                // The number changes partway through the effect, at the time the scene's "delay"
                // entry gives, and not when the like arrives.
                effect->runAction(engine::Sequence::create(
                    engine::DelayTime::create(effect->getScriptDelay("delay")),
                    engine::CallFuncN::create(this, &CUIHud::callbackPopularPointRecvDelay), nullptr));
            } else {
                // Without the scene no callback would ever come, so the count is brought up to
                // date at once.
                setHudPopularPoint();
            }
        }
    }
    // A banner carrying this tag means the chain is running; the new name stays queued and
    // callbackNickNameEffect gets to it. Otherwise the chain is started here.
    if (engine::Node* layer = hud->getControl("<layer>eft_watch_id"))
        if (!layer->getChildByTag(tag_CUIHud_Layer_Popular_nickName_Play)) playPopularPointNickNameEffect();
}

void CUIHud::callbackPopularPointRecvDelay(engine::Node*) { setHudPopularPoint(); }

void CUIHud::playPopularPointNickNameEffect() {
    if (m_RecvPopularPoints.empty()) return;
    CCZqPopupX* hud = getHudPopup();
    engine::Node* layer = hud ? hud->getControl("<layer>eft_watch_id") : nullptr;
    // A copy and not a reference, because the next line removes the slot it came from.
    const Nickname oldest = m_RecvPopularPoints.front();
    // Removed before the layer and scene are checked, so a name that cannot be shown is dropped
    // instead of staying at the front of the queue.
    removeRecvPopularPointContainer();
    if (!layer) return;
    ZqString scene;
    // Position 0 uses "eft_watch_id_1".
    scene.Format("eft_watch_id_%d", m_Position + 1);
    CCZqAnimationUILayerEx* banner = CCZqAnimationUILayerEx::simpleUI(kHudFile, scene.c_str());
    if (!banner) return;
    if (CCZqFont* id = font(banner, "<_text>watch_id")) {
        std::string t = id->getText().c_str();
        STRINGUTIL::replace(t, "##NickName##", oldest.data());
        id->setText(t.c_str());
    }
    banner->aniSetPlayLoop(false);
    banner->setVolatilize(true);
    banner->playAnimation();
    layer->addChild(banner, 0, tag_CUIHud_Layer_Popular_nickName_Play);
    // The callback receives the banner itself, since CallFuncN passes the node that runs the
    // action. "nexteffdelay" therefore sets the spacing between two names.
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(banner->getScriptDelay("nexteffdelay")),
                                               engine::CallFuncN::create(this, &CUIHud::callbackNickNameEffect),
                                               nullptr));
}

void CUIHud::callbackNickNameEffect(engine::Node* node) {
    // The new tag takes this banner out of the "already playing" test in
    // playHudPopularPointRecvEffect, so the next name can start while this one is still on screen.
    if (node) node->setTag(tag_CUIHud_Layer_Popular_nickName_Play_after);
    if (!m_RecvPopularPoints.empty()) playPopularPointNickNameEffect();
}

void CUIHud::ShowFailSendCheerupPointPopEffect(int resultCode) {
    const int kind = hudlink::mapKind();
    ZqString name;
    // Position 3 on kind 7 gives "hud_watch_bubble_4_type_2"; kinds 5 and 11 share that suffix and
    // the others take "_type_1". These names are built here, not by watchSceneName.
    name.Format("hud_watch_bubble_%d%s", m_Position + 1, kind == 5 || kind == 7 || kind == 11 ? "_type_2" : "_type_1");
    CCZqPopupEx* bubble = CCZqPopupEx::simplePopup(kHudFile, name.c_str(), false, kPopupOpenActionType_Default);
    if (!bubble) return;
    // Result -1 has a text of its own; other codes go through the general result code table. If
    // the scene lacks the label, the bubble still opens with its built-in text.
    if (CCZqFont* t = font(bubble, "<_text>like_bubble"))
        t->setText(resultCode == -1 ? hudlink::text("v64_1400").c_str() : cUtil::GetStringForResultCode(resultCode).c_str());
    bubble->timeToSayGoodbye(kBubbleSeconds);
    addChild(bubble, 100);
}

void CUIHud::callbackClosePopularPointInfo(engine::Node* node) {
    if (auto* popup = dynamic_cast<CCZqPopup*>(node)) popup->closePopup(nullptr);
}

void CUIHud::setEnableCheerUpBtn() {
    if (auto* like = dynamic_cast<engine::MenuItem*>(find(getHudPopup(), "<_btn>like_num_blue"))) like->setEnabled(true);
}

// ---- observers ----

void CUIHud::setHudObserverUserCount() {
    CCZqPopupX* hud = getHudPopup();
    const bool watching = hudlink::watching();
    // Observers and players have the counter in different layers, but under the same child tag.
    engine::Node* layer = find(hud, watching ? "<layer>watching_ob" : "<layer>watching");
    auto* info = layer ? dynamic_cast<CCZqAnimationUILayer*>(layer->getChildByTag(TAG_HUD_WATCHING_INFO_UI)) : nullptr;
    if (!info) return;
    const int count = cGlobal::sharedClass()->getObserverUserCount();
    if (CCZqFont* t = font(info, "<_text>watching")) {
        std::string s = hudlink::text("v62_1027");
        STRINGUTIL::replace(s, "##Current##", count);
        t->setText(s.c_str());
    }
    if (!watching) {
        // Players get an animation that runs up to the scene's "stoptime" and then holds. Going
        // from 2 to 3 observers replays it, 3 to 2 changes just the text, and 3 to 0 lets the held
        // animation run on to its end.
        const float stopTime =
            CCZqAnimationUILayerEx::getScriptDelay(kHudFile, "watching_player_hud", "stoptime", false);
        if (count > 0 && count > m_ObserverCount) {
            // A pause left from an earlier increase would otherwise freeze the restarted animation
            // too soon.
            info->stopActionByTag(kObserverPauseActionTag);
            info->aniSetCurrentTime(0);
            info->playAnimation();
            engine::Action* pause = engine::Sequence::create(
                engine::DelayTime::create(stopTime), engine::CallFuncN::create(this, &CUIHud::observeUserCountInfo),
                nullptr);
            pause->setTag(kObserverPauseActionTag);
            info->runAction(pause);
        } else if (count == 0 && m_ObserverCount > 0) {
            // A pause still pending would stop the animation again right after it is resumed.
            info->stopActionByTag(kObserverPauseActionTag);
            info->resumeAnimation();
        }
    }
    // Stored last, since the comparisons above need the previous count. The early return for a
    // missing counter skips it, so the change is still noticed once the counter exists.
    m_ObserverCount = count;
}

void CUIHud::observeUserCountInfo(engine::Node* node) {
    if (auto* info = dynamic_cast<CCZqAnimationUILayer*>(node)) info->pauseAnimation();
}

void CUIHud::setEnableObserverListButton(bool enabled) {
    // Works on the player's layer; the observer's counter in "<layer>watching_ob" is not touched.
    engine::Node* layer = find(getHudPopup(), "<layer>watching");
    auto* info = layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(TAG_HUD_WATCHING_INFO_UI)) : nullptr;
    if (!info) return;
    const uint8_t opacity = enabled ? 255 : kDimmedOpacity;
    if (engine::Node* body = info->getUINode()) body->setOpacity(opacity);
    if (engine::Node* t = find(info, "<_text>watching")) t->setOpacity(opacity);
    if (engine::Node* list = find(info, "<_btn>observe_list")) {
        list->setOpacity(opacity);
        // Input is switched on the enclosing menu and not on the item, so other items in the same
        // menu are switched along with it.
        if (auto* item = dynamic_cast<engine::MenuItem*>(list))
            if (auto* menu = dynamic_cast<engine::Menu*>(item->getParent())) menu->setEnabled(enabled);
    }
}

// ---- chat and emoticons ----

void CUIHud::setMuteChatInterface() {
    CCZqPopupX* row = GetHudButton();
    if (!row) return;
    // The board owns the mute flag; this just redraws the button and the "no chatting" overlay
    // from it, so call it after the flag has changed.
    const bool mute = hudlink::boardMuteChat();
    if (auto* chat = dynamic_cast<CCZqMenuItemSprite*>(find(row, "<btn>chatting")))
        chat->setSceneOfFile(kHudFile, mute ? "mute" : "chatting", nullptr, nullptr);
    uilayout::show(row, "<scene>no_chatting", mute);
}

void CUIHud::ShowChatButton(bool show) { uilayout::show(GetHudButton(), "<btn>chatting", show); }

void CUIHud::ShowNewSpr(bool show) { uilayout::show(GetHudButton(), "<_scene>new", show); }

bool CUIHud::getDisableImoticon() {
    cOption* options = cGlobal::sharedClass()->getOption();
    // Without options the answer is false, which draws the button as switched on.
    return options && options->getDisableImoticon();
}

void CUIHud::ToggleImoticonState() {
    cOption* options = cGlobal::sharedClass()->getOption();
    if (!options) return;
    // Flipped and saved before the redraw, because UpdateImoticonState reads the option back to
    // choose the picture.
    options->setDisableImoticon(!options->getDisableImoticon());
    options->SaveData();
    UpdateImoticonState();
}

void CUIHud::UpdateImoticonState() {
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(find(GetHudButton(), "<btn>emoticon")))
        button->setSceneOfFile(kHudFile, getDisableImoticon() ? "emoticon_off" : "emoticon", nullptr, nullptr);
}

// ---- recording ----

void CUIHud::UpdateRecordUI() {
    CCZqPopupX* hud = getHudPopup();
    if (!hud || !hudlink::matchScene() || hudlink::teamFlag() == 2 || hudlink::scriptedMatch()) return;
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    // The button is offered while the device supports the feature, nothing is being recorded or
    // broadcast, and the channel login is there. Call this again whenever one of these changes, as
    // the state is sampled just here.
    const bool enabled = recorder->isSupportReplayKitFunction() && !recorder->isBroadcasting() &&
                         !recorder->isRecording() && cSNSManager::getInstance()->getIsOSChannelLogin();
    // Once made, the button is kept and merely shown or hidden, so there is one at most. It is
    // first created when it becomes available.
    if (engine::Node* button = hud->getChildByTag(TAG_HUD_RECORDING)) {
        button->setVisible(enabled);
        return;
    }
    if (!enabled) return;
    if (CCZqUILayer* button = CCZqUILayer::simpleUI(kHudFile, "recording")) {
        button->setCommandTarget(this, &CUIHud::onRecording);
        hud->addChild(button, 0, TAG_HUD_RECORDING);
    }
}

void CUIHud::onRecording(engine::Node*, void*) {
    ReplayKitWrapper* recorder = ReplayKitWrapper::sharedClass();
    const bool record = recorder->isSupportRecordFunction();
    const bool broadcast = recorder->isSupportBroadcastFunction();
    if (!record && !broadcast) return;
    // The login can be gone by the time of the tap. The tap is then spent on connecting, and
    // recording needs another one.
    if (!cSNSManager::getInstance()->getIsOSChannelLogin()) {
        KaroQuillstarSManager::sharedClass()->connectToOSChannel();
        return;
    }
    // With both functions the popup lets the player choose. With one alone it starts directly,
    // unless it is running already.
    if (record) {
        if (broadcast) cRecordPopup::open();
        else if (!recorder->isRecording()) recorder->startRecord();
    } else if (!recorder->isBroadcasting()) {
        recorder->startBroadcast();
    }
}
