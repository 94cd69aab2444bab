#pragma once
// The temple's decision popups: the choice between raising a square and building, the notice
// that asks for the square (with its cancel button), the Hermes-shoes question, and the city
// information of a temple square.
#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "screens/InGame/Popup/CUIPopUp.h"

class CTempleLandUpORBuildUpChoosePopUp : public CUIPopUp {
public:
    static CTempleLandUpORBuildUpChoosePopUp* node();
    ~CTempleLandUpORBuildUpChoosePopUp() override;
    // False when nothing can be chosen: the notice "buildnotice_1" shows and choice 0 goes out.
    bool initTempleLandUpORBuildUpChoosePopUp(int buildUpRange, bool diceDouble, int remoteBuildWay);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CTempleLandUpORBuildUpChoosePopUp() = default;
};

class CTempleNoticeChoosePopUp : public CUIPopUp {
public:
    static CTempleNoticeChoosePopUp* node();
    ~CTempleNoticeChoosePopUp() override;
    bool initTempleNoticeChoosePopUp(int kind);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getNoticeKind() const { return m_iNoticeKind; }

protected:
    CTempleNoticeChoosePopUp() = default;

private:
    int m_iNoticeKind = 0;
};

class CTempleHermesUsePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 39;
    static CTempleHermesUsePopUp* node();
    ~CTempleHermesUsePopUp() override;
    bool initTempleHermesUsePopUp(int serverPnum, int chanceCard);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CTempleHermesUsePopUp() = default;

private:
    int m_iSvrPNum = 0;
    int m_iChanceCardNo = 0;
};

class CTempleCityInfoPopUp : public CCityInfoPopUp {
public:
    static CTempleCityInfoPopUp* node();
    ~CTempleCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int squareType) override;

protected:
    CTempleCityInfoPopUp() = default;
};
