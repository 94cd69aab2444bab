#include "RunSteps.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apprun {

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return out.size() <= kMaxFileBytes;
}

bool sceneNumber(const std::string& word, int& scene) {
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end || v < 0 || v > 1000) return false;
    scene = static_cast<int>(v);
    return true;
}

}  // namespace

RunSteps RunSteps::Parse(const std::string& text, const std::string& folder) {
    RunSteps steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        steps.error = why;
        steps.errorLine = number;
        return steps;
    };
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, first, second, extra;
        if (!(words >> kind)) continue;
        words >> first >> second;
        if (words >> extra) return fail("too many words");
        if (kind == "tap") {
            int scene = 0;
            if (!sceneNumber(first, scene)) return fail("a tap needs a scene number");
            if (second.empty()) return fail("a tap needs a control");
            steps.taps.push_back({scene, second});
        } else if (kind == "hold") {
            if (first != "start-effect" || !second.empty()) return fail("only \"hold start-effect\" is known");
            if (steps.hold) return fail("a second hold");
            steps.hold = true;
            steps.holdBefore = steps.taps.size();
        } else if (kind == "replay") {
            if (!plainName(first) || !plainName(second)) return fail("a replay needs a frame name and a plain file name");
            RunReplay replay{first, second, ""};
            if (!readFile(folder + second, replay.text)) return fail("cannot read " + folder + second);
            steps.replays.push_back(std::move(replay));
        } else {
            return fail("unknown step " + kind);
        }
    }
    return steps;
}

RunSteps RunSteps::Load(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        RunSteps steps;
        steps.error = "cannot read " + path;
        return steps;
    }
    const size_t slash = path.rfind('/');
    return Parse(text, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

}  // namespace apprun
