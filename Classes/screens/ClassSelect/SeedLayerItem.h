#pragma once
// The channel items of the channel select screen: one UI layer per channel with its enter
// button, ticket count, level cover and protection check boxes. SeedLayerItemValue is the common
// base; SeedLayerItem serves the normal channels; the champion and jackpot league items derive
// from the base too.
#include <string>

#include "ui/CCZqUILayerEx.h"

class SeedLayerItemValue : public CCZqUILayerEx {
public:
    // Seed 5 gives none; 6 the champion item, 4 the jackpot item, any other a SeedLayerItem.
    // Autoreleased; null when its build fails.
    static SeedLayerItemValue* createSeedLayerItem(int seed, int tag, const char* file, const char* itemScene,
                                                   const char* buttonName);

    virtual void setEnableEnterButton(bool enabled);
    virtual void updateTicketCount();
    virtual void updateSC_SET_MAP_ROTATION() {}
    virtual bool onClassEnter();
    virtual void updateUserLevelDisableEnterCover();

    int getSeedType() const { return m_seedType; }
    bool getLevelAllowed() const { return m_levelAllowed; }
    engine::Node* getEnterButton() const;

    // The button name of a normal channel's seed; empty for the others.
    static std::string buttonNameOfSeed(int seed);

protected:
    SeedLayerItemValue() = default;
    // The press scale of every channel button.
    void setPressScale();
    // Skips the channel when its protection switch is on while protection is free (the reason is
    // shown); true when the entry may go on.
    bool protectionAllowsEntry() const;
    static bool scriptHoldsTouches();

    int m_seedType = 0;
    std::string m_buttonName;
    bool m_levelAllowed = false;
};

class SeedLayerItem : public SeedLayerItemValue {
public:
    static SeedLayerItem* create(int seed, int tag, const char* file, const char* itemScene, const char* buttonName);
    using SeedLayerItemValue::init;
    virtual bool init(int seed, int tag, const char* file, const char* itemScene, const char* buttonName);
    void _OnCommand(engine::Node* node, void* name);

protected:
    SeedLayerItem() = default;
};
