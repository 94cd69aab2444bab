// The conquest map's requests: each builds its fixed body at once, or posts its telegram when
// delayed or under a script layer. The three effect-done senders clear the attack's target on
// every client; they and the repair choice send nothing while this client watches another
// player's match.
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cDominianMap.h"
#include "client/cNetRequest.h"
#include "model/Account/cGlobal.h"

using namespace skillmsg;

namespace {

// Read at the moment of sending, through the shared account object, so each request follows the
// current watch state.
bool watchingAnotherMatch() { return cGlobal::sharedClass()->getWatchingObserveGame(); }

// An attack's effect-done request with its value, unless this client watches another match.
void sendEffectDone(int id, int value) {
    // The callers change their own board before coming here, so a watching client still shows the
    // target cleared and only the request is held back.
    if (!watchingAnotherMatch()) cNetRequest(id).i32(value).toGame(cNet::sharedClass());
}

}  // namespace

void cDominianMap::SEND_ATTACK_BASECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int target) {
    // A true result means the call was posted as a telegram with these arguments, so the function
    // must stop here or the request would also go out at once. The int32_t braces fix the type of
    // each argument the telegram carries.
    if (deferred(delayMs, sender, TEL_SEND_ATTACK_BASECAMP_CHOOSE, int32_t{serverPnum}, int32_t{target})) return;
    cNetRequest(netid::CS_ATTACK_BASECAMP_CHOOSE).i32(serverPnum).i32(target).toGame(cNet::sharedClass());
}

void cDominianMap::SEND_UPGRADE_BASECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_SEND_UPGRADE_BASECAMP_CHOOSE, int32_t{serverPnum})) return;
    cNetRequest(netid::CS_UPGRADE_BASECAMP_CHOOSE).i32(serverPnum).toGame(cNet::sharedClass());
}

void cDominianMap::SEND_ATTACT_BASECAMP(int delayMs, CStateMachine* sender, int serverSlot, int power, int choice) {
    // The telegram carries power as the undivided integer, so the division below is applied once,
    // when the request is built.
    if (deferred(delayMs, sender, TEL_MAP_ATTACT_BASECAMP, int32_t{serverSlot}, int32_t{power}, int32_t{choice})) return;
    // The request holds power as a fraction of 100: a power of 150 goes out as 1.5.
    cNetRequest(netid::CS_ATTACT_BASECAMP)
        .i32(serverSlot)
        .f32(static_cast<float>(power) / 100.0f)
        .i32(choice)
        .toGame(cNet::sharedClass());
}

void cDominianMap::cleanUpTarget(int target) {
    CObjectBlock* block = squareOf(target);
    // A target without a square changes nothing here, and the callers still go on to send their
    // request.
    if (!block) return;
    // info is a local copy, so the cleared cBomb reaches the block only through setStructInfo.
    stSTRUCT_INFO info = block->getStructInfo();
    info.cBomb = 0;
    block->setStructInfo(info);
    block->closeHpGauge();
    block->setCampBuff(false);
}

void cDominianMap::SEND_ATTACT_BASECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target,
                                               int attacker) {
    if (deferred(delayMs, sender, TEL_SEND_ATTACT_BASECAMP_EFFECT, int32_t{value}, int32_t{target},
                 int32_t{attacker}))
        return;
    // Only the first square whose base camp is active for the attacker loses its energy; the break
    // ends the search there. With no match no energy changes, and the steps after the loop still
    // run.
    for (int i = 0; i < squareCount(); ++i) {
        if (!checkBasecampActiveBySvrPnum(i, attacker)) continue;
        if (CObjectBlock* camp = squareOf(i)) {
            stSTRUCT_INFO info = camp->getStructInfo();
            info.iBaseCampEnergy = 0;
            camp->setStructInfo(info);
        }
        break;
    }
    refreshPresent();
    cleanUpTarget(target);
    sendEffectDone(netid::CS_ATTACT_BASECAMP_EFFECT, value);
}

void cDominianMap::SEND_ATTACT_BASECAMP_BOMBER_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                      bool flag) {
    // The flag becomes one byte, 1 or 0, and the same byte goes into the telegram and into the
    // request.
    const uint8_t byte = flag ? 1 : 0;
    if (deferred(delayMs, sender, TEL_SEND_ATTACT_BASECAMP_BOMBER_CHOOSE, int32_t{serverPnum}, int32_t{square}, byte))
        return;
    cNetRequest(netid::CS_ATTACT_BASECAMP_BOMBER_CHOOSE).i32(serverPnum).i32(square).u8(byte).toGame(cNet::sharedClass());
}

void cDominianMap::SEND_LINE_ATTACT_BASECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target) {
    if (deferred(delayMs, sender, TEL_SEND_LINE_ATTACT_BASECAMP_EFFECT, int32_t{value}, int32_t{target})) return;
    // Unlike the base camp effect, this one takes no attacker and leaves camp energy as it is;
    // only the target is cleared.
    cleanUpTarget(target);
    sendEffectDone(netid::CS_LINE_ATTACT_BASECAMP_EFFECT, value);
}

void cDominianMap::SEND_START_POS_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int choice) {
    if (deferred(delayMs, sender, TEL_SEND_START_POS_CHOOSE, int32_t{serverPnum}, int32_t{choice})) return;
    cNetRequest(netid::CS_START_POS_CHOOSE).i32(serverPnum).i32(choice).toGame(cNet::sharedClass());
}

void cDominianMap::SEND_TEMP_BACECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int target) {
    if (deferred(delayMs, sender, TEL_SEND_TEMP_BACECAMP_CHOOSE, int32_t{serverPnum}, int32_t{target})) return;
    cNetRequest(netid::CS_TEMP_BACECAMP_CHOOSE).i32(serverPnum).i32(target).toGame(cNet::sharedClass());
}

void cDominianMap::SEND_TEMP_BACECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target) {
    if (deferred(delayMs, sender, TEL_SEND_TEMP_BACECAMP_EFFECT, int32_t{value}, int32_t{target})) return;
    cleanUpTarget(target);
    sendEffectDone(netid::CS_TEMP_BACECAMP_EFFECT, value);
}

void cDominianMap::SEND_NET_BASECAMP_REPAIR(int delayMs, CStateMachine* sender, int serverPnum, int square) {
    if (deferred(delayMs, sender, TEL_SEND_NET_BASECAMP_REPAIR, int32_t{serverPnum}, int32_t{square})) return;
    // This check follows the deferral, so a delayed choice is posted without looking at the watch
    // state.
    if (watchingAnotherMatch()) return;
    cNetRequest(netid::CS_BASECAMP_REPAIR).i32(serverPnum).i32(square).toGame(cNet::sharedClass());
}
