// The headless executable: boots the real start-up flow (intro, patch, login) against
// loopback servers it starts itself, logs a returning player in and plays the steps of
// app/content/run/main.steps: into the lobby and, by pressed buttons, into a room where three
// players join, the game's start, out by the back key, and a single-play match to its result and
// back to the lobby; it writes a PNG frame at each scene change and at each step that names one,
// and a contact sheet. With --new-player the account has no character yet and the run ends in
// character creation, its name input open.
//   app [--frames N] [--capture-dir out] [--width W] [--height H] [--virtual-clock] [--new-player]
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "BootRun.h"
#include "engine/Log.h"

namespace {

bool parseInt(const char* text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

bool parseArguments(int argc, char** argv, apprun::BootOptions* options) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--frames" && hasValue) {
            if (!parseInt(argv[++i], 1, 1000000, &options->maxFrames)) return false;
        } else if (a == "--width" && hasValue) {
            if (!parseInt(argv[++i], 1, 8192, &options->width)) return false;
        } else if (a == "--height" && hasValue) {
            if (!parseInt(argv[++i], 1, 8192, &options->height)) return false;
        } else if (a == "--capture-dir" && hasValue) {
            options->captureDir = argv[++i];
            options->dataDir = options->captureDir + "/boot-data";
        } else if (a == "--virtual-clock") {
            options->virtualClock = true;
        } else if (a == "--new-player") {
            options->newPlayer = true;
        } else {
            return false;
        }
    }
    return true;
}

int report(const apprun::BootResult& result, const apprun::BootOptions& options);

}  // namespace

int main(int argc, char** argv) {
    apprun::BootOptions options;
    options.virtualClock = false;
    options.maxFrames = 9000;
    if (!parseArguments(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--capture-dir DIR] [--width W] [--height H] [--virtual-clock] "
                     "[--new-player]\n",
                     argv[0]);
        return 2;
    }
    apprun::BootResult result = apprun::runBoot(options);
    if (!result.started) {
        std::fprintf(stderr, "app: the run could not start\n");
        return 1;
    }
    const int status = report(result, options);
    // The summary: what a person checks first.
    std::set<int> visited(result.sceneOrder.begin(), result.sceneOrder.end());
    std::printf("app: summary: %d frames run, %zu frames kept%s%s, %zu scenes visited (%zu changes), %d messages sent, "
                "%d received, %zu error lines\n",
                result.framesRun, result.frames.size(), result.contactSheet.empty() ? "" : ", contact sheet ",
                result.contactSheet.c_str(), visited.size(), result.sceneOrder.size(), result.messagesSent,
                result.messagesReceived, result.errorLines.size());
    return status;
}

namespace {

// What the run reached, line by line; 0 when it reached all it set out to.
int report(const apprun::BootResult& result, const apprun::BootOptions& options) {
    std::printf("app: %d frames, scenes", result.framesRun);
    for (int scene : result.sceneOrder) std::printf(" %d", scene);
    std::printf(", %zu frames written under %s\n", result.frames.size(), options.captureDir.c_str());
    std::printf("app: master received");
    for (int id : result.masterMessages) std::printf(" %d", id);
    std::printf("; game server received");
    for (int id : result.gameMessages) std::printf(" %d", id);
    std::printf("\n");
    if (!result.loginRequested) {
        std::fprintf(stderr, "app: the login request was not reached\n");
        return 1;
    }
    std::printf("app: the login request reached the game server\n");
    if (options.newPlayer) {
        if (!result.charCreateReached || !result.nameInputOpen) {
            std::fprintf(stderr, "app: character creation with its name input was not reached\n");
            return 1;
        }
        std::printf("app: the new player was sent to character creation and its name input opened\n");
        return 0;
    }
    if (!result.lobbyReached) {
        std::fprintf(stderr, "app: the lobby was not reached\n");
        return 1;
    }
    std::printf("app: the lobby was reached\n");
    if (!result.stuckStep.empty()) {
        std::fprintf(stderr, "app: the step at %s did not happen: its screen did not appear\n", result.stuckStep.c_str());
        return 1;
    }
    std::printf("app: the player pressed");
    for (const std::string& b : result.pressed) std::printf(" %s", b.c_str());
    std::printf("\n");
    if (!result.roomReached) {
        std::fprintf(stderr, "app: the room was not reached\n");
        return 1;
    }
    std::printf("app: the room was reached%s\n", result.guestsSeated ? ", three players joined" : "");
    if (!result.startEffectEnded) {
        std::fprintf(stderr, "app: the game start effect did not play\n");
        return 1;
    }
    std::printf("app: the game was started and its start effect played\n");
    if (!result.roomLeft) {
        std::fprintf(stderr, "app: the room was not left\n");
        return 1;
    }
    std::printf("app: the player left the room for single play\n");
    if (!result.singleMatchRequested || !result.matchReached) {
        std::fprintf(stderr, "app: the single-play match was not reached\n");
        return 1;
    }
    std::printf("app: the loading scene asked for the single-play match and the match scene was reached\n");
    if (!result.turnsPlayed) {
        std::fprintf(stderr, "app: the match's turns failed (%s)\n", result.turnsMessage.c_str());
        return 1;
    }
    std::printf("app: the match's turns were played\n");
    if (!result.resultReached) {
        std::fprintf(stderr, "app: the match's result screen was not reached\n");
        return 1;
    }
    std::printf("app: the match ended on its result screen%s\n",
                result.lobbyAgain ? " and the player went back to the lobby" : "");
    return 0;
}

}  // namespace
