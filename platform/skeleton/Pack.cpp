/*
 * Reads and writes a little-endian archive of named entries. Opening walks the headers with a
 * bounds-checked cursor, records where each body lies and keeps a copy of the bytes. Unpacking
 * then relies on those checked offsets and sizes and does no range checks on them itself. The
 * writer emits the fields in the same order as the reader takes them, so a change to one side
 * needs the same change to the other.
 */
#include "skeleton/Pack.h"

#include <cstring>
#include <zlib.h>

#include "engine/Log.h"

namespace skel {

namespace {

// Cursor over the input. Failure is sticky: once a read does not fit, ok stays false and later
// reads return 0, so a caller can read several fields and test ok once.
struct Reader {
    const uint8_t* p;
    size_t size;
    size_t at = 0;
    bool ok = true;

    bool need(size_t n) {
        // at never passes size, so the subtraction cannot wrap; at + n < size could overflow for a
        // large n.
        if (!ok || size - at < n) ok = false;
        return ok;
    }
    uint32_t u32() {
        if (!need(4)) return 0;
        uint32_t v = uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 |
                     uint32_t(p[at + 3]) << 24;
        at += 4;
        return v;
    }
    uint16_t u16() {
        if (!need(2)) return 0;
        uint16_t v = uint16_t(p[at] | p[at + 1] << 8);
        at += 2;
        return v;
    }
    uint8_t u8() {
        if (!need(1)) return 0;
        return p[at++];
    }
};

// Low byte first, the order Reader::u32() expects: 260 is written as 04 01 00 00.
void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    // The length test has to come first, since s.size() - n would wrap for a name shorter than the
    // suffix.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

// The old contents are dropped before anything is checked, so a failed open leaves the pack closed
// and empty, not holding the previous file.
bool Pack::open(const uint8_t* data, size_t size) {
    m_open = false;
    m_entries.clear();
    m_bytes.clear();
    if (!data || size < 12) {
        engine::logError("skel::Pack: %zu bytes is too short for a pack", size);
        return false;
    }
    Reader r{data, size};
    uint32_t magic = r.u32(), version = r.u32(), count = r.u32();
    if (magic != kMagic || version != kVersion) {
        engine::logError("skel::Pack: bad magic or version %u", version);
        return false;
    }
    // Each entry header takes at least 15 bytes: a count beyond that is a lie.
    if (count > kMaxEntries || count > (size - 12) / 15) {
        engine::logError("skel::Pack: entry count %u does not fit", count);
        return false;
    }
    // Entries gather in a local list and are swapped in only after the last header passes, so a
    // bad entry midway leaves none behind.
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        uint16_t nameLen = r.u16();
        if (!r.ok || nameLen == 0 || nameLen > kMaxNameLength || !r.need(nameLen)) {
            engine::logError("skel::Pack: entry %u has a bad name", i);
            return false;
        }
        e.name.assign(reinterpret_cast<const char*>(data + r.at), nameLen);
        r.at += nameLen;
        // findByName() compares against a C string, so a name with an embedded NUL could never be
        // matched by it, and the log would print it cut short.
        if (e.name.find('\0') != std::string::npos) {
            engine::logError("skel::Pack: entry %u name holds a NUL", i);
            return false;
        }
        uint8_t method = r.u8();
        e.packedSize = r.u32();
        e.size = r.u32();
        // A stored body is copied using the unpacked size, so both sizes must agree or unpack()
        // would read outside the body. The limit on e.size bounds what unpack() allocates for one
        // entry.
        if (!r.ok || method > kDeflated || e.size > kMaxEntrySize ||
            (method == kStored && e.packedSize != e.size) || !r.need(e.packedSize)) {
            engine::logError("skel::Pack: entry '%s' header does not fit", e.name.c_str());
            return false;
        }
        e.method = static_cast<Method>(method);
        // The body is skipped, not inflated; corrupt deflate data shows up only in unpack().
        e.offset = static_cast<uint32_t>(r.at);
        r.at += e.packedSize;
        entries.push_back(std::move(e));
    }
    m_bytes.assign(data, data + size);
    m_entries.swap(entries);
    m_open = true;
    return true;
}

// The pointer is good until the next open(), which replaces the entry list.
const Pack::Entry* Pack::entry(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &m_entries[static_cast<size_t>(index)];
}

int Pack::findBySuffix(const char* suffix) const {
    if (!suffix) return -1;
    for (int i = 0; i < count(); ++i) {
        if (endsWith(m_entries[static_cast<size_t>(i)].name, suffix)) return i;
    }
    return -1;
}

int Pack::findByName(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < count(); ++i) {
        if (m_entries[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

bool Pack::unpack(int index, std::vector<uint8_t>& out) const {
    out.clear();
    const Entry* e = entry(index);
    if (!e) return false;
    const uint8_t* src = m_bytes.data() + e->offset;
    if (e->method == kStored) {
        out.assign(src, src + e->size);
        return true;
    }
    out.resize(e->size);
    // destLen goes in as the room available and comes back as the bytes written. Data that
    // inflates to more than the header promised gives an error instead of overrunning out, and
    // less is caught by the comparison below.
    uLongf destLen = e->size;
    int rc = uncompress(out.empty() ? nullptr : out.data(), &destLen, src, e->packedSize);
    // With no output room zlib may report a full buffer even for an empty stream, so both codes
    // count as success for an entry of size 0.
    if (e->size == 0 && (rc == Z_OK || rc == Z_BUF_ERROR)) return true;
    if (rc != Z_OK || destLen != e->size) {
        engine::logError("skel::Pack: entry '%s' does not inflate (zlib %d)", e->name.c_str(), rc);
        out.clear();
        return false;
    }
    return true;
}

void PackWriter::add(const std::string& name, const std::string& bytes, bool deflate) {
    m_items.push_back({name, bytes, deflate});
}

// Can be called again after more add() calls, as it builds the whole file from m_items each time.
std::string PackWriter::finish() const {
    std::string out;
    putU32(out, Pack::kMagic);
    putU32(out, Pack::kVersion);
    putU32(out, static_cast<uint32_t>(m_items.size()));
    for (const Item& item : m_items) {
        std::string body = item.bytes;
        bool deflated = false;
        if (item.deflate) {
            // bound is first the capacity, then the real compressed length, hence the resize after
            // compress(). If compression fails, the body stays as the raw bytes and is marked
            // stored.
            uLongf bound = compressBound(item.bytes.size());
            std::string packed(bound, '\0');
            if (compress(reinterpret_cast<Bytef*>(&packed[0]), &bound,
                         reinterpret_cast<const Bytef*>(item.bytes.data()), item.bytes.size()) == Z_OK) {
                packed.resize(bound);
                body.swap(packed);
                deflated = true;
            }
        }
        putU16(out, static_cast<uint16_t>(item.name.size()));
        out += item.name;
        out.push_back(static_cast<char>(deflated ? Pack::kDeflated : Pack::kStored));
        // Packed size precedes unpacked size. For a stored body the two are equal, as open()
        // demands.
        putU32(out, static_cast<uint32_t>(body.size()));
        putU32(out, static_cast<uint32_t>(item.bytes.size()));
        out += body;
    }
    return out;
}

}  // namespace skel
