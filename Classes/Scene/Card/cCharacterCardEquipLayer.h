#pragma once
// The equip tab of the character-card scene. (So far hiding its equip selection, which the
// automatic equipping of an exclusive set asks for; the tab's screen comes with the card screens.)
class cCharacterCardEquipLayer {
public:
    // Hides the selection frame of the card list (kind 0: every selection).
    void HideSelectEquip(int kind) {
        m_lastHideKind = kind;
        ++m_hideCount;
    }
    int getHideSelectCount() const { return m_hideCount; }
    int getLastHideKind() const { return m_lastHideKind; }

private:
    int m_hideCount = 0;
    int m_lastHideKind = -1;
};
