#pragma once
// A fresh temporary folder for one test, removed with everything in it afterwards.
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, ending in '/'.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    // Writes bytes to a file under the folder, creating sub-folders as needed.
    bool write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

}  // namespace testsupport
