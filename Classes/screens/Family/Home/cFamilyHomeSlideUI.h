#pragma once
// The two slide-out panels beside the own family's home room: the emoticon panel (emoticons
// and the dice motion to the family chat) and the view-options panel (the user's character
// colour and the two name-tag switches). Each holds three state layers as children tagged by
// their state (0 the closed button, 1 the opening animation then the open panel, 2 the closing
// animation); only the current state's layer shows. Commands are ignored while an animation
// runs. A touch inside an open panel is taken; a touch outside closes it and is not taken.
#include "ui/CCZqUILayerEx.h"

class cFamilyHomeSlideUI : public CCZqUILayerEx {
public:
    enum STATE_TAG { STATE_CLOSED = 0, STATE_OPEN = 1, STATE_CLOSING = 2 };

    void inAction();
    void outAction();
    void updateVisible();
    // The length in seconds of a state's animation layer, 0 when absent.
    float getAniTime(STATE_TAG state) const;
    void onInAction(float dt = 0);
    void onOutAction(float dt = 0);
    int getState() const { return m_state; }
    CCZqUILayerEx* getStateLayer(int state) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    cFamilyHomeSlideUI() = default;
    // Builds the three state layers of the file; into the control `holder` of the open and close
    // layers goes the scene `content` as child 0. False when a layer cannot be built.
    bool buildStateLayers(const char* file, const char* const scenes[3], const char* holder, const char* content);
    // The home fades the other panel's button: action 2 out (while this panel opens), 1 back in.
    virtual void otherButtonAction(int action, float seconds) = 0;
    // The panel's content is refreshed on opening and closing.
    virtual void refreshContent() {}
    virtual void onCommandName(const char* name) = 0;
    // Every command of the state layers: sound 7, then the panel's own handling unless busy.
    void routeCommand(engine::Node* node, void* command);

    int m_state = STATE_CLOSED;
    bool m_busy = false;
};

class cFamilyChattingEmoticonSlideUI : public cFamilyHomeSlideUI {
public:
    ~cFamilyChattingEmoticonSlideUI() override = default;
    static constexpr int kTag = 1001;  // under "<layer>family_imoticon_btn" of the home
    static constexpr const char* kFile = "spr/pop_imoticon.zqspr";

    static cFamilyChattingEmoticonSlideUI* node();
    bool InitOpenAndClosePopup();
    void OnCommand(engine::Node* node, void* command) { routeCommand(node, command); }

protected:
    cFamilyChattingEmoticonSlideUI() = default;
    void otherButtonAction(int action, float seconds) override;
    void onCommandName(const char* name) override;
};

class cFamilyCharacterViewOptionSlideUI : public cFamilyHomeSlideUI {
public:
    ~cFamilyCharacterViewOptionSlideUI() override = default;
    static constexpr int kTag = 1000;  // under "<layer>character_color_btn" of the home
    static constexpr const char* kFile = "spr/Family_main.zqspr";

    static cFamilyCharacterViewOptionSlideUI* node();
    bool initFamilyPlayerColorChangePopup();
    // The "pop_character_color_ui" of the current state's layer (child 0 of its "<_layer>ui").
    CCZqUILayerEx* getCurrentUILayer() const;
    void selectColor(int colour);
    void updateColorBtn();
    void updatePlayerNickNameCheck();
    void enableOtherPlayerNickName();
    void enableMyPlayerNickName();
    void updateSlideInfo();
    void preventColorChangeSchedule(float dt = 0);
    void OnCommand(engine::Node* node, void* command) { routeCommand(node, command); }
    int getSelectedColor() const { return m_selectedColor; }
    bool getShowOthersNickName() const { return m_showOthers; }
    bool getShowMyNickName() const { return m_showMine; }

protected:
    cFamilyCharacterViewOptionSlideUI() = default;
    void otherButtonAction(int action, float seconds) override;
    void refreshContent() override { updateSlideInfo(); }
    void onCommandName(const char* name) override;

private:
    void colorCommand(const char* name);

    int m_selectedColor = -1;
    bool m_colorChangeAllowed = true;
    bool m_showOthers = true;
    bool m_showMine = true;
    bool m_loaded = false;
};
