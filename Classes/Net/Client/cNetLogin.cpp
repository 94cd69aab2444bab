// Requests of the master server, the login, character creation and the account settings.
// The login and character-creation bodies carry the SDK token and the player's log element:
// nothing of them is ever logged.
#include <cstring>

#include "Net/CCS_CHAT_REPORT.h"
#include "Net/Client/cNet.h"
#include "Net/Client/cNetRequest.h"
#include "Platform/CQuillstarCallBack.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cMessageBox.h"
#include "Util/cTutorialManager.h"
#include "engine/Log.h"

namespace {
// Field widths belong to the message layout, so the server must agree with any change to them.
constexpr size_t kPlayerIdWidth = 65;
constexpr size_t kCommonLogWidth = 1025;
constexpr size_t kGreetingMax = 512;
constexpr int kMaxPicture = 3;

std::string commonLogElement() {
    return CQuillstarCallBack::sharedClass()->makeCommonLogElement();
}
}  // namespace

// --- master server ---

void cNet::SendMS_ASK_DESTSERVERINFO(int kind, const char* playerId, char flag) {
    // The bounded search stops after 65 bytes. An id of 64 characters fits with its terminator;
    // one of 65 does not, and takes the error path below instead of being sent. A null id counts
    // as fitting.
    bool idFits = !playerId || strnlen(playerId, kPlayerIdWidth) < kPlayerIdWidth;
    cNetRequest request(1501);
    if (idFits && request.ok()) {
        request.i32(kind).textEmptyWhenLonger(playerId, kPlayerIdWidth).u8(static_cast<uint8_t>(flag));
        // Checked again because the writes above can fail even when the request started out well;
        // only a complete message is sent.
        if (request.ok()) {
            request.toMaster(this);
            return;
        }
    }
    // The log names the reason but leaves out the id itself.
    engine::logError("cNet: game-server address request not sent (%s)",
                     idFits ? "no buffer" : "player id too long");
    // Without the address there is no game server to go to, so the player gets an error notice and
    // the master connection is closed.
    cMessageBox::ShowMessageBoxErrorDisconnect("gs1203", 0);
    closeMasterServerSocket();
}

void cNet::SendCM_CHECK_SNSUID(const char* playerId, bool flag) {
    cNetRequest(1502).textEmptyWhenLonger(playerId, kPlayerIdWidth).boolean(flag).toMaster(this);
}

// --- game server: connection upkeep and login ---

void cNet::SendCS_ASK_LOGIN(const ASK_LOGININFO_QUILLSTAR* info) {
    if (!info) return;
    // Held in a local so that the pointer from c_str() stays valid while the request is built.
    std::string element = commonLogElement();
    // The record is sent as its raw bytes, so its layout in memory is the message format: adding
    // or reordering a field changes what the server reads. The log element follows it.
    cNetRequest(6043).raw(info, sizeof *info).textCut(element.c_str(), kCommonLogWidth).toGame(this);
}

void cNet::SendCS_ASK_LOGIN(const ASK_LOGININFO* info) {
    if (!info) return;
    // The type of the record picks the login message: this overload sends 2800 with the record
    // alone, the other sends 6043 with the log element appended.
    cNetRequest(2800).raw(info, sizeof *info).toGame(this);
}

void cNet::SendCS_REFRESH_COMMONLOG() {
    std::string element = commonLogElement();
    // Sends the same element as the login does, built afresh, so the server gets the current
    // values.
    cNetRequest(6178).textCut(element.c_str(), kCommonLogWidth).toGame(this);
}

void cNet::SendCS_CHECK_SNSUID(const char* playerId, bool flag) {
    cNetRequest(6087).textEmptyWhenLonger(playerId, kPlayerIdWidth).boolean(flag).toGame(this);
}

void cNet::SendCS_ASK_MAPKIND(int kind, const char* playerId) {
    cNetRequest(2801).i32(kind).textEmptyWhenLonger(playerId, kPlayerIdWidth).toGame(this);
}

void cNet::SendCS_ASK_AUTH_EXTERNAL(int kind, const char* text, const char* key) {
    cNetRequest(6044).i32(kind).textEmptyWhenLonger(text, 257).textEmptyWhenLonger(key, 65).toGame(this);
}

