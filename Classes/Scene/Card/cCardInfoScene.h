#pragma once
// The face of one character card, as the screens draw it from the card records. This holds the
// picture face drawn from an item record at a grade and its sizing into a placeholder; the
// card subsystem adds the button faces, the grade line, photo, name, back side, overlays and
// covers on this class.
#include <cstdint>

#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqUILayer.h"

struct _ITEM_INFO;
struct USERINFO;
struct stCHARINFO;
class cRondelItem;
struct stSOCKET_INFO;
class CCZqUILayer;
class cCardInfoSceneCover;

class cCardInfoScene : public CCZqLayer {
public:
    static constexpr int kCardBackTag = 36;
    static constexpr const char* kCardBgFile = "spr/largeCardBg.zqspr";

    // Autoreleased; null on failure.
    static cCardInfoScene* create();
    bool init() override;

    // A table card at a grade (no owned card). False, and nothing drawn, when the record, the
    // account's inventory or the item table is missing.
    bool InitCardInfo_ItemInfo_Enchant(const _ITEM_INFO* item, int grade, bool showMaxLevel = false,
                                       bool showSpecial = false, const stSOCKET_INFO* sockets = nullptr);
    // The picture face (tag 36) from the shared card file, its size the widget's content size, its
    // background scene the inventory's card back of the character type and grade.
    void InitCardBack(int characterType, int grade);

    // Fits the widget into a box: stretched (keepRatio false) or scaled uniformly and centred.
    void UpdateSize(const engine::Size& size, bool keepRatio);
    void UpdateScale(float scale);
    void UpdateScale(float x, float y);

    CCZqUILayer* getCardBack() const;
    // The face layer's rectangle size, zero without a face.
    engine::Size getCardBackUINodeSize() const;
    const _ITEM_INFO* getCardItemInfo() const;
    int32_t getCardItemInfoUID() const { return m_itemInfoUID; }
    int32_t getCardGradeType() const { return m_grade; }
    int32_t getCharacterType() const { return m_characterType; }
    int64_t getOwnItemUID() const { return m_ownedItemUID; }
    float getOriginScaleX() const { return m_originScaleX; }
    float getOriginScaleY() const { return m_originScaleY; }
    bool getIsButton() const { return m_isButton; }
    const stSOCKET_INFO* getJewelSocketInfo() const { return m_sockets; }
    void setJewelSocketInfo(const stSOCKET_INFO* sockets) { m_sockets = sockets; }

    // ---- an owned card ----
    static constexpr int kSpecialAbilityTag = 37;
    // The face of an owned card; as a button its "<btn>bg" reports to the handler. False, and
    // nothing drawn, without the card, its item record or the account's tables.
    bool InitCardInfo_RondelItem(cRondelItem* card, bool asButton, const CCZqUILayer::CommandCallback& handler,
                                 bool showMaxLevel, bool showSpecial);
    // The card's event-buff mark: a valid buff id with show set marks it, reporting presses to
    // the handler with the card's id; 0 clears it.
    void SetBuff(int64_t buffUID, bool show, const CCZqUILayer::CommandCallback& handler, int64_t cardUID);
    int64_t getBuffUID() const { return m_buffUID; }
    int64_t getBuffCardUID() const { return m_buffCardUID; }
    // Whether the owner's private lucky-item set applies to this card (a card outside a private
    // group counts as applied).
    void SetActivePrivateSetCharacter(const USERINFO* owner);
    bool getPrivateSetApplied() const { return m_privateSetApplied; }
    // The special-ability marks of a character at a grade (child kSpecialAbilityTag).
    void AddSpecialAbility(int characterType, int grade);
    void RemoveSpecialAbility();
    bool hasSpecialAbility() const { return getChildByTag(kSpecialAbilityTag) != nullptr; }
    // The special-ability panel of a character at a grade: the layout `scene` of `file`, added
    // to the layer.
    static void UpdateSpecialInfoUI(engine::Node* layer, int grade, int characterType, const char* file,
                                    const char* scene);
    // The card's cover (child 10 of the face), or null when the face has none
    // (cCardInfoSceneCover.cpp).
    cCardInfoSceneCover* getCardInfoSceneCover();

protected:
    cCardInfoScene() = default;
    void onFaceCommand(engine::Node* node, void* name);

private:
    int64_t m_ownedItemUID = 0;  // 0 for cards drawn from static records
    int32_t m_itemInfoUID = 0;
    int32_t m_grade = 0;
    int32_t m_characterType = 0;
    const stSOCKET_INFO* m_sockets = nullptr;  // not owned
    float m_originScaleX = 1.0f;
    float m_originScaleY = 1.0f;
    bool m_isButton = false;
    int64_t m_buffUID = 0;
    int64_t m_buffCardUID = 0;
    bool m_privateSetApplied = true;
    CCZqUILayer::CommandCallback m_handler;
    CCZqUILayer::CommandCallback m_buffHandler;

    // ======== a table card without its level (card pictures of rewards and material rows) ========
public:
    // A table card at a grade with its level line hidden, not touchable. False, and nothing
    // drawn, when the record or the account's tables are missing.
    bool InitCardInfo_ItemInfo_HideLevel(const _ITEM_INFO* item, int grade, const stSOCKET_INFO* sockets,
                                         bool showPeriod);
    bool getLevelHidden() const { return m_levelHidden; }

private:
    bool m_levelHidden = false;

    // ==== an account's equipped card and the overlays on the face (cCardInfoSceneOverlay.cpp) ====
public:
    // The face of an account's equipped character as its record gives it (grade, level from its
    // enchant experience), with the given sockets; a button when a handler is given. False, and
    // nothing drawn, without the record, its item record or the account's tables.
    bool InitCardInfo_DefaultChar(const stCHARINFO* card, bool showSpecial, const stSOCKET_INFO* sockets,
                                  const CCZqUILayer::CommandCallback& handler, bool period);
    int getCardLevel() const { return m_level; }
    // Shows or removes the overlay picture (a multi-scene of file) tagged id on the face; returns
    // whether it is present afterwards.
    bool SetOverlayMSceneImage(int id, bool show, const char* file, const char* scene, bool keepUnscaled, int z,
                               bool animate);
    // The same with a UI layer whose button control `button` reports to the handler and carries
    // value as its user value and user data. Refused (false) without handler, file or scene.
    bool SetOverlayMSceneButton(int id, bool show, const char* file, const char* scene, bool keepUnscaled, int z,
                                const CCZqUILayer::CommandCallback& handler, const char* button, int64_t value);

private:
    engine::Node* overlayParent();
    void onOverlayCommand(engine::Node* node, void* name);
    int32_t m_level = 0;
    CCZqUILayer::CommandCallback m_overlayHandler;

    // ---- the cover (cCardInfoSceneCover.cpp) ----
public:
    // Replaces the face's cover with a new one. (The option covers are not drawn.)
    cCardInfoSceneCover* createCardInfoCover();
};
