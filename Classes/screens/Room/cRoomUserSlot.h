#pragma once
// One seat of the room: the player's name, picture and team or colour background, the master
// and "me" marks, the ready state, the dual-control controls and team buttons, the add-friend
// button; for a free seat the waiting text, the lock and the invite or random-fill buttons.
// It also shows the seat's chat balloon.
#include <string>

#include "ui/CCZqUILayerEx.h"

class cPlayer;

class cRoomUserSlot : public CCZqUILayerEx {
public:
    static constexpr int tagROOM_USERSLOT_CCZqResizablePopupEx_CHAT = 177;
    static constexpr int kDualEffectTag = 100;
    static constexpr float kChatSeconds = 6.0f;
    static constexpr float kChatWidthShare = 0.3f;
    static constexpr float kFriendLoginCooldown = 10.0f;
    static constexpr float kDualConvertCooldown = 5.0f;

    static cRoomUserSlot* node();

    virtual int getPNum() const { return m_pNum; }
    virtual void setPNum(int pnum) { m_pNum = pnum; }
    virtual bool getExist() const { return m_exist; }
    virtual void setExist(bool exist) { m_exist = exist; }
    virtual bool getResetTimer() const { return m_resetTimer; }
    virtual void setResetTimer(bool on) { m_resetTimer = on; }
    virtual bool getDualConvertTimer() const { return m_dualConvertTimer; }
    virtual void setDualConvertTimer(bool on) { m_dualConvertTimer = on; }

    void SetPlayer(int pnum, bool exist, bool lock, bool random);
    void UpdateBack();
    void SetReady(int state);
    // The message as a balloon above the seat, cut to the balloon's width (never inside a
    // character); it replaces the seat's previous balloon and goes after 6 s.
    void SetChat(const std::string& text);
    void UpdateUserPicture(const std::string& url);
    void setVisbleAddFriendButton(bool show);
    static void showDualChangeButtonEffect(engine::Node* node, bool show);
    void resetTimer(float dt);
    void ConvertTimer(float dt);

    void OnCommand(engine::Node* node, void* command);
    void OnCommandNewRoomMove(engine::Node* node, void* command);
    void bookMarkMsgBox(engine::Node* node, void* command);

    cPlayer* player() const;
    // The part of a text that fits in a width as the balloon's font measures it, with "..."
    // when cut; cuts fall between whole UTF-8 characters.
    static std::string cutToWidth(class CCZqFont* font, const std::string& text, float width);

protected:
    cRoomUserSlot() = default;

private:
    bool build();
    bool isMaster(const cPlayer* p) const;

    int m_pNum = -1;
    bool m_exist = false;
    bool m_resetTimer = false;
    bool m_dualConvertTimer = false;
};
