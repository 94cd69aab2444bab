#pragma once
// The sender of the publisher's error logs. So far its endpoint, set from the client
// configuration.
#include <string>

class cQuillstarSErrorLogSender {
public:
    static void setURL(const char* url) { s_url = url ? url : ""; }
    static const std::string& getURL() { return s_url; }

private:
    static std::string s_url;
};
