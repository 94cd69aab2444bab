#pragma once
// Generic loaders of the ".dat" tables: headerless arrays of fixed-size little-endian records,
// one record type per file. Each loader reads the file whole through the render library,
// checks that the size is a whole number of records before it reads one, and copies the
// records into its container. The loaders keep no state and log only a refused path: the
// caller decides what a false result means.
//
// The loaders read through the render library's quiet reader: a missing table is normal.
// Missing-file rule: a file the render library cannot find counts as loaded (the table keeps
// what it held) for every loader except DataFileUtil::load. A map table refuses a file with a
// repeated key, and a map or multimap table a file with a record whose key cannot be formed; the
// records are read into a fresh table that replaces the old one only when the whole file was
// read, so a refused file leaves the table as it was.
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

// The key of a record in a map or multimap table. Most records are keyed by their first
// 32-bit integer; a record type with another rule specialises DataKeyRule.
template <class T>
struct DataKeyRule {
    static int key(const T& rec) {
        int32_t k;
        std::memcpy(&k, &rec, sizeof(k));
        return k;
    }
};

namespace datafile {

// Reads a little-endian value at a byte offset of a record.
template <class V, class T>
V readAt(const T& rec, size_t offset) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    V v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + offset, sizeof(V));
    return v;
}

// A derived composite key: computed in 64 bits, stored as the table's 32-bit key.
inline int compositeKey(int64_t value) { return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(value))); }

// One file's bytes, released when the reader goes out of scope.
class FileBytes {
public:
    explicit FileBytes(const char* path) {
        unsigned long size = 0;
        m_data.reset(ZqFileUtils::GetFileDataQuiet(path, "rb", &size));
        m_size = m_data ? static_cast<size_t>(size) : 0;
    }
    bool found() const { return m_data != nullptr; }
    size_t size() const { return m_size; }
    const unsigned char* data() const { return m_data.get(); }
    // True when the file holds one or more whole records of recordSize bytes.
    bool wholeRecords(size_t recordSize) const { return m_size > 0 && recordSize > 0 && m_size % recordSize == 0; }
    size_t count(size_t recordSize) const { return recordSize ? m_size / recordSize : 0; }
    template <class T>
    T record(size_t i) const {
        T rec;
        std::memcpy(&rec, m_data.get() + i * sizeof(T), sizeof(T));
        return rec;
    }

private:
    std::unique_ptr<unsigned char[]> m_data;
    size_t m_size = 0;
};

// True for a path inside the content folder: not empty, not absolute, no ".." element.
// Scripts may hand their own paths to the loaders, so nothing may reach outside that folder.
inline bool safeRelativePath(const char* path) {
    if (!path || !*path || path[0] == '/' || path[0] == '\\') return false;
    const char* element = path;
    for (const char* p = path;; ++p) {
        if (*p == '/' || *p == '\\' || *p == '\0') {
            if (p - element == 2 && element[0] == '.' && element[1] == '.') return false;
            if (*p == '\0') break;
            element = p + 1;
        }
    }
    return true;
}

inline bool validPath(const char* path) {
    if (!path || !*path) return false;
    if (!safeRelativePath(path)) {
        engine::logError("data file refused: \"%s\" lies outside the content folder", path);
        return false;
    }
    return true;
}

// Table values are outside input: a running sum of them (weights, rates) is taken in 64 bits.
// False, with sum unchanged, when the total would leave the 32-bit range it is kept in.
inline bool addToSum(int& sum, int64_t value) {
    const int64_t total = static_cast<int64_t>(sum) + value;
    if (total < INT32_MIN || total > INT32_MAX) return false;
    sum = static_cast<int>(total);
    return true;
}

// Whether a key computed in 64 bits can be a key of a table keyed by K. An enumeration key
// (SKILL_TYPE) is measured by its underlying integer: numeric_limits knows no enumeration.
template <class K>
bool keyFits(int64_t key) {
    using L = typename std::conditional<std::is_enum<K>::value, std::underlying_type<K>,
                                        std::common_type<K>>::type::type;
    if (key < static_cast<int64_t>(std::numeric_limits<L>::min())) return false;
    return key < 0 || static_cast<uint64_t>(key) <= static_cast<uint64_t>(std::numeric_limits<L>::max());
}

