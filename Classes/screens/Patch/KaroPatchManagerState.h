#pragma once
// The edition hook of the patch manager: everything that differs between editions of the
// game. The caller makes one per initialize; the manager owns it until release.
#include <cstdint>
#include <string>
#include <vector>

#include "PatchTypes.h"

class KaroPatchManagerState {
public:
    virtual ~KaroPatchManagerState() = default;

    virtual int getMaxMapKind() = 0;
    // The download folder of a content kind, ending in "/".
    virtual std::string getDownloadPath(PM_CDN_JSON_TYPE kind) = 0;
    virtual int onInitialize() { return 0; }
    virtual void onInitializeEnd(PM_INIT_STATE) {}
    virtual void onRelease() {}
    virtual void onPatchStart() {}
    virtual void onPatchEnd(PM_PATCH_STATE) {}
    virtual void onUpdatePatchVersion(std::vector<PatchDownloadFileInfo>*) {}
    virtual void onWritePatchFile() {}
    virtual void onCompleteDownloadJson(PM_CDN_JSON_TYPE) {}
    virtual void onDownloadPatchFileEnd(PM_PATCH_STATE) {}
    virtual void onDownloadedMapResource(int) {}
    virtual void onRemovedMapResource(int) {}
    virtual bool usePatchReplaceIP() { return false; }
    // Mebibytes; negative when not set.
    virtual int64_t getCheatDiskFreeSize() { return -1; }
    virtual int getMapResDownloadMaxThreadCount() { return 1; }
    // Adjusts a new transfer's libcurl easy handle.
    virtual void setCURLOption(void* /*curlHandle*/) {}
    virtual bool isSkipCDNPatch() { return false; }
    virtual int getMainCDNMinVersion() { return 0; }
};
