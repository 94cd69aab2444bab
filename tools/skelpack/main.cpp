// skelpack: builds a skeleton pack from files, or lists one.
//   skelpack OUT.pack FILE[=NAME] ...   (NAME defaults to the file's name without folders)
//   skelpack --list IN.pack
// Files are deflated; the result is checked by opening it again before it is written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "skeleton/Pack.h"

namespace {

// Succeeds for an empty file too: inserting nothing sets the failbit on s, but only the opening of
// the file is tested. When that fails, out keeps its old content.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int list(const char* path) {
    std::string bytes;
    skel::Pack pack;
    // bytes is declared before pack, so it outlives the pack through the whole listing. An
    // unreadable file and a malformed one end in the same message.
    if (!readFile(path, bytes) || !pack.open(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        std::fprintf(stderr, "skelpack: %s is not a pack\n", path);
        return 1;
    }
    for (int i = 0; i < pack.count(); ++i) {
        const skel::Pack::Entry* e = pack.entry(i);
        std::printf("%10u %10u %s\n", e->size, e->packedSize, e->name.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--list") return list(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: skelpack OUT.pack FILE[=NAME] ...\n       skelpack --list IN.pack\n");
        return 2;
    }
    skel::PackWriter writer;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        size_t eq = arg.find('=');
        // Without '=' eq is npos and substr takes the whole argument. The first '=' splits, so
        // "a=b=c" reads file a and stores it as "b=c".
        std::string file = arg.substr(0, eq);
        // With no slash, npos + 1 wraps to 0 and the whole name is kept; "art/arm.bin" gives
        // "arm.bin".
        std::string name = eq == std::string::npos ? file.substr(file.find_last_of('/') + 1) : arg.substr(eq + 1);
        std::string bytes;
        if (!readFile(file, bytes)) {
            std::fprintf(stderr, "skelpack: cannot read %s\n", file.c_str());
            return 1;
        }
        // An empty name comes from "FILE=" with nothing after it.
        if (name.empty() || name.size() > skel::Pack::kMaxNameLength || bytes.size() > skel::Pack::kMaxEntrySize) {
            std::fprintf(stderr, "skelpack: %s: bad name or too large\n", file.c_str());
            return 1;
        }
        writer.add(name, bytes);
    }
    std::string out = writer.finish();
    skel::Pack check;
    if (!check.open(reinterpret_cast<const uint8_t*>(out.data()), out.size())) {
        std::fprintf(stderr, "skelpack: the pack does not read back\n");
        return 1;
    }
    // Opening truncates OUT.pack, so this comes after every input was read and the check passed;
    // an earlier failure leaves an existing pack as it was.
    std::ofstream f(argv[1], std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) {
        std::fprintf(stderr, "skelpack: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