void cNet::SendCS_CREATE_GAME_CHAR(int userNum, int item, const char* name, int nation) {
    // Zeroed first because the whole record goes out as raw bytes; a field not set below is sent
    // as zero.
    SCsCreateGameChar record{};
    record.iUserNum = userNum;
    record.itemInfoUID = item;
    // A name too long for the field is shortened rather than refused, so a caller that needs it
    // whole must check the length beforehand.
    nettext::WriteFieldCut(record.szNickName, sizeof record.szNickName, name);
    record.nationalFlag = nation;
    std::string element = commonLogElement();
    cNetRequest(2808).raw(&record, sizeof record).textCut(element.c_str(), kCommonLogWidth).toGame(this);
}

void cNet::SendCS_ASK_SERVERTIME() {
    cNetRequest(6033).toGame(this);
}

void cNet::SendCS_SERVER_TIME() {
    cNetRequest(6045).toGame(this);
}

void cNet::SendCS_ASK_PING_CHECK(const SScTurnChanged* turn) {
    if (!turn) return;
    // Of the turn message only the count of turns left is sent back.
    cNetRequest(6025).i32(turn->iLeftTurnToTheEnd).toGame(this);
}

void cNet::SendCS_INGAME_REFRESH() {
    cNetRequest(3220).toGame(this);
}

void cNet::SendCS_CURRENCY_ADDED_ANS() {
    cNetRequest(6122).toGame(this);
}

// --- game server: account and settings ---

void cNet::SendCS_ACCOUNT_WITHDRAWAL() {
    cNetRequest(3104).toGame(this);
}

void cNet::SendCS_SET_OPTION(const USER_OPTION* option) {
    if (!option) return;
    // Sends the complete option record, not a single change, so the caller must fill in the
    // settings that stay the same too.
    cNetRequest(3105).raw(option, sizeof *option).toGame(this);
}

// The server answers these two with a refresh that takes a while: the wait covers the screen.
void cNet::SendCS_CHAGE_OPTIONDATA() {
    cNetRequest(3226).toGame(this);
    // Raised after the send, and not taken down here; HideIndicator does that when a listed answer
    // arrives.
    cSceneManager::sharedClass()->BuildIndicator(true);
}

void cNet::SendCS_CHAGE_ITEMMODIFYINFO() {
    cNetRequest(3227).toGame(this);
    cSceneManager::sharedClass()->BuildIndicator(true);
}

void cNet::SendCS_SET_MYPIC(int picture) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Nothing is sent for the picture already set or for a number above 3: with picture 2 in use,
    // 2 and 4 stop here and 3 goes out. The local record is not changed here.
    if (!me || picture == me->GetUserInfo()->nMyPic || picture > kMaxPicture) return;
    cNetRequest(2921).i32(picture).toGame(this);
}

void cNet::SendCS_CHANGE_GREETING(const char* text) {
    cNetRequest(3018).counted(text, kGreetingMax).toGame(this);
}

void cNet::SendCS_USE_SNS(int kind, const char* text) {
    // The second number and the last 257 bytes are always zero; they hold the places of fields
    // this client does not fill, so the message keeps its layout.
    cNetRequest(6082).i32(kind).i32(0).textEmptyWhenLonger(text, 65).zeros(257).toGame(this);
}

void cNet::SendCS_SCRIPT_TUTORIAL(int step, bool flag) {
    // The step is noted as cleared locally before the request goes out, without waiting for an
    // answer.
    cTutorialManager::sharedClass()->insertClearTutorial(step);
    cNetRequest(2912).i32(step).boolean(flag).toGame(this);
}

void cNet::SendCS_ASK_TUTORIAL_SKIP() {
    cNetRequest(6018).toGame(this);
}

void cNet::SendCS_APP_REVIEW_REWARD(bool flag) {
    cNetRequest(2920).boolean(flag).toGame(this);
}

void cNet::SendCS_MENTALITYTEST_REWARD() {
    cNetRequest(2822).toGame(this);
}

void cNet::SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END() {
    cNetRequest(6028).toGame(this);
}

void cNet::SendCS_CHAT_REPORT(CCS_CHAT_REPORT& report) {
    // A report without a buffer or with no bytes is dropped silently.
    if (!report.GetBuffer() || report.GetTotalSize() <= 0) return;
    // The report already holds the finished message, so it goes straight to the socket path
    // without a cNetRequest around it.
    sendToGamePacket(report.GetBuffer(), report.GetTotalSize());
}
