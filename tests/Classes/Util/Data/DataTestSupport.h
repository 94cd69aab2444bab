#pragma once
// A temporary content root for table tests: files written here are what the render library
// finds under "Data/…".
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace datatest {

class ContentRoot {
public:
    ContentRoot() {
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
    }
    ~ContentRoot() { testsupport::resetFileUtils(); }

    void put(const std::string& name, const std::string& bytes) const {
        m_dir.write(name, bytes);
        ZqFileUtils::ClearSearchPath();
    }
    template <class T>
    void putRecords(const std::string& name, const std::vector<T>& records) const {
        put(name, bytesOf(records));
    }
    template <class T>
    static std::string bytesOf(const std::vector<T>& records) {
        return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
    }
    const std::string& path() const { return m_dir.path(); }

private:
    testsupport::TempDir m_dir;
};

// Writes a little-endian value at a byte offset of a record.
template <class V, class T>
void setAt(T& rec, size_t offset, V value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&rec) + offset, &value, sizeof(V));
}

template <class T>
T zeroed() {
    T rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof(T));
    return rec;
}

}  // namespace datatest
