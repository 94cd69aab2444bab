#pragma once
// The panel change effect of the family screens ("UiChangeEffect" of "spr/Family_main.zqspr",
// instant popup 605): the panel coming in and the one going out ride in its "<_layer>in" and
// "<_layer>out" until the "end" script delay, then go back to their parents as they were; the
// effect removes itself at the end of its animation. And the sort drop-down of the family search
// list ("find_family_sortlist").
#include "ui/CCZqPopupEx.h"
#include "engine/Callback.h"

class cFamilyUiChangeEffect : public CCZqPopupEx {
public:
    static constexpr int kTag = 605;
    using EndCallback = engine::Callback<>;

    static cFamilyUiChangeEffect* node();
    bool initEffect();
    // Moves both panels into a new effect shown as instant popup 605; null when it cannot be built.
    static cFamilyUiChangeEffect* play(engine::Node* inside, engine::Node* outside, const EndCallback& callback);
    template <class T, class U>
    static cFamilyUiChangeEffect* play(engine::Node* inside, engine::Node* outside, T* target, void (U::*fn)()) {
        return play(inside, outside, target && fn ? EndCallback(target, fn) : EndCallback());
    }
    template <class T, class U>
    void setCallback(T* target, void (U::*fn)()) {
        m_callback = target && fn ? EndCallback(target, fn) : EndCallback();
    }
    void setInsideNode(engine::Node* node);
    void setOutsideNode(engine::Node* node);
    void uiMoveEnd();
    void effectEnd();
    bool isFinished() const { return m_finished; }
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Removed before its move ended, the effect still returns the panels to their parents.
    void onExit() override;
    ~cFamilyUiChangeEffect() override;

protected:
    cFamilyUiChangeEffect() = default;

private:
    struct Carried {
        engine::Node* node = nullptr;  // retained while carried
        engine::Node* parent = nullptr;  // retained while carried
        engine::Node* holder = nullptr;  // the effect's layer that carries it
        bool visible = false;
        int zOrder = 0;
        int tag = -1;
    };
    void carry(Carried& slot, engine::Node* node, const char* holderName);
    void handBack(Carried& slot, bool visible);
    Carried m_inside;
    Carried m_outside;
    bool m_finished = false;
    EndCallback m_callback;
};

class cFamilyListSortPopup : public CCZqPopupEx {
public:
    static cFamilyListSortPopup* node();
    // Marks the current key (0 by ranking points, 1 by member count) and direction.
    bool initPopup(int sortType, int order);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFamilyListSortPopup() = default;
};
