#pragma once
// The detailed family search of the search panel ("pop_high_search" of "spr/Family_main.zqspr",
// instant popup 769): play region and play times picked from drop-down lists, a ranking range in
// steps of ten percent, a minimum member count and an instant-join check, sent as one search.
#include <map>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"

class cFamilySearchLayer;

class cFamilyHigherSearchPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 769;
    static constexpr int kTagRegionList = 1;
    static constexpr int kTagTimeList = 2;

    static cFamilyHigherSearchPopup* node();
    bool initFamilyHigherSearchPopup();
    // Opens it as instant popup 769; null when it cannot be built.
    static cFamilyHigherSearchPopup* show();

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void OnAreaCommand(engine::Node* node, void* command);
    void OnTimeCommand(engine::Node* node, void* command);
    void callbackTimeSelectDestroy(engine::Node* node);

    void updateAreaIndex(int id);
    void selectRegion(int id);
    void updatePlayTime(int mask);
    void selectPlayTime(int id);
    void updateRankPercent(int percent);
    void updateFamilyMemberNum(int count);
    void updateRankPlusButton(int percent);
    void updateRankMinusButton(int percent);
    void updateRankButton(int percent);
    void updateMemberPlusButton(int count);
    void updateMemberMinusButton(int count);
    void updateMemberButton(int count);
    void updateBtnEnable(const char* name, bool on);
    void checkInstantJoin(bool on);
    void showRegion();
    void showPlayTime();
    void selectUIPlayTime(bool unused);
    // The search panel of the current scene when it is the family enter scene, else null.
    static cFamilySearchLayer* getFamilySearchLayer();


protected:
    cFamilyHigherSearchPopup() = default;

private:
    // The selection's mask: the all entry's id when it is selected, else the sum of the ids.
    int selectedMask() const;
    engine::Node* openList(int tag) const;

    stCS_FAM_SEARCH m_request{};
    std::map<int, bool> m_timeSelect;
    std::map<int, bool> m_savedTimeSelect;
};
