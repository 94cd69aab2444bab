#pragma once
// The revive-gift popup: a returning player chooses which of the friends who invited him back is
// his recommender. Each candidate is a cReviveGiftFriend row; the choice goes to the server and a
// messenger message tells the friend, closing sends "no recommender".
#include <cstdint>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"

class CCZqLayer;
class cReviveGiftPopup;

class cReviveGiftPopup : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    static constexpr const char* kFile = "spr/lobby_pop.zqspr";
    // Autoreleased; null when the layout cannot be built.
    static cReviveGiftPopup* node();

    // Shows the reward and builds the candidates from the account's returned-friend list: with
    // removeChosen the chosen friend's entry is cleared (set to 0) there and the choice
    // forgotten; every other id that is a messenger friend or a bookmarked player gets a row.
    void InitInviteMeFriendList(bool removeChosen);
    // Stores the choice; a messenger or bookmarked friend enables the ok button and shows his
    // name and picture.
    void setSelctInfo(long long uid);
    long long getSelectUid() const { return m_selectUid; }
    void setSelectUid(long long uid) { m_selectUid = uid; }
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);

    // The name and picture of a candidate, by the rows' rules, into a text control and a layer;
    // false when the id is neither a messenger friend nor a bookmarked one.
    static bool ShowCandidate(int64_t uid, CCZqUILayer* layout, const char* nameControl, CCZqLayer* photo);

protected:
    cReviveGiftPopup() = default;

private:
    long long m_selectUid = 0;
};

// One candidate row of the revive-gift popup.
class cReviveGiftFriend : public CCZqUILayerEx {
public:
    static cReviveGiftFriend* node();
    // False without the layout, or when the id is neither a messenger friend nor a bookmarked one.
    bool initReviveGiftFriend(cReviveGiftPopup* parent, long long uid);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);

    long long getFriendUID() const { return m_friendUid; }
    void setFriendUID(long long uid) { m_friendUid = uid; }
    cReviveGiftPopup* getParentPopup() const { return m_parent; }
    void setParentPopup(cReviveGiftPopup* parent) { m_parent = parent; }

protected:
    cReviveGiftFriend() = default;

private:
    long long m_friendUid = 0;
    cReviveGiftPopup* m_parent = nullptr;  // not owned
};
