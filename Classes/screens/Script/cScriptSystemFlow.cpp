// The scenario script of the script system: its registration, its waits and the frame update
// that resumes it; the control slots' neighbours: turn counters, action flags, button records
// and draws.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screens/InGame/cInGameHelper.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "CScriptMgr.h"
#include "cLuaManager.h"
#include "cLuaScript.h"
#include "cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"

namespace {

// A bare file name: not empty, no directory separators, no "..", not absolute.
bool isBareName(const char* name) {
    if (!name || !*name) return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':')) return false;
    // Two dots in a row are refused anywhere in the name, so "a..b" fails as well.
    return std::strstr(name, "..") == nullptr;
}

// Pauses the script manager around a call into a script, so its frame update never runs
// inside one.
class ManagerPaused {
public:
    ManagerPaused()
        : m_node(CScriptMgr::hasSharedClass() ? CScriptMgr::sharedClass()->getManagerNode() : nullptr) {
        if (m_node) m_node->pause();
    }
    ~ManagerPaused() {
        if (m_node) m_node->resume();
    }
    ManagerPaused(const ManagerPaused&) = delete;
    ManagerPaused& operator=(const ManagerPaused&) = delete;

private:
    engine::Node* m_node;
};

// Bytes of the UTF-8 character that starts with lead; 0 when it cannot start one.
int utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up end here; updateConversation then
    // shows the rest of the text at once.
    return 0;
}

}  // namespace

// ---- registration ----

bool cScriptSystem::registerPath(const std::string& path, bool setAside) {
    // Without a manager or a runtime the current scenario script and its wait state stay
    // untouched.
    if (!CScriptMgr::hasSharedClass()) return false;
    cLuaManager* runtime = CScriptMgr::sharedClass()->getLuaManager();
    if (!runtime) return false;
    // Set before the file runs, because the script may start a wait of its own during RunFile and
    // that state must stand.
    m_waitState = kWaitRunning;
    if (m_scenario) {
        if (setAside)
            m_setAside.push_back(m_scenario);
        else
            delete m_scenario;
        m_scenario = nullptr;
    }
    std::snprintf(m_scenarioPath, sizeof m_scenarioPath, "%s", path.c_str());
    cLuaScript* script = runtime->CreateScript();
    // Stored before the run, so that calls made by the script's own code already find it as the
    // scenario. The local pointer is kept because m_scenario can change during the run.
    m_scenario = script;
    bool loaded = false;
    {
        // The inner block takes the script off the running chain before the failure path below may
        // delete it.
        Running running(*this, script);
        loaded = script->RunFile(path.c_str(), true);
    }
    if (!loaded) {  // the runtime logged why
        // The script may have put another one in its place while it ran; only its own entry is
        // cleared.
        if (m_scenario == script) m_scenario = nullptr;
        // A script cleared from inside its own run was set aside; it goes at the next update.
        const bool setAsideMeanwhile =
            std::find(m_setAside.begin(), m_setAside.end(), script) != m_setAside.end();
        // Deleting a set-aside script here would leave a dangling pointer for deleteSetAside to
        // delete again.
        if (!setAsideMeanwhile) delete script;
        return false;
    }
    return true;
}

bool cScriptSystem::RegisterCore(const char* name) {
    if (!isBareName(name)) {
        engine::log("cScriptSystem: scenario name refused");
        return false;
    }
    const bool outGame = CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->GetUseOutGameScript();
    return registerPath(std::string(outGame ? "Script/Guide/" : "Script/") + name, true);
}

bool cScriptSystem::RegisterCoreNotDir(const char* path) {
    const char* name = nullptr;
    // The longer prefix is tested first: "Script/Guide/x" also begins with "Script/", and the
    // remainder "Guide/x" would be refused for its slash. A path with neither prefix leaves name
    // null, which isBareName refuses.
    if (path && std::strncmp(path, "Script/Guide/", 13) == 0)
        name = path + 13;
    else if (path && std::strncmp(path, "Script/", 7) == 0)
        name = path + 7;
    if (!isBareName(name)) {
        engine::log("cScriptSystem: scenario path refused");
        return false;
    }
    return registerPath(path, false);
}

bool cScriptSystem::RegisterIS(const char* name) {
    // The reset comes before the name check, so a refused name still ends the current scenario and
    // clears the match state.
    Init();
    return RegisterCore(name);
}

bool cScriptSystem::isRunning(const cLuaScript* script) const {
    // The whole chain is searched, not just its end, because an outer script is still running
    // while a nested one executes.
    return std::find(m_runningChain.begin(), m_runningChain.end(), script) != m_runningChain.end();
}

