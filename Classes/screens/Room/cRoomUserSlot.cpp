/*
 * Drives one seat of the room screen. A slot keeps just its seat number and an occupied flag and
 * looks up the player, the local player and the room record on each call, so a refresh shows
 * current match state. SetPlayer stores both values and then repaints through UpdateBack, SetReady
 * and UpdateUserPicture; the first two can also be called alone, but they read the stored values,
 * which must be set first. Button presses arrive in OnCommand, which sends requests or opens
 * popups and does not repaint the seat. Two flags with one-shot timers limit how often friend
 * queries and dual switches go out.
 */
#include "cRoomUserSlot.h"

#include <cstring>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "RoomUi.h"
#include "cRoomFriendListPopup.h"
#include "cRoomItemScene.h"
#include "cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {
constexpr const char* kFile = "spr/room.zqspr";
// The limit is inclusive: with 19 bookmarks a second piece still gets the notice, with 20 it goes
// on to the bookmark question.
constexpr int kMaxBookmarksForSecondPiece = 19;

ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
// Gives null when the current scene is not the room, so callers must test the result.
cRoomScene* roomScene() { return dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->getCurScene()); }
bool is(const void* command, const char* name) { return command && std::string(static_cast<const char*>(command)) == name; }
// Reads a single byte at the offset, so it suits one-byte PLAYSTATE fields. A null player reads as
// 0, which the callers treat as no team and no dual control.
uint8_t stateOf(const cPlayer* p, size_t offset) { return p ? p->GetMatchState()[offset] : 0; }

// The start of the UTF-8 character at or before i (never inside a sequence).
size_t charStart(const std::string& s, size_t i) {
    while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    // For the bytes 41 E2 82 AC and i = 3, the loop steps back over AC and 82 and stops at 1, the
    // lead byte. An i at or past the end comes back unchanged.
    return i;
}
}  // namespace

