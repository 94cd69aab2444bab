// The localisation manager's files: the two locale ini files and the language-pack folders.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "CLocalizeManager.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqSystem.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kLocaleLineMax = 198;

using engine::joinPath;

// A file name without folders, and not "." or "..".
bool isPlainFileName(const std::string& name) {
    // A separator would lead into another folder, and an embedded null character would cut the
    // name short once it is passed on as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// True when path lies inside folder once both are resolved (links included).
bool staysInside(const fs::path& path, const fs::path& folder) {
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so the file
    // itself need not be there. A path that cannot be resolved counts as outside.
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, so "packs2/a" is not taken to lie inside "packs" as a
    // comparison of text would have it.
    auto mismatch = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    // A folder written with a trailing slash can end in an empty component, so stopping at that
    // last one still counts as inside. The folder itself counts as inside too.
    return mismatch.first == base.end() || (std::next(mismatch.first) == base.end() && mismatch.first->empty());
}

// A file that is not there counts as removed, and a directory is refused. symlink_status looks at
// the link itself, so a link whose target is gone is still found and deleted.
bool removeFile(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return true;
    if (fs::is_directory(st)) return false;
    return fs::remove(path, ec) && !ec;
}
}  // namespace

// ----- LOCALEFILEDATA -----

bool LOCALEFILEDATA::getFileName(int kind, std::string& out) {
    const char* name = kind == 0 ? "LastLocaleIDInfo.ini" : kind == 1 ? "UserWantLocale.ini" : nullptr;
    if (!name) return false;
    // The path is asked for on each call, so the files follow SetWritableRootPath(). Because of
    // sharedClass() the manager's constructor must not come here.
    out = CLocalizeManager::sharedClass()->GetWritableRootPath() + name;
    return true;
}

// Writes out only on success; Init() relies on this to tell a missing file from a malformed code.
// A line of 250 characters is cut to its first 198 and not refused.
bool LOCALEFILEDATA::Read(int kind, std::string& out) {
    std::string path;
    if (!getFileName(kind, path)) return false;
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    if (!std::getline(in, line)) return false;
    if (line.size() > kLocaleLineMax) line.resize(kLocaleLineMax);
    if (line.empty()) return false;
    out = line;
    return true;
}

bool LOCALEFILEDATA::Write(int kind, const char* text) {
    std::string path;
    if (!text || !getFileName(kind, path)) return false;
    // Truncating first means a shorter code leaves no rest of the old one behind. An empty text
    // leaves an empty file, which Read() reports as false.
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out);
}

// ----- language packs -----

std::string CLocalizeManager::languagePackFolder(const std::string& locale) const {
    return GetWritableRootPath() + "_LanguagePack/" + locale + "/";
}

bool CLocalizeManager::getInstallLanguagePack(std::vector<std::string>* out) const {
    if (!out) return false;
    // Cleared before the folder is opened, so a failure leaves an empty list; deleteLanguagePack()
    // relies on that and does not look at the result.
    out->clear();
    std::error_code ec;
    fs::directory_iterator it(GetWritableRootPath() + "_LanguagePack", ec);
    if (ec) return false;
    for (const fs::directory_entry& entry : it) {
        std::error_code sub;
        if (!entry.is_directory(sub)) continue;
        std::string name = entry.path().filename().string();
        // deleteLanguagePack() leaves the pack's own folder in place, so only a folder with
        // entries counts as installed.
        if (getFilesCount(entry.path().string().c_str()) > 0) out->push_back(name);
    }
    // Directory iteration has no fixed order; sorting gives callers a stable list.
    std::sort(out->begin(), out->end());
    return true;
}

bool CLocalizeManager::deleteLanguagePack(const char* locale, const char* file) {
    if (!locale || !file) return false;
    std::string code = locale;
    std::vector<std::string> installed;
    getInstallLanguagePack(&installed);
    bool listed = std::find(installed.begin(), installed.end(), code) != installed.end();
    // An installed folder may have a name that is no plain code: "zh_Hans" is accepted only when
    // it is in the list. A plain code passes without being installed, and rmDir() then fails on
    // the missing folder.
    if (!(isPlainLocale(code) || (listed && isPlainFileName(code)))) {
        engine::log("CLocalizeManager::deleteLanguagePack: not a language pack; nothing deleted");
        return false;
    }
    std::string name = file;
    if (!name.empty() && !isPlainFileName(name)) {
        engine::log("CLocalizeManager::deleteLanguagePack: not a plain file name; nothing deleted");
        return false;
    }
    std::string folder = languagePackFolder(code);
    fs::path packs = GetWritableRootPath() + "_LanguagePack";
    // Names alone do not show where a link leads, so the resolved paths are compared as well.
    // Without a file name, "x" stands in for some entry of the folder.
    if (!staysInside(folder, packs) || !staysInside(joinPath(folder, name.empty() ? "x" : name), folder)) {
        engine::log("CLocalizeManager::deleteLanguagePack: the pack lies outside the language packs");
        return false;
    }
    // The version file goes first, so a deletion that stops halfway does not leave it beside
    // incomplete contents. The results are not looked at, since rmDir() tries whatever is left and
    // reports failure.
    removeFile(joinPath(folder, "/VersionInfo.ini"));
    if (!name.empty()) removeFile(joinPath(folder, name));
    return rmDir(folder.c_str(), false);
}

// Counts direct entries, subfolders included, without descending. A folder that cannot be opened
// gives 0.
int CLocalizeManager::getFilesCount(const char* dir) {
    if (!dir) return 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return 0;
    int count = 0;
    for (auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        ++count;
    }
    return count;
}

bool CLocalizeManager::rmDir(const char* folder, bool removeSelf) {
    if (!folder) return false;
    // Without its trailing slashes, so that a link named as the folder is seen as a link.
    std::string path(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const char* dir = path.c_str();
    std::error_code ec;
    // A link is never followed: as the folder itself it is refused, inside it only the link goes.
    fs::file_status self = fs::symlink_status(dir, ec);
    if (ec || !fs::is_directory(self)) return false;
    // The entries are collected before anything is deleted, because it is unspecified whether an
    // open iterator sees changes to its directory.
    std::vector<fs::path> entries;
    fs::directory_iterator it(dir, ec);
    if (ec) return false;
    for (auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) return false;
        entries.push_back(it->path());
    }
    for (const fs::path& entry : entries) {
        std::string child = joinPath(dir, entry.filename().string());
        fs::file_status st = fs::symlink_status(child, ec);
        if (ec) return false;
        if (fs::is_directory(st)) {
            // The first failure ends the whole deletion; what is already gone is not restored.
            if (!rmDir(child.c_str(), true)) return false;
        } else if (!fs::remove(child, ec) || ec) {
            engine::log("CLocalizeManager::rmDir: a file could not be deleted");
            return false;
        }
    }
    // remove() takes a directory only when it is empty, so this comes after the loop.
    if (removeSelf && (!fs::remove(dir, ec) || ec)) return false;
    // Runs for each folder, not once for the whole tree: a pack with four subfolders pauses five
    // times.
    zqSleep(100);
    return true;
}
