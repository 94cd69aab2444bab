/*
 * Looks up the live match objects by way of singletons and globals at the time of the call and
 * passes HUD requests on to them. Nothing is cached here, so a call made before the match scene
 * exists or after it has gone meets a null and falls back to a default or does nothing. Seat
 * queries go through cInGameHelper to a player record or a piece, while requests go to the board,
 * the map process, the script system or a popup. Seats are addressed by client slot, except where
 * a parameter is named serverPNum; the two numberings must not be mixed.
 */
#include "CUIHudLinks.h"

#include <cstdarg>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "screens/InGame/Popup/WatchingPopups.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/Data/cDataFileManager.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/Text/UiText.h"

namespace hudlink {

// The dynamic_cast also gives null when the scene registered under SCENE_INGAME is of another
// type, so callers test one pointer for both cases.
CSceneGame* matchScene() {
    return dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME));
}

CObjectBoard* board() { return g_pObjBoard; }

ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }

// The -1 is passed on as it is: hudScale() asks the data manager for kind -1 when there is no
// room.
int mapKind() {
    const ROOMINFO* r = room();
    return r ? r->mapKind : -1;
}

int teamFlag() {
    const ROOMINFO* r = room();
    return r ? r->cTeamFlag : 0;
}

bool watching() { return cGlobal::sharedClass()->getWatchingObserveGame(); }

bool dualControl() { return cInGameHelper::sharedClass()->IsDualControlMode(); }

bool scriptedMatch() { return CScriptMgr::sharedClass()->GetUseInGameScript(); }

bool controlled(int clientSlot) { return cInGameHelper::sharedClass()->IsEnableControlByClientPnum(clientSlot); }

cPlayer* player(int clientSlot) { return cInGameHelper::sharedClass()->GetPlayerInfo(clientSlot); }

CObjectPlayer* piece(int clientSlot) { return cInGameHelper::sharedClass()->GetPlayer(clientSlot, false); }

bool present(int clientSlot, bool notBankrupt) {
    return cInGameHelper::sharedClass()->CheckPlayer(clientSlot, notBankrupt);
}

int64_t playMoney(const cPlayer* p) { return p ? p->GetPlayMoney() : 0; }

// The record's auto-play byte, which the server's auto-play message sets (the play-state copy is
// not kept up to date during a match).
int autoPlayState(const cPlayer* p) { return p ? p->GetAutoPlay() : 0; }

int dualControlState(const cPlayer* p) { return p ? p->GetMatchState()[kDualControlOffset] : 0; }

CUIHud* hudOf(int clientSlot) {
    // The range check has to come before the tag is built: a negative slot, or one with high bits
    // set, would change the tag base when OR-ed in and could match an unrelated child.
    if (clientSlot < 0 || clientSlot >= cInGameHelper::kSlots) return nullptr;
    // The board's own entry wins. The scene's children are searched by tag when there is no board
    // or it holds no HUD for the slot; slot 2 is then looked up as 4096 | 2 = 4098.
    if (CObjectBoard* b = board())
        if (CUIHud* hud = b->getUIHud(clientSlot)) return hud;
    CSceneGame* scene = matchScene();
    if (!scene) return nullptr;
    return dynamic_cast<CUIHud*>(scene->getChildByTag(CUIHud::kHudTagBase | clientSlot));
}

// Without a piece the slot number itself serves as the order, so different slots still get
// different values.
int turnOrderOf(int clientSlot) {
    CObjectPlayer* p = piece(clientSlot);
    return p ? p->getTurnOrder() : clientSlot;
}

// A missing piece, frame or scene name gives null, so the caller must test the result before
// adding it to a parent.
engine::Node* faceSpr(int clientSlot, engine::Node* frame, const char* scene) {
    CObjectPlayer* p = piece(clientSlot);
    return p && frame && scene ? p->getFaceSpr(frame, scene) : nullptr;
}

int adventureLevel(int clientSlot) {
    CObjectPlayer* p = piece(clientSlot);
    return p ? p->getAdventureLevel() : 0;
}

int attackValue(int clientSlot) {
    CObjectPlayer* p = piece(clientSlot);
    return p ? p->getAttackValue() : 0;
}

// Both outputs are cleared before the lookup, so the caller reads zeros when the seat has no
// piece. Either pointer may be null as far as the clearing goes.
void eventCounters(int clientSlot, int64_t* first, int64_t* second) {
    if (first) *first = 0;
    if (second) *second = 0;
    if (const CObjectPlayer* p = piece(clientSlot)) p->getEventCounters(first, second);
}

using uitext::text;

bool formatText(std::string& out, const char* key, int value) {
    // The text is held in a local string so that the pointer from c_str() stays valid throughout
    // the format call.
    const std::string format = text(key);
    return SafeFormat::format(out, format.c_str(), "i", value);
}

// The delay and the removal run as one sequence on the node that is to disappear. The closing
// nullptr ends the variable argument list and must stay last.
engine::Action* removeAfter(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true), nullptr);
}

void clickSound() { cSoundManager::sharedClass()->PlaySE(7, false); }

}  // namespace hudlink

