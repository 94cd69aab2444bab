#pragma once
// Zip archives made by tests, including hostile ones (names that climb out, absolute names,
// links), and their SHA-256 for manifests.
#include <string>
#include <vector>

namespace contentpeer {

struct ZipEntry {
    std::string name;
    std::string data;
    enum Kind { File, Directory, Symlink } kind = File;  // a link's target is its data
};

// Writes the archive to path; false on failure.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// The archive's bytes (made through a scratch file in folder).
std::string makeZip(const std::string& folder, const std::vector<ZipEntry>& entries);
std::string sha256Hex(const std::string& bytes);

}  // namespace contentpeer
