#pragma once
// File services of the render library: where content lives and how a relative content path
// ("Data/Option.dat", "spr/lobby.zqspr") is found.
//
// Folders (each ends in '/'):
//   resource path        the installed package (read-only content shipped with the app)
//   app support path     the writable root of the current data storage (ini files live here)
//   CDN data path        the downloaded-content folder; the writable root's language pack
//                        "_LanguagePack/<locale>/" once "LastLocaleIDInfo.ini" names a locale
//   downloaded cache     the folder searched first for content (set from the CDN data path)
//   tmp path             scratch files
// A relative path is looked up in the downloaded cache, then the extra search folders, then the
// package (only the package while sm_findOnlyPackage is set); lookups are cached until
// ClearSearchPath; absolute paths are used as given, paths climbing out ("..") refused. The
// writable roots have no default: asked for unset, they log one error and give "/dev/null/",
// under which every read and write fails. Every operation may be called from worker threads.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "zqrender/ZqThread.h"

class ZqFileUtils {
public:
    // While set, content is looked up only in the installed package. Atomic: workers read it.
    static std::atomic<bool> sm_findOnlyPackage;

    // Folders
    static void SetResourcePath(const char* path);
    static std::string GetResourcePath();
    static void SetAppSupportPath(const char* path);
    static std::string GetAppSupportPath();
    static void SetTmpPath(const char* path);
    static std::string GetTmpPath();
    static std::string GetCDNDataPath();
    static void SetCDNDataPath(const char* path);
    // Re-derives the CDN data path from the locale named on the first line of the given file in
    // the app support path: app support + "_LanguagePack/" + locale + "/"; without a readable
    // file or a valid locale code the CDN data path is the app support path. True when a
    // locale was read.
    static bool UpdateCDNDataPath(const char* localeFileName = "LastLocaleIDInfo.ini");
    static void SetDownloadedCachePath(const char* path);
    static std::string GetDownloadedCachePath();
    // Writable-path types: 0 internal storage, 1 the tmp path, 2 external storage (internal
    // when there is none), 3 the current data storage (the app support path).
    static void SetWritablePathType(int type);
    static int GetWritablePathType();
    static std::string GetWritablePath();

    // Lookup
    static void AddSearchPath(const char* folder);
    static void RemoveAllSearchPaths();
    // Forgets the cached lookups.
    static void ClearSearchPath();
    // A count that moves on whenever the lookups may find other files: a folder set or added,
    // the search folders removed, the cached lookups forgotten. Callers that keep lookups of
    // their own (misses too) keep them while it stands.
    static uint64_t LookupGeneration();
    // The full path of a content file. When it is absent: the path itself when keepNameWhenAbsent,
    // else an empty text.
    static std::string FindFileBySearchPath(const char* path, bool keepNameWhenAbsent);
    static bool IsFileExist(const char* path);
    // The whole file in a new buffer that the caller frees with delete[]; the byte count goes to
    // *size (a NUL byte follows the data, not counted). Null, with *size 0, when the file is
    // not found, unreadable or larger than the read limit. mode is the fopen mode ("rb", "r").
    static unsigned char* GetFileData(const char* path, const char* mode, unsigned long* size);
    // The same read for callers that treat a missing file as normal: nothing is logged for it.
    static unsigned char* GetFileDataQuiet(const char* path, const char* mode, unsigned long* size);
    // Whether a missing file is reported in the log (on by default).
    static void SetIsPopupNotify(bool notify);
    static bool GetIsPopupNotify();
    // "Data/Option.dat" -> "Option.dat"; the text after the last '/' or '\\'.
    static std::string ExtractFileName(const char* path);
    static std::string ExtractFolder(const char* path);
    static bool CreateFolder(const char* path);  // with parents; true when it exists afterwards
    static int64_t GetFileSize(const char* fullPath);  // -1 when absent

    // Data storage: the writable root can live on internal or external storage; content may be
    // moved between them at start-up (the intro scene's storage step).
    class OptimizeDataStorageThread;
    typedef bool (*CheckValidDataStorage)(const char* folder);
    typedef bool (*GreaterDataStorageVersion)(const char* a, const char* b);
    // Host set-up: the two storage roots (external may be empty: none) and the one the device
    // prefers for content (0 internal, 1 external).
    static void SetDataStorageRoots(const char* internalRoot, const char* externalRoot);
    static void SetPreferredDataStorage(int storage);
    static int GetCurrentDataStorage();
    // Reads the stored choice of storage and makes its root the app support path.
    static void loadDataStorage();
    static bool saveDataStorageInfo();
    // 0 nothing to do, 1 move now (the other storage holds newer content), 2 ask to move
    // internal -> external, 3 ask to move external -> internal.
    static int initOptimize(CheckValidDataStorage checkValid, GreaterDataStorageVersion greater);
    // After the player declined the move: true when stale content on the other storage is to be
    // removed; the next optimizeDataStorageInfo then only cleans up.
    static bool checkOptimizeOnlyDataStorageCleanup();
    // Performs the pending move (or clean-up) on the calling thread, reporting to the listener.
    static bool optimizeDataStorageInfo(OptimizeDataStorageThread* listener);
    static int64_t getUsedSizeCurrentStorage();
    static int64_t getAvailSizeToMoveStorage();

    // Back to the state of a fresh start (no folders, empty caches, notify on).
    static void Reset();
};

// The storage mover's listener, which is also the thread that runs the move: its ThreadProc
// calls ZqFileUtils::optimizeDataStorageInfo(this). kind in checkSkipMove: 0 file, 1 folder.
class ZqFileUtils::OptimizeDataStorageThread : public ZqThread {
public:
    ~OptimizeDataStorageThread() override = default;
    virtual bool checkSkipMove(const char* /*from*/, const char* /*to*/, int /*kind*/) { return false; }
    virtual void onNeedRetain() {}
    virtual void onNeedRelease() {}
    virtual void onInit(uint64_t /*total*/) {}
    virtual void onProgress(uint64_t /*done*/) {}
    virtual void onComplete() {}
    virtual void onError() {}
};
