/*
 * Creates the conquest map process and sends the attack dice's power to the server. A send that
 * cannot go out at once is posted as a telegram to the process, and OnMessage unpacks it and calls
 * the send again with no delay.
 */
#include "InGame/Maps/Conquest/cDominianMap.h"

#include <cstdint>
#include <new>

#include "InGame/Framework/defaulTel.h"
#include "Net/Client/cNetRequest.h"
#include "Script/CScriptMgr.h"
#include "Script/cScriptSystem.h"

cDominianMap* cDominianMap::node() {
    auto* process = new (std::nothrow) cDominianMap();
    if (!process) return nullptr;
    if (!process->init()) {
        delete process;
        return nullptr;
    }
    process->autorelease();
    return process;
}

void cDominianMap::OnMessage(defaulTel* tel) {
    if (!tel) return;
    // In script mode the script system gets the message instead, and neither the base nor the
    // attack request below sees it.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return;
    }
    cMapBase::OnMessage(tel);
    if (tel->msgId != TEL_MAP_ATTACT_BASECAMP) return;
    int32_t slot = 0, power = 0, choice = 0;
    // The offsets 0, 4 and 8 match the order of the three int32 values posted by
    // SEND_ATTACT_BASECAMP.
    tel->get(0, &slot);
    tel->get(4, &power);
    tel->get(8, &choice);
    SEND_ATTACT_BASECAMP(0, tel->sender, slot, power, choice);
}

void cDominianMap::SEND_ATTACT_BASECAMP(int delayMs, CStateMachine* sender, int serverSlot, int power, int choice) {
    if (postsRequest(delayMs))
        return postArgs(delayMs, sender, TEL_MAP_ATTACT_BASECAMP, static_cast<int32_t>(serverSlot),
                        static_cast<int32_t>(power), static_cast<int32_t>(choice));
    // Power travels as a fraction: 75 is sent as 0.75.
    cNetRequest(CS_ATTACT_BASECAMP)
        .i32(serverSlot)
        .f32(static_cast<float>(power) / 100.0f)
        .i32(choice)
        .toGame(cNet::sharedClass());
}
