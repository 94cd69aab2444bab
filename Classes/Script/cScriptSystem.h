#pragma once
// The script system. (So far what the account model asks of it: whether an out-of-match
// script layer runs, and of which kind; kind 3 is the jewel and card tutorial.)
class cScriptSystem {
public:
    cScriptSystem() = default;

    bool getIsOutGameLayer() const { return m_outGameLayer; }
    bool GetCheckOutGameKind(int kind) const { return m_outGameLayer && m_outGameKind == kind; }
    // The out-of-match layer starts (with its kind) or ends.
    void setOutGameLayer(bool running, int kind = 0) {
        m_outGameLayer = running;
        m_outGameKind = running ? kind : 0;
    }

private:
    bool m_outGameLayer = false;
    int m_outGameKind = 0;
};

// Null until the script system is created.
extern cScriptSystem* g_pScriptSystem;
