#pragma once
// The new-mark badges of the lobby and the shop: card, dice, lucky-item, cube, deck,
// attendance, management, friend, mail, piece-category and shop-page badges, the new-jewel
// badge that gaining a jewel sets and the three event badges (the last seen play-event sequence
// and the highest switched-on character and lucky-item collections), kept in the settings
// store; the piece-shop rows seen are kept in "NewPieceInfo.ini" of the CDN data folder.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cOptionStore;

enum eNewSign_Group {
    NEWSIGN_CARD = 0,
    NEWSIGN_DICE = 1,
    NEWSIGN_LUCKYITEM = 2,
    NEWSIGN_CUBE = 3,
    NEWSIGN_SHOP = 4,
    NEWSIGN_EVENT = 5,
    NEWSIGN_FRIEND = 6,
    NEWSIGN_GUIDE = 7,
    NEWSIGN_DECK = 8,
    NEWSIGN_MAIL = 9,
    NEWSIGN_ATTENDENCE = 10,
    NEWSIGN_DAILY_BONUS = 11,
    NEWSIGN_WORLD_TOUR = 12,
    NEWSIGN_FAMILY_SEARCH = 13,
    NEWSIGN_MANAGEMENT = 14,
    NEWSIGN_PIECE_SHOP = 15,
};

class CNewSignManager {
public:
    static CNewSignManager* GetInstance() { return sharedClass(); }
    static CNewSignManager* sharedClass();
    static void purgeSharedClass();

    // The badge of a group; an unknown group answers false.
    bool isNewSign(int group);
    bool isNewAlbum();
    bool isNewFriend();
    // The guide scene, when built, has an entry not opened yet.
    bool isNewGuide();
    bool isNewDailyBonusGame();
    bool isNewWorldTour();
    bool isNewFamilySearch();
    bool isNewTabCard() { return isNewCharacterCard(); }
    bool isNewTabJewel() const { return m_newJewel; }
    bool isNewCharacterCard();
    bool isNewDice();
    bool isNewLuckyItem() const { return m_newLuckyItem; }
    bool isNewCube();
    bool isNewDeck();
    void setNewMarkDeckScene(bool on);
    bool isNewAttendence();
    bool isNewEvent() const { return m_newPlayEvent || getisNewEventCharacter() || getisNewEventLuckyitem(); }
    // The badge, or (with the collection scene built) a switched-on collection of the kind that
    // can be claimed now.
    bool getisNewEventCharacter() const;
    bool getisNewEventLuckyitem() const;
    bool isNewVipDice(bool /*unused*/) const { return false; }
    bool isNewShopFamily() const { return false; }

    // Piece-shop categories 1 to 3 with rows not seen yet.
    bool isNewPieceCategory() const { return m_newPiece[0] || m_newPiece[1] || m_newPiece[2]; }
    bool isNewPieceCategory1() const { return m_newPiece[0]; }
    bool isNewPieceCategory2() const { return m_newPiece[1]; }
    bool isNewPieceCategory3() const { return m_newPiece[2]; }
    void SetNewPieceShopCagetory(int category, bool on);
    // "NewPieceInfo.ini" of the CDN data folder: missing or empty marks every category; else a
    // piece-store row whose id the file does not list marks its category.
    void LoadNewPieceItemInfo();
    // A piece-shop sub tab opened: the category's rows are written with their current
    // signatures, the other categories' entries kept; the category's badge clears once written.
    void UpdateSaveData(int category);
    // The row's sale as text ("" for a row the piece shop does not sell), so a changed offer
    // reads as another entry.
    static std::string MakeFileItemInfo(int itemId);

    void setNewLuckyItem(bool v) { m_newLuckyItem = v; }
    bool getNewJewel() const { return m_newJewel; }
    void setNewJewel(bool v) { m_newJewel = v; }

    // A sequence of 0 or below does nothing. The stored one equal: the badge clears; different:
    // the badge sets, and with save the sequence is stored and the badge clears.
    void SavePlayEvent(bool save, int64_t seq);
    void SaveCharacterEvent(bool save, int64_t seq);
    void SaveLuckyItemEvent(bool save, int64_t seq);
    // When the inventory is initialised: the highest switched-on collection of each kind.
    void InitNewEvent();

    bool getNewPlayEvent() const { return m_newPlayEvent; }
    // The collection screen clears the badges when it shows the lists.
    void setNewPlayEvent(bool v) { m_newPlayEvent = v; }
    void setNewCharacterEvent(bool v) { m_newCharacterEvent = v; }
    void setNewLuckyItemEvent(bool v) { m_newLuckyItemEvent = v; }

    // The settings store (the engine's unless a test sets another); not owned.
    void setStore(cOptionStore* store) { m_store = store; }

private:
    CNewSignManager() = default;
    cOptionStore* store() const;
    void saveSequence(const char* key, bool& badge, bool save, int64_t seq);

    cOptionStore* m_store = nullptr;
    bool m_newLuckyItem = false;
    bool m_newJewel = false;
    bool m_newPiece[3] = {false, false, false};
    bool m_newPlayEvent = false;
    bool m_newCharacterEvent = false;
    bool m_newLuckyItemEvent = false;

    // ======== shop pages: event rows changed since last seen, the package flag ========
public:
    enum eShopItem_Page { SHOP_PAGE_MONEY = 0, SHOP_PAGE_GACHA_CHARACTER = 1, SHOP_PAGE_GACHA_LUCKYITEM = 2 };
    bool isNewShop();
    bool isNewShopGacha() { return isNewShopGachaCharacter() || isNewShopGachaLuckyItem(); }
    bool isNewShopGachaCharacter() { return isNewFreeBuy(shopPage(SHOP_PAGE_GACHA_CHARACTER)); }
    bool isNewShopGachaLuckyItem() { return isNewFreeBuy(shopPage(SHOP_PAGE_GACHA_LUCKYITEM)); }
    bool isNewShopMoney() const { return !shopPage(SHOP_PAGE_MONEY).empty(); }
    bool isNewShopPackage() const { return m_newShopPackage; }
    void setNewShopPackage(bool on) { m_newShopPackage = on; }
    // The listable packages with contents, as the ascending ids run together: another list than
    // the one seen sets the package badge; with save it becomes the one seen.
    void SaveShopPackageList(bool save);
    static std::string currentPackageList();
    // An item of the list is new when its event row has no free-buy time or a free buy is due.
    bool isNewFreeBuy(const std::vector<int32_t>& ids) const;
    // On a lobby answer: the items of the three pages whose event row's end time is not the one seen.
    void InitShopEventinfo();
    // The page was opened: its items' end times are seen.
    void SaveShopEventOption(int page);
    const std::vector<int32_t>& shopPage(int page) const;
    // While the limited-sale shop is on: a row whose event record id was not the one seen.
    bool isNewShoptLimitSell();
    void SaveLimitSell();

private:
    std::map<int, std::vector<int32_t>> m_shopEventPages;
    bool m_newShopPackage = false;
};
