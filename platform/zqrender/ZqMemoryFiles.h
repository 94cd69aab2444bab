#pragma once
// Memory files: the bytes of a relative content path ("Data/Option.dat") held in memory, which
// ZqFileUtils::IsFileExist, GetFileData and GetFileDataQuiet serve before any folder, whatever
// sm_findOnlyPackage says; FindFileBySearchPath names files on disk only. For tests and fuzz
// targets that feed content without a disk. ZqFileUtils::Reset forgets them.
#include <cstddef>

class ZqMemoryFiles {
public:
    // Copies the bytes in; a later call for the same path replaces them. False, with one log
    // line, for an empty, absolute or climbing ("..") path, null bytes with a size, or more
    // bytes than the file reader accepts.
    static bool Set(const char* path, const void* data, std::size_t size);
    static bool Remove(const char* path);  // false when there was none
    static void Clear();
};
