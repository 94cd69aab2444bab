#pragma once
// The encyclopedia on a running scene: the card faces' tables and sprite files, the card
// dictionary written from rows, and the popup opened on a tab (with an optional set link).
#include <map>
#include <vector>

#include "CardFaceFixture.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace encyclopediatest {

class Screen : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->mainLoop(0);
    }
    // A shown entry; the list's default order shows ids ascending.
    static _CardDictionary shownEntry(int id, int type, int grade) {
        _CardDictionary r{};
        r.kind = 1;
        r.bookKey = id;
        r.characterType = type;
        r.grade = grade;
        r.shown = 1;
        r.order = 100 - id;
        return r;
    }
    static void putDictionary(const std::vector<_CardDictionary>& rows) {
        std::multimap<int, _CardDictionary> map;
        for (const _CardDictionary& r : rows) map.emplace(r.bookKey, r);
        gDataFileMan->setTotalCardDictionary(map);
    }
    static cCharacterCardLuckyItemPopup* open(int tab = 1, int link = -1) {
        cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
        if (!book) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(book);
        book->setLinkGroupID(link);
        book->ChangeTab(tab);
        return book;
    }
    // The view of that tag in "<layer>character", or null.
    static CCZqUILayer* view(cCharacterCardLuckyItemPopup* book, int tag) {
        return dynamic_cast<CCZqUILayer*>(book->getControl("<layer>character")->getChildByTag(tag));
    }
};

}  // namespace encyclopediatest
