#include "contentpeer/ContentArchive.h"

#include <openssl/evp.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace contentpeer {

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    std::remove(path.c_str());
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return false;
    bool ok = true;
    for (const ZipEntry& e : entries) {
        if (e.kind == ZipEntry::Directory) {
            ok = ok && zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_RAW) >= 0;
            continue;
        }
        zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        if (!src) {
            ok = false;
            continue;
        }
        zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            ok = false;
            continue;
        }
        if (e.kind == ZipEntry::Symlink)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return false;
    }
    return ok;
}

std::string makeZip(const std::string& folder, const std::vector<ZipEntry>& entries) {
    const std::string path = folder + "/.scratch.zip";
    if (!writeZip(path, entries)) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path.c_str());
    return ss.str();
}

std::string sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < n; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

}  // namespace contentpeer
