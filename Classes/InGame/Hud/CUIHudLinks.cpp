/*
 * Gives the match HUD a set of free functions for reaching the scene, room, players, board, texts,
 * sounds, map process and script system. The functions keep no state: each call looks its object
 * up again through a singleton or a global pointer, so nothing goes stale when a scene changes. A
 * missing room, scene, player or map process mostly turns into a neutral result such as null, 0 or
 * -1. Map queries run through matchScene() to the scene's map process, and the seat readers work
 * on the cPlayer that player() returns. Several functions have empty bodies or constant results,
 * so calling them changes nothing.
 */
#include "InGame/Hud/CUIHudLinks.h"

#include <cstdarg>
#include <cstring>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CSceneGame.h"
#include "InGame/CUIHud.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "InGame/cInGameHelper.h"
#include "Scene/cSceneManager.h"
#include "Script/CScriptMgr.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/SafeFormat.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"
#include "Util/Data/cDataFileManager.h"
#include "InGame/MapProcess/cMapBase.h"
#include "Script/cScriptSystem.h"

namespace hudlink {

// The cast gives null when the in-game slot is empty or holds another scene type, so callers have
// to test the result.
CSceneGame* matchScene() {
    return dynamic_cast<CSceneGame*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INGAME));
}

CObjectBoard* board() { return g_pObjBoard; }

ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }

// Without a room the answer is -1 rather than 0, which keeps "no room" apart from a map kind of 0.
// hudScale() passes that -1 on to the data manager as it is.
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

// The amount lies as eight raw bytes inside the match state block. Copying them with memcpy avoids
// an int64_t read through a pointer that may not be aligned for it.
int64_t playMoney(const cPlayer* p) {
    if (!p) return 0;
    int64_t money = 0;
    std::memcpy(&money, p->GetMatchState() + kPlayMoneyOffset, sizeof money);
    return money;
}

int autoPlayState(const cPlayer* p) { return p ? p->GetMatchState()[kAutoPlayOffset] : 0; }

int dualControlState(const cPlayer* p) { return p ? p->GetMatchState()[kDualControlOffset] : 0; }

// A HUD is found by a tag built from the base tag and the slot, so the slot is range-checked
// first: OR-ing in -1, for example, would set all the bits and lose the base.
CUIHud* hudOf(int clientSlot) {
    if (clientSlot < 0 || clientSlot >= cInGameHelper::kSlots) return nullptr;
    CSceneGame* scene = matchScene();
    if (!scene) return nullptr;
    return dynamic_cast<CUIHud*>(scene->getChildByTag(CUIHud::kHudTagBase | clientSlot));
}

// The piece's own records come with the board's pieces; until then a seat's turn order is its
// client slot and it has no portrait, adventure level, attack value or event counters.
int turnOrderOf(int clientSlot) { return clientSlot; }

engine::Node* faceSpr(int, engine::Node*, const char*) { return nullptr; }

int adventureLevel(int) { return 0; }

int attackValue(int) { return 0; }

// Either pointer may be null when the caller wants just one of the two counters.
void eventCounters(int, int64_t* first, int64_t* second) {
    if (first) *first = 0;
    if (second) *second = 0;
}

// The text is copied into a std::string before the statement ends, so the result does not depend
// on how long the table's own buffer lives.
std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).c_str(); }

// The pattern comes from the string table at run time, so the argument list is described
// separately by "i" for the one int.
bool formatText(std::string& out, const char* key, int value) {
    const std::string format = text(key);
    return SafeFormat::format(out, format.c_str(), "i", value);
}

// The null pointer ends the variadic action list and must stay last. The node this runs on is
// removed with cleanup once the delay has passed.
engine::Action* removeAfter(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true), nullptr);
}

void clickSound() { cSoundManager::sharedClass()->PlaySE(7, false); }

}  // namespace hudlink

namespace hudlink {

const stHudScaleInfo* hudScale() { return gDataFileMan ? gDataFileMan->getHudScaleInfo(mapKind()) : nullptr; }

namespace {
cMapBase* mapProcess() {
    CSceneGame* scene = matchScene();
    return scene ? dynamic_cast<cMapBase*>(scene->getMapProcess()) : nullptr;
}

// Replaces the match scene's popup of that layer and kind.
void replaceScenePopup(int layer, int kind, engine::Node* popup) {
    CSceneGame* scene = matchScene();
    if (!scene) return;
    // Removal comes before the null test on the popup, so passing null closes the current popup
    // without opening another.
    scene->removeChildWithZorderTag(layer, kind);
    if (popup) scene->addChildWithZorderTag(popup, layer, kind);
}
}  // namespace

// Sends the map process an auto-play call with zero delay and no sender; without a running map
// process the request is dropped.
void mapAutoPlayOff(int serverPNum) {
    if (cMapBase* map = mapProcess()) map->NET_AUTOPLAY(0, nullptr, serverPNum, 0);
}

int eventCurrencyType() {
    cMapBase* map = mapProcess();
    return map ? map->getEventCurrencyType() : 0;
}

int eventCurrencyTypeCount() {
    cMapBase* map = mapProcess();
    return map ? map->getEventCurrencyTypeCount() : 0;
}

// With no script system the answer is false, so touches are not held back.
bool scriptHoldsTouch() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }

void scriptButtonClick(int button) {
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(button, false);
}

void connectOSChannel() {}

engine::Node* boardNode() { return board(); }

int seatPosition(CObjectBoard*, int clientSlot) { return clientSlot; }

void boardAutoPlayPopup(bool) {}
void boardMapHelp() {}
void boardQuit() {}
bool boardMuteChat() { return false; }
void setBoardMuteChat(bool) {}
void boardChat() {}
void boardEmoticon() {}
void boardHudClick(int, int) {}
void boardNoticeNotSendCheerUp() {}
void removeInfoPopups() {}
void openMateSkillInfo(int) {}
void openObserveLeave() {}
void openSendCheerUp(int) {}
void openObserverList() {}
void blockEnergyCharge(int, const char*) {}

// Looks through skill slots 0 to 3 and describes the first one whose SkillUID matches. An unknown
// player, empty slots and an unequipped skill all end in an empty string.
std::string equippedSkillSubDescription(int clientSlot, int skillUID) {
    const cPlayer* p = player(clientSlot);
    if (!p) return "";
    for (int slot = 0; slot < 4; ++slot) {
        const OWNED_SKILL_INFO* item = p->getSkillItemOwnedItemInfo(slot);
        if (item && item->SkillUID == skillUID) return cUtil::getSkillSubDescription(*item, nullptr);
    }
    return "";
}

int chargeAttackBonus(int) { return 0; }

}  // namespace hudlink
