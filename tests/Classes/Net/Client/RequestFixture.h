#pragma once
// A network client connected to the loopback game peer, for checking request bodies byte for
// byte: Bytes builds the expected body, sent() waits for the peer to decode the next message of
// an id, nothingSent() proves a request stayed home (a later marker request arrived, the id
// did not: the stream keeps order).
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screens/InGame/cInGameHelper.h"
#include "NetClientFixture.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

namespace netclient {

class Bytes {
public:
    Bytes& i32(int32_t v) { return raw(&v, 4); }
    Bytes& i64(int64_t v) { return raw(&v, 8); }
    Bytes& i16(int16_t v) { return raw(&v, 2); }
    Bytes& u8(uint8_t v) { return raw(&v, 1); }
    Bytes& f32(float v) { return raw(&v, 4); }
    Bytes& zeros(size_t n) {
        m_bytes.append(n, '\0');
        return *this;
    }
    // A fixed field: the text, then NULs to the width.
    Bytes& text(const std::string& s, size_t width) {
        std::string field = s.substr(0, width);
        field.resize(width, '\0');
        m_bytes += field;
        return *this;
    }
    Bytes& raw(const void* p, size_t n) {
        m_bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::vector<char> get() const { return std::vector<char>(m_bytes.begin(), m_bytes.end()); }
    operator std::vector<char>() const { return get(); }

private:
    std::string m_bytes;
};

// One row of a table of requests: what it is, its id, how it is sent and the body it carries.
struct RequestCase {
    const char* what;
    int id;
    std::function<void(cNet*)> send;
    std::vector<char> body;
};

inline int32_t readI32(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (at + 4 <= body.size()) std::memcpy(&v, body.data() + at, 4);
    return v;
}
inline int64_t readI64(const std::vector<char>& body, size_t at) {
    int64_t v = 0;
    if (at + 8 <= body.size()) std::memcpy(&v, body.data() + at, 8);
    return v;
}

class Requests : public NetClient {
protected:
    void SetUp() override {
        NetClient::SetUp();
        if (HasFatalFailure()) return;
        // Settings written by the clover switches stay inside this test.
        engine::UserDefault::destroyInstance();
        savedWritablePath = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        CLocalizeManager::purgeSharedClass();
        CQuillstarCallBack::purgeSharedClass();
        cInGameHelper::purgeSharedClass();
        NEWBIE_MAX_LEVEL = -1;
        net->setWallClock([this] { return clockNs; });
        connectGame();
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setWritablePath(savedWritablePath);
        NetClient::TearDown();
    }

    // The body of the next message of this id that this test has not taken yet; fails the
    // test when none comes. Counted per id, since messages sent together arrive together.
    std::vector<char> sent(int id) {
        size_t& taken = m_taken[id];
        if (!peerSees(id, static_cast<int>(taken) + 1)) {
            ADD_FAILURE() << "request " << id << " never reached the peer";
            return {};
        }
        size_t index = 0;
        for (const gamepeer::PeerMessage& m : peer.Received()) {
            if (m.id != id) continue;
            if (index++ < taken) continue;
            ++taken;
            EXPECT_TRUE(m.valid);
            return m.body;
        }
        return {};
    }
    // Sends a marker request and waits for it: everything sent before it has arrived.
    bool flushed() {
        int markers = peerCount(kMarker);
        net->SendCS_ASK_SERVERTIME();
        return peerSees(kMarker, markers + 1);
    }
    // True when no message of this id reached the peer before a marker sent afterwards.
    bool nothingSent(int id) { return flushed() && peerCount(id) == 0; }
    int count(int id) { return peerCount(id); }

    // An own lobby record with a user id and a picture number.
    cPlayer* signIn(int64_t uid = 0x1122334455667788LL, int picture = 0) {
        USERINFO user{};
        user.userUID = uid;
        user.nMyPic = picture;
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    }
    void advanceSeconds(double s) { clockNs += static_cast<int64_t>(s * 1e9); }
    void featureRPDefence(bool on) {
        CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE,
                                                             on);
    }
    bool fullScreenIndicator() { return cPopUpManager::sharedClass()->getIsInstantPopupByTag(218); }

    static constexpr int kMarker = 6033;
    testsupport::TempDir dir;
    int64_t clockNs = 1000000000000LL;
    testsupport::ScopedRestore<decltype(NEWBIE_MAX_LEVEL)> savedNewbieMax{NEWBIE_MAX_LEVEL};
    std::string savedWritablePath;
    std::map<int, size_t> m_taken;
};

}  // namespace netclient
