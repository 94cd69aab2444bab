/*
 * Reads zip archives through libzip behind the unz-style calls of minizip. unzOpen allocates a
 * ZipHandle that the caller passes back as an unzFile to the other calls and releases with
 * unzClose. The handle is a cursor: a fresh one stands before the first entry, so unzGoToFirstFile
 * must succeed before an entry's info can be read or its data opened. Data then flows through
 * unzOpenCurrentFile, repeated unzReadCurrentFile calls and unzCloseCurrentFile. Moving the cursor
 * closes the open entry, so one handle has at most one entry stream at a time.
 */
#include "zqrender/ZqZip.h"

#include "engine/Log.h"

#include <zip.h>

#include <cstring>
#include <ctime>

namespace {

struct ZipHandle {
    zip_t* archive = nullptr;
    zip_int64_t count = 0;
    zip_int64_t index = -1;  // current entry, -1 before the first
    // Null while no entry is being read; unzReadCurrentFile refuses to run then.
    zip_file_t* open = nullptr;
};

ZipHandle* handle(unzFile f) { return static_cast<ZipHandle*>(f); }

// Writes the local time in two forms that differ in base: out keeps the month from 0 and the full
// year, while dosDate packs the month from 1, years since 1980 and seconds halved. For 4 March
// 2021, 05:06:08, out gets tm_mon 2 and tm_year 2021; dosDate gets year 41, month 3 and seconds 4.
void fillDate(time_t t, tm_unz& out, uLong& dosDate) {
    struct tm tmv;
    std::memset(&tmv, 0, sizeof(tmv));
    localtime_r(&t, &tmv);
    out.tm_sec = tmv.tm_sec;
    out.tm_min = tmv.tm_min;
    out.tm_hour = tmv.tm_hour;
    out.tm_mday = tmv.tm_mday;
    out.tm_mon = tmv.tm_mon;
    out.tm_year = tmv.tm_year + 1900;
    // Years before 1980 become 0, since the packed form cannot hold a negative year.
    int year = out.tm_year < 1980 ? 0 : out.tm_year - 1980;
    dosDate = (static_cast<uLong>(year) << 25) | (static_cast<uLong>(tmv.tm_mon + 1) << 21) |
              (static_cast<uLong>(tmv.tm_mday) << 16) | (static_cast<uLong>(tmv.tm_hour) << 11) |
              (static_cast<uLong>(tmv.tm_min) << 5) | (static_cast<uLong>(tmv.tm_sec / 2));
}

}  // namespace

unzFile unzOpen(const char* path) {
    if (!path || !*path) return nullptr;
    int err = 0;
    zip_t* za = zip_open(path, ZIP_RDONLY, &err);
    if (!za) {
        engine::logError("unzOpen: cannot open %s (libzip error %d)", path, err);
        return nullptr;
    }
    ZipHandle* h = new ZipHandle;
    h->archive = za;
    h->count = zip_get_num_entries(za, 0);
    return h;
}

int unzClose(unzFile file) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (h->open) zip_fclose(h->open);
    // The archive is released without writing anything back. The entry stream belongs to it and is
    // closed first.
    zip_discard(h->archive);
    delete h;
    return UNZ_OK;
}

int unzGetGlobalInfo(unzFile file, unz_global_info* info) {
    ZipHandle* h = handle(file);
    if (!h || !info) return UNZ_PARAMERROR;
    info->number_entry = static_cast<uLong>(h->count);
    int len = 0;
    const char* c = zip_get_archive_comment(h->archive, &len, 0);
    info->size_comment = c ? static_cast<uLong>(len) : 0;
    return UNZ_OK;
}

int unzGoToFirstFile(unzFile file) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (h->open) { zip_fclose(h->open); h->open = nullptr; }
    // With index at -1, the info and open calls keep refusing an empty archive.
    if (h->count <= 0) { h->index = -1; return UNZ_END_OF_LIST_OF_FILE; }
    h->index = 0;
    return UNZ_OK;
}

