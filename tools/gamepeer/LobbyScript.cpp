/*
 * Packs the attendance options into a 20-byte body and registers the action that sends it. The
 * body is built when the action runs, so a default reset time counts from that moment; script and
 * peer must outlive the action.
 */
#include "LobbyScript.h"

#include <cstring>
#include <ctime>

#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
template <class T>
void put(std::vector<char>& body, size_t at, T value) {
    // A value that would reach past the end is dropped, and the body keeps its size.
    if (at + sizeof value <= body.size()) std::memcpy(body.data() + at, &value, sizeof value);
}
}  // namespace

std::vector<char> LobbyScript::AttendanceBody() const {
    // The group, the count, the days left, the reset time.
    std::vector<char> body(3 * sizeof(int32_t) + sizeof(int64_t), 0);
    const int64_t reset = m_options.attendResetTime > 0 ? m_options.attendResetTime
                                                        : static_cast<int64_t>(std::time(nullptr)) + 7 * 86400;
    put<int32_t>(body, 0, m_options.attendGroup);
    put<int32_t>(body, 4, m_options.attendCount);
    put<int32_t>(body, 8, m_options.attendDaysLeft);
    put<int64_t>(body, 12, reset);
    return body;
}

void LobbyScript::AddActions(GamePeer& peer, Actions& actions) {
    actions["attendance"] = [this, &peer] {
        std::vector<char> body = AttendanceBody();
        peer.Send(netid::CSC_ATTEND_LIST, body.data(), static_cast<int>(body.size()));
    };
}

}  // namespace gamepeer
