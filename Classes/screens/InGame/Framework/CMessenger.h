#pragma once
// The in-game telegram dispatcher: one node for the whole run that holds delayed telegrams and
// hands each to its receiver's OnMessage once it is overdue, checked every 1/60 s while the node
// is in the running scene. Telegrams due in the same tick go out in posting order. Handlers may
// post (later ticks) and remove (deferred to the end of the tick) while a tick runs. Beside the
// pending list: a one-at-a-time queue of interface steps and a list of telegrams that wait for
// that queue to drain. The messenger owns every telegram it accepted.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "defaulTel.h"
#include "engine/Node.h"

class CMessenger : public engine::Node {
public:
    static constexpr float kTickInterval = 0.016666668f;
    // Always accepted, even while the match runs hidden.
    static constexpr int kAlwaysFirstId = 245;
    static constexpr int kAlwaysLastId = 348;

    static CMessenger* sharedClass();
    // Null when none was created (destructors must not create it).
    static CMessenger* instanceIfAny() { return s_instance; }
    static void purgeSharedClass();
    static CMessenger* purgeSharedClassNull();

    // Milliseconds since the epoch, from the wall clock unless a source is set (tests and
    // replays set a virtual clock; an empty function restores the wall clock).
    static int64_t currentTime();
    static void setTimeSource(std::function<int64_t()> source) { s_timeSource = std::move(source); }

    static void setCommTel(defaulTel* tel, int delayMs, CStateMachine* sender, CStateMachine* receiver, int id);
    void sendMessage1(defaulTel* tel);
    // A header-only telegram; 0 or less is delivered at once. The four values are not carried.
    void sendMessage(int delayMs, CStateMachine* sender, CStateMachine* receiver, int id, long long a = 0,
                     long long b = 0, long long c = 0, long long d = 0);
    static void dispatch(defaulTel* tel);
    void dispatchDelayedMessage(float dt);
    // Runs every frame and dispatches every 1/60 s of unscaled time: the due times are on the
    // messenger's clock, so a slowed scheduler (the bobsleigh's slow motion) must not make the
    // telegrams late.
    void dispatchTick(float dt);

    void removeMessage(int id, CStateMachine* sender);
    bool isExistMessage(int id) const;
    int GetMessageDelay(int id) const;

    void addMustProcessMsg(int id) { m_mustProcess.insert(id); }
    void clearMustProcessMsg() { m_mustProcess.clear(); }
    bool isMustProcessMsg(int id) const { return m_mustProcess.count(id) != 0; }

    void sendSerializableMessage(defaulTel* tel);
    void dispatchSerializableMessage();
    bool isExistScheduledSerializable() const { return !m_serial.empty(); }
    bool isNowScheduledSerializable(int id) const;
    bool enableDispatchSerializableMessage(bool first, int id) const;
    void sendSelectableMessage(defaulTel* tel);

    void clear();
    // The messenger's own pause and resume: they shift due times, not the node's timers.
    void pause() override;
    void resume() override;
    void onEnter() override;

    // A receiver that goes away: its telegrams are dropped, never delivered (also from inside a
    // tick or a drain, where they are only marked and swept afterwards).
    void forgetReceiver(const CStateMachine* receiver);

    ~CMessenger() override;

private:
    CMessenger() = default;
    bool accepts(const defaulTel* tel, bool allowMustProcess) const;
    bool removalMatches(const defaulTel* tel) const;
    static void freeAll(std::vector<defaulTel*>& list);
    void dropSerialAndSelectable();

    std::vector<defaulTel*> m_pending;  // posting order, never sorted
    int64_t m_pauseStamp = 0;
    std::set<int> m_mustProcess;
    std::vector<defaulTel*> m_serial;
    std::vector<defaulTel*> m_selectable;
    std::vector<defaulTel*> m_drainList;  // the selectable telegrams being delivered now
    bool m_dispatching = false;
    double m_tickElapsed = 0;  // unscaled seconds since the last dispatch tick
    bool m_draining = false;
    bool m_deliveringSerial = false;
    std::multimap<int, CStateMachine*> m_deferredRemovals;  // null sender: every sender

    static CMessenger* s_instance;
    static std::function<int64_t()> s_timeSource;
};
