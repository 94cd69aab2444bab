#pragma once
// What the match engine's framework asks of the running match scene. The match scene
// implements it and registers itself with the in-game registry; until it exists, nothing is
// registered and telegrams are not accepted.
class CInGameSceneLink {
public:
    virtual ~CInGameSceneLink() = default;
    // True while the scene replays a reconnect without showing it (its invisible process).
    virtual bool getInVisibleProcess() const = 0;
};
