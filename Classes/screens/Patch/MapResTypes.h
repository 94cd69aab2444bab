#pragma once
// States of one map pack's download, as the map-resource screens read them.
enum MAP_RES_DOWNLOAD_STATE {
    MAP_RES_DOWNLOAD_NONE = 0,
    MAP_RES_DOWNLOAD_START = 1,
    MAP_RES_DOWNLOAD_DOWNLOADING = 2,
    MAP_RES_DOWNLOAD_COMPLETE = 4,
    MAP_RES_DOWNLOAD_NOTHING = 5,
    MAP_RES_DOWNLOAD_FAIL_OPEN_FILE = 6,
    MAP_RES_DOWNLOAD_FAIL_NETWORK = 7,
    MAP_RES_DOWNLOAD_FAIL_DOWNLOAD = 8,
    MAP_RES_DOWNLOAD_FAIL_DISK_FULL = 9,
    MAP_RES_DOWNLOAD_FAIL_EXTRACT = 10,
    MAP_RES_DOWNLOAD_STOPPED = 11,
    MAP_RES_DOWNLOAD_FAIL_DOWNLOADER = 12,
};

// A state of 3 or more is an ended download (done or failed).
inline bool isMapResDownloadEnded(int state) { return state >= 3; }
