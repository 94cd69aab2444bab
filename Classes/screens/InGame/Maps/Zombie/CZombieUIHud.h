#pragma once
// A player's HUD on the zombie map: the zombie look of a zombie player (icon, bankruptcy picture,
// turn colour, back picture and a change animation), a flash when the king's attack damage shown
// on it rises, and two panels opened from the HUD: the toll-up panel (zombies only) and the attack
// tip.
#include "screens/InGame/CUIHud.h"

class CZombieUIHud : public CUIHud {
public:
    static constexpr const char* kFile = "spr/ZombieHud.zqspr";
    static constexpr const char* kHudFile = "spr/hud.zqspr";
    static constexpr int kMapKind = 7;
    static constexpr int kGuideShows = 12;  // the guide button shows while the guide count is at most this
    static constexpr int kTagTollUp = 1005, kTagAttackTip = 1006, kTagChange = 1007, kTagDamageFlash = 1008;
    static constexpr int kIconColourEntry = 196;
    static constexpr float kTollUpY = 20.0f, kRaisedX = 25.0f, kRaisedY = 115.0f;

    static CZombieUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CZombieUIHud() override;
    bool init() override;

    ZqString getHudMSceneName(int position) override;
    ZqString getHudBtnMSceneName() override;
    void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) override;
    // The base's text, then the flash when the damage rises.
    void setZombieKingAttackDamage(int damage) override;
    // The base's commands, then the zombie buttons once play has started.
    void onCommand(engine::Node* sender, void* name) override;
    ZqString getPopularPointRecvEffect(int position) override;
    ZqString getPopularPointBubble(int position) override;

    void setZombieState(bool zombie, bool animate);
    void changeZombieHudEffect(bool zombie, bool animate);
    // Opens only while the player is a zombie; raised: the tutorial's place.
    void viewTollUpUI(bool raised);
    void removeTollUpUI();
    void viewAttackUpUI();
    void removeAttackUpUI();
    void ShowZombieKingAttackDamageEffect();

    int getAttackDamage() const { return m_attackDamage; }
    void setAttackDamage(int damage) { m_attackDamage = damage; }

protected:
    CZombieUIHud() = default;

private:
    bool dualSecond() const;
    void closePanel(int tag);

    bool m_zombie = false;
    int32_t m_attackDamage = 0;
};