void cScriptSystem::deleteSetAside() {
    std::vector<cLuaScript*> old;
    // Swapping the list out first lets scripts that are still running go back into m_setAside
    // without disturbing the loop.
    old.swap(m_setAside);
    for (cLuaScript* script : old) {
        if (isRunning(script))
            m_setAside.push_back(script);
        else
            delete script;
    }
}

void cScriptSystem::ScriptClear() {
    m_waitState = kWaitIdle;
    cLuaScript* scenario = m_scenario;
    // The member is emptied before anything is deleted, so no deleted script stays reachable as
    // the scenario.
    m_scenario = nullptr;
    deleteSetAside();
    // A script that clears itself (the library's END) is still running: it is set aside.
    if (scenario && isRunning(scenario))
        m_setAside.push_back(scenario);
    else
        delete scenario;
}

void cScriptSystem::SetState(int state) {
    m_waitState = state;
    // Only the running state resumes the script; the other states are just recorded, and Update
    // acts on them.
    if (state != kWaitRunning || !m_scenario) return;
    cLuaScript* scenario = m_scenario;
    // The mark keeps the script alive if its own code calls ScriptClear during Resume.
    Running running(*this, scenario);
    scenario->Resume(0);
}

// ---- waits ----

void cScriptSystem::SetMessageText(const std::string& text) {
    m_messageText = text;
    m_waitState = kWaitMessage;
    m_messagePos = 0;
    m_messageComplete = false;
    // A press left over from an earlier balloon must not count for this one.
    m_touch = false;
}

bool cScriptSystem::IsPrePatch() {
    // The cast gives null when the patch manager's state is of another type, which counts as no
    // patch mode.
    auto* vestan = dynamic_cast<KaroPatchManager_Vestan*>(KaroPatchManager::getInstance()->getState());
    return vestan && vestan->getPatchMode() != 0;
}

static std::string messageText(const char* key) {
    if (!key) return std::string();
    if (cScriptSystem::IsPrePatch()) return cDataFileManager::sharedClass()->getPatchPrevString(key);
    return cStringTable::sharedClass()->getText(key).str();
}

void cScriptSystem::SetMessage(const char* key) {
    SetMessageText(messageText(key));
}

void cScriptSystem::SetReplaceUserMessage(const char* key, const char* pattern) {
    std::string text = messageText(key);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Server player number 0 is turned into a local slot; without a slot or a player the text
    // keeps its pattern.
    const int slot = helper ? helper->GetPNum_ByServPN(0) : -1;
    const cPlayer* player = slot < 0 ? nullptr : helper->GetPlayerInfo(slot);
    if (pattern && *pattern && player) {
        const char* nick = player->GetUserInfo()->NickName;
        // The length is bounded by the field, so a name that fills it without a terminator is not
        // read past its end.
        const std::string name(nick, strnlen(nick, sizeof(player->GetUserInfo()->NickName)));
        const size_t width = std::strlen(pattern);
        // The search goes on behind the inserted name, so a name that contains the pattern cannot
        // loop forever. With "@@" in "Hi @@!" and the name "Bob", the match at 3 gives "Hi Bob!"
        // and the next search starts at 6. An empty pattern would match everywhere, hence the
        // check above.
        for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + name.size()))
            text.replace(at, width, name);
    }
    SetMessageText(text);
}

void cScriptSystem::setTouch(bool touch) {
    if (m_waitState != kWaitMessage && m_waitState != kWaitMask) return;
    ManagerPaused paused;
    m_touch = touch;
}

void cScriptSystem::StopProcess() {
    if (m_waitState == kWaitEvent) m_eventDone = true;
}

bool cScriptSystem::UpdateDelay(int n) {
    // Update counts its delay wait down itself and does not come through here.
    m_delayCount -= n;
    return m_delayCount <= 0;
}

bool cScriptSystem::updateConversation() {
    ManagerPaused paused;
    if (m_touch) {
        // A press is used up even while the text is still being typed; it neither speeds up the
        // typing nor counts later.
        m_touch = false;
        if (m_messageComplete) return true;
    }
    if (!m_messageComplete) {
        const int size = static_cast<int>(m_messageText.size());
        // Positions are bytes but steps are whole characters, so a multi-byte character is never
        // shown in part. Five ASCII letters reach position 3 on the first update and 5, complete,
        // on the second; the earliest press that ends the wait is seen on the third.
        for (int typed = 0; typed < 3 && m_messagePos < size; ++typed) {
            const int length = utf8Length(static_cast<unsigned char>(m_messageText[m_messagePos]));
            m_messagePos = length == 0 || m_messagePos + length > size ? size : m_messagePos + length;
        }
        // An empty text is complete on its first update but still waits for a press.
        if (m_messagePos >= size) m_messageComplete = true;
    }
    ShowTypedMessage();
    return false;
}

