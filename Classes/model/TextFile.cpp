/*
 * Loads a file in one piece, and writes one back by filling a sibling file and renaming it over
 * the target. Both functions return false on failure and leave the earlier data alone until the
 * new data is complete.
 */
#include "TextFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace textfile {

bool read(const std::string& path, std::string& text, size_t cap) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<unsigned long long>(size) > cap) return false;
    in.seekg(0);
    std::string all(static_cast<size_t>(size), '\0');
    if (size > 0 && !in.read(&all[0], size)) return false;
    // Swapped in only after the full read, so text keeps its old contents on every failure.
    text.swap(all);
    return true;
}

bool replace(const std::string& path, const std::string& text, const char* who) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (out) out.flush();
        if (!out) {
            // The stream lets go of the file before it is removed.
            out.close();
            std::remove(temp.c_str());
            engine::log("%s: cannot write %s", who ? who : "file", path.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        engine::log("%s: cannot replace %s", who ? who : "file", path.c_str());
        return false;
    }
    return true;
}

}  // namespace textfile
