#pragma once
// The automatic selection popup: the player ticks classes of cards or lucky items (B, A, A+,
// S) and four properties (event, enchanted, double experience, socketed) that the card sell
// popup, the card enchant layer, the lucky-item sell popup or the lucky-item enchant layer then
// select automatically. The eight ticks are the inventory's select-option flags, so they outlive
// the popup; the owner is told after every change and its counts per class are shown.
#include "ui/CCZqPopupEx.h"

class cAutoSelectPopup : public CCZqPopupEx {
public:
    enum enAutoSelect_PopupType {
        AutoSelect_CardSell = 0,
        AutoSelect_CardEnchant = 1,
        AutoSelect_LuckyItemSell = 2,
        AutoSelect_LuckyItemEnchant = 3,
    };
    // The eight check flags, indexed as the inventory keeps them.
    enum _enCheck_SelectType {
        Check_Class_B = 0,
        Check_Class_A = 1,
        Check_Class_APlus = 2,
        Check_Class_S = 3,
        Check_Event = 4,
        Check_Enchanted = 5,
        Check_ExpDouble = 6,
        Check_Socket = 7,
        Check_Max = 8,
    };
    static constexpr const char* kFile = "spr/lobby_auto_pop.zqspr";

    static cAutoSelectPopup* node();

    // Builds the popup of the kind; commands go to the target's handler.
    template <class T, class U>
    void SetPopupType(int kind, T* target, void (U::*fn)(engine::Node*, void*)) {
        SetPopupType(kind, target ? CommandCallback(target, fn) : CommandCallback());
    }
    void SetPopupType(int kind, const CommandCallback& command);
    // With set the flag takes value, otherwise it flips; then the owner selects again.
    void SelectCheckClass(_enCheck_SelectType type, bool set, bool value);
    void SelectAll();
    void UpdateButtonUI(_enCheck_SelectType type);
    void SetSelectedCountPerClass();
    void resetAllButtonUI();

    int getPopupType() const { return m_popupType; }
    static bool GetCheck(_enCheck_SelectType type);
    // The sprite scene a check button shows for its flag.
    std::string ButtonSceneName(_enCheck_SelectType type, bool ticked) const;
    static const char* ButtonName(_enCheck_SelectType type);

protected:
    cAutoSelectPopup() = default;
    static void SetCheck(_enCheck_SelectType type, bool on);
    bool isEnchantKind() const { return m_popupType == AutoSelect_CardEnchant || m_popupType == AutoSelect_LuckyItemEnchant; }
    bool anyClassChecked() const;
    void setOkEnabled(bool enabled);
    void showButtonScene(const char* button, const std::string& scene);
    void tellOwner(_enCheck_SelectType type);
    // The owner's selected count of a class (0 when it is not shown).
    int ownerCount(int type) const;

    bool m_allSelected = false;
    int m_popupType = AutoSelect_CardSell;
};