void cScriptSystem::resumeScenario() {
    // Set before Resume, since the script normally starts its next wait inside it; setting it
    // afterwards would wipe that wait out.
    m_waitState = kWaitRunning;
    if (cLuaScript* scenario = m_scenario) {
        Running running(*this, scenario);
        scenario->Resume(0);
    }
    m_eventDone = false;
}

void cScriptSystem::Update(int /*ms*/) {
    // Scripts set aside during a call are deleted here, once that call has returned; one still on
    // the running chain waits for another update.
    deleteSetAside();
    switch (m_waitState) {
        case kWaitMessage:
            if (!updateConversation()) return;
            break;
        case kWaitDelay: {
            // Compares the count before the decrement: a delay of 3 is seen as 3, 2 and 1 and
            // resumes on the third update, while 0 and 1 both resume on the first.
            const int left = m_delayCount--;
            if (left > 1) return;
            break;
        }
        case kWaitMask:
            if (!UpdateMaskWait()) return;
            break;
        case kWaitEvent:
            if (!m_eventDone) return;
            break;
        default:
            return;
    }
    resumeScenario();
}

// ---- counters, flags, records, draws ----

int cScriptSystem::GetRand(int base, int count) {
    // Keeps the modulo below away from zero. Otherwise the result runs from base to base + count -
    // 1, so GetRand(1, 6) gives 1 to 6.
    if (count < 1) return base;
    return base + static_cast<int>(lrand48() % count);
}

void cScriptSystem::setProcessRun(int value) {
    ManagerPaused paused;
    SetCtrl(250, value);
}

void cScriptSystem::InGameTurnStateUp(int side) {
    // Counts the given side's turn and makes the other side the acting one; values other than 0
    // and 1 change nothing.
    if (side == 0) {
        ++m_turnCounter[0];
        m_actingSide = 1;
    } else if (side == 1) {
        ++m_turnCounter[1];
        m_actingSide = 0;
    }
}

void cScriptSystem::CompleteActionType(int bit) {
    m_actionFlags &= ~actionBit(bit);
}

bool cScriptSystem::CheckActionType(int bit) const {
    const uint32_t mask = actionBit(bit);
    // True means the action is no longer pending. After SetActionFlag(4), which takes a mask,
    // CheckActionType(2), which takes a bit number, is false until CompleteActionType(2) clears
    // it. A negative bit has no mask and counts as done.
    return mask == 0 || (m_actionFlags & mask) == 0;
}

// ---- calls into the main script ----

int cScriptSystem::ScriptFunctionCall(const char* name, int value) {
    return ScriptFunctionCall(name, &value, 1);
}

int cScriptSystem::ScriptFunctionCall(const char* name, float value) {
    if (!CScriptMgr::hasSharedClass()) return 0;
    cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript();
    // Callers get the same 0 here as from a script function that answers 0.
    if (!main) return 0;
    ManagerPaused paused;
    return main->CallFn(name, value);
}

int cScriptSystem::ScriptFunctionCall(const char* name, const int* values, int count) {
    if (!CScriptMgr::hasSharedClass()) return 0;
    cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript();
    if (!main) return 0;
    ManagerPaused paused;
    return main->CallFn(name, values, count);
}

int cScriptSystem::ScriptFunctionCall(const char* name, const char* text, int length) {
    if (!CScriptMgr::hasSharedClass()) return 0;
    cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript();
    if (!main) return 0;
    ManagerPaused paused;
    return main->CallFn(name, text, length);
}

std::string cScriptSystem::ScriptFunctionReturnStrCall(const char* name, int value) {
    if (!CScriptMgr::hasSharedClass()) return std::string();
    cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript();
    if (!main) return std::string();
    ManagerPaused paused;
    return main->CallFnReturnStr(name, value);
}

void cScriptSystem::NET_RESULT_OK() {
    if (CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->getRunningScript()) ScriptFunctionCall("NetResult", 1);
}

void cScriptSystem::InGameSkipProcess() {
    if (!CScriptMgr::hasSharedClass() || !CScriptMgr::sharedClass()->getRunningScript()) return;
    m_skipButtonShown = false;
    ScriptFunctionCall("SkipProcess", 1);
}

void cScriptSystem::setButtonClick(int button, bool held) {
    ManagerPaused paused;
    // A negative type only resets both records; the script is not told.
    if (button < 0) {
        m_clickedType = m_heldType = button;
        return;
    }
    (held ? m_heldType : m_clickedType) = button;
    if (!CScriptMgr::hasSharedClass()) return;
    // The record is already stored, so the script can read it with getButtonClick during this
    // call.
    if (cLuaScript* main = CScriptMgr::sharedClass()->getRunningScript())
        main->CallFn("OnCommandByType", button);
}
