/*
 * Turns the text of a steps file into a checked list of steps, stopping at the first bad line.
 * Load reads the file and hands its text to Parse together with the folder it lies in; Parse
 * splits each line into words, checks them with the small helpers and appends one step. Replay
 * files are read while parsing, so one that cannot be read is an error of its own line before any
 * step is used. The steps ahead of a bad line stay in the result, so error has to be looked at
 * before the list is used.
 */
#include "RunSteps.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apprun {

namespace {

// One mebibyte, for the steps file and for each replay file; a file of exactly this size still
// passes.
constexpr size_t kMaxFileBytes = 1 << 20;

// Refusing a leading dot rules out "." and "..", and a slash is not accepted either, so folder +
// name names an entry directly in that folder.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    // The cast matters: isalnum is undefined for a negative char other than EOF.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

// False for a file over the limit as well as one that does not open, so both are reported as
// "cannot read". An empty file succeeds, and Parse makes no steps and no error of it.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return out.size() <= kMaxFileBytes;
}

// What a type step may type: printable ASCII, as a keyboard's keys give it.
bool typedLine(const std::string& line) {
    if (line.empty() || line.size() > 100) return false;
    // Bytes from 0x80 up fail either way: negative where char is signed, above 0x7e where it is
    // not. A tab inside the line fails too.
    for (char c : line)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

bool sceneNumber(const std::string& word, int& scene) {
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    // "12x" fails because end stops at the x, and an overflowing number comes back as a limit of
    // long, outside the range. The empty word needs its own test, since end then points at the
    // terminator as after a good number.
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
    bool held = false;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        // The cut comes before the kind is known, so a typed line cannot hold a '#'. Blank and
        // comment lines are skipped but still counted in number.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, first, second, extra;
        if (!(words >> kind)) continue;
        RunStep step;
        step.line = number;
        if (kind == "type") {
            // The typed line is the rest of the line after the scene number, spaces kept inside.
            words >> first;
            std::getline(words, second);
            // "type 5  hi there " gives "hi there"; a carriage return at the end of the line goes
            // as well.
            const size_t begin = second.find_first_not_of(" \t");
            const size_t end = second.find_last_not_of(" \t\r");
            second = begin == std::string::npos ? std::string() : second.substr(begin, end - begin + 1);
            if (!sceneNumber(first, step.scene)) return fail("a type needs a scene number");
            if (!typedLine(second)) return fail("a type needs a line of 1 to 100 printable characters");
            step.kind = RunStep::TypeStep;
            step.typed = second;
            step.text = kind + " " + first + " " + second;
            steps.steps.push_back(std::move(step));
            continue;
        }
        words >> first >> second;
        if (words >> extra) return fail("too many words");
        if (kind == "enter") {
            // The keyboard's return key: a line feed typed into the attached field.
            if (!sceneNumber(first, step.scene) || !second.empty()) return fail("an enter needs a scene number alone");
            step.kind = RunStep::TypeStep;
            // Set without typedLine, which would refuse a line feed, so a type step can never
            // carry this value. Count(TypeStep) includes enter steps.
            step.typed = "\n";
            step.text = kind + " " + first;
            steps.steps.push_back(std::move(step));
            continue;
        }
        // Joined again from the words, so runs of spaces shrink to one.
        step.text = kind + (first.empty() ? "" : " " + first) + (second.empty() ? "" : " " + second);
        if (kind == "tap" || kind == "await") {
            int scene = 0;
            if (!sceneNumber(first, scene)) return fail("a " + kind + " needs a scene number");
            if (second.empty()) return fail("a " + kind + " needs a control");
            step.kind = kind == "tap" ? RunStep::TapStep : RunStep::AwaitStep;
            step.tap = {scene, second};
        } else if (kind == "rest") {
            // Shares the scene number's check, so a rest is 0 to 1000 frames.
            if (!sceneNumber(first, step.frames) || !second.empty()) return fail("a rest needs a number of frames");
            step.kind = RunStep::RestStep;
        } else if (kind == "server") {
            if (!plainName(first) || !second.empty()) return fail("a server step needs one plain action name");
            step.kind = RunStep::ServerStep;
            step.action = first;
        } else if (kind == "hold") {
            if (first != "start-effect" || !second.empty()) return fail("only \"hold start-effect\" is known");
            // With one hold at most, the first match in HoldIndex is the only one in a parsed
            // list.
            if (held) return fail("a second hold");
            held = true;
            step.kind = RunStep::HoldStep;
        } else if (kind == "replay") {
            if ((first != "-" && !plainName(first)) || !plainName(second))
                return fail("a replay needs a frame name (or -) and a plain file name");
            step.kind = RunStep::ReplayStep;
            step.replay = RunReplay{first == "-" ? std::string() : first, second, ""};
            const std::string path = folder + second;
            if (!readFile(path, step.replay.text)) return fail("cannot read " + path);
        } else if (kind == "frame") {
            if (!plainName(first) || !second.empty()) return fail("a frame needs one plain name");
            step.kind = RunStep::FrameStep;
            step.frame = first;
        } else if (kind == "wait") {
            if (!sceneNumber(first, step.scene) || !second.empty()) return fail("a wait needs one scene number");
            step.kind = RunStep::WaitStep;
        } else {
            return fail("unknown step " + kind);
        }
        steps.steps.push_back(std::move(step));
    }
    return steps;
}

size_t RunSteps::HoldIndex() const {
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == RunStep::HoldStep) return i;
    return steps.size();
}

size_t RunSteps::Count(RunStep::Kind kind) const {
    size_t n = 0;
    for (const RunStep& s : steps) n += s.kind == kind ? 1 : 0;
    return n;
}

RunSteps RunSteps::Load(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        RunSteps steps;
        steps.error = "cannot read " + path;
        return steps;
    }
    // "app/content/run/main.steps" gives "app/content/run/"; a path without a slash gives an empty
    // folder, so replay names are then relative to the working directory.
    const size_t slash = path.rfind('/');
    return Parse(text, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

}  // namespace apprun
