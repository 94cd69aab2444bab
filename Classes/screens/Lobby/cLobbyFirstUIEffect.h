#pragma once
// The opening animation over the lobby the first time it is entered in a run: the panels fly in
// as pictures of the real ones and the HUD buttons appear in their active, inactive or locked
// look. Only when it ends (by its timer, or a touch) does the lobby build its real content, once.
#include <functional>
#include <vector>

#include "ui/CCZqPopupEx.h"

class CCZqLayer;
class CCZqUILayerEx;
class CCZqAnimationUILayerEx;
class CCZqSprite;

class cLobbyFirstUIEffect : public CCZqPopupEx {
public:
    using ServiceCheck = std::function<bool()>;
    static constexpr int kAnimationTag = 79;
    static constexpr const char* kFile = "spr/lobby_info.zqspr";

    // A layer to show after a delay, or (without a node) a function to run.
    struct regShowLayerStruct {
        float delay = 0.0f;
        engine::Node* node = nullptr;
        std::function<void()> fn;
    };
    // The look a button entry takes.
    enum ButtonLook { LOOK_ACTIVE = 0, LOOK_INACTIVE = 1, LOOK_LOCK = 2 };

    // Null when "startBG" cannot be built.
    static cLobbyFirstUIEffect* node();
    bool initEffect();
    void setFinishCallback(std::function<void()> callback) { m_onFinish = std::move(callback); }
    void setServiceChecks(ServiceCheck dailyGame, ServiceCheck hiddenShop, ServiceCheck diaAttendance) {
        m_dailyGame = std::move(dailyGame);
        m_hiddenShop = std::move(hiddenShop);
        m_diaAttendance = std::move(diaAttendance);
    }
    // Builds and starts the effect (spelled so).
    void Refrash();
    void SetMainEffectCard(CCZqLayer* layer);
    void SetMainEffectFrientList(CCZqLayer* layer);
    void SetMainEffectBottomBar(CCZqLayer* layer);
    void SetMainEffectRightBtn(CCZqLayer* layer);
    // The first rows of the lobby's ranking list flying in: the own bar (unless the list shows
    // watchable games) and up to three friends, each shown by showUPLayers after its delay.
    void SetMainEffectFriendListPlayAnimation(CCZqLayer* slot, CCZqUILayer* panel);
    void MainUIEffectEnd(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void showUPLayers();
    void updateLobbyInfo(CCZqAnimationUILayerEx* layer);

    // The look of a button entry: unlocked and ready active, unlocked and not ready inactive.
    static ButtonLook lookFor(bool unlocked, bool ready) {
        return unlocked ? (ready ? LOOK_ACTIVE : LOOK_INACTIVE) : LOOK_LOCK;
    }
    std::vector<regShowLayerStruct>& getShowLayers() { return m_showLayers; }

protected:
    cLobbyFirstUIEffect() = default;

private:
    void fillParts(CCZqUILayer* layer);
    std::function<void()> m_onFinish;
    ServiceCheck m_diaAttendance, m_hiddenShop, m_dailyGame;
    std::vector<regShowLayerStruct> m_showLayers;
    float m_length = 0.0f;
};
