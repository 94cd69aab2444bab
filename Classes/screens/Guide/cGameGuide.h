#pragma once
// The guide scene's two tabs: the game guide (an accordion of categories and their page
// buttons; a page opens in a web view) and the item evaluation tab (the encyclopedia entries).
#include <map>
#include <string>

#include "ui/CCZqUILayer.h"

class cGuideScene;
class CCZqWebViewLayer;
struct GameGuideEntry;

class cGameGuide : public CCZqUILayer {
public:
    static constexpr int kWebViewTag = 1000;
    static constexpr int kFirstPictureTag = 1001;
    static constexpr int kNewMarkTag = 1002;
    static constexpr int kWebViewZOrder = 100;
    static constexpr float kScrollSeconds = 0.075f;

    // The guide of a scene (which keeps the seen keys).
    static cGameGuide* create(cGuideScene* scene);

    void LoadCategoryCount();
    void UpdateMenu(int category);
    void SelectSubCateogy(int category, int page);
    void InitWebView(const std::string& address);
    void UpdateURL(const std::string& address);
    CCZqWebViewLayer* getWebViewLayer() const;
    void putFirstPicture();

    int getPageCount(int category) const;
    int getOpenCategory() const { return m_openCategory; }
    int getSelectedPage() const { return m_selectedPage; }

    void OnCommand(engine::Node* sender, void* command);

private:
    cGameGuide() = default;
    bool build(cGuideScene* scene);
    bool isSeen(int key) const;
    // Opens a page: marks it seen when its button carries a new mark, then shows its address.
    void openPage(int category, int page, engine::Node* button);
    CCZqUILayer* categoryItem(int category) const;

    cGuideScene* m_scene = nullptr;  // the parent scene, which outlives this layer
    int m_categoryCount = 0;
    int m_lowestCategory = -1;
    std::map<int, int> m_pages;
    int m_openCategory = -1;
    int m_selectedPage = -1;
};

class cItemUserEvaluate : public CCZqUILayer {
public:
    static constexpr int kCharacterPopupTag = 427;
    static constexpr int kLuckyItemPopupTag = 428;
    static cItemUserEvaluate* create();
    void OnCommand(engine::Node* sender, void* command);

private:
    cItemUserEvaluate() = default;
};
