#pragma once
// The piece of the winter festival map: it can be hidden inside the bobsleigh, moved to a square
// at once and put down again, carries debuff effects that are cleared when it boards, and takes
// the z-orders that place it in front of or behind the bobsleigh's track.
#include <cstdint>

#include "screens/InGame/CObjectPlayer.h"

enum WinterFestivalPlayerTel {
    TEL_PLAYER_ADD_STUN_ICE_EFFECT = 376,
    TEL_PLAYER_REITERATION_STUN_ICE_EFFECT = 377,
    TEL_PLAYER_END_STUN_ICE_EFFECT = 378,
    TEL_PLAYER_END_STUN_ICE_POPUP = 379,
};

class WinterFestivalMapPlayer : public CObjectPlayer {
public:
    static constexpr int kTagIce = 1012, kTagIceEnd = 1013;
    static constexpr int kBoardTagIceA = 1014, kBoardTagIceB = 1015;
    static constexpr int kIceZ = 5;
    static constexpr int kPopupZ = 0x400000;

    static WinterFestivalMapPlayer* node();
    static WinterFestivalMapPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~WinterFestivalMapPlayer() override;
    void OnMessage(defaulTel* tel) override;

    // The ice stun: the piece frozen in an ice block after a perfect snowball hit, the notice
    // naming it; a repeat hit; the end notice, the turn shown and the ice breaking.
    void PLAYER_ADD_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender);
    void PLAYER_REITERATION_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender);
    void PLAYER_END_STUN_ICE_EFFECT(int delayMs, CStateMachine* sender);
    void PLAYER_END_STUN_ICE_POPUP(int delayMs, CStateMachine* sender);

    // The piece now stands on square, without animation; the square it stood on becomes its
    // previous one.
    void updateForcePosition(int square);
    // The base, and a piece being hidden is also placed at its square's piece position.
    void setHiddenPlayer(bool hidden) override;
    // Placed at its square's piece position, shown, z-ordered and its move ended.
    void getOffVehicle();

    // Debuff flags: bit 0 the stun state is shown, bit 1 the push-buff state.
    static constexpr uint32_t kDebuffStun = 1, kDebuffPush = 2;
    void addDebuffFlag(uint32_t bit) { m_debuffFlags |= bit; }
    // Takes off the effects of the flags that are set and clears them.
    void removeDebuffEffect();

    // The activity sprite of that name, its "<scene>tcv" track in the player's colour.
    CCZqSpriteACT* getVehicleActivitySprite(const ZqString& name);
    // On a lever square: the z-order of the neighbouring square's pieces.
    void calcSpecialRgnZorder();
    // In front of the bobsleigh's track: z-order 2053, the shadow 2052.
    void calcVehicleMoveLineZorder();
    // Clears the salary flag; true when it was set (the salary is then shown by the caller).
    bool takeSalary() {
        const bool ready = m_salaryReady;
        m_salaryReady = false;
        return ready;
    }

protected:
    WinterFestivalMapPlayer() = default;

    uint32_t m_debuffFlags = 0;
};
