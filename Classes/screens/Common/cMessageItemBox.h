#pragma once
// The tutorial item box: a message box of the lobby file whose layout follows its box type,
// with a title, two info lines and the picture of a store item or of a multi-scene.
#include "ui/CCZqPopupEx.h"

class cMessageItemBox : public CCZqPopupEx {
public:
    static cMessageItemBox* node();
    virtual int getBoxType() const { return m_boxType; }
    virtual void setBoxType(int type) { m_boxType = type; }
    // Builds the layout of the type: "tuto_popbg_1" (1), "tuto_popbg_2" (2), "tuto_popbg_3" (0).
    bool InitMessageItemBox(int type);
    // The box, not added: the caller adds it. A target receives the button commands.
    static cMessageItemBox* ShowMessageItemBox(int type) { return ShowMessageItemBox(type, CommandCallback()); }
    template <class T, class U>
    static cMessageItemBox* ShowMessageItemBox(int type, T* target, void (U::*fn)(engine::Node*, void*)) {
        return ShowMessageItemBox(type, target ? CommandCallback(target, fn) : CommandCallback());
    }
    // The button labels as given (no text-table lookup).
    void SetBtnText(const char* okText, const char* noText);
    void SetTextInfo(const char* title, const char* info1, const char* info2, const char* goods);
    void OnCommand(engine::Node* sender, void* command);

private:
    cMessageItemBox() = default;
    static cMessageItemBox* ShowMessageItemBox(int type, const CommandCallback& target);
    int m_boxType = 0;
};
