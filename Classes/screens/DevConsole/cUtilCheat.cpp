// The script side's cheat entry of developer builds. Commands are texts beginning with "/";
// the server checks the sender's developer right and decides what a forwarded one does.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

constexpr int kPushTestNotification = 201;
constexpr int kDefaultPushSeconds = 10;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Strict decimal, 0 when the piece is no number.
int numberOf(const std::string& piece) {
    int32_t v = 0;
    return cUtil::StringToInt(piece, v) ? v : 0;
}

// The tutorial steps of the player's own group, or null when the item manager or the player is
// missing. Callers look steps up by key and send the mapped value to the server.
const std::map<int, int>* myTutorialGroup() {
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!items || !me) return nullptr;
    return items->GetInteractiveTutorialGroup_Grade(me->GetUserInfo()->GroupContents.Group);
}

// Takes "seconds title content", split at spaces, so title and content are one word each and
// further words are ignored. "0 Hi" gives the default 10 seconds, the title "Hi" and the default
// content.
void pushTest(const std::string& rest) {
    std::vector<std::string> parts;
    cUtil::tokenize(rest, parts, " ");
    int seconds = parts.empty() ? kDefaultPushSeconds : numberOf(parts[0]);
    if (seconds <= 0) seconds = kDefaultPushSeconds;
    const std::string title = parts.size() > 1 ? parts[1] : "[PUSH TEST] title";
    const std::string content = parts.size() > 2 ? parts[2] : "push content";
    cUtil::SendNotification(kPushTestNotification, seconds, title.c_str(), content.c_str(), false);
    const std::string notice = "push test after " + std::to_string(seconds) + "sec";
    cNoticeBox::ShowNoticeBox(notice.c_str());
}

}  // namespace

// Commands handled entirely here return early; the rest reach the forwarding call at the end with
// their text unchanged. Without a match scene nothing runs, not even the local commands.
void cUtil::ProcessCheatLogic(int delay, CStateMachine* sender, char kind, const char* text) {
    if (!text) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* game = dynamic_cast<CSceneGame*>(scenes->GetSceneBase(SCENE_INGAME));
    if (!game) return;
    const std::string command = text;
    // The whole text must match: "/discon now" is not handled here and is forwarded.
    if (command == "/discon") {
        cNet* net = cNet::sharedClass();
        net->closeGameServerSocket();
        net->ShowMessageBoxDisconnect(net->getDisconnectType(), 0, "", "");
        return;
    }
    if (command == "/openParade") {
        // The command is used up even when there is no board, so it is not forwarded.
        if (g_pObjBoard) g_pObjBoard->openParade();
        return;
    }
    if (command == "/luck_magnet") {
        CInGameData* data = CInGameData::sharedClass();
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
            if (CObjectPlayer* piece = data->getObjectPlayer(slot)) piece->PLAYER_EFFECT_SKILL_ITEM(0, sender, 31, -1);
        return;
    }
    // The prefix includes the space, so a bare "/pushtest" is forwarded instead.
    if (startsWith(command, "/pushtest ")) {
        pushTest(command.substr(std::strlen("/pushtest ")));
        return;
    }
    // No space in this prefix, so anything may follow it. The steps are sent one by one, and the
    // command is then forwarded too, even if no group was found.
    if (startsWith(command, "/tutoallclear")) {
        if (const std::map<int, int>* group = myTutorialGroup())
            for (const auto& step : *group) cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(step.second, true);
    } else if (startsWith(command, "/tutogroupclear ")) {
        const std::map<int, int>* group = myTutorialGroup();
        if (!group) return;
        // The typed number is the key; text that is not a number is looked up as 0. An unknown key
        // sends no step, but the command is still forwarded, whereas a missing group ends it.
        auto step = group->find(numberOf(command.substr(std::strlen("/tutogroupclear "))));
        if (step != group->end()) cNet::sharedClass()->SendCS_SCRIPT_TUTORIAL(step->second, true);
    } else if (startsWith(command, "/patchsize ")) {
        // Forwarded only while a patch scene exists; otherwise the command is dropped.
        if (!scenes->GetSceneBase(SCENE_PATCH)) return;
    }
    // Forwarded: a telegram to the match scene when delayed or scripted, else match chat.
    game->NET_CHEAT(delay, sender, kind, text);
}
