#pragma once
// The address fallback table: addresses to try for the content host when it keeps failing.
// An address is applied through libcurl's resolve list, never by putting it in the URL, so the
// TLS certificate is checked against the real host name.
#include <cstddef>
#include <string>
#include <vector>

class PatchReplaceIP {
public:
    static constexpr size_t kRecordSize = 16;

    // Loads "Data/PatchReplaceIp.dat"; false when missing or malformed.
    bool initData();
    // Reads the table from the file's bytes: 16-byte NUL-padded address texts. False for no
    // bytes or a size that is not a multiple of 16. Entries that are no address stay empty.
    bool parseData(const unsigned char* data, size_t size);
    int getLastIndex() const { return static_cast<int>(m_addresses.size()) - 1; }
    const std::vector<std::string>& addresses() const { return m_addresses; }
    // The text between "://" and the first ":", "/" or "?" after it.
    static bool getHost(const std::string& url, std::string& out);
    // The URL's port: the one written after the host, else 443 for https and 80 for http.
    static int getPort(const std::string& url);
    // "host:port:address" of the entry for the URL's host; false for an index out of range,
    // an empty entry or a URL without a host.
    bool makeResolveEntry(const std::string& url, int index, std::string& out) const;

private:
    std::vector<std::string> m_addresses;
};
