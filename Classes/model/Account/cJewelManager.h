#pragma once
// The player's jewels (one object per jewel id with a quantity) and the socket bindings of the
// cards (one per card UID), with the socket and ability answers of the card, deck and match
// screens, and the dummy jewel and socket card of the scripted jewel tutorial.
#include "CountedMaps.h"
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqUILayerEx.h"
#include "PlayerRecords.h"
#include "AccountRecords.h"
#include "engine/Ref.h"

struct JEWEL_INFO;
class CCZqFont;
class CCZqUILayerEx;
namespace engine {
class Node;
}

class cJewelItem : public engine::Ref {
public:
    cJewelItem() { std::memset(&m_item, 0, sizeof(m_item)); }
    virtual stRONDEL_JEWEL getHaveItem() const { return m_item; }
    virtual void setHaveItem(stRONDEL_JEWEL v) { m_item = v; }
    stRONDEL_JEWEL* GetHaveItem() { return &m_item; }
    const JEWEL_INFO* GetHaveItemInfo() const;
    bool getIsNew() const { return m_isNew; }
    void setIsNew(bool v) { m_isNew = v; }

private:
    stRONDEL_JEWEL m_item;
    bool m_isNew = false;
};

class cJewelBindItem : public engine::Ref {
public:
    cJewelBindItem() { std::memset(&m_item, 0, sizeof(m_item)); }
    virtual stRONDEL_ITEM_SOCKET getHaveItem() const { return m_item; }
    virtual void setHaveItem(stRONDEL_ITEM_SOCKET v) { std::memcpy(&m_item, &v, sizeof(m_item)); }
    stRONDEL_ITEM_SOCKET* GetHaveItem() { return &m_item; }

private:
    stRONDEL_ITEM_SOCKET m_item;
};

class cJewelManager {
public:
    static constexpr int kSocketCount = 3;
    static constexpr int kItemTypeJewel = 39;

    typedef std::map<int, cJewelItem*> JewelMap;
    typedef std::map<int64_t, cJewelBindItem*> BindMap;

    static cJewelManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    virtual JewelMap getJewelList() const { return m_jewels; }
    virtual void setJewelList(const JewelMap& v) { countedmap::replaceMap(m_jewels, v); }
    virtual BindMap getJewelBindList() const { return m_binds; }
    virtual void setJewelBindList(const BindMap& v) { countedmap::replaceMap(m_binds, v); }

    // --- storage ---
    void AddJewelItem(stRONDEL_JEWEL* record, bool isNew);
    void DelJewelItem(int jewelId);
    cJewelItem* GetJewelItem(int jewelId);
    void AddJewelBindItem(const stRONDEL_ITEM_SOCKET* record);
    void DelJewelBindItem(int64_t cardUid);
    cJewelBindItem* GetJewelBindItem(int64_t cardUid);
    void ClearJewelItemList() { countedmap::releaseMap(m_jewels); }
    void ClearJewelBindItemList() { countedmap::releaseMap(m_binds); }
    void ClearSocketCardDummyList();
    void ClearJewelDummyList();
    void ClearDummyJewelBindItem() { std::memset(m_dummySocketCard.GetHaveItem(), 0, sizeof(stRONDEL_ITEM_SOCKET)); }
    // Forgets every jewel, binding and dummy (the patch scene calls it in its order).
    void Init();
    void GetHaveItemList(int kind, std::vector<cJewelItem*>& out) const;
    cJewelItem* getScriptDummyJewel() { return &m_dummyJewel; }
    cJewelBindItem* getScriptDummySocketCard() { return &m_dummySocketCard; }

    // --- sockets and abilities ---
    static int GetActiveSocketCount(const stSOCKET_INFO* three);
    int GetActiveSocketCount(int64_t cardUid);
    bool CheckSocketActive(int64_t cardUid) { return GetActiveSocketCount(cardUid) > 0; }
    const JEWEL_INFO* GetJewelInfo(int jewelId) const;
    // -1 no jewel row; 1 several abilities; 0 one ability (or none without a skill); 2 a skill.
    int getJewelType(int jewelId) const;
    // (index, value) of the first non-zero ability; (0, 0) when none.
    std::pair<int, int> GetJewelAbility(int jewelId) const;
    bool GetJewelAbilityInfo(const stRONDEL_ITEM_SOCKET* record, int out[kSocketCount][13], const stSOCKET_INFO* sockets) const;
    std::string GetJewelAbilityInfoByText(int jewelId) const;

    // --- drawing (cJewelManagerDraw.cpp) ---
    // The jewel's picture, looping, fitted into the middle of the layer.
    static void AddJewelIcon(engine::Node* layer, const JEWEL_INFO* jewel, int opacity);
    static void AddJewelName(CCZqFont* font, const JEWEL_INFO* jewel);
    // Socket layer index (1-3) of a card face (the face's tag-36 layer carries the "<btn>bg"
    // background the sockets are drawn on), or null.
    static engine::Node* GetSocketLayer(engine::Node* cardInfoScene, int index);
    // Draws the card's sockets (the given three, or else the card's binding) as node's tag-6
    // child; on the screens that allow it the sockets are buttons sending to target's handler,
    // each carrying its jewel id as the button's user value.
    template <class T, class U>
    void AddJewelAndSocketImage(engine::Node* node, int64_t cardUid, int zOrder, const stSOCKET_INFO* sockets, T* target,
                                void (U::*handler)(engine::Node*, void*), bool locked);
    void AddJewelAndSocketImage(engine::Node* node, int64_t cardUid, int zOrder, const stSOCKET_INFO* sockets) {
        AddJewelAndSocketImage<engine::Node, engine::Node>(node, cardUid, zOrder, sockets, nullptr, nullptr, false);
    }

private:
    struct SocketDrawing {
        stSOCKET_INFO sockets[kSocketCount];
        int openCount = 0;
        bool buttons = false;
        bool emptyTouch = false;
    };
    // Steps 1 and 2: the sockets to draw and whether they are buttons; false draws nothing.
    bool prepareSocketDrawing(int64_t cardUid, const stSOCKET_INFO* sockets, bool hasTarget, bool hasHandler,
                              bool locked, SocketDrawing* out);
    static CCZqUILayerEx* createSocketLayer(engine::Node* node, int zOrder, const SocketDrawing& d);
    void fillSocketLayer(CCZqUILayerEx* layer, const SocketDrawing& d) const;

    cJewelManager() = default;
    virtual ~cJewelManager();
    bool scriptJewelTutorial() const;

    JewelMap m_jewels;
    BindMap m_binds;
    cJewelBindItem m_dummySocketCard;
    cJewelItem m_dummyJewel;
};

template <class T, class U>
void cJewelManager::AddJewelAndSocketImage(engine::Node* node, int64_t cardUid, int zOrder, const stSOCKET_INFO* sockets,
                                           T* target, void (U::*handler)(engine::Node*, void*), bool locked) {
    SocketDrawing d;
    if (!node || !prepareSocketDrawing(cardUid, sockets, target != nullptr, handler != nullptr, locked, &d)) return;
    CCZqUILayerEx* layer = createSocketLayer(node, zOrder, d);
    if (!layer) return;
    if (d.buttons && target && handler) layer->setCommandTarget(target, handler);
    fillSocketLayer(layer, d);
}
