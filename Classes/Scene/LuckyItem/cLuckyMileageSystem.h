#pragma once
#include <cstdint>
#include <vector>

#include "Scene/LuckyItem/LuckyItemRecords.h"
// The lucky-mileage system, as the patch scene drives it: Init resets the lucky-mileage system from the data tables, and the
// order of that call can be read back; the current bonus kind and its mark in a layer.
class CCZqUILayer;

class cLuckyMileageSystem {
public:
    static cLuckyMileageSystem* sharedClass();
    static void purgeSharedClass();

    void Init();
    // The gauge follows the player's lucky-mileage points (the own player record).
    void UpdateLuckyMileage();
    int64_t getLuckyMileage() const { return m_mileage; }
    // A gauge panel follows the mileage now held; PlayGauge also marks the change as played.
    void UpdateGauge(CCZqUILayer* panel);
    void PlayGauge(CCZqUILayer* panel);
    // The gauge plays its change on its own (the gacha result's open-all).
    void AutoPlayGauge(CCZqUILayer* panel);
    int getGaugePlays() const { return m_gaugePlays; }
    int getAutoGaugePlays() const { return m_autoGaugePlays; }
    // The mileage entries the server listed, in order.
    void ClearLuckyMileageInfo() { m_entries.clear(); }
    void AddLuckyMileageInfo(const LUCKYMILEAGE_INFO& entry) { m_entries.push_back(entry); }
    const std::vector<LUCKYMILEAGE_INFO>& getLuckyMileageInfo() const { return m_entries; }
    // The mileage shop as instant popup 459 (from the draw popup when gacha).
    void ShowPopup(bool gacha);
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last Init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

    // The bonus kind the server last named (0 none).
    virtual int getCurrentBonus() const { return m_currentBonus; }
    virtual void setCurrentBonus(int kind) { m_currentBonus = kind; }
    virtual ~cLuckyMileageSystem() = default;
    // The bonus mark of a layer ("<_scene>mileage", "<_text>mileage"), shown while the current
    // bonus is kind; with a text key the text is that key's, formatted with the kind's mileage
    // option. Without animate both pulse; with it the mark's own animation plays.
    void CheckBonus(CCZqUILayer* layer, int kind, const char* textKey, bool animate);
    // The value the texts show for a bonus kind.
    static int mileageOptionOf(int kind);

private:
    cLuckyMileageSystem() = default;
    int m_currentBonus = 0;
    int m_initCount = 0;
    int m_initStamp = 0;
    int64_t m_mileage = 0;
    int m_gaugePlays = 0;
    int m_autoGaugePlays = 0;
    std::vector<LUCKYMILEAGE_INFO> m_entries;
};
