// Requests of the master server, the login, character creation and the account settings.
// The login and character-creation bodies carry the SDK token and the player's log element:
// nothing of them is ever logged.
#include <cstring>

#include "wire/CCS_CHAT_REPORT.h"
#include "cClientHost.h"
#include "cNet.h"
#include "cNetRequest.h"
#include "wire/NetProtocol.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cTutorialManager.h"
#include "engine/Log.h"

namespace {
constexpr size_t kPlayerIdWidth = 65;
constexpr size_t kCommonLogWidth = 1025;
constexpr size_t kGreetingMax = 512;
constexpr int kMaxPicture = 3;

std::string commonLogElement() {
    return cClientHost::get().makeCommonLogElement();
}
}  // namespace

// --- master server ---

void cNet::SendMS_ASK_DESTSERVERINFO(int kind, const char* playerId, char flag) {
    bool idFits = !playerId || strnlen(playerId, kPlayerIdWidth) < kPlayerIdWidth;
    cNetRequest request(netid::MS_ASK_DESTSERVERINFO);
    if (idFits && request.ok()) {
        request.i32(kind).textEmptyWhenLonger(playerId, kPlayerIdWidth).u8(static_cast<uint8_t>(flag));
        if (request.ok()) {
            request.toMaster(this);
            return;
        }
    }
    engine::logError("cNet: game-server address request not sent (%s)",
                     idFits ? "no buffer" : "player id too long");
    cClientHost::get().ShowMessageBoxErrorDisconnect("gs1203");
    closeMasterServerSocket();
}

void cNet::SendCM_CHECK_SNSUID(const char* playerId, bool flag) {
    cNetRequest(netid::CM_CHECK_SNSUID)
        .textEmptyWhenLonger(playerId, kPlayerIdWidth)
        .boolean(flag)
        .toMaster(this);
}

// --- game server: connection upkeep and login ---

void cNet::SendCS_ASK_LOGIN(const ASK_LOGININFO_QUILLSTAR* info) {
    if (!info) return;
    std::string element = commonLogElement();
    cNetRequest(netid::CS_ASK_LOGIN_QUILLSTAR)
        .raw(info, sizeof *info)
        .textCut(element.c_str(), kCommonLogWidth)
        .toGame(this);
}

void cNet::SendCS_ASK_LOGIN(const ASK_LOGININFO* info) {
    if (!info) return;
    cNetRequest(netid::CS_ASK_LOGIN).raw(info, sizeof *info).toGame(this);
}

void cNet::SendCS_REFRESH_COMMONLOG() {
    std::string element = commonLogElement();
    cNetRequest(netid::CS_REFRESH_COMMONLOG).textCut(element.c_str(), kCommonLogWidth).toGame(this);
}

void cNet::SendCS_CHECK_SNSUID(const char* playerId, bool flag) {
    cNetRequest(netid::CS_CHECK_SNSUID)
        .textEmptyWhenLonger(playerId, kPlayerIdWidth)
        .boolean(flag)
        .toGame(this);
}

void cNet::SendCS_ASK_MAPKIND(int kind, const char* playerId) {
    cNetRequest(netid::CS_ASK_MAPKIND).i32(kind).textEmptyWhenLonger(playerId, kPlayerIdWidth).toGame(this);
}

void cNet::SendCS_ASK_AUTH_EXTERNAL(int kind, const char* text, const char* key) {
    cNetRequest(netid::CS_ASK_AUTH_EXTERNAL)
        .i32(kind)
        .textEmptyWhenLonger(text, 257)
        .textEmptyWhenLonger(key, 65)
        .toGame(this);
}

void cNet::SendCS_CREATE_GAME_CHAR(int userNum, int item, const char* name, int nation) {
    SCsCreateGameChar record{};
    record.iUserNum = userNum;
    record.itemInfoUID = item;
    nettext::WriteFieldCut(record.szNickName, sizeof record.szNickName, name);
    record.nationalFlag = nation;
    std::string element = commonLogElement();
    cNetRequest(netid::CS_CREATE_GAME_CHAR)
        .raw(&record, sizeof record)
        .textCut(element.c_str(), kCommonLogWidth)
        .toGame(this);
}