// trunc(value) as a signed 64-bit value; out-of-range values saturate instead of being
// undefined, NaN gives 0.
inline int64_t truncToInt64(double value) {
    if (!(value == value)) return 0;
    if (value >= 9223372036854775807.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

// a * b + c in 64 bits, saturating instead of wrapping.
inline int64_t mulAddSaturated(int64_t a, int64_t b, int64_t c) {
    int64_t p, r;
    if (__builtin_mul_overflow(a, b, &p)) return ((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX;
    if (__builtin_add_overflow(p, c, &r)) return c > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

}  // namespace datafile

// Map table (unique keys, ascending).
template <class K, class T>
bool LoadExcelDataToMap(std::map<K, T>* table, const char* path) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!table || !datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) return false;
    std::map<K, T> fresh;
    const size_t n = file.count(sizeof(T));
    for (size_t i = 0; i < n; ++i) {
        T rec = file.template record<T>(i);
        const int64_t wide = DataKeyRule<T>::key(rec);
        if (!datafile::keyFits<K>(wide)) return false;
        K key = static_cast<K>(wide);
        // Tables usually arrive sorted by key: appending at the end is then constant time.
        if (fresh.empty() || fresh.rbegin()->first < key)
            fresh.emplace_hint(fresh.end(), key, rec);
        else if (!fresh.emplace(key, rec).second)
            return false;
    }
    table->swap(fresh);
    return true;
}

// The same loader under the name one table uses.
template <class K, class T>
bool LoadExcelDataToMapOnoff(std::map<K, T>* table, const char* path) {
    return LoadExcelDataToMap<K, T>(table, path);
}

// Multimap table: equal keys stay in file order.
template <class K, class T>
bool LoadExcelDataToMultiMap(std::multimap<K, T>* table, const char* path) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!table || !datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) return false;
    std::multimap<K, T> fresh;
    const size_t n = file.count(sizeof(T));
    for (size_t i = 0; i < n; ++i) {
        T rec = file.template record<T>(i);
        // Inserting at the end of the equal range keeps file order among equal keys.
        const int64_t wide = DataKeyRule<T>::key(rec);
        if (!datafile::keyFits<K>(wide)) return false;
        K key = static_cast<K>(wide);
        fresh.emplace_hint(fresh.upper_bound(key), key, rec);
    }
    table->swap(fresh);
    return true;
}

// Vector table in file order.
template <class T>
bool LoadExcelDataToVector(std::vector<T>* table, const char* path) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!table || !datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) return false;
    table->clear();
    const size_t n = file.count(sizeof(T));
    table->reserve(n);
    for (size_t i = 0; i < n; ++i) table->push_back(file.template record<T>(i));
    return true;
}

// At most `count` records into the caller's array. With clampToFile a shorter file lowers count.
template <class T>
bool LoadExcelData(const char* path, long long& count, T* out, bool clampToFile) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!datafile::validPath(path) || !out) return false;
    if (!clampToFile && count < 1) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) return false;
    const long long inFile = static_cast<long long>(file.count(sizeof(T)));
    if (clampToFile && inFile < count) count = inFile;
    if (count < 1 || inFile < count) return false;
    std::memcpy(static_cast<void*>(out), file.data(), static_cast<size_t>(count) * sizeof(T));
    return true;
}

// Overwrites the vector in place (appending past its end) and reports the file's count.
template <class T>
bool LoadExcelDataEx(const char* path, int& count, std::vector<T>* out, bool exactCount) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!datafile::validPath(path) || !out) return false;
    datafile::FileBytes file(path);
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(T))) return false;
    const size_t n = file.count(sizeof(T));
    if (exactCount && static_cast<long long>(n) != static_cast<long long>(count)) return false;
    count = static_cast<int>(n);
    for (size_t i = 0; i < n; ++i) {
        T rec = file.template record<T>(i);
        if (i < out->size())
            (*out)[i] = rec;
        else
            out->push_back(rec);
    }
    return true;
}

namespace DataFileUtil {
// Appends the file's records; unlike the other loaders a missing file is a failure.
template <class T>
bool load(const char* path, std::vector<T>& out) {
    static_assert(std::is_trivially_copyable<T>::value, "records are plain bytes");
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    if (!file.found() || !file.wholeRecords(sizeof(T))) return false;
    const size_t n = file.count(sizeof(T));
    for (size_t i = 0; i < n; ++i) out.push_back(file.template record<T>(i));
    return true;
}
}  // namespace DataFileUtil
