#pragma once
// Zip reading with the minizip calling convention, over libzip. One archive handle walks its
// entries in order; one entry at a time can be open for reading.
#include <cstdint>

typedef void* unzFile;
typedef unsigned long uLong;

constexpr int UNZ_OK = 0;
constexpr int UNZ_END_OF_LIST_OF_FILE = -100;
constexpr int UNZ_ERRNO = -1;
constexpr int UNZ_EOF = 0;
constexpr int UNZ_PARAMERROR = -102;
constexpr int UNZ_BADZIPFILE = -103;
constexpr int UNZ_INTERNALERROR = -104;
constexpr int UNZ_CRCERROR = -105;

struct tm_unz {
    int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year;  // month 0-11, full year
};

struct unz_global_info {
    uLong number_entry;
    uLong size_comment;
};

struct unz_file_info {
    uLong version;
    uLong version_needed;
    uLong flag;
    uLong compression_method;
    uLong dosDate;
    uLong crc;
    uLong compressed_size;
    uLong uncompressed_size;
    uLong size_filename;
    uLong size_file_extra;
    uLong size_file_comment;
    uLong disk_num_start;
    uLong internal_fa;
    uLong external_fa;
    tm_unz tmu_date;
};

// Null when the file is missing or not a zip archive.
unzFile unzOpen(const char* path);
int unzClose(unzFile file);
int unzGetGlobalInfo(unzFile file, unz_global_info* info);
// UNZ_END_OF_LIST_OF_FILE for an empty archive.
int unzGoToFirstFile(unzFile file);
// UNZ_END_OF_LIST_OF_FILE after the last entry.
int unzGoToNextFile(unzFile file);
// Fills the entry's record; the name is copied NUL-terminated and cut to the buffer, and
// size_filename holds its full length. Extra field and comment are not kept (sizes 0).
int unzGetCurrentFileInfo(unzFile file, unz_file_info* info, char* fileName, uLong fileNameSize,
                          void* extraField, uLong extraFieldSize, char* comment, uLong commentSize);
int unzOpenCurrentFile(unzFile file);
// Bytes read (0 at the end of the entry), or a negative error.
int unzReadCurrentFile(unzFile file, void* buf, unsigned len);
int unzCloseCurrentFile(unzFile file);
