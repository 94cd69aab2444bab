#pragma once
// The collection screen (scene 22). So far what the patch scene asks of it: load() reloads the
// screen's saved state when the login road starts; the screen itself, its tabs and the state it
// keeps come with the card screens. How often and in which order load ran can be read back.
#include "Scene/cSceneBase.h"

class cCollectionScene : public cSceneBase {
public:
    static cCollectionScene* create();
    static engine::Scene* scene();

    void load();
    int getLoadCount() const { return m_loadCount; }
    // The InitOrder number of the last load, 0 before the first.
    int getLoadStamp() const { return m_loadStamp; }

private:
    cCollectionScene() : cSceneBase(SCENE_COLLECTION) {}
    int m_loadCount = 0;
    int m_loadStamp = 0;
};
