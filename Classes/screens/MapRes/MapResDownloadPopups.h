#pragma once
// The confirmation popups for fetching and removing a map's pack, and the state popup that
// lists every map with its cover and the free storage.
#include <set>
#include <string>

#include "ui/CCZqPopupEx.h"

class MapResDownloadCoverUIUpdater;

class MapResDownload_ResDownloadPopup : public CCZqPopupEx {
public:
    static MapResDownload_ResDownloadPopup* node();
    void updateUI(int mapKind);
    void OnCommand(engine::Node* sender, void* command);
    int getMapKind() const { return m_mapKind; }

private:
    MapResDownload_ResDownloadPopup() = default;
    int m_mapKind = -1;
};

class MapResDownload_ResRemovePopup : public CCZqPopupEx {
public:
    static MapResDownload_ResRemovePopup* node();
    void updateUI(int mapKind);
    void OnCommand(engine::Node* sender, void* command);
    int getMapKind() const { return m_mapKind; }

private:
    MapResDownload_ResRemovePopup() = default;
    int m_mapKind = -1;
};

class MapResDownloadStatePopup : public CCZqPopupEx {
public:
    static constexpr float kFreeSpaceInterval = 0.5f;
    static constexpr int kDimmedOpacity = 220;
    static MapResDownloadStatePopup* node();
    // Builds one for the highlighted maps and shows it under its tag.
    static MapResDownloadStatePopup* open(const std::set<int>& highlight);
    void updateUI(const std::set<int>& highlight);
    void updateFreeDiskSize(float dt = 0.0f);
    void OnCommand(engine::Node* sender, void* command);
    void OnMapInfoCommand(engine::Node* sender, void* command);
    // The non-empty tip texts joined by a gap of spaces (0.15 x fontSize each, to a quarter width).
    static std::string joinTips(const std::string* texts, int count, float fontSize, float controlWidth);

private:
    MapResDownloadStatePopup() = default;
    bool build();
};
