#pragma once
// The world tour's two maps: the world map with one point per continent (name, completion
// gauge and percent, conquest reward, trip marker) and the detail map of one continent with one
// point per region (name, reward, state, effects) and the continent reward panel.
#include "ui/CCZqNode.h"

class CCZqUILayer;
class CCZqUILayerEx;

class cWorldTourMap : public CCZqLayer {
public:
    static cWorldTourMap* node();
    bool init() override;
    void InitWorldPoint();
    void UpdateWorldPoint(int continent);
    void UpdateContinentCompletePercent(float delay, bool animate);
    void ToggleWorldPointContinentReward(bool show);
    bool getShowContinentReward() const { return m_showContinentReward; }
    void OnCommand(engine::Node* node, void* command);
    CCZqUILayer* getPoint(int continent) const;

private:
    bool m_showContinentReward = false;
};

class cWorldTourDetailMap : public CCZqLayer {
public:
    static cWorldTourDetailMap* node();
    bool init() override;
    void InitContinent(int continent);
    void InitRegionPoint(int continent);
    void UpdateRegionPoint(int key);
    void RegionPointEffect(int region, bool loop);
    void RemoveAllRegionPointEffect();
    void StartReionPointEffect();
    void InitContinentReward(int continent);
    void UpdateContinentRewardState();
    void ToggleContinentRewardAndName(bool show);
    void ShowContinentRewardAndName();
    void HideContinentRewardAndName();
    void InvisibleContinentRewardAndName();
    void callbackEndRegionPointEft(engine::Node* effect);
    void callbackEndContinentNameInvisible(engine::Node* node);
    void OnCommand(engine::Node* node, void* command);
    int getContinent() const { return m_continent; }
    bool getRewardOpen() const { return m_rewardOpen; }
    CCZqUILayer* getPoint(int key) const;
    CCZqUILayer* getLayout() const;
    CCZqUILayer* getRewardPanel() const;

private:
    void putRewardPanel(const char* scene);
    int m_continent = 0;
    bool m_rewardOpen = false;
};
