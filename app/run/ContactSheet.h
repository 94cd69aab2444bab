#pragma once
// The run's frames on one picture: each frame shrunk to a quarter of its width and height, in
// rows of five, its name written under it in 5 x 7 pixel capitals, so that a person opens one
// file to see the whole run.
#include <string>
#include <vector>

namespace apprun {

struct BootFrame;

struct ContactSheet {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows top-down, 4 bytes a pixel
};

// The sheet of the frames (empty when there are none or they differ in size).
ContactSheet makeContactSheet(const std::vector<BootFrame>& frames);
// The sheet written as a PNG file; false (with a log line) when it cannot be.
bool writeContactSheet(const ContactSheet& sheet, const std::string& path);

}  // namespace apprun
