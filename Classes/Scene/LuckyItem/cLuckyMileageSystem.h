#pragma once
#include <cstdint>
// The lucky-mileage system. So far what the patch scene asks of it: Init resets the lucky-mileage system from the data tables, and the
// order of that call can be read back.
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

private:
    cLuckyMileageSystem() = default;
    int m_initCount = 0;
    int m_initStamp = 0;
    int64_t m_mileage = 0;
};
