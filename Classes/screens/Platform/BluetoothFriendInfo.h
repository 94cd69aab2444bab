#pragma once
// One nearby player found over Bluetooth, and the compact JSON payload a player advertises:
// {"uuid":"…","sns_uuid":"…","sns_nickname":"…","sns_picture":"…","nickname":"…"}.
// A scanned payload comes from any device in range, so it is read as untrusted input.
#include <cstddef>
#include <cstdint>
#include <string>

struct BluetoothFriendInfo {
    // Largest payload parsed, and largest member kept.
    static constexpr std::size_t MAX_PAYLOAD_BYTES = 4096;
    static constexpr std::size_t MAX_MEMBER_BYTES = 512;

    float invitingTime = -1.0f;  // seconds left of the last invitation, -1 when none
    std::string uuid;
    std::string snsUuid;
    std::string snsNickname;
    std::string snsPicture;
    std::string nickname;
    int64_t userId = -1;

    // The own player's record; false without a player or when a required value is empty.
    static bool fromOwnPlayer(BluetoothFriendInfo& out);
    // The payload members in their wire order, printed without whitespace.
    std::string toPayload() const;
    // Fills from a scanned payload; false (with a log line) when it is too long, not a JSON
    // object, has an over-long member, lacks "uuid", "sns_uuid" or "nickname", or its "uuid" is
    // not a whole decimal 64-bit number. A picture address that is not "https://" is dropped.
    bool parsePayload(const std::string& payload);
    // When the player is a friend with an invitation running, that time is taken over.
    void takeFriendInvitingTime();
};

// Reads a whole signed decimal 64-bit number; false on anything else or on overflow.
bool parseUserId(const std::string& text, int64_t& out);
// Copies text into a NUL-terminated field of size bytes, cut at a UTF-8 character boundary.
void copyCutUtf8(char* field, std::size_t size, const std::string& text);
