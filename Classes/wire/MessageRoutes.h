#pragma once
// The receivers' side of the one message road. The network client opens each packet once
// (CCommMsg::OpenPacket) and every receiver gets (id, body, length): never the header. A
// receiver lists the ids it handles in a route table sorted by id, each with the least body its
// handler reads; Admit gives the route of an id only when the body holds that many bytes and
// drops a shorter one with one log line. An id without a route is left alone, silently.
// One received message reaches every receiver; while the fan-out holds a RefusalScope, only the
// first receiver that refuses the message writes its line (LogRefusal), so that a message
// refused by several receivers writes one.
//
//   constexpr netroute::Route<void (cX::*)(char*, int)> kRoutes[] = {
//       {netid::SC_TUTORIAL_CLEAR, 4, &cX::onTutorialClear}};
//   if (auto* r = netroute::Admit(kRoutes, "cX", id, body, length)) (this->*r->handler)(body, length);
#include <cstddef>

#include "NetProtocol.h"
#include "engine/Log.h"

namespace netroute {

// The fan-out of one message: the refusals of its receivers write one line between them.
// Main thread only; scopes nest (an inner message of a receiver starts its own).
class RefusalScope {
public:
    RefusalScope();
    ~RefusalScope();
    RefusalScope(const RefusalScope&) = delete;
    RefusalScope& operator=(const RefusalScope&) = delete;

private:
    bool m_outerLogged;
};

// An error line for a refused message, unless the message being fanned out already has one.
void LogRefusal(const char* format, ...) __attribute__((format(printf, 1, 2)));

template <class Handler>
struct Route {
    netid::eNET_PACKET_ID id;
    int minBody;  // body bytes the handler reads at least
    Handler handler;
};

template <class Handler, std::size_t N>
constexpr bool Sorted(const Route<Handler> (&routes)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (routes[i - 1].id >= routes[i].id) return false;
    return true;
}

// The route of id, or null.
template <class Handler, std::size_t N>
const Route<Handler>* Find(const Route<Handler> (&routes)[N], int id) {
    std::size_t low = 0;
    std::size_t high = N;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (routes[mid].id < id) low = mid + 1;
        else high = mid;
    }
    return low < N && routes[low].id == id ? &routes[low] : nullptr;
}

// The route whose handler may run on this body; null for an id without a route, and null with a
// log line naming `who` for a missing or short body.
template <class Handler, std::size_t N>
const Route<Handler>* Admit(const Route<Handler> (&routes)[N], const char* who, int id, const char* body,
                            int length) {
    const Route<Handler>* route = Find(routes, id);
    if (!route) return nullptr;
    if ((!body && length != 0) || length < route->minBody) {
        LogRefusal("%s: message %d has %d body bytes, %d needed; dropped", who, id, length, route->minBody);
        return nullptr;
    }
    return route;
}

}  // namespace netroute
