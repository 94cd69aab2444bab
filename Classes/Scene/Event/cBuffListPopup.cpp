#include "Scene/Event/cBuffListPopup.h"

#include "Net/NetProtocol.h"
#include "engine/Log.h"

void cBuffListPopup::OnReceive(int id, char*, int length) {
    switch (id) {
    case netid::CSC_BUFF_LIST:
    case netid::CSC_BUFF_UPDATE:
    case netid::SC_BUFF_REWARD_EFFECT:
    case netid::SC_BUFF_BY_ITEM:
        engine::log("cBuffListPopup: message %d (%d body bytes) not handled: the buff list is not built", id, length);
        return;
    default:
        return;
    }
}