// Returns null when the layout cannot be loaded. On success the slot is autoreleased, so the
// caller has to add it to a parent or retain it.
cRoomUserSlot* cRoomUserSlot::node() {
    auto* slot = new cRoomUserSlot;
    if (!slot->build()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cRoomUserSlot::build() {
    if (!initWithMultiSceneOfFile(kFile, "slot")) return false;
    setCommandTarget(this, &cRoomUserSlot::OnCommand);
    return true;
}

// The record is looked up by seat number each time and no pointer is kept. The number is -1 until
// a seat is assigned, and callers test the result for null.
cPlayer* cRoomUserSlot::player() const { return cInGameHelper::sharedClass()->GetPlayerInfo(m_pNum); }

bool cRoomUserSlot::isMaster(const cPlayer* p) const {
    const ROOMINFO* r = room();
    return p && r && r->PNum == p->GetPlayerNum();
}

// ---- fill ----

void cRoomUserSlot::SetPlayer(int pnum, bool exist, bool lock, bool random) {
    // Both values are stored before the lookups, because player() reads m_pNum, and UpdateBack and
    // SetReady read m_exist. They stay stored even if a missing record ends the call early.
    m_pNum = pnum;
    m_exist = exist;
    cPlayer* p = player();
    cPlayer* me = cRoomScene::me();
    const ROOMINFO* r = room();
    if (!p || !me || !r) return;
    const USERINFO* info = p->GetUserInfo();
    // isMe can also hold for a record other than me(); that case is treated below as the local
    // user's second piece.
    const bool mine = cRoomScene::isMe(p);
    UpdateBack();
    roomui::show(this, "<scene>slot_random_lock", lock);
    if (auto* icon = dynamic_cast<CCZqSprite*>(getControl("<scene>me_icon"))) {
        const bool shown = m_pNum == 0 || mine;
        icon->setVisible(shown);
        if (shown) {
            icon->aniSetPlayLoop(true);
            icon->aniSetCurrentTime(0.0f);
            icon->playAnimation();
        }
    }
    // Besides the user check, the room's PNum must match this record, which ties the mark to the
    // seat the room names as master.
    roomui::show(this, "<scene>roomMaster",
                 exist && info->userUID != 0 && cGlobal::sharedClass()->IsMaster(info->userUID) && r->PNum == p->GetPlayerNum());
    // An empty seat gets an empty name, so the previous player's name does not stay on the label.
    const std::string name = exist ? roomui::field(info->NickName, sizeof info->NickName) : std::string();
    uilayout::setLabel(this, "<text>userName", name);
    roomui::show(this, "<text>userName", true);
    // Both labels carry the name and one of them is visible. SetReady may swap them to make room
    // for a team button, so this reset has to come before the SetReady call below.
    uilayout::setLabel(this, "<text>userName_dual", name);
    roomui::show(this, "<text>userName_dual", false);
    if (exist) {
        roomui::show(this, "<text>Standbyposition", false);
    } else {
        // With Secret set, the master reads another text than the other players; with Secret 0
        // everyone reads s2029.
        const char* key = r->Secret != 0 ? (cRoomScene::amMaster() ? "s1070" : "s1068") : "s2029";
        roomui::show(this, "<text>Standbyposition", true);
        uilayout::setLabel(this, "<text>Standbyposition", uitext::text(key));
    }
    roomui::show(this, "<btn>slot_random", random);
    // A random seat rules out the invite, so at most one of these two buttons shows.
    roomui::show(this, "<btn>finvite", cRoomScene::amMaster() && !exist && !lock && !random && r->Secret != 0);
    // Starts as true for a real user in a seat other than 0 who is not the local user. A bookmark
    // record of type 3 or 4 then takes the button away; a user without a record keeps it.
    bool addFriend = !mine && m_pNum != 0 && info->userUID != 0;
    if (addFriend)
        if (cFriendInfo* f = cGlobal::sharedClass()->getBookMarkFriendInfo(info->userUID)) {
            const int state = f->peekBookMarkInfo().friendType;
            if (state == 3 || state == 4) addFriend = false;
        }
    roomui::show(this, "<btn>friend+", addFriend);
    // This has to follow UpdateBack, which may just have shown some of these controls; a record
    // with userUID 0 gets none of them.
    if (info->userUID == 0)
        for (const char* n : {"<scene>dual_control_red", "<scene>dual_control_blue", "<btn>dual_change", "<btn>dual_single",
                              "<btn>dual_name"})
            roomui::show(this, n, false);
    // Called for an empty seat too, before the early return below, so that the ready and waiting
    // marks of a player who left are hidden.
    SetReady(stateOf(p, offsetof(PLAYSTATE, cReadyState)));
    engine::Node* photo = getControl("<layer>userPhoto");
    if (photo) photo->setVisible(!lock);
    if (!exist) {
        if (photo) photo->removeAllChildren();
        return;
    }
    std::string url = roomui::field(info->snsPicURL, sizeof info->snsPicURL);
    // A second piece is either the local user's other record or a record whose cDualControl is 2.
    // Its picture address is cleared, but UpdateUserPicture still runs and takes down the earlier
    // picture.
    const bool secondPiece = (mine && p != me) || stateOf(p, offsetof(PLAYSTATE, cDualControl)) == 2;
    if (!cGlobal::sharedClass()->isShowFriendPicture(info->userUID, 0) || secondPiece) url.clear();
    UpdateUserPicture(url);
}

void cRoomUserSlot::SetReady(int state) {
    cPlayer* p = player();
    const ROOMINFO* r = room();
    cPlayer* me = cRoomScene::me();
    if (!p || !r || !me) return;
    // All three marks are hidden first and at most one is shown again. The master and an empty
    // seat get none, and a state other than loading or none counts as ready.
    for (const char* n : {"<scene>ready", "<scene>ready_d", "<scene>loading"}) roomui::show(this, n, false);
    const bool master = isMaster(p);
    if (m_exist && !master) {
        if (state == READY_STATE_LOADING) roomui::show(this, "<scene>loading", true);
        else if (state == READY_STATE_NONE) roomui::show(this, "<scene>ready_d", true);
        else roomui::show(this, "<scene>ready", true);
    }
    if (auto* wait = dynamic_cast<CCZqSprite*>(getControl("<scene>wait"))) {
        // Just READY_STATE_READY ends the waiting animation, so it also plays beside the loading
        // mark. Each call that shows it restarts it from time 0.
        const bool shown = m_pNum != 0 && m_exist && !master && state != READY_STATE_READY && !cRoomScene::isMe(p);
        wait->setVisible(shown);
        if (shown) {
            wait->aniSetPlayLoop(true);
            wait->aniSetCurrentTime(0.0f);
            wait->playAnimation();
        }
    }
    roomui::show(this, "<btn>gotored", false);
    roomui::show(this, "<btn>gotoblue", false);
    if (r->cTeamFlag == CTEAM_TEAM && r->Secret == 1 && r->NowUserNum >= 3 && m_pNum == 0 && state != READY_STATE_READY) {
        const int team = stateOf(p, offsetof(PLAYSTATE, Team));
        // The button offers the other team: a player in team 1 sees gotoblue, for which OnCommand
        // sends 2, and a player in team 2 sees gotored, for which it sends 1.
        if (team == 1) roomui::show(this, "<btn>gotoblue", true);
        else if (team == 2) roomui::show(this, "<btn>gotored", true);
        roomui::show(this, "<text>userName", false);
        roomui::show(this, "<text>userName_dual", true);
    }
}

void cRoomUserSlot::UpdateBack() {
    cPlayer* p = player();
    cPlayer* me = cRoomScene::me();
    const ROOMINFO* r = room();
    if (!p || !me || !r) return;
    // All five backgrounds are hidden before one is chosen, since the slot may have shown another
    // one before. slot_5 stands for an empty seat.
    for (int i = 1; i <= 5; ++i) roomui::show(this, ("<scene>slot_" + std::to_string(i)).c_str(), false);
    const int team = stateOf(p, offsetof(PLAYSTATE, Team));
    if (!m_exist) roomui::show(this, "<scene>slot_5", true);
    else if (team == 1) roomui::show(this, "<scene>slot_1", true);
    else if (team == 2) roomui::show(this, "<scene>slot_2", true);
    else if (team == 0) roomui::show(this, ("<scene>slot_" + std::to_string(p->GetPlayerColor() + 1)).c_str(), true);

    const bool mine = cRoomScene::isMe(p);
    const bool ownRecord = p == me;
    const int dual = stateOf(p, offsetof(PLAYSTATE, cDualControl));
    const bool meReady = stateOf(me, offsetof(PLAYSTATE, cReadyState)) == READY_STATE_READY;
    auto* change = dynamic_cast<CCZqMenuItemSprite*>(getControl("<btn>dual_change"));
    // Swaps the button's face. If the button is missing or the new sprite cannot be made, nothing
    // changes.
    auto setChangeFace = [change](bool dimmed) {
        if (!change) return;
        if (CCZqSprite* face = CCZqSprite::spriteMultiSceneWithFile(kFile, dimmed ? "btn_dual_change_d" : "btn_dual_change"))
            change->setNormalImage(face);
    };
    // Dual control is on. The return to single sits on the local player's own record (dual 1) and
    // the naming button on the second piece (dual 2). Both vanish once the local player is ready,
    // matching the checks in OnCommand.
    if (team != 0 && dual != 0) {
        roomui::show(this, "<scene>dual_control_red", mine && team == 1);
        roomui::show(this, "<scene>dual_control_blue", mine && team == 2);
        for (const char* n : {"<btn>dual_change", "<btn>dual_single", "<btn>dual_name"}) roomui::show(this, n, false);
        if (mine) {
            if (ownRecord && dual == 1) roomui::show(this, "<btn>dual_single", !meReady);
            if (dual == 2) roomui::show(this, "<btn>dual_name", !meReady);
        }
    } else if (team != 0) {
        roomui::show(this, "<scene>dual_control_red", false);
        roomui::show(this, "<scene>dual_control_blue", false);
        roomui::show(this, "<btn>dual_change", false);
        showDualChangeButtonEffect(change, false);
        roomui::show(this, "<btn>dual_single", false);
        roomui::show(this, "<btn>dual_name", false);
        if (ownRecord && change) {
            // A player who is ready gets no change button here. The dimmed face goes with result
            // 2, for which OnCommand shows the missing deck message instead of sending a request.
            if (!meReady) {
                change->setVisible(true);
                showDualChangeButtonEffect(change, true);
                setChangeFace(cUtil::isDualControlConvertPossible() == 2);
            }
            if (!cGlobal::sharedClass()->getDualMode()) change->setEnabled(false);
        }
    } else {
        for (const char* n : {"<scene>dual_control_red", "<scene>dual_control_blue", "<btn>dual_change", "<btn>dual_single",
                              "<btn>dual_name"})
            roomui::show(this, n, false);
        // A team room whose local player has no team yet. Here being ready dims the change button,
        // while in the branch above it hides it.
        if (r->cTeamFlag == CTEAM_TEAM && ownRecord && change) {
            change->setVisible(true);
            showDualChangeButtonEffect(change, true);
            setChangeFace(cUtil::isDualControlConvertPossible() == 2 || meReady);
        }
    }
    // OnCommand raises this scene flag when it sends a dual switch; nothing in this class lowers
    // it.
    if (cRoomScene* scene = roomScene()) {
        roomui::enable(this, "<btn>dual_change", !scene->getDualConvert());
        roomui::enable(this, "<btn>dual_single", !scene->getDualConvert());
    }
}

void cRoomUserSlot::showDualChangeButtonEffect(engine::Node* node, bool show) {
    if (!node) return;
    // The old effect is removed first, so repeated calls do not stack effects, and show = false
    // only removes.
    node->removeChildByTag(kDualEffectTag);
    if (!show) return;
    if (CCZqSprite* effect = CCZqSprite::spriteSceneWithFile(kFile, "slot_dual_eft")) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        node->addChild(effect, 1, kDualEffectTag);
    }
}

void cRoomUserSlot::setVisbleAddFriendButton(bool show) { roomui::show(this, "<btn>friend+", show); }

void cRoomUserSlot::UpdateUserPicture(const std::string& url) {
    engine::Node* photo = getControl("<layer>userPhoto");
    if (!photo) return;
    // The picture layer is found by tag 2, so this number and the one passed below must stay
    // equal, or old pictures would pile up.
    photo->removeChildByTag(2);
    CUrlImageLayer::urlImageLayerByAdd(photo, url.c_str(), 2);
}

// ---- chat balloon ----

std::string cRoomUserSlot::cutToWidth(CCZqFont* font, const std::string& text, float width) {
    // Without a font nothing can be measured, so the text comes back uncut.
    if (!font) return text;
    // The font does the cutting: its own text is overwritten and read back. SetChat therefore
    // passes a label that it keeps hidden.
    font->setTextCanonical(text.c_str(), width, "...");
    std::string shown = font->getText().str();
    // The font cuts between characters; a cut that still ends inside a sequence (a malformed
    // message) is moved back to the character's start.
    if (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0 && shown != text) {
        // A message that fits and itself ends in three dots equals text and skips this branch.
        std::string head = shown.substr(0, shown.size() - 3);
        size_t end = head.size();
        // The test for 0 keeps end - 1 from wrapping around when nothing is left before the dots.
        size_t start = charStart(head, end ? end - 1 : 0);
        const unsigned char lead = head.empty() ? 0 : static_cast<unsigned char>(head[start]);
        // The lead byte tells how long the last character should be. If head ends in E2 82, need
        // is 3 but two bytes are there, so both are dropped; E2 82 AC is complete and stays.
        const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (end - start < need) head.resize(start);
        shown = head + "...";
    }
    return shown;
}

void cRoomUserSlot::SetChat(const std::string& text) {
    // The old balloon goes first, so a seat has at most one, and it is gone even if the new one
    // cannot be made.
    removeChildByTag(tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT);
    CCZqResizablePopupEx* balloon =
        CCZqResizablePopupEx::simplePopup("spr/ChatUI.zqspr", "chatbox", false, static_cast<ePopupOpenActionType>(3));
    if (!balloon) return;
    roomui::show(balloon, "<text>hidebody", false);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    balloon->setMaxPopupSize(engine::Size(window.width * kChatWidthShare, window.height));
    balloon->enableAutoCloseByTouch(true, false);
    engine::Node* measure = balloon->getControl("<layer>fontlenght");
    // If the layout has no measuring layer, the balloon's maximum width serves instead: 384 for a
    // window 1280 wide.
    const float width = measure ? measure->getContentSize().width : window.width * kChatWidthShare;
    // Other players' text is shown as text, never used as a format.
    const std::string shown = cutToWidth(balloon->getControlAsCCZqFont("<text>hidebody"), text, width);
    balloon->resizeWithText(shown.c_str(), nullptr);
    addChild(balloon, 0, tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT);
    // The action runs on the balloon and targets it, so the timed close cannot hit a newer balloon
    // that has taken over the tag.
    balloon->runAction(engine::Sequence::create(engine::DelayTime::create(kChatSeconds),
                                                engine::CallFunc::create(balloon, &CCZqUILayer::destroyUI), nullptr));
}

// ---- commands ----

void cRoomUserSlot::OnCommand(engine::Node*, void* command) {
    // Presses are dropped without a sound while a script holds the touches.
    if (!command || roomui::scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    cNet* net = cNet::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cPlayer* p = player();
    cPlayer* me = cRoomScene::me();
    const ROOMINFO* r = room();
    cRoomScene* scene = roomScene();
    // The ready state is read from the local player's own record, even when this seat holds the
    // second piece.
    const bool meReady = stateOf(me, offsetof(PLAYSTATE, cReadyState)) == READY_STATE_READY;
    if (is(command, "<btn>gotored") || is(command, "<btn>gotoblue")) {
        // A pending dual switch blocks the team change. Without a room scene there is no such flag
        // to read and the request goes out.
        if (p && !(scene && scene->getDualConvert()))
            net->SendCS_SELECT_TEAM(p->GetUserInfo()->UNum, p->GetPlayerNum(), is(command, "<btn>gotored") ? 1 : 2);
    } else if (is(command, "<btn>slot_random")) {
        if (r) net->SendCS_SLOT_CHANGE(r->RoomNum, 0);
    } else if (is(command, "<btn>finvite")) {
        if (scene) scene->ShowFriendList(true);
        auto* list = dynamic_cast<cRoomFriendListPopup*>(
            popups->getInstantPopupByTag(cRoomScene::tagPOPMGR_instant_cRoomFriendListPopup));
        // The list opens in any case; only the query is limited. The flag on the list is shared by
        // the seats, while the slot's own flag also works when no list was found.
        if ((list && list->getFriendLoginResetTimer()) || m_resetTimer) return;
        scheduleOnce(&cRoomUserSlot::resetTimer, kFriendLoginCooldown);
        m_resetTimer = true;
        net->SendCS_ASK_LOGIN_FRIENDINFO();
        if (list && scene) list->setFriendLoginResetTimer(true);
    } else if (is(command, "<btn>friend+")) {
        if (!p) return;
        const bool secondPiece = (cRoomScene::isMe(p) && p != me) || stateOf(p, offsetof(PLAYSTATE, cDualControl)) == 2;
        // The bookmark count matters just for a second piece; an AI player gets the notice at any
        // count.
        if ((secondPiece && g->getMyBookMarkFriendCount() <= kMaxBookmarksForSecondPiece) ||
            stateOf(p, offsetof(PLAYSTATE, bAIPlayer)) != 0) {
            if (cBookMarkNoticeBox* box = cBookMarkNoticeBox::node()) {
                if (box->InitNoticeBox(false)) {
                    box->resizeWithText(uitext::text("s2918").c_str(), nullptr);
                    box->enableAutoCloseByTouch(true, true);
                    box->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f),
                                                            engine::CallFunc::create(box, &CCZqUILayer::destroyUI), nullptr));
                    popups->instantPopupCurSceneAddChild(box, cRoomScene::tagPOPMGR_instant_cBookMarkNoticeBox_Error, true);
                }
            }
        } else {
            const USERINFO* info = p->GetUserInfo();
            // The add request goes out from bookMarkMsgBox, the callback passed here.
            cUtil::requestionBookMarking(roomui::field(info->NickName, sizeof info->NickName).c_str(), info->userUID, this,
                                         &cRoomUserSlot::bookMarkMsgBox, true);
        }
    } else if (is(command, "<btn>dual_change")) {
        // The flag is raised by dual_single, so for 5 seconds after going back to single control a
        // new change only brings up this waiting box.
        if (m_dualConvertTimer) {
            if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
                    22, "v66_1304", nullptr, cRoomScene::tagROOM_DUAL_CONVERT_TIMER,
                    scene && scene->getRoomItemScene()
                        ? cMessageBox::CommandCallback(scene->getRoomItemScene(), &cRoomItemScene::OnCommandConvertWait)
                        : cMessageBox::CommandCallback()))
                (void)box;
            return;
        }
        if (!p || !cRoomScene::isMe(p) || stateOf(p, offsetof(PLAYSTATE, cDualControl)) == 1 || meReady) return;
        // Result 0 sends the switch, 2 reports the missing deck and 3 offers a move to a new room,
        // answered in OnCommandNewRoomMove. Other results do nothing.
        switch (cUtil::isDualControlConvertPossible()) {
        case 0:
            net->SendCS_SWITCH_DUAL_CONTROL_INROOM(true);
            if (scene) scene->setDualConvert(true);
            break;
        case 2: cUtil::showNotSettingDualDeckMessage(); break;
        case 3:
            cMessageBox::ShowMessageBoxForPopupManagerTag(23, "v66_1057", nullptr, cRoomScene::tagROOM_DUAL_NOT_HAVE_SLOT,
                                                          cMessageBox::CommandCallback(this, &cRoomUserSlot::OnCommandNewRoomMove));
            break;
        default: break;
        }
    } else if (is(command, "<btn>dual_single")) {
        if (!p || !cRoomScene::isMe(p) || stateOf(p, offsetof(PLAYSTATE, cDualControl)) == 0 || meReady) return;
        net->SendCS_SWITCH_DUAL_CONTROL_INROOM(false);
        if (scene) scene->setDualConvert(true);
        // A cooldown that is already running is left alone, so another press does not push its end
        // back.
        if (!m_dualConvertTimer) {
            m_dualConvertTimer = true;
            scheduleOnce(&cRoomUserSlot::ConvertTimer, kDualConvertCooldown);
        }
    } else if (is(command, "<btn>dual_name")) {
        if (!p || !cRoomScene::isMe(p) || stateOf(p, offsetof(PLAYSTATE, cDualControl)) == 0 || meReady) return;
        cInventory* inventory = g->getInventory();
        cDeckInfo* first = nullptr;
        cDeckInfo* second = nullptr;
        // The getter fills both decks of the pair. Just the second one is named here, but both
        // must exist.
        if (!inventory || !inventory->getMainDualDeckInfo(&first, &second) || !first || !second) return;
        cNameInputPopup* input = cNameInputPopup::node();
        if (!input) return;
        const stDECK_INFO* deck = second->GetDeckInfo();
        if (input->InitNameInputByDeck(2, deck->DeckType, deck->DeckNum, static_cast<int>(g->GetOptionGroupValue(3, 3))))
            popups->instantPopupCurSceneAddChild(input, cRoomScene::tagPOPMGR_instant_cNameInputPopup, true);
    }
}

