#pragma once
// The patch hook of this edition: its content servers, download folder and limits, and what
// it takes from the downloaded configuration and manifest.
#include <list>
#include <string>
#include <vector>

#include "KaroPatchManagerState.h"

enum eZONE : int {
    ZONE_QA_STUDIO = 0,
    ZONE_QA = 1,
    ZONE_REAL = 2,
    ZONE_TEST = 3,
};

// Patch modes read and set by the patch scene, the tutorial match and the in-game prompt.
enum {
    PATCH_MODE_NONE = 0,
    PATCH_MODE_WARN_SIZE = 1,
    PATCH_MODE_BIG_TUTORIAL_FIRST = 2,
    PATCH_MODE_ASK_PLAYER = 3,
    PATCH_MODE_FROM_TUTORIAL = 4,
};

class KaroPatchManager_Vestan : public KaroPatchManagerState {
public:
    static constexpr int kProtocolVersion = 63;
    static constexpr int kBuildNumber = 70;
    static constexpr int kMaxMapKind = 18;

    KaroPatchManager_Vestan() = default;

    int getMaxMapKind() override { return kMaxMapKind; }
    std::string getDownloadPath(PM_CDN_JSON_TYPE) override { return m_downloadPath; }
    int onInitialize() override;
    void onUpdatePatchVersion(std::vector<PatchDownloadFileInfo>* files) override;
    void onCompleteDownloadJson(PM_CDN_JSON_TYPE kind) override;
    int getMapResDownloadMaxThreadCount() override;
    bool usePatchReplaceIP() override { return false; }
    int64_t getCheatDiskFreeSize() override { return -1; }
    // Trusts the given CA (PEM) instead of the system store when one is set; verification of
    // peer and host stays on either way.
    void setCURLOption(void* handle) override;
    static void setTrustedCertificates(const std::string& pem);
    void setCheatDiskFreeSize(int64_t) {}

    virtual eZONE getZone() const { return m_zone; }
    virtual void setZone(eZONE zone) { m_zone = zone; }
    virtual void onUpdatePatchVersion() { onWritePatchFile(); }

    int64_t getBigPatchCondition() const { return m_bigPatchCondition; }
    int getPatchMode() const { return m_patchMode; }
    void setPatchMode(int mode) { m_patchMode = mode; }
    const std::list<std::vector<PatchDownloadFileInfo>>& getAppliedUpdates() const { return m_appliedUpdates; }

    // Content server addresses. The zone bases are settings of the edition; setBaseURL
    // replaces one (tests point a zone at their own server).
    static std::string _getBaseURL(int zone);
    static void setBaseURL(int zone, const std::string& url);
    std::string _getBaseURL() const { return _getBaseURL(m_zone); }
    static std::string _makeURL(int zone, const std::string& path);
    std::string getURL_ServerState() const;
    std::string getURL_ConfigJSON() const;
    static std::string getURL_PatchJSONfromLocale(int zone, const std::string& locale);
    std::string getURL_PatchJSON() const;

    static void updateDownloadPath();
    static void setPatchPlatformPath(const std::string& path) { m_patchPlatformPath = path; }
    static const std::string& getPatchPlatformPath() { return m_patchPlatformPath; }

    // The content version of the older version file: 100 when there is none.
    static int ReadVersion(const std::string& folder);
    static int ReadVersion();
    static const char* getVersionInfoFileName() { return "MapResVersionInfo.json"; }
    // libcurl write callback appending to a std::string.
    static size_t Write_PatchScriptData(void* data, size_t size, size_t count, std::string* out);

    void completeDownloadConfigJson();
    void completeDownloadCommonJson();

private:
    eZONE m_zone = ZONE_REAL;
    int64_t m_bigPatchCondition = 0;
    int m_patchMode = PATCH_MODE_NONE;
    std::list<std::vector<PatchDownloadFileInfo>> m_appliedUpdates;

    static std::string m_downloadPath;
    static std::string m_patchPlatformPath;
};
