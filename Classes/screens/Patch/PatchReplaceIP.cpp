#include "PatchReplaceIP.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstring>


bool PatchReplaceIP::parseData(const unsigned char* data, size_t size) {
    m_addresses.clear();
    if (!data || size == 0 || size % kRecordSize != 0) return false;
    for (size_t off = 0; off < size; off += kRecordSize) {
        const char* rec = reinterpret_cast<const char*>(data + off);
        size_t len = 0;
        while (len < kRecordSize && rec[len] != '\0') ++len;
        std::string text(rec, len);
        // Only a literal address may reach the resolve list; anything else stays unused.
        unsigned char buf[16];
        if (inet_pton(AF_INET, text.c_str(), buf) != 1 && inet_pton(AF_INET6, text.c_str(), buf) != 1) text.clear();
        m_addresses.push_back(text);
    }
    return true;
}

bool PatchReplaceIP::getHost(const std::string& url, std::string& out) {
    out.clear();
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    size_t start = scheme + 3;
    size_t end = url.find_first_of(":/?", start);
    out = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return !out.empty();
}

int PatchReplaceIP::getPort(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return 0;
    const int defaultPort = url.compare(0, scheme, "http") == 0 ? 80 : 443;
    size_t start = scheme + 3;
    size_t end = url.find_first_of(":/?", start);
    if (end == std::string::npos || url[end] != ':') return defaultPort;
    int port = 0;
    size_t i = end + 1;
    for (; i < url.size() && std::isdigit(static_cast<unsigned char>(url[i])); ++i) {
        port = port * 10 + (url[i] - '0');
        if (port > 65535) return 0;
    }
    return i == end + 1 ? defaultPort : port;
}

bool PatchReplaceIP::makeResolveEntry(const std::string& url, int index, std::string& out) const {
    out.clear();
    if (index < 0 || index > getLastIndex() || m_addresses[index].empty()) return false;
    std::string host;
    if (!getHost(url, host)) return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return false;
    int port = getPort(url);
    if (port <= 0) return false;
    const std::string& address = m_addresses[index];
    const bool v6 = address.find(':') != std::string::npos;
    out = host + ":" + std::to_string(port) + ":" + (v6 ? "[" + address + "]" : address);
    return true;
}
