#pragma once
// The family creation panel of the family enter scene ("main_make" of "spr/Family_main.zqspr",
// tag 608): the form "make_family" (612) with name, introduction and the option panel
// "option_info" (613: play time, region, join type), the emblem editor (614), and the
// confirmation panel "make_confirm" (615) with the emblem preview (616) and the create button.
// The server checks the name (6132, answer 8220) and creates the family (6135, answer 8223).
#include <string>

#include "ui/CCZqUILayerEx.h"
#include "FamilyRecords.h"

class CCZqTextFieldEx;
class cFamilyEmblemSetting;

class cFamilyCreateLayer : public CCZqUILayerEx {
public:
    static constexpr int kTag = 608;
    static constexpr int kTagFamily = 612;
    static constexpr int kTagOption = 613;
    static constexpr int kTagEmblem = 614;
    static constexpr int kTagConfirm = 615;
    static constexpr int kTagPreview = 616;
    static constexpr int kTagCreateConfirm = 625;
    static constexpr int kNameChars = 8;
    static constexpr int kIntroduceChars = 60;
    enum eUiMode { MODE_FAMILY = 0, MODE_EMBLEM = 1 };

    static cFamilyCreateLayer* node();
    bool initCreateLayer();

    void createUi();
    void updateUi();
    void updateTilteUi();
    void updateFamilyUi();
    void updateOptionUi();
    void updateConfirmUi();
    void updateEmblemUi();
    // The panels; null when missing.
    CCZqUILayerEx* getFamilyUi() const;
    CCZqUILayerEx* getOptionUi() const;
    cFamilyEmblemSetting* getEmblemUi() const;
    CCZqUILayerEx* getConfirmUi() const;

    void detachWithIME();
    // Every field back to its first value; the emblem to the one drawn at construction.
    void clearData();
    bool getFamilyCreateBtn() const { return m_bCreatePending; }
    void setFamilyCreateBtn(bool on) { m_bCreatePending = on; }
    void updateUniqueName(bool unique);
    void updateUiMode(int mode);
    // The back key: leaves emblem editing (true); false in the form.
    bool BackKeyProcess();
    void checkMakeFamily();

    void onCallbackName(const std::string& name);
    void onCallbackIntroduce(const std::string& text);
    void onCallbackPlayTime(int choice);
    void onCallbackPlayRegion(int choice);
    void onCallbackSelectEmblem(stEMBLEM_INFO emblem);
    void onCallbackChangeEmblem(stEMBLEM_INFO emblem);
    void onCallbackUiChagne();
    void onCallbackCreate(bool canPay);
    void onCommandCreate(engine::Node* node, void* command);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

    const std::string& getFamilyName() const { return m_strFamilyName; }
    int getPlayRegion() const { return m_playRegion; }
    bool getOptionOpen() const { return m_bOptionOpen; }
    const stEMBLEM_INFO& getEmblem() const { return m_emblem; }

protected:
    cFamilyCreateLayer();

private:
    CCZqTextFieldEx* input(const char* name) const;
    void sendCreate();

    int m_eUiMode = MODE_FAMILY;
    std::string m_strFamilyName;
    bool m_bUniqueName = false;
    std::string m_strIntroduce;
    bool m_bOptionOpen = false;
    int m_playTime = 0;
    int m_playRegion = 0;
    int m_joinType = 0;
    stEMBLEM_INFO m_emblem{};
    stEMBLEM_INFO m_defaultEmblem{};
    bool m_bCreatePending = false;
};
