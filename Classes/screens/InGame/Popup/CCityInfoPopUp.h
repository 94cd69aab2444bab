#pragma once
// What a touched square is worth: for a city the build cost of each property kind, the take-over
// price, the toll, the defensive attack and a landmark preview in the owner's colour; for a
// tourist square the price, the toll after one, two and three visits and the damage reduction
// earned; for a special square its rule text (a base camp its level, attack and hit points).
// Every variant tells how far the own piece (and in dual control the partner's) has to go. The
// recommend button sends the square to the other players; nothing else is sent or changed.
//
// The map variants derive from it and override the virtual operations below, in this order.
#include <cstdint>

#include "CUIPopUp.h"

struct stRgnInfo;
struct stMapRgnInfo;
class CCZqSprite;

class CCityInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 45;
    static constexpr const char* kFile = "spr/pop_buy_infor.zqspr";
    static constexpr const char* kLandMarkFile = "spr/GameStructLandMark.zqspr";
    static constexpr const char* kLandMarkFileFarSides = "spr/GameStructLandMark_16-31.zqspr";
    static constexpr int kClassSpecial = 0;
    static constexpr int kClassTourist = 1;
    static constexpr int kClassCity = 15;
    static constexpr int kConquestMapKind = 6;
    static constexpr int kBossMapKind = 5;
    static constexpr int kTakeoverDiscountAbility = 6;
    static constexpr int kTollDiscountAbility = 11;
    static constexpr int kBaseCampSkill = 50;
    static constexpr int kRecommendChat = 2;

    static CCityInfoPopUp* node();

    virtual bool initCityInfoPopUp(int square);
    virtual bool OnInitSpecialRegionInfo(int squareType);
    virtual void OnInitTourInfo() {}
    virtual void OnInitCityInfo() {}
    using CCZqPopup::onCommand;
    virtual void onCommand(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void setCityIndex(int square) { m_CityIndex = square; }
    int getCityIndex() const { return m_CityIndex; }
    int getDistanceFromPlayerPositon(int clientSlot);
    void remainBlockCount(CCZqPopup* popup, int clientSlot);

    // The region record of a square of the room's map and money grade, or null (no room, no
    // table, a grade outside the tables or a square outside its 40 records).
    static const stRgnInfo* regionRecord(int square);
    // The defensive attack a city shows: by landmark level with a landmark, else the built
    // villas, buildings and hotels times the side's structure attack; 0 without the record.
    static int cityAttack(int square, const struct stSTRUCT_INFO& info);
    // The take-over price shown to a player whose take-over discount is a per mille: less
    // trunc(P × a / 1000) in double precision, P itself on the player's own square.
    static int64_t shownTakeoverPrice(int64_t price, int a, bool mine);
    // The toll shown: less (X × b) / 1000 in integers, X itself on the player's own square.
    static int64_t shownToll(int64_t toll, int b, bool mine);
    // "s5582" … "s5593": the villa, building and hotel labels of a conquest board side.
    static const char* sideLabelKey(int side, int kind);
    // Tints a landmark preview in colour c: its "tcv" track, or, without one, the first layer of
    // its first track's scene pinned to the colour's run of images (one run per colour).
    static void tintLandMark(CCZqSprite* preview, int colour, int64_t squareCount);

protected:
    CCityInfoPopUp() = default;
    bool initTouristInfo(int square, const stRgnInfo& record);
    bool initCityInfo(int square, const stRgnInfo& record);
    bool initSpecialInfo(int square, const stRgnInfo& record);
    void fillBaseCamp(int square);
    void showLandMark(int square, const struct stSTRUCT_INFO& info, bool owned);
    void fillConquestSide(int square, int squareClass, int squareType);
    // The control's own text used as a format for the money text of the amount.
    void fillAmount(const char* control, int64_t amount);
    void setText(const char* control, const char* text);
    // Opening flight, square name and command target of a built scene.
    void openOnSquare(int square);

    int m_CityIndex = 0;
};
