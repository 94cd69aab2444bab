/*
 * Builds paths by handling slashes in the strings alone, without consulting the file system.
 */
#include "engine/PathJoin.h"

namespace engine {

std::string withSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + '/';
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    std::size_t end = folder.find_last_not_of('/');
    // A folder of slashes alone is the root.
    std::string path = end == std::string::npos ? std::string("/") : folder.substr(0, end + 1) + '/';
    // A name made only of slashes adds nothing, so "a" and "/" give "a/", while "a//" and "/b"
    // give "a/b".
    const std::size_t begin = name.find_first_not_of('/');
    if (begin != std::string::npos) path.append(name, begin, std::string::npos);
    return path;
}

}  // namespace engine
