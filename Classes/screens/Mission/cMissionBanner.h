#pragma once
// The drawing and motion of the mission slide banner (cMissionSlideUI, child 523 of the current
// scene) for the mission manager, which keeps the request queue and the motion state.
#include <cstdint>
#include <set>

class cMissionSlideUI;

class cMissionBanner {
public:
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kOutFadeDelay = 0.16f;
    static constexpr float kFadeTime = 0.04f;

    // The banner of the current scene, or null.
    static cMissionSlideUI* current();
    static void refresh(bool delayOut);
    static void build(const std::set<int64_t>& completed);
    static void checkSlideAction();
    static void successEffectPlay();
    static bool reorder();
    static void raiseMissionPart(int z);
    static void showFamilyMissionInfo();
    static void closeFamilyMissionInfo();
    // The layout the banner is built from for that many missions and buffs.
    static const char* layoutName(int missions, int buffs, char* buffer, int size);

    static void outactionEnd();
    static void inactionEnd();
    static void inactionEndPlayOutAction();
    // After max(0, client option 83 / 1000) s (at once for 0 or less) a slide-out is asked for.
    static void requestDelayedOut();
    static void setMissionDisplayInfo(cMissionSlideUI* banner, const std::set<int64_t>& completed);
    static void setFamilyMissionDisplayInfo(cMissionSlideUI* banner);
    static void setBuffDisplayInfo(cMissionSlideUI* banner);
};
