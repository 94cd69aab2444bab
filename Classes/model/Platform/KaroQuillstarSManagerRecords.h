#pragma once
// The publisher SDK's answer records (JSON texts read into small values), the Facebook inviter
// record and the login-id record with its file.
#include <string>

struct cJSON;

// Root of the answer records. A text that is not JSON changes nothing; otherwise the node form
// reads the named member when present, else the whole object.
class QVXBase {
public:
    virtual ~QVXBase() = default;
    virtual void jsonParse(const char* text) = 0;
    virtual void jsonParse(const cJSON* node) = 0;
    void jsonParse(const char* text, const char* member);
};

class QVXResult : public QVXBase {
public:
    using QVXBase::jsonParse;
    void jsonParse(const char* text) override { jsonParse(text, "result"); }
    void jsonParse(const cJSON* node) override;
    const std::string& getDomain() const { return m_domain; }
    int getCode() const { return m_code; }
    // "Domain : <domain>, Message : <message>"
    std::string getMessage() const;
    const std::string& getRawMessage() const { return m_message; }

private:
    std::string m_domain;
    int m_code = -1;
    std::string m_message;
};

class QVXChannel : public QVXBase {
public:
    using QVXBase::jsonParse;
    void jsonParse(const char* text) override { jsonParse(text, "channel"); }
    void jsonParse(const cJSON* node) override;
    const std::string& getValue() const { return m_value; }
    const std::string& getPackageName() const { return m_packageName; }
    const std::string& getChannelCode() const { return m_channelCode; }
    const std::string& getIdKey() const { return m_idKey; }

private:
    std::string m_value, m_packageName, m_channelCode, m_idKey;
};

// One offer of the SDK when a sign-in channel is linked: "LoadChannelConnection",
// "CreateChannelConnection" or "Cancel", with its channel name, channel id and player id.
class QVXChannelConnectOption : public QVXBase {
public:
    QVXChannelConnectOption() = default;
    QVXChannelConnectOption(std::string type, std::string channel, std::string channelId, std::string playerId)
        : m_type(std::move(type)), m_channel(std::move(channel)), m_channelId(std::move(channelId)),
          m_playerId(std::move(playerId)) {}
    using QVXBase::jsonParse;
    void jsonParse(const char* text) override { jsonParse(text, "connectOptions"); }
    void jsonParse(const cJSON* node) override;
    const std::string& getType() const { return m_type; }
    const std::string& getChannel() const { return m_channel; }
    const std::string& getChannelID() const { return m_channelId; }
    const std::string& getPlayerID() const { return m_playerId; }
    const std::string& getRegion() const { return m_region; }

private:
    std::string m_type, m_channel, m_channelId, m_playerId, m_region;
};

struct facebookInviterInfo {
    std::string facebookID;
    std::string dataID;
    std::string playerID;
};

// The linked channel's id (CID) and the SDK player id (PID), kept in "karoxqg.dat" of the
// content data directory so the error reports can name them. The scrambling is a single-byte
// XOR: it keeps the ids from being read at a glance, it is no protection. The file is written
// owner-only through a temporary file and a rename.
class KaroQuillstarSLoginUserIDInfo {
public:
    static constexpr const char* kFileName = "karoxqg.dat";
    static constexpr unsigned char kKey = 0x5A;

    const std::string& getCID() const { return m_cid; }
    const std::string& getPID() const { return m_pid; }
    void setCID(const char* cid);
    void setPID(const char* pid);
    // False when the file could not be written (nothing is changed then).
    bool save() const;
    void load();
    static std::string xorString(const std::string& text);
    static std::string filePath();

private:
    std::string m_cid;
    std::string m_pid;
};
