#pragma once
// The winter festival map's snowball target-choice popup, the boarding notice that flies a
// driver or passenger pictogram to the player's HUD, the city information of the lever squares
// and the result screen.
#include <cstdint>
#include <string>

#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "screens/InGame/Result/cResult.h"
#include "ui/CCZqUILayerEx.h"

// Shown while the thrower picks the target by tapping an opponent's HUD.
class WinterFestivalMapTargetPlayerChoicePopup : public CUIPopUp {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kTag = 75;
    static constexpr int kTimerTag = 384;

    static WinterFestivalMapTargetPlayerChoicePopup* node();
    bool initPopup();
    // The base's countdown, its timer sprite then scaled to fill the timer layer.
    void approchTimer(float dt) override;

protected:
    WinterFestivalMapTargetPlayerChoicePopup() = default;
};

// "pop_get_in_position": the boarding pictogram of one player flies from its slot to the HUD.
class WinterFestivalMapGetInNoticePopup : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kTagBase = 76;  // the notice's tag is 76 + its slot
    static constexpr int kTagPlaying = 10;

    static WinterFestivalMapGetInNoticePopup* node();
    ~WinterFestivalMapGetInNoticePopup() override;
    // Needs the scene, the board, the piece, its HUD and its bobsleigh record; false without them
    // or without the start layer.
    bool initPopup(int player, bool pilot);
    // The end picture flies to the HUD icon; the HUD shows its icon and the notice removes itself.
    void movePictogram(engine::Node* node);

    int getPlayer() const { return m_player; }
    int getSlot() const { return m_slot; }
    bool isPilot() const { return m_pilot != 0; }

protected:
    WinterFestivalMapGetInNoticePopup() = default;
    void updateHUDIcon(engine::Node* node);
    void selfRemove(engine::Node* node);
    engine::Node* slotLayer() const;

    int32_t m_player = -1;
    int32_t m_slot = 0;
    uint8_t m_pilot = 0;
};

class WinterFestivalMapCityInfoPopUp : public CCityInfoPopUp {
public:
    static WinterFestivalMapCityInfoPopUp* node();
    ~WinterFestivalMapCityInfoPopUp() override = default;
    // A lever square (type 26) builds the "poptemp" layout; other types keep the base's content.
    bool OnInitSpecialRegionInfo(int squareType) override;

protected:
    WinterFestivalMapCityInfoPopUp() = default;
};

class WinterFestivalMapResult : public cResult {
public:
    static WinterFestivalMapResult* node();
    ~WinterFestivalMapResult() override = default;
    // The base row, and a bankruptcy mark on the rows of a normal finish.
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    // A normal finish "bonus_icon_finish_0", others the base's.
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    WinterFestivalMapResult() = default;
};
