#pragma once
// The two pickers of a family's play settings in "spr/Family_main.zqspr": the play times
// ("pop_playtime", instant popup 634; a mask of the play-time table's bit values) and the play
// region ("pop_playarea", instant popup 635; one region on the city map or the province map).
// Both report the choice to their caller's callback: the value, or -1 when cancelled.
#include "ui/CCZqPopupEx.h"
#include "engine/Callback.h"

class cFamilyPlayTimePopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 634;
    using ChoiceCallback = engine::Callback<int>;

    static cFamilyPlayTimePopup* node();
    // The picker with a starting mask (-1 starts with every time); null when it cannot be built.
    static cFamilyPlayTimePopup* show(int mask, const ChoiceCallback& callback);
    template <class T, class U>
    static cFamilyPlayTimePopup* show(int mask, T* target, void (U::*fn)(int)) {
        return show(mask, target && fn ? ChoiceCallback(target, fn) : ChoiceCallback());
    }
    bool initFamilyPlayTimePopup(int mask);
    template <class T, class U>
    void setCallback(T* target, void (U::*fn)(int)) {
        m_callback = target && fn ? ChoiceCallback(target, fn) : ChoiceCallback();
    }
    void updateUi();
    using CCZqPopupEx::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyPlayTimePopup() = default;

private:
    void answer(int choice);
    int m_mask = -1;
    ChoiceCallback m_callback;
};

class cFamilyPlayRegionPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 635;
    enum eTab { TAB_CITY = 1, TAB_PROVINCE = 2 };
    using ChoiceCallback = engine::Callback<int>;

    static cFamilyPlayRegionPopup* node();
    // The picker on a starting region (-1 starts with none, region 0); null when it cannot be built.
    static cFamilyPlayRegionPopup* show(int region, const ChoiceCallback& callback);
    template <class T, class U>
    static cFamilyPlayRegionPopup* show(int region, T* target, void (U::*fn)(int)) {
        return show(region, target && fn ? ChoiceCallback(target, fn) : ChoiceCallback());
    }
    bool initFamilyPlayRegionPopup(int region);
    template <class T, class U>
    void setCallback(T* target, void (U::*fn)(int)) {
        m_callback = target && fn ? ChoiceCallback(target, fn) : ChoiceCallback();
    }
    // "<layer>map" and its two maps (children 1 and 2); null when missing.
    engine::Node* getLayer() const { return getControl("<layer>map"); }
    CCZqUILayer* getCityUi() const;
    CCZqUILayer* getProvinceUi() const;
    void createUi();
    void updateUi();
    void updateCityUi();
    void updateProvinceUi();
    void updateTab(int tab);
    using CCZqPopupEx::onCommand;
    void onCommand(engine::Node* node, void* command);
    int getRegion() const { return m_region; }

protected:
    cFamilyPlayRegionPopup() = default;

private:
    void updateMap(CCZqUILayer* map, int skippedType);
    void answer(int choice);
    int m_region = -1;
    int m_tab = TAB_CITY;
    ChoiceCallback m_callback;
};
