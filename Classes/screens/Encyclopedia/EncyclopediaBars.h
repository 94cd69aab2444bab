#pragma once
// The encyclopedia sort bars' shared parts: the mark filter, the choice lists that fill a bar's
// caption and option buttons, the looping filter markers and the drop-down panels; the guards
// that hold finished jobs and the scroll layer while a list is rebuilt.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqScrollLayerEx.h"
#include "model/cAsyncThreadManager.h"
#include "ui/Text/cStringTable.h"

namespace encyclopediabar {

constexpr int kAllGrades = 6;
constexpr int kAllMarks = 5;

// Whether a mark filter (0 owned, 1 not owned, 2 new, 3 hot, 4 event, 5 all) keeps an entry.
inline bool markKeeps(int filter, int mark, bool owned) {
    switch (filter) {
        case 0: return owned;
        case 1: return !owned;
        case 2: return mark == 1;
        case 3: return mark == 2;
        case 4: return mark == 3;
        default: return true;
    }
}

// Reads a sorted list out ascending (equal keys in insertion order) or descending (reversed).
template <class Record>
void readSorted(const std::multimap<int64_t, const Record*>& sorted, bool ascending, std::vector<const Record*>& out) {
    if (ascending)
        for (const auto& entry : sorted) out.push_back(entry.second);
    else
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) out.push_back(it->second);
}

struct Choice {
    int value;
    const char* key;
};
constexpr Choice kMarks[] = {{4, "s14004"}, {3, "s14003"}, {2, "s14002"}, {1, "s14001"}, {0, "s14000"}, {5, "v58_1076"}};

inline void setKeyText(CCZqUILayer* layer, const std::string& name, const char* key) {
    auto* font = layer ? dynamic_cast<CCZqFont*>(layer->getControl(name.c_str())) : nullptr;
    if (font && key) font->setText(cStringTable::sharedClass()->getText(key).c_str());
}

// The current choice's text goes to the caption; the others, in table order, fill the option
// buttons numbered from first, each carrying its value as its tag.
template <size_t N>
void fillChoices(CCZqUILayer* bar, const Choice (&choices)[N], int current, const char* caption, const char* button,
                 const char* label, int first) {
    int n = first;
    for (const Choice& c : choices) {
        if (c.value == current) {
            setKeyText(bar, caption, c.key);
            continue;
        }
        char name[64];
        std::snprintf(name, sizeof name, button, n);
        if (engine::Node* option = bar->getControl(name)) option->setTag(c.value);
        std::snprintf(name, sizeof name, label, n);
        setKeyText(bar, name, c.key);
        ++n;
    }
}

inline void playMarker(CCZqUILayer* bar, const char* name, bool active) {
    engine::Node* marker = bar->getControl(name);
    if (!marker) return;
    marker->setVisible(active);
    if (auto* sprite = dynamic_cast<CCZqSprite*>(marker)) {
        sprite->aniSetPlayLoop(active);
        if (active)
            sprite->playAnimation();
        else
            sprite->stopAnimation();
    }
}

// Shows a hidden panel (restarting its animation) or hides a shown one.
inline void togglePanel(CCZqUILayer* bar, const char* name) {
    engine::Node* panel = bar ? bar->getControl(name) : nullptr;
    if (!panel) return;
    panel->setVisible(!panel->isVisible());
    if (auto* sprite = dynamic_cast<CCZqSprite*>(panel); sprite && panel->isVisible()) {
        sprite->stopAnimation();
        sprite->playAnimation();
    }
}

// Finished background jobs are held back while a list is rebuilt and queued again after it.
class CSwapAsync {
public:
    CSwapAsync() {
        cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
        jobs->getLock().Lock();
        jobs->SwapQueueThreadData(m_held);
        jobs->getLock().Unlock();
    }
    ~CSwapAsync() {
        cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
        jobs->getLock().Lock();
        jobs->AddQueueThreadData(m_held);
        jobs->getLock().Unlock();
    }
    CSwapAsync(const CSwapAsync&) = delete;
    CSwapAsync& operator=(const CSwapAsync&) = delete;

private:
    std::vector<_AsyncStruct*> m_held;
};

// The scroll layer draws no cell changes while its cells are removed and rebuilt.
class ScrollHold {
public:
    explicit ScrollHold(CCZqScrollLayerEx* scroll) : m_scroll(scroll) {
        if (m_scroll) m_scroll->lockUpdateItem();
    }
    ~ScrollHold() {
        if (m_scroll) m_scroll->unlockUpdateItem();
    }
    ScrollHold(const ScrollHold&) = delete;
    ScrollHold& operator=(const ScrollHold&) = delete;

private:
    CCZqScrollLayerEx* m_scroll;
};

}  // namespace encyclopediabar
