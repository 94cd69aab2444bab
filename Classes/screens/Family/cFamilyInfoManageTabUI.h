#pragma once
// The info tab of the family management popup ("family_info_manage" of "spr/Family_main.zqspr"):
// the notice, introduction, play time, play region and join type of an edited copy of the
// family record, applied only when one of those five changed; the emblem editor with its fee
// once the emblem was set before; the rename popup and the dissolving of a family whose master
// is its only member.
#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqPopupEx.h"
#include <string>

#include "model/Data/InterfaceTableRecords.h"

class cFamilyEmblemSetting;
class CCZqUILayerEx;

class cFamilyInfoManageTabUI : public CCZqPopupEx {
public:
    enum POPUP_STATE { STATE_INFO = 0, STATE_EMBLEM = 1 };
    static constexpr int kTag = 622;         // tagFAMILYHOME_MANAGE_cFamilyInfoManageTabUI
    static constexpr int kTagInfo = 638;     // "info_manage"
    static constexpr int kTagEmblem = 639;   // the emblem editor
    static constexpr int kTagOption = 640;   // "option_info"
    static constexpr int kTagDestroyCheck = 641;
    static constexpr int kTagDestroyFamily = 642;
    static constexpr int kTagPreview = 643;  // the emblem preview in "<layer>emblem_view"
    static constexpr int kTagEmblemConfirm = 756;
    static constexpr size_t kMaxText = 180;  // MAX_FAMILY_NOTICE, MAX_FAMILY_INTRODUCE
    static constexpr int kInputLimit = 60;

    static cFamilyInfoManageTabUI* node();
    bool initFamilyInfoManageTabUI();
    // A family info answer: both copies replaced, the options panel drawn again.
    void updateFamilyInfo(const stFAMILY_INFO& family);

    int getState() const { return m_state; }
    bool isDetailOpen() const { return m_detailOpen; }
    CCZqUILayerEx* getInfoUI() const;
    CCZqUILayerEx* getOptionUI() const;
    cFamilyEmblemSetting* getEmblemUI() const;

    bool checkEnableApplyBtn() const;
    void UpdateDetailedInfo();
    void UpdateFamilyUI();
    void changeUI(int state);
    void callbackUpdateUI(engine::Node* node);

    void onCallbackPlayTime(int choice);
    void onCallbackPlayRegion(int choice);
    void onCallbackNotice(const std::string& text);
    void onCallbackIntroduce(const std::string& text);
    void onCallbackSelectEmblem(stEMBLEM_INFO emblem);
    void onCallbackChangeEmblem(stEMBLEM_INFO emblem);
    void onCommandChangeEmblemConfirm(engine::Node* node, void* command);
    void onCommandChangeEmblemPay(bool enough);

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandInfo(engine::Node* node, void* command);
    void OnCommandDestoryCheck(engine::Node* node, void* command);
    void OnCommandDestoryFamily(engine::Node* node, void* command);
    // A change effect still running hands the panels back and no longer calls this tab.
    void onExit() override;

protected:
    cFamilyInfoManageTabUI() = default;

private:
    void effectEnded();
    void onBackKey();
    void dissolve();
    void apply();
    void confirmEmblemChange(bool pressedOk);
    void setTabButtonsVisible(bool visible);
    // The masked text when the word filter found a listed word, else the text; cut to 180 bytes.
    static std::string filtered(const std::string& text);
    static void store(char (&field)[181], const std::string& text);

    stFAMILY_INFO m_edit{};
    stFAMILY_INFO m_received{};
    stEMBLEM_INFO m_savedEmblem{};
    bool m_detailOpen = true;
    int m_state = STATE_INFO;
};
