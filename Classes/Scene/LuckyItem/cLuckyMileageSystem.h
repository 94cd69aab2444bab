#pragma once
#include <cstdint>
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
};
