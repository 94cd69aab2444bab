#pragma once
// The world tour scene (id 29): the world map or one continent's detail map, the airplane of
// the trip with its route, the bottom travel-guide bar, the cloud transitions between the maps,
// the once-a-second display timer, the first-visit guide script and the world tour messages.
#include <cstdint>
#include <set>
#include <vector>

#include "model/WorldTour/WorldTourRecords.h"
#include "cWorldTourAirplane.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cWorldTourMap;
class cWorldTourDetailMap;

class cWorldTourScene : public cSceneBase, public cWorldTourArrivalListener {
public:
    static engine::Scene* scene();
    static cWorldTourScene* node();
    ~cWorldTourScene() override;
    // The built scene, or null; the current one, or null.
    static cWorldTourScene* getBuilt();
    static cWorldTourScene* getCurrent();
    // The guide script of the world tour runs (its tutorial not cleared, out-game scripting on).
    static bool GuideRuns();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnReconnectBeforeProcess() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* command);

    cWorldTourMap* GetWorldTourMap() const;
    cWorldTourDetailMap* GetWorldTourDetailMap() const;
    void ChangeToDetailMap(int continent);
    void ChangeToWorldTourMap();
    void ChangeToOtherDetailMap(int continent);
    void CreateDetailMap(int continent);
    void RemoveDetailMap();
    void RemoveWorldTourMap();

    void UpdateTravelWorldTour(int fromContinent, int toContinent, int fromKey, int toKey);
    void UpdateTravelingArrival() override;
    void CheckTravelingAirplane();
    void SetAirplaneState(WORLD_TOUR_AIRPLANE_STATE state, bool keep);
    void TutorialAirplaneMove();
    void PlayAirplaneTakeOffEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*));
    engine::Node* GetAirplaneLayer() const;
    cWorldTourAirplane* GetAirplane() const;
    // The route (child 127) of the map the trip belongs to, drawn anew or removed.
    void ReplaceRoute(bool onDetailMap);
    void RemoveRoute();

    void PlayChangeMapOutEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*));
    void PlayChangeMapInEffect(const char* scene, void (cWorldTourScene::*callback)(engine::Node*), const char* delayName,
                               float* delayOut);
    void ActionChangeMapOutScale();
    void ActionChangeMapInScale();
    void callbackEndToDetailMap(engine::Node* node);
    void callbackEndToOtherDetailMap(engine::Node* node);
    void callbackEndToWorldTourMap(engine::Node* node);
    void callbackEndMapInEffect(engine::Node* node);
    void callfuncSendDirectComplete();

    void InitMainUI();
    void InitBottomTravelGuideUI();
    void UpdateBottomTravelGuideUI(bool onDetailMap);
    void UpdateDisplayTimer(float dt);
    void SetTouchEnableBaseInfor(bool enable);
    bool CheckSelectableWhenEffect() const;
    void CheckFinalRewardReset();
    CCZqUILayer* getGuideBar() const;
    engine::Node* getGuideBarControl(const char* name) const;
    // The share of the tutorial continent completed stays below the guide's end.
    bool TutorialContinentBelowEnd() const;

    void StartWorldTour();
    void StartTutorialGuide();
    bool InitIntroRewardUI();
    void ResetWorldTour();
    void eventStop(long long eventId);

    void LoadNewFinalReward();
    void SaveNewFinalReward();
    bool CheckNewFinalReward();
    std::set<int>& getIntroducedFinalRewards() { return m_introduced; }

    int getTargetContinent() const { return m_targetContinent; }

    // Message handlers (the body only).
    void onEventStop(char* body, int length);
    void onEventStopList(char* body, int length);
    void onRecords(char* body, int length);
    void onTrip(char* body, int length);
    void onRewards(char* body, int length);
    void onReset(char* body, int length);
    void onResult(char* body, int length);

protected:
    cWorldTourScene() : cSceneBase(SCENE_WORLD_TOUR) {}

private:
    void showRemainingTime(CCZqUILayer* bar, int64_t price);
    void fillGaugesLater(float delay);
    void startDetailEffectsLater(float delay);
    void scaleNode(engine::Node* node, bool out, bool detail);
    bool airplaneBelongsToShownMap() const;

    std::set<int> m_introduced;
    int m_targetContinent = 0;
    bool m_busy = false;
    bool m_displayTimerOn = false;
};
