#pragma once
// The betting mini-games of the basic maps (coin, alien, football, dart, pinball): a popup on
// the match scene that the map's messages start and feed with results. What the maps reach of
// them; their drawing is built with the bonus mini-games themselves.
#include <cstring>
#include <string>

#include "InGame/Bonus/BettingRecords.h"
#include "engine/Node.h"

class cMiniGameBase : public engine::Node {
public:
    // The game's name ("coin", "alien", …).
    virtual const char* gameName() const = 0;
    virtual bool InitBonusGame(const SScBettingMacau* record) {
        if (!record) return false;
        std::memcpy(&m_start, record, sizeof(m_start));
        m_started = true;
        return true;
    }
    virtual void SetBettingResult(const SScBettingMacauResult* result) {
        if (!result) return;
        std::memcpy(&m_result, result, sizeof(m_result));
        ++m_results;
    }
    // The close slot: the game leaves the scene.
    virtual void closeGame() { removeFromParentAndCleanup(true); }
    bool isStarted() const { return m_started; }
    const SScBettingMacau& getStart() const { return m_start; }
    const SScBettingMacauResult& getResult() const { return m_result; }
    int getResultCount() const { return m_results; }

protected:
    template <class T>
    static T* make() {
        auto* game = new T();
        if (!game->init()) {
            delete game;
            return nullptr;
        }
        game->autorelease();
        return game;
    }
    SScBettingMacau m_start{};
    SScBettingMacauResult m_result{};
    bool m_started = false;
    int m_results = 0;
};

#define GAME_BETTING_MINIGAME(Name, Label)                          \
    class Name : public cMiniGameBase {                             \
    public:                                                         \
        static Name* node() { return make<Name>(); }                \
        const char* gameName() const override { return Label; }     \
    }
