#pragma once
#include "model/GlobalTags.h"
// The world tour screen's child tags and the tags of its instant popups.
namespace worldtour {
constexpr int kScene = 29;
constexpr const char* kUiFile = "spr/lobby_world_tour.zqspr";
constexpr const char* kMapFile = "spr/world_tour_map.zqspr";
constexpr const char* kCharacterFile = "spr/world_tour_character.zqspr";
constexpr const char* kGuideScript = "Script/Guide/WorldTourGuide.lua";
constexpr int kTutorial = 12;
constexpr int kClickSound = 7;
constexpr int kDoneTutorialOption = 210;
constexpr int kTutorialTravelSecOption = 211;
}  // namespace worldtour

// The shared tags 116..140 come from the global tag table; these are the screen's own.
enum WORLD_TOUR_OWN_TAGS : int {
    tagWORLDTOUR_SCRIPT_LAYER = 587,
    tagWORLDTOUR_AIRPLANE_SPRITE = 20000,
};
