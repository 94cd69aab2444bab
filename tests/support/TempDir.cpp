#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gametest-XXXXXX").string();
    // Without its folder a test would write relative to the working folder (into the tree):
    // the run stops instead.
    if (!mkdtemp(pattern.data())) {
        engine::logError("temporary folder: cannot make one under %s", std::filesystem::temp_directory_path().c_str());
        std::abort();
    }
    m_path = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

bool TempDir::write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path p = std::filesystem::path(m_path) / name;
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace testsupport
