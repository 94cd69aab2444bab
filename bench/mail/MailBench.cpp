// The mailbox's mail tab over small layouts: rebuilding its list (the mails sorted by date, an
// empty item per mail that fills as it scrolls into view) for 2,000 mails against 20. Prints
// the ratio.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <string>

#include "screens/Mail/cMailBoxPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Builds a mailbox popup once on a generated layout, then times how long it takes to rebuild its
// list for a given number of mails. The layout written here goes to a temporary resource folder
// before the popup is created, and the popup then stays in the running scene for the whole
// program. Each benchmark run first swaps the mails in the global mailbox, outside the timed loop,
// and then calls only the list update inside it. The popup and the mailbox map are shared by both
// sizes.
std::string giftLayouts() {
    const std::string scroll =
        R"({"name":"<scroll>giftinforslot","kind":"script","script":{"text":"v","rect":[0,400,600,0]}})";
    const std::string empty = R"({"name":"<text>nogiftinfo","kind":"text","label":"-","textData":{"rect":[0,20,200,0],"size":12}})";
    const std::string bound = R"({"name":"<bound>","kind":"script","script":{"text":"<bound>","rect":[0,80,600,0]}})";
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":100,"height":100}],)"
           R"("sheets":[{"image":0,"rect":[0,0,100,100],"offset":[0,0]}],)"
           R"("scenes":[{"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]}],)"
           R"("multiScenes":[{"name":"bg","playTime":500,"tracks":[)" + scroll + "," + empty +
           R"(]},{"name":"giftInfor","playTime":500,"tracks":[)" + bound + "]}]}";
}

class World {
public:
    World() {
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        m_dir.write("spr/lobby_gift.zqspr", giftLayouts());
        ZqFileUtils::ClearSearchPath();
        engine::Director* director = engine::Director::getInstance();
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
        m_box = cMailBoxPopup::node();
        if (m_box) {
            m_box->setState(1);
            m_scene->addChild(m_box);
        }
    }
    // The mailbox holds count mails, sent a minute apart.
    void receive(int count) {
        // The benchmark function can be entered several times per size, so the map is emptied and
        // refilled on each call. The popup drops its rows first, and only then are the old mails
        // released.
        std::map<int64_t, cMailBoxInfo*>* mails = cGlobal::sharedClass()->getMailBoxList();
        if (m_box) m_box->RemoveAllGiftInfoScene();
        for (auto& entry : *mails)
            if (entry.second) entry.second->release();
        mails->clear();
        for (int i = 0; i < count; ++i) {
            auto* mail = new cMailBoxInfo();  // the mailbox's reference
            mail->GetInfo()->uID = 5000 + i;
            // Dates repeat after 500 mails: mails 1 and 501 both get 1700000060, so the sort also
            // meets equal dates, while the uIDs stay unique.
            mail->GetInfo()->sendDate = 1700000000 + 60 * static_cast<int64_t>(i % 500);
            (*mails)[5000 + i] = mail;
        }
    }
    cMailBoxPopup* box() { return m_box; }

private:
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
    cMailBoxPopup* m_box = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    world().receive(static_cast<int>(state.range(0)));
    cMailBoxPopup* box = world().box();
    if (!box) {
        state.SkipWithError("no mailbox layout");
        return;
    }
    for (auto _ : state) box->UpdateList(false);
}

// The two arguments become the name suffixes /20 and /2000, which main uses to look up the
// results.
BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        r.printRatio("mail list build, 2000 mails / 20 mails", "BM_BuildList/2000", "BM_BuildList/20");
    });
}
