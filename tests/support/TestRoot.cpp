#include "support/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace testsupport {
namespace {

void removeRoot() {
    std::error_code ec;
    std::filesystem::remove_all(testRoot(), ec);
}

std::string makeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gametest-root-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        engine::logError("test root: cannot make a temporary folder under %s",
                         std::filesystem::temp_directory_path().c_str());
        std::abort();
    }
    return pattern + "/";
}

constexpr const char* kTops[] = {"home", "data", "tmp", "settings"};
constexpr const char* kFolders[] = {"home/.cache", "home/.config", "home/.local/share", "data", "tmp", "settings"};

void makeFolders(const std::string& root) {
    std::error_code ec;
    for (const char* folder : kFolders) std::filesystem::create_directories(root + folder, ec);
}

// What one test wrote into the root is gone before the next starts.
class EmptyRootBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        for (const char* top : kTops) std::filesystem::remove_all(testRoot() + top, ec);
        makeFolders(testRoot());
    }
};

}  // namespace

const std::string& testRoot() {
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const std::string* root = [] {
        std::string made = makeRoot();
        makeFolders(made);
        // Registered before any singleton a test makes, so it runs after their exit-time writes.
        std::atexit(removeRoot);
        return new std::string(made);
    }();
    return *root;
}

std::string testRootFolder(const char* name) { return testRoot() + name; }

void restoreFileRoots() {
    ZqFileUtils::SetAppSupportPath(testRootFolder("data/").c_str());
    ZqFileUtils::SetCDNDataPath("");
    ZqFileUtils::SetTmpPath(testRootFolder("tmp/").c_str());
    ZqFileUtils::ClearSearchPath();
    engine::FileUtils::getInstance()->setWritablePath(testRootFolder("settings/"));
}

}  // namespace testsupport

namespace testsupport {

void resetFileUtils() {
    ZqFileUtils::Reset();
    restoreFileRoots();
}

void installTestRoot() {
    const std::string& root = testRoot();
    // Before anything reads them.
    setenv("HOME", (root + "home").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "home/.cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "home/.local/share").c_str(), 1);
    // The GL driver's shader cache would be written into the home folder, which each test empties.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    restoreFileRoots();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyRootBetweenTests);
}

}  // namespace testsupport
