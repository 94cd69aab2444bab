#pragma once
// Replays delayed telegrams: a handler that was given a delay copied its arguments into the
// telegram's record and posted its own id; the receiver's OnMessage finds the id's route, reads
// the record back and calls the same handler at once. A route names the id, the record type and
// how the record's fields become the handler's arguments; reading and checking the record is
// written once here.
#include <cstddef>

#include "defaulTel.h"
#include "engine/Log.h"

class CStateMachine;

template <class Target>
class TelegramRoutes {
public:
    template <class Args>
    using Call = void (*)(Target& target, CStateMachine* from, Args& record);
    using CallWithoutArgs = void (*)(Target& target, CStateMachine* from);

    struct Route {
        int id;
        void (*replay)(Target& target, const defaulTel* tel, void (*call)(), const char* owner);
        void (*call)();
    };

    // A telegram whose record is Args: the record is read back (a size that differs is logged
    // and the telegram ignored), then call maps its fields onto the handler.
    template <class Args>
    static Route route(int id, Call<Args> call) {
        return {id, &replayWith<Args>, reinterpret_cast<void (*)()>(call)};
    }
    // A telegram without arguments.
    static Route route(int id, CallWithoutArgs call) {
        return {id, &replayWithoutArgs, reinterpret_cast<void (*)()>(call)};
    }

    // Runs the route of the telegram's id; an id without a route is ignored.
    template <size_t N>
    static void dispatch(const Route (&routes)[N], Target& target, const defaulTel* tel, const char* owner) {
        if (!tel) return;
        for (const Route& r : routes)
            if (r.id == tel->msgId) return r.replay(target, tel, r.call, owner);
    }

private:
    template <class Args>
    static void replayWith(Target& target, const defaulTel* tel, void (*call)(), const char* owner) {
        Args record{};
        if (!tel->get(0, &record)) {
            engine::logError("%s: telegram %d with %zu argument bytes, %zu expected; ignored", owner,
                             tel->msgId, tel->argSize(), sizeof(Args));
            return;
        }
        reinterpret_cast<Call<Args>>(call)(target, tel->sender, record);
    }
    static void replayWithoutArgs(Target& target, const defaulTel* tel, void (*call)(), const char*) {
        reinterpret_cast<CallWithoutArgs>(call)(target, tel->sender);
    }
};

// The route of a telegram whose handler takes the delay, the sender, then the given arguments,
// each an expression of the record r.
#define TELEGRAM_ROUTE(TARGET, ARGS, ID, HANDLER, ...) \
    TelegramRoutes<TARGET>::route<ARGS>(               \
        ID, [](TARGET& target, CStateMachine* from, ARGS& r) { target.HANDLER(0, from, __VA_ARGS__); })
#define TELEGRAM_ROUTE_NO_ARGS(TARGET, ID, HANDLER) \
    TelegramRoutes<TARGET>::route(ID, [](TARGET& target, CStateMachine* from) { target.HANDLER(0, from); })