int unzGoToNextFile(unzFile file) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (h->open) { zip_fclose(h->open); h->open = nullptr; }
    // The cursor stays put at the end: with 3 entries and index 2, 2 + 1 >= 3 ends the list and
    // the last entry remains current. Before unzGoToFirstFile this also reports the end.
    if (h->index < 0 || h->index + 1 >= h->count) return UNZ_END_OF_LIST_OF_FILE;
    ++h->index;
    return UNZ_OK;
}

int unzGetCurrentFileInfo(unzFile file, unz_file_info* info, char* fileName, uLong fileNameSize,
                          void* /*extraField*/, uLong /*extraFieldSize*/, char* comment, uLong commentSize) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (h->index < 0) return UNZ_END_OF_LIST_OF_FILE;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(h->archive, static_cast<zip_uint64_t>(h->index), 0, &st) != 0) return UNZ_BADZIPFILE;
    const char* name = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : "";
    size_t nameLen = std::strlen(name);
    if (info) {
        // Fields that libzip has no valid value for, or that are not set below, read as 0.
        std::memset(info, 0, sizeof(*info));
        info->compression_method = (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : 0;
        info->crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        info->compressed_size = (st.valid & ZIP_STAT_COMP_SIZE) ? static_cast<uLong>(st.comp_size) : 0;
        info->uncompressed_size = (st.valid & ZIP_STAT_SIZE) ? static_cast<uLong>(st.size) : 0;
        // The full length, even when the name is cut to fit fileName, so a caller can detect
        // truncation.
        info->size_filename = static_cast<uLong>(nameLen);
        if (st.valid & ZIP_STAT_MTIME) fillDate(st.mtime, info->tmu_date, info->dosDate);
        // The maker's system in the high byte of version, as the zip format stores it, and the
        // attributes: callers tell links and modes of Unix-made entries from them.
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(h->archive, static_cast<zip_uint64_t>(h->index), 0, &opsys,
                                             &attributes) == 0) {
            info->version = static_cast<uLong>(opsys) << 8;
            info->external_fa = attributes;
        }
    }
    if (fileName && fileNameSize > 0) {
        // A longer name is cut, leaving room for the terminator: a 10-character name in an 8-byte
        // buffer gives 7 characters and the zero.
        size_t n = nameLen < fileNameSize - 1 ? nameLen : fileNameSize - 1;
        std::memcpy(fileName, name, n);
        fileName[n] = '\0';
    }
    if (comment && commentSize > 0) comment[0] = '\0';
    return UNZ_OK;
}

int unzOpenCurrentFile(unzFile file) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (h->index < 0) return UNZ_PARAMERROR;
    // Opening the same entry again restarts it from its first byte.
    if (h->open) { zip_fclose(h->open); h->open = nullptr; }
    h->open = zip_fopen_index(h->archive, static_cast<zip_uint64_t>(h->index), 0);
    return h->open ? UNZ_OK : UNZ_BADZIPFILE;
}

int unzReadCurrentFile(unzFile file, void* buf, unsigned len) {
    ZipHandle* h = handle(file);
    if (!h || !h->open || (!buf && len > 0)) return UNZ_PARAMERROR;
    if (len == 0) return 0;
    if (len > 0x7FFFFFFFu) len = 0x7FFFFFFFu;  // the result must fit the int it is returned in
    // May return fewer bytes than asked; 0 marks the end of the entry.
    zip_int64_t n = zip_fread(h->open, buf, len);
    if (n < 0) {
        zip_error_t* e = zip_file_get_error(h->open);
        return (e && zip_error_code_zip(e) == ZIP_ER_CRC) ? UNZ_CRCERROR : UNZ_ERRNO;
    }
    return static_cast<int>(n);
}

int unzCloseCurrentFile(unzFile file) {
    ZipHandle* h = handle(file);
    if (!h) return UNZ_PARAMERROR;
    if (!h->open) return UNZ_OK;
    int rc = zip_fclose(h->open);
    // zip_fclose frees the stream even when it reports an error, so the pointer is cleared in both
    // cases.
    h->open = nullptr;
    return rc == 0 ? UNZ_OK : UNZ_CRCERROR;
}
