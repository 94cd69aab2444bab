// The login channels' ids, the login-id file they are kept in, and the Facebook inviters.
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "model/Social/cSNSManager.h"

namespace {
// Facebook, Google and Apple ids all go through this one setCID call, which carries no channel
// name.
void saveCID(const std::string& id) {
    KaroQuillstarSLoginUserIDInfo record;
    record.setCID(id.c_str());
}
}  // namespace

// An empty id counts as not connected, yet it is still passed to saveCID. The Google and Apple
// setters work alike.
void cSNSManager::setFacebookChannelID(const std::string& id) {
    saveCID(id);
    m_facebookID = id;
    m_bFacebookConnected = !id.empty();
}

void cSNSManager::setGoogleChannelID(const std::string& id) {
    saveCID(id);
    m_osChannelID = id;
    m_bOSChannelConnected = !id.empty();
}

void cSNSManager::setAppleChannelID(const std::string& id) {
    saveCID(id);
    m_appleID = id;
    m_bAppleConnected = !id.empty();
}

// Goes to the record's PID rather than its CID, and sets no connected flag.
void cSNSManager::setQuillstarSChannelID(const std::string& pid) {
    KaroQuillstarSLoginUserIDInfo record;
    record.setPID(pid.c_str());
    m_pid = pid;
}

// Channel names must match exactly; an unknown name is ignored.
void cSNSManager::connectToChannel(const std::string& channel, const std::string& id) {
    if (channel == "Facebook") setFacebookChannelID(id);
    else if (channel == "GooglePlus") setGoogleChannelID(id);
    else if (channel == "AppleGameCenter") setAppleChannelID(id);
}

// Clears only the state in memory and doesn't touch the saved login record. Numbers other than 1,
// 3 and 4 do nothing.
void cSNSManager::setDisconnectChannel(int channel) {
    switch (channel) {
    case 1:
        m_bFacebookConnected = false;
        m_facebookID.clear();
        m_facebookName.clear();
        m_facebookPictureURL.clear();
        break;
    case 3:
        m_bAppleConnected = false;
        m_appleID.clear();
        break;
    case 4:
        m_bOSChannelConnected = false;
        m_osChannelID.clear();
        break;
    default:
        break;
    }
}

void cSNSManager::setDisconnectChannel(const std::string& channel) {
    if (channel == "Facebook") setDisconnectChannel(1);
    else if (channel == "GooglePlus") setDisconnectChannel(4);
    else if (channel == "AppleGameCenter") setDisconnectChannel(3);
}

// These numbers differ from those of setDisconnectChannel: Facebook is 0 here and 1 there, the OS
// channel 2 and 4, Apple 4 and 3. So 4 means Apple in this message but the OS channel there.
void cSNSManager::sendChannelIDToServer() {
    cNet* net = cNet::sharedClass();
    if (m_bFacebookConnected) net->SendCS_ASK_AUTH_EXTERNAL(0, m_facebookID.c_str(), m_facebookName.c_str());
    if (m_bOSChannelConnected) net->SendCS_ASK_AUTH_EXTERNAL(2, m_osChannelID.c_str(), "");
    if (m_bAppleConnected) net->SendCS_ASK_AUTH_EXTERNAL(4, m_appleID.c_str(), "");
}

// Only passes the request on; m_bOSChannelConnected and m_osChannelID are not changed here.
void cSNSManager::setDisconnectOSChannel() {
    KaroQuillstarSManager::sharedClass()->disconnectFromChannel(KaroQuillstarSManager::kChannelOS);
}

bool cSNSManager::OpenLink(const std::string& /*link*/, const std::string& /*text*/) { return true; }

void cSNSManager::addRequestFriendList(const facebookInviterInfo& info) { m_requestFriends.emplace(info.dataID, info); }
