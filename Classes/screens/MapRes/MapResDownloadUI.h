#pragma once
// The map-resource screens: a cover over a map's button or picture that shows whether its pack
// is missing, waiting or downloading and offers download and remove, the updater that refreshes
// covers, and the message boxes of the family. The packs themselves are the patch manager's.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqUILayer.h"
#include "engine/Node.h"

// What the screens ask of the map packs (the patch manager's by default).
class MapResPackSource {
public:
    virtual ~MapResPackSource() = default;
    virtual int getMapResDownloadState(int mapKind);
    virtual int getMapResDownloadProgressPercent(int mapKind);
    virtual bool isNeedMapDownload(int mapKind);
    virtual uint64_t getNeedMapResourceCapacity(int mapKind, uint64_t* biggestZip, bool onlyNewer);
    virtual int startPatchMapResource(int mapKind);
    virtual int removeMapResource(int mapKind);
    virtual int64_t getFreeDiskSpace();
    virtual uint64_t getReserveMapDownloadSize();
    virtual bool isFinishAllMapResDownload();
};

namespace mapres {
constexpr int TAG_MAP_INFO_POPUP = 560;
constexpr int TAG_STATE_POPUP = 578;
constexpr int TAG_REMOVE_POPUP = 579;
constexpr int TAG_DOWNLOAD_POPUP = 580;
constexpr int TAG_COVER = 581;
constexpr int TAG_UPDATER = 582;
constexpr int TAG_SELECT_EFFECT = 583;
constexpr int TAG_NEED_DOWNLOAD_BOX = 584;
constexpr int TAG_CONFIRM_BOX = 585;
constexpr int TAG_DOWNLOADING_BOX = 586;
constexpr int MAP_KIND_COUNT = 20;
constexpr uint64_t MEBIBYTE = 1048576;

// Whole mebibytes: a size to fetch or delete counts a remainder as one more; free space drops it.
uint64_t mebibytesUp(uint64_t bytes);
uint64_t mebibytesDown(uint64_t bytes);
// The pack source in use; a test may put its own (null restores the patch manager's).
MapResPackSource* packs();
void setPackSource(MapResPackSource* source);
// The map kinds 0–19 that have a map-select record, in ascending sort order.
std::vector<int> mapKindsInSortOrder();
// The record's built-in flag (1: always present), or -1 without a record.
int builtInFlag(int mapKind);
// Closes any popup under the tag, then shows the popup under it.
bool showInstant(engine::Node* popup, int tag);
// An error box (title "s1829") under a tag.
void showErrorBox(const char* textKey, int tag);
}  // namespace mapres

class MapResDownloadUI {
public:
    static void showMessageBox_NeedMapResDownload();
    static void showMessageBox_Error_Downloading();
    static void showMapResDownloadPopup(int mapKind);
    static void showMapResDownloadErrorPopup(int mapKind);
};

class MapResDownloadCoverUIUpdater;

class MapResDownloadCoverUI : public CCZqUILayer {
public:
    // A cover for the map over the layer (tag 581), or null when the map has no record or is
    // built in.
    static MapResDownloadCoverUI* createUI(engine::Node* layer, int mapKind, MapResDownloadCoverUIUpdater* updater,
                                           const char* spriteFile, const char* sceneName);
    void updateUI();
    void showSelectEffect();
    void hideSelectEffect();
    int getMapKind() const { return m_mapKind; }
    void OnCommand(engine::Node* sender, void* command);

private:
    MapResDownloadCoverUI() = default;
    int m_mapKind = -1;
};

class MapResDownloadCoverUIUpdater : public engine::Node {
public:
    static constexpr float kInterval = 0.3f;
    static MapResDownloadCoverUIUpdater* getUpdater(engine::Node* node, bool create);
    static void releaseUpdater(engine::Node* node);
    void insertUI(MapResDownloadCoverUI* cover);
    void clearList();
    const std::vector<MapResDownloadCoverUI*>& getList() const { return m_covers; }
    float getInterval() const { return m_interval; }
    void onEnter() override;
    void onExit() override;
    void refresh(float dt);
    ~MapResDownloadCoverUIUpdater() override;

private:
    MapResDownloadCoverUIUpdater() = default;
    std::vector<MapResDownloadCoverUI*> m_covers;
    float m_interval = kInterval;
};
