#pragma once
// The map download question shared by the watch and the room-entry popups: the size still
// needed, states 0 ask, 1 downloading and 2 downloaded, the percent shown each frame while
// downloading, and a notice when the device has no room for it.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"

enum eDownloadState { DOWNLOAD_STATE_ASK = 0, DOWNLOAD_STATE_DOWNLOADING = 1, DOWNLOAD_STATE_DOWNLOADED = 2 };

class cMapDownloadAskPopup : public CCZqPopupEx {
public:
    static constexpr int kNoSpaceTag = 144;
    static constexpr int kNoSpaceResult = 11;

    void updateUi(eDownloadState state);
    void updateInfo(std::string question, std::string more);
    void viewButton(std::string textKey);
    void viewPercent();
    void update(float dt) override;
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);
    eDownloadState getState() const { return m_state; }
    uint64_t getNeedBytes() const { return m_needBytes; }
    // The size shown: megabytes, a started one counting whole.
    static uint64_t megabytes(uint64_t bytes);

protected:
    cMapDownloadAskPopup() = default;
    // Loads "pop_map_download", asks the bytes still needed for the map and shows state 0.
    bool initDownload(int mapKind);
    // The texts of the downloaded state and what "<btn>yesBtn" does then.
    virtual const char* downloadedMoreKey() const = 0;
    virtual const char* downloadedButtonKey() const = 0;
    virtual void enterRoom() = 0;
    void onKeyBack();

    int m_mapKind = 0;
    uint64_t m_needBytes = 0;
    eDownloadState m_state = DOWNLOAD_STATE_ASK;
};

// "pop_capacity": the device has no room for the map; "<btn>ok" closes it.
class cObserveGameMapDownloadFailPopup : public CCZqPopupEx {
public:
    // Null when "pop_capacity" cannot be loaded.
    static cObserveGameMapDownloadFailPopup* node();
    bool initLayout();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);

protected:
    cObserveGameMapDownloadFailPopup() = default;
};
