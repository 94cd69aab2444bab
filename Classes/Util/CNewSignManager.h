#pragma once
// The new-mark badges of the lobby. (So far the new-jewel badge that gaining a jewel sets and
// the three event badges: the last seen play-event sequence and the highest switched-on
// character and lucky-item collections, kept in the settings store.)
#include <cstdint>

class cOptionStore;

class CNewSignManager {
public:
    static CNewSignManager* sharedClass();
    static void purgeSharedClass();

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
    bool getNewCharacterEvent() const { return m_newCharacterEvent; }
    bool getNewLuckyItemEvent() const { return m_newLuckyItemEvent; }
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
    bool m_newJewel = false;
    bool m_newPlayEvent = false;
    bool m_newCharacterEvent = false;
    bool m_newLuckyItemEvent = false;
};
