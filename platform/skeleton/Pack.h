#pragma once
// The skeleton pack: one file of named entries (skeleton, atlas, page images), each stored or
// deflated. Layout in FORMAT.md. open() checks every header against the bytes it has; entries are
// inflated only by unpack().
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skel {

class Pack {
public:
    enum : uint32_t {
        kMagic = 0x50535A51,          // "QZSP" read little-endian
        kVersion = 1,
        kMaxEntries = 4096,
        kMaxNameLength = 255,
        kMaxEntrySize = 64u << 20,    // unpacked bytes of one entry
    };
    enum Method : uint8_t { kStored = 0, kDeflated = 1 };

    struct Entry {
        std::string name;
        Method method = kStored;
        uint32_t offset = 0;      // into the pack's bytes
        uint32_t packedSize = 0;
        uint32_t size = 0;        // unpacked
    };

    // Copies the bytes; false (and a log line) for anything malformed.
    bool open(const uint8_t* data, size_t size);
    bool isOpen() const { return m_open; }

    int count() const { return static_cast<int>(m_entries.size()); }
    const Entry* entry(int index) const;
    // First entry whose name ends in suffix, -1 when none.
    int findBySuffix(const char* suffix) const;
    // First entry with exactly this name, -1 when none.
    int findByName(const char* name) const;
    // Inflates (or copies) one entry; false on a bad index or corrupt data.
    bool unpack(int index, std::vector<uint8_t>& out) const;

private:
    bool m_open = false;
    std::vector<uint8_t> m_bytes;
    std::vector<Entry> m_entries;
};

// Builds pack files (for tools and tests).
class PackWriter {
public:
    void add(const std::string& name, const std::string& bytes, bool deflate = true);
    std::string finish() const;

private:
    struct Item { std::string name; std::string bytes; bool deflate; };
    std::vector<Item> m_items;
};

}  // namespace skel
