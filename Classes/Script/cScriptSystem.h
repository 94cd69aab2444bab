#pragma once
// The running script system (g_pScriptSystem, null while no script runs). So far what the popups
// and the account model ask of it: whether an out-of-game script shows its layer and of which
// kind (kind 3 is the jewel and card tutorial), and whether any script layer is active. The
// scripts themselves come with the script system's own work.
class cScriptSystem {
public:
    cScriptSystem() = default;
    virtual ~cScriptSystem() = default;

    // True while an out-of-game script runs and its script layer is shown.
    virtual bool getIsOutGameLayer() const { return m_outGameLayer; }
    // True while a script layer is active (the in-game script, or the out-of-game one with its layer).
    virtual bool IsScriptLayer() const { return m_scriptLayer; }
    // True while the out-of-game layer runs a script of that kind.
    bool GetCheckOutGameKind(int kind) const { return m_outGameLayer && m_outGameKind == kind; }

    void setIsOutGameLayer(bool shown) { m_outGameLayer = shown; }
    void setIsScriptLayer(bool active) { m_scriptLayer = active; }
    // The out-of-game layer starts (with its kind) or ends.
    void setOutGameLayer(bool running, int kind = 0) {
        m_outGameLayer = running;
        m_outGameKind = running ? kind : 0;
    }

private:
    bool m_outGameLayer = false;
    bool m_scriptLayer = false;
    int m_outGameKind = 0;
};

// Not owned here: whoever starts a script system sets it and clears it again.
extern cScriptSystem* g_pScriptSystem;