void cRoomUserSlot::resetTimer(float) {
    unschedule(&cRoomUserSlot::resetTimer);
    // The slot's flag is cleared before the scene check, so the slot can query again even if the
    // room is no longer the current scene.
    m_resetTimer = false;
    if (!roomScene()) return;
    // The popup is looked up anew, since it may have been closed or reopened during the 10
    // seconds.
    if (auto* list = dynamic_cast<cRoomFriendListPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cRoomScene::tagPOPMGR_instant_cRoomFriendListPopup)))
        list->setFriendLoginResetTimer(false);
}

void cRoomUserSlot::ConvertTimer(float) {
    unschedule(&cRoomUserSlot::ConvertTimer);
    m_dualConvertTimer = false;
}

// Any answer closes the box, and only ok changes rooms. The tag must be the one under which
// OnCommand opened it.
void cRoomUserSlot::OnCommandNewRoomMove(engine::Node*, void* command) {
    if (is(command, "<btn>ok")) cGlobal::sharedClass()->ChangeDualModeNewRoom();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cRoomScene::tagROOM_DUAL_NOT_HAVE_SLOT);
}

void cRoomUserSlot::bookMarkMsgBox(engine::Node*, void* command) {
    cPlayer* p = player();
    // The player is looked up again when the answer comes; if there is none, nothing is sent and
    // the box just closes.
    if (is(command, "<btn>yesBtn") && p) {
        const USERINFO* info = p->GetUserInfo();
        if (!cGlobal::Is_AIPlayer(info->userUID)) {
            cNet::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(info->userUID);
            cNet::sharedClass()->SendCS_USE_SNS(11, roomui::field(info->snsUID, sizeof info->snsUID).c_str());
        }
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cRoomScene::tagPOPMGR_instant_cBookMarkNoticeBox);
}
