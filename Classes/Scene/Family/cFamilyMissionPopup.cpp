/*
 * Picks five family mission messages out by id, logs their id and body length and drops them.
 * Other ids pass without a trace, and the body is not read.
 */
#include "Scene/Family/cFamilyMissionPopup.h"

#include "Net/NetProtocol.h"
#include "engine/Log.h"

void cFamilyMissionPopup::OnReceive(int id, char*, int length) {
    switch (id) {
    case netid::CSC_FAMILY_MISSION_LIST:
    case netid::SC_FAMILY_MISSION_COMPLETE:
    case netid::CSC_FAMILY_MISSION_REWARD:
    case netid::SC_FAMILY_MISSION_PROGRESS:
    case netid::CSC_FAMILY_MISSION_DELETE:
        engine::log("cFamilyMissionPopup: message %d (%d body bytes) not handled: the mission panel is not built", id,
                    length);
        return;
    default:
        return;
    }
}