namespace hudlink {

const stHudScaleInfo* hudScale() { return gDataFileMan ? gDataFileMan->getHudScaleInfo(mapKind()) : nullptr; }

namespace {
// Null outside a match and also when the scene's map process is not a cMapBase; the map functions
// below rely on this one test.
cMapBase* mapProcess() {
    CSceneGame* scene = matchScene();
    return scene ? dynamic_cast<cMapBase*>(scene->getMapProcess()) : nullptr;
}

}  // namespace

// Calls the map process's auto-play handler directly with a zero state and no node, for the seat
// given by its server number.
void mapAutoPlayOff(int serverPNum) {
    if (cMapBase* map = mapProcess()) map->NET_AUTOPLAY(0, nullptr, serverPNum, 0);
}

bool snapshotRestored() {
    cMapBase* map = mapProcess();
    return map && map->getFullUpdateDone();
}

int eventCurrencyType() {
    cMapBase* map = mapProcess();
    return map ? map->getEventCurrencyType() : 0;
}

int eventCurrencyTypeCount() {
    cMapBase* map = mapProcess();
    return map ? map->getEventCurrencyTypeCount() : 0;
}

bool scriptHoldsTouch() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

void scriptButtonClick(int button) {
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(button, false);
}

engine::Node* boardNode() { return board(); }

// Without a board the slot is returned unchanged, so slot 2 counts as position 2.
int seatPosition(CObjectBoard* b, int clientSlot) { return b ? b->GetGamePositionByPNum(clientSlot) : clientSlot; }

void boardAutoPlayPopup(bool open) {
    if (CObjectBoard* b = board()) {
        if (open) b->BOARD_POP_AUTOPLAY(0, nullptr);
        else b->BOARD_POP_DEL_AUTOPLAY(0, nullptr);
    }
}

void boardMapHelp() {
    if (CObjectBoard* b = board()) b->BOARD_POP_BLACKHOLE_INFO(0, nullptr);
}

void boardQuit() {
    if (CObjectBoard* b = board()) b->BOARD_POP_QUIT(0, nullptr);
}

bool boardMuteChat() {
    CObjectBoard* b = board();
    return b && b->getMuteChat();
}

void setBoardMuteChat(bool mute) {
    if (CObjectBoard* b = board()) b->setMuteChat(mute);
}

void boardChat() {
    if (CObjectBoard* b = board()) b->BOARD_POP_CHATTING(0, nullptr);
}

void boardEmoticon() {
    if (CObjectBoard* b = board()) b->BOARD_POP_EMOTICON(0, nullptr);
}

void boardHudClick(int serverPNum, int clientSlot) {
    if (CObjectBoard* b = board()) b->BOARD_HUD_CLICK(0, nullptr, serverPNum, clientSlot);
}

// The scene child at layer 0x4000 with tag 30 is removed before the notice opens. The two steps
// are guarded separately, so a missing scene does not hold back the notice.
void boardNoticeNotSendCheerUp() {
    if (CSceneGame* scene = matchScene()) scene->removeChildWithZorderTag(0x4000, 30);
    if (CObjectBoard* b = board()) b->BOARD_POP_NOTICE(0, nullptr, "popNotSendCheerUp");
}

void removeInfoPopups() {
    if (CSceneGame* scene = matchScene()) {
        scene->removeChildByFrontBitTag(0x80000);  // the emoticon chooser's whole layer
        // These two calls remove single popups by layer and tag, unlike the call above, which
        // clears by the layer bit alone.
        scene->removeChildWithZorderTag(0x40000, 43);
        scene->removeChildWithZorderTag(0x40000, 44);
    }
}
void openMateSkillInfo(int mateSlot) {
    CSceneGame* scene = matchScene();
    CCharInfoPopUp* popup = scene ? CCharInfoPopUp::node() : nullptr;
    // The popup joins the scene after its setup has succeeded, so a failed setup shows nothing.
    // The tooltip is requested last, once the popup is in the scene.
    if (!popup || !popup->initCharInfoPopUp(mateSlot)) return;
    scene->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_INFO, CCharInfoPopUp::kKind);
    popup->showCharSkillToolTip(mateSlot);
}
void openObserveLeave() { watchpopup::openObserveLeave(); }
void openSendCheerUp(int clientSlot) { watchpopup::openSendCheerUp(clientSlot); }
void openObserverList() { watchpopup::openObserverList(); }
void blockEnergyCharge(int square, const char* text, int serverPNum) {
    if (CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square)) block->energyChargeAnimation(text, serverPNum);
}

std::string equippedSkillSubDescription(int clientSlot, int skillUID) {
    const cPlayer* p = player(clientSlot);
    if (!p) return "";
    // The four equipped slots are searched in order and the first match wins: if slots 1 and 3
    // both carry the skill, slot 1 supplies the text. Empty slots are skipped.
    for (int slot = 0; slot < 4; ++slot) {
        const OWNED_SKILL_INFO* item = p->getSkillItemOwnedItemInfo(slot);
        if (item && item->SkillUID == skillUID) return cUtil::getSkillSubDescription(*item, nullptr);
    }
    return "";
}

int chargeAttackBonus(int) { return 0; }

}  // namespace hudlink