void cNet::SendCS_ASK_SERVERTIME() {
    cNetRequest(netid::CS_ASK_SERVERTIME).toGame(this);
}

void cNet::SendCS_SERVER_TIME() {
    cNetRequest(netid::CS_SERVER_TIME).toGame(this);
}

void cNet::SendCS_ASK_PING_CHECK(const SScTurnChanged* turn) {
    if (!turn) return;
    cNetRequest(netid::CS_ASK_PING_CHECK).i32(turn->iLeftTurnToTheEnd).toGame(this);
}

void cNet::SendCS_INGAME_REFRESH() {
    cNetRequest(netid::CS_INGAME_REFRESH).toGame(this);
}

void cNet::SendCS_CURRENCY_ADDED_ANS() {
    cNetRequest(netid::CS_CURRENCY_ADDED_ANS).toGame(this);
}

// --- game server: account and settings ---

void cNet::SendCS_ACCOUNT_WITHDRAWAL() {
    cNetRequest(netid::CS_ACCOUNT_WITHDRAWAL).toGame(this);
}

void cNet::SendCS_SET_OPTION(const USER_OPTION* option) {
    if (!option) return;
    cNetRequest(netid::CS_SET_OPTION).raw(option, sizeof *option).toGame(this);
}

// The server answers these two with a refresh that takes a while: the wait covers the screen.
void cNet::SendCS_CHAGE_OPTIONDATA() {
    cNetRequest(netid::CS_CHAGE_OPTIONDATA).toGame(this);
    cPopupHost::get().BuildIndicator(true);
}

void cNet::SendCS_CHAGE_ITEMMODIFYINFO() {
    cNetRequest(netid::CS_CHAGE_ITEMMODIFYINFO).toGame(this);
    cPopupHost::get().BuildIndicator(true);
}

void cNet::SendCS_SET_MYPIC(int picture) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me || picture == me->GetUserInfo()->nMyPic || picture > kMaxPicture) return;
    cNetRequest(netid::CS_SET_MYPIC).i32(picture).toGame(this);
}

void cNet::SendCS_CHANGE_GREETING(const char* text) {
    cNetRequest(netid::CS_CHANGE_GREETING).counted(text, kGreetingMax).toGame(this);
}

void cNet::SendCS_USE_SNS(int kind, const char* text) {
    cNetRequest(netid::CS_USE_SNS).i32(kind).i32(0).textEmptyWhenLonger(text, 65).zeros(257).toGame(this);
}

void cNet::SendCS_SCRIPT_TUTORIAL(int step, bool flag) {
    cTutorialManager::sharedClass()->insertClearTutorial(step);
    cNetRequest(netid::CS_SCRIPT_TUTORIAL).i32(step).boolean(flag).toGame(this);
}

void cNet::SendCS_ASK_TUTORIAL_SKIP() {
    cNetRequest(netid::CS_ASK_TUTORIAL_SKIP).toGame(this);
}

void cNet::SendCS_APP_REVIEW_REWARD(bool flag) {
    cNetRequest(netid::CS_APP_REVIEW_REWARD).boolean(flag).toGame(this);
}

void cNet::SendCS_MENTALITYTEST_REWARD() {
    cNetRequest(netid::CS_MENTALITYTEST_REWARD).toGame(this);
}

void cNet::SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END() {
    cNetRequest(netid::CS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END).toGame(this);
}

void cNet::SendCS_CHAT_REPORT(CCS_CHAT_REPORT& report) {
    if (!report.GetBuffer() || report.GetTotalSize() <= 0) return;
    sendToGamePacket(report.GetBuffer(), report.GetTotalSize());
}
