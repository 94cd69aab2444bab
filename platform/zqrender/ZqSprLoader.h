#pragma once
// Reads the JSON form of a sprite file into a ZqSprite (see FORMAT.md). Every value is
// type- and range-checked; the first fault stops the load with one log line naming the file,
// the place in the document and the fault.
#include <cstddef>
#include <string>

class ZqSprite;

class ZqSprLoader {
public:
    // Limits that keep a hostile file from costing more than a real one.
    enum : size_t {
        kMaxFileBytes = 32u * 1024 * 1024,
        kMaxDepth = 16,
        kMaxValues = 4u * 1024 * 1024,
        kMaxItems = 65535,     // sheets, scenes, multi-scenes, keys, events
        kMaxTracks = 32767,    // track numbers fit the 16-bit drawing scope
        kMaxNameBytes = 63,
        kMaxTextBytes = 65535,
        kMaxPictureSide = 8192,
        kMaxPicturePixels = 32u * 1024 * 1024,  // all pictures of one file together
    };

    // Fills sprite from text; false (with the log line) on any fault.
    static bool Load(ZqSprite* sprite, const char* text, size_t size, const std::string& name,
                     const std::string& baseDir);
};
