#pragma once
// Posting a claw crane telegram: the arguments are one plain record copied behind the header.
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "engine/Log.h"

namespace clawcrane {

template <class Args>
void postTel(CStateMachine* receiver, int delayMs, CStateMachine* sender, int id, const Args& args) {
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) {
        engine::logError("claw crane: no memory for telegram %d", id);
        return;
    }
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, receiver, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}

template <class Args>
Args telArgs(const defaulTel* tel) {
    Args args{};
    if (tel && tel->argSize() >= sizeof(Args)) tel->get(0, &args);
    return args;
}

struct NoArgs {
    int32_t unused = 0;
};

}  // namespace clawcrane
