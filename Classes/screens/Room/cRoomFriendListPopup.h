#pragma once
// The room master's invite popup (instant popup 350): four tabs, the messenger friends, the
// bookmarked friends, the players found nearby over Bluetooth and the family members. The rows
// carry the invite buttons; this popup picks the tab, builds its list, asks the server for the
// friends' login states at most once per 10 s per tab and drives the Bluetooth search area.

#include "screens/Platform/BluetoothInterface.h"
#include "ui/CCZqPopupEx.h"

struct BluetoothFriendInfo;
class CCZqUILayer;

class cRoomFriendListPopup : public CCZqPopupEx, public BluetoothRunView {
public:
    enum tabKind { TAB_FRIEND = 0, TAB_BOOKMARK = 1, TAB_BLUETOOTH = 2, TAB_FAMILY = 3 };
    static constexpr int kInstantTag = 350;
    static constexpr int kTabNearby = TAB_BLUETOOTH;
    static constexpr int kFriendListTag = 1;
    static constexpr int kBluetoothListTag = 2;
    static constexpr int kSearchAnimationTag = 3;
    static constexpr float kLoginResetSeconds = 10.0f;
    // List kinds of the friend list layer.
    static constexpr int kListMessenger = 4;
    static constexpr int kListBookmark = 9;
    static constexpr int kListFamily = 10;

    static cRoomFriendListPopup* node();
    // Builds one on a tab, shows it on the current scene under its tag and fills it.
    static cRoomFriendListPopup* open(int tabKind);

    virtual int gettabKind() const { return m_tabKind; }
    virtual void settabKind(int kind) { m_tabKind = kind; }
    virtual bool getFriendLoginResetTimer() const { return m_friendTimer; }
    virtual void setFriendLoginResetTimer(bool on) { m_friendTimer = on; }
    virtual bool getBookMarkFriendLoginResetTimer() const { return m_bookmarkTimer; }
    virtual void setBookMarkFriendLoginResetTimer(bool on) { m_bookmarkTimer = on; }
    virtual bool getFamilyFriendLoginResetTimer() const { return m_familyTimer; }
    virtual void setFamilyFriendLoginResetTimer(bool on) { m_familyTimer = on; }

    void InitRoomFriendListPopup();
    void showTolvoFriend();
    void showBookMarkFriend();
    void showFamilyFriend();
    void showBluetoothFriend(bool clearFound);
    void updateTabButton(int tab);

    void onBluetoothStart() override;
    void onBluetoothStop() override;
    void updateBluetoothRemainSec(int seconds) override;
    void addItemBluetoothFriend(engine::Node* row);
    // A row made for a remembered player, then added as above.
    void addItemBluetoothFriend(BluetoothFriendInfo* info);
    void clearBluetoothList();
    void removeBluetoothUi(bool clearFound);
    static void stopBluetooth();

    void friendInfoResetTimer(float dt);
    void BookMarkFriendInfoResetTimer(float dt);
    void familyFriendInfoResetTimer(float dt);

    void OnCommand(engine::Node* sender, void* command);
    void onExit() override;

    // The Bluetooth list layer (content child 2), null on the other tabs.
    CCZqUILayer* getBluetoothLayer() const;

private:
    cRoomFriendListPopup() = default;
    bool build();
    void showFriendList(int kind);
    engine::Node* content() const;
    bool onBluetoothTab() const { return m_tabKind == TAB_BLUETOOTH && getBluetoothLayer(); }
    void startSearch();

    int m_tabKind = TAB_FRIEND;
    bool m_friendTimer = false;
    bool m_bookmarkTimer = false;
    bool m_familyTimer = false;
};
