#pragma once
// The mission slide banner at the screen's edge (child 523 of the current scene): the active
// missions, the family missions in play and the account buffs, built from a multi-scene of
// "spr/mission_bar.zqspr". Its motion and filling are the mission manager's (cMissionBanner).
#include "ui/CCZqUILayerEx.h"

class cMissionSlideUI : public CCZqUILayerEx {
public:
    static constexpr int kSlideOutActionTag = 1000;
    static constexpr int kSlideInActionTag = 1001;

    static cMissionSlideUI* node();
    // Builds from the multi-scene, takes touches and marks the layer built.
    bool createUI(const char* file, const char* scene);
    bool isBuilt() const { return m_built; }
    // Into "<layer>mission_bar": the mission part (child 0) "mission_bar_mix_%d" (below 4) or
    // "mission_bar_mix_scroll", and the buff part (child 1) "buff_bar_mix_%d" or
    // "buff_bar_mix_scroll".
    void AddMixUI(int missions, int buffs);
    // Child 0 and 1 of "<layer>mission_bar"; the banner itself without that layer.
    CCZqUILayerEx* GetMissionUI() const;
    CCZqUILayerEx* GetBuffUI() const;
    // The hidden x: the x of the script rectangle "move_width" of the banner's sprite, 0 without.
    float getMoveWidth() const;

    // After the base handling, a touch asks for a slide-out when the banner is in, or moves
    // without its slide action running.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The banner's buttons: the arrows, the buff and the mission buttons.
    void OnMissionCommand(engine::Node* node, void* command);
    // The end of the first completion star: the stars are marked, the banner rebuilt and,
    // while it is in, slid out.
    void successEffectAniEnd(engine::Node* node);

protected:
    cMissionSlideUI() = default;

private:
    CCZqUILayerEx* mixPart(int tag) const;
    bool m_built = false;
};
