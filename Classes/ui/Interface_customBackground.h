#pragma once
// The layout mix-in of the extended screens: "<custom>" tracks read while the UI builds
// ("layout", "scroll" and "group" scripts) leave records that are applied once when the
// layer enters the scene: scroll areas and sprites shifted or stretched by the extra screen
// height, controls placed by horizontal anchor, controls made the same width, and grouped
// buttons widened into the room their neighbours leave.
#include <string>
#include <vector>

#include "cLayout.h"

struct ControlProperty;
class CCZqUILayer;

class groupedButtonControl {
public:
    groupedButtonControl() = default;
    groupedButtonControl(const groupedButtonControl&) = delete;
    groupedButtonControl& operator=(const groupedButtonControl&) = delete;
    virtual ~groupedButtonControl();

    // Takes the record; one of the same name already held is replaced.
    void insert(cLayout::_groupedBttonEmptySpace* record);
    cLayout::_groupedBttonEmptySpace* get(const char* name) const;
    // Deletes the records; the group text stays.
    void clear();
    void updateButtonResize(class Interface_customBackground* background);

    const std::string& getGroupText() const { return m_groupText; }
    void setGroupText(const std::string& text) { m_groupText = text; }
    const std::vector<cLayout::_groupedBttonEmptySpace*>& getRecords() const { return m_records; }

private:
    std::string m_groupText;
    std::vector<cLayout::_groupedBttonEmptySpace*> m_records;  // owned
};

class Interface_customBackground {
public:
    struct scrollExtInfo {
        std::string name;
        int32_t option = 1;
    };
    struct virtualLayout {
        std::string name;
        cLayout::eHorizontalAnchor anchor = cLayout::kH_None;
    };

    Interface_customBackground() = default;
    Interface_customBackground(const Interface_customBackground&) = delete;
    Interface_customBackground& operator=(const Interface_customBackground&) = delete;
    virtual ~Interface_customBackground() = default;

    // True when the track was taken as a layout script (no control is made for it then).
    bool I_customBackgroundParsing(ControlProperty* property, const char* tag, const char* nameToken, float delay);
    void I_scrollBarOption(const char* name, int option);
    void I_pushVirtualLayout(const char* name, cLayout::eHorizontalAnchor anchor);
    void I_RealignScrollExtInfo(CCZqUILayer* layer);
    void I_RealignVirtualPositionInfo(CCZqUILayer* layer);
    void II_makeSameSizeLayer(CCZqUILayer* layer, const char* group);
    void I_resetCustomBackground() { m_offset = engine::Vec2(0, 0); }
    static void _convertScale(engine::Vec2& out, bool scaleX, bool scaleY, const engine::Vec2& in,
                              const engine::Vec2& scale);

    cLayout::eVerticalAnchor getVerticalAnchor() const { return m_verticalAnchor; }
    void setVerticalAnchor(cLayout::eVerticalAnchor anchor) { m_verticalAnchor = anchor; }
    const engine::Vec2& getOffset() const { return m_offset; }
    groupedButtonControl& getButtonGroup() { return m_buttonGroup; }

protected:
    int32_t m_reserved = 0;  // kept for the screens; not read here

private:
    void parseLayoutScript(const std::string& text);
    void parseScrollScript(const std::string& text);

    engine::Vec2 m_offset{0, 0};
    cLayout::eVerticalAnchor m_verticalAnchor = cLayout::kAnchorBottom;
    std::vector<scrollExtInfo> m_scrollExtInfo;
    std::vector<virtualLayout> m_virtualLayouts;
    std::vector<std::string> m_sameSizeList;
    groupedButtonControl m_buttonGroup;
};
