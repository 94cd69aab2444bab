#pragma once
// The furniture popup of a place of the family home ("pop_furniture_%02d" of
// "spr/Family_main.zqspr", instant popup 758): what stands there, its buff state with the buff
// and take countdowns, the buttons that start, take or extend the buff, and the catalogue of every
// furniture made for the place (installed, then stored, then for sale). A visiting member sees
// the piece only. The buttons act on the account model's selected furniture id.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "screens/Family/Home/FamilyHomeTables.h"

class CCZqUILayerEx;
class cFamilyFurniture;

class cFurnitureInfoPopup : public CCZqPopupEx {
public:
    enum ePopupType { TYPE_VISIT = 0, TYPE_SYSTEM = 1, TYPE_BUFF = 2 };
    static constexpr int kTag = 758;
    static constexpr int kTagDesc = 100;
    static constexpr int kTagChangeBtn = 101;
    static constexpr int kTagList = 102;
    static constexpr int kTagIndicator = 218;
    static constexpr int kIndicatorZOrder = 1033;
    static constexpr float kIndicatorSeconds = 27.0f;

    static cFurnitureInfoPopup* node();
    // False without the place's scene.
    bool initFurnitureInfoPopup(const _stFamilyFurnitureLayout& place, bool ownFamily);
    void initFurniturePopupType(int type);
    void updateDefaultFurnitureInfo();
    void UpdateScroll();
    void updateFurnitureInfoByChangeList();
    void updateSelectedChangeList();
    // The catalogue shown in place of the change buttons (the "<btn>furniture_list" press).
    void showChangeList(bool show);
    void updateBuffTime(float dt);
    void updateGetBuffTime(float dt);
    CCZqUILayerEx* getDescUILayer() const;
    CCZqUILayerEx* getChangeBtnUILayer() const;
    CCZqUILayerEx* getListUILayer() const;
    void unselectedFurniture();

    int getPopupType() const { return m_type; }

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void onClosePopup() override;
    void callbackDestroyPopup(engine::Node* node);
    void onExit() override;

protected:
    cFurnitureInfoPopup() = default;

private:
    cFamilyFurniture* homeFurniture() const;
    int installedId() const;
    // The control in the description or the change-button layer, whichever has it.
    engine::Node* control(const char* name) const;
    void showControl(const char* name, bool visible);
    void enableControl(const char* name, bool enabled);
    void setLabel(const char* name, const std::string& text);
    void startBuffTime();
    void startGetBuffTime();
    void stopBuffTime();
    void stopGetBuffTime();
    // The take button and countdown of a kind-2 buff the member does not hold while the
    // furniture's period runs; false when that case does not apply.
    bool showTakeState(int furnitureId);
    void closing();
    void onAddBuy();
    void onGetBuff();

    FamilyLayoutRow m_place;
    int m_type = TYPE_VISIT;
};
