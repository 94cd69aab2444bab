#pragma once
// One row of the tutorial list popup: the tutorial's button, title, description and reward (or
// the repeat note once cleared); a press starts the tutorial, or the lobby tutorial scene, or
// the map download notice when the map's resources are still missing.
#include "ui/CCZqUILayerEx.h"

class cStudyBtnSlot : public CCZqUILayerEx {
public:
    static cStudyBtnSlot* node();
    static constexpr int kLobbyTutorialMapKind = 10000;
    // Builds the row from "tuto_btn" of "spr/character_matching.zqspr"; false when the layout is
    // missing. The kind is not used.
    bool SetTutoData(int kind, int number, const char* title, const char* description, int reward, bool cleared);
    float GetWidth() const;
    float GetHeight() const;
    void OnCommand(engine::Node* node, void* name);

protected:
    cStudyBtnSlot() = default;

private:
    int m_tutorialNumber = 0;
};
