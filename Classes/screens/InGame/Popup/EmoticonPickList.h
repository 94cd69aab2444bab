#pragma once
// The picks of an emoticon chooser: the pick texts in order, their previews in the chooser's
// row (tagged 1, 2, … in pick order) and the row's running x offset. Both choosers keep one.
#include <string>
#include <vector>

#include "engine/Types.h"

class CCZqLayer;

class EmoticonPickList {
public:
    // Appends a pick; its preview (multi-scene `scene` of the emoticon file, scaled to the
    // chooser's preview scale, looping) goes into the row at the offset, centred in `size` at
    // height y; the offset then moves on by `step`.
    void add(CCZqLayer* row, const std::string& pick, const char* scene, const engine::Size& size, float y, int step);
    // Drops the last pick and its preview; false when there is none.
    bool removeLast(CCZqLayer* row);
    // Sends the picks as one chat line of kind 0 from the match scene; nothing without picks.
    void send() const;
    void clear();

    size_t size() const { return m_picks.size(); }
    bool empty() const { return m_picks.empty(); }
    int xOffset() const { return m_xOffset; }
    // The picks in one line, "(page,index)(page,index)…".
    std::string text() const;

private:
    std::vector<std::string> m_picks;
    std::vector<int> m_steps;
    int m_xOffset = 0;
};
