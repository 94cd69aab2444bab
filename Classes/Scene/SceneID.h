#pragma once
// The scene ids used by the scene manager and every scene.
enum SCENE {
    SCENE_NONE = 0,
    SCENE_INTRO = 1,
    SCENE_PATCH = 2,
    SCENE_LOGIN = 3,
    SCENE_LOBBY = 4,
    SCENE_CHARCREATE = 5,
    SCENE_CLASS_SELECT = 6,
    SCENE_MATCH = 8,
    SCENE_ROOM = 9,
    SCENE_INGAMELOADING = 10,
    SCENE_INGAME = 11,
    SCENE_CHAMPION_LEAGUE = 21,
    SCENE_JACKPOT_LEAGUE = 33,
    SCENE_RECONNECT = 35,
    SCENE_RESTART = 36,
    SCENE_SHOP_FOR_MISSION = 100,
    SCENE_MISSION = 101,
    SCENE_SHOP = 9999,
};
