#pragma once
// What the social account model tells the login screen while the login runs. The screens
// implement it; the app's start-up sets the implementation once (set). Until then get() answers
// with a login screen that shows nothing.
class cLoginScreen {
public:
    virtual ~cLoginScreen() = default;

    // The login scene's connecting state of a friend list cut at its limit
    // (CONNECTING_STATE_FRIEND_LIMIT).
    static constexpr int kConnectingStateFriendLimit = 10;

    // cLoginScene::UpdateConnect(state) on the login scene, when it is built.
    virtual void UpdateConnect(int state) = 0;

    static cLoginScreen& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cLoginScreen* screen);
};
