#pragma once
// The common message box: a type, two texts looked up by key and a button handler, shown on
// the current scene. (So far the box is a plain node that carries its texts; its drawn form
// comes with the UI toolkit.)
#include <functional>
#include <string>

#include "engine/Node.h"

class cMessageBox : public engine::Node {
public:
    static constexpr int kMessageBoxTag = 0x3000;
    static constexpr int kNotEnoughSkillInventoryType = 15;

    // Shows the box on the current scene and returns it (null without a scene).
    static cMessageBox* ShowMessageBox(int type, const char* text1, const char* text2,
                                       const std::function<void()>& onButton = nullptr);
    // Builds the same box without adding it.
    static cMessageBox* ShowMessageBoxNotAddChild(int type, const char* text1, const char* text2,
                                                  const std::function<void()>& onButton = nullptr);

    // The disconnect error box (type 6) with the key's text; its button returns to the intro
    // scene. Null without a scene.
    static cMessageBox* ShowMessageBoxErrorDisconnect(const char* key, int unused = 0);
    // The lucky-item inventory-full box (type 15). Null without a scene.
    static cMessageBox* ShowMessageBoxNotEnoughSkillInventory();

    // The new-version box: type 1 compulsory, 2 optional. (Its two buttons come with the
    // message box's own work.)
    static constexpr int kNewVersionType = 0x100;
    static cMessageBox* ShowMessageBoxNewVersion(int type);
    int getNewVersionType() const { return m_newVersionType; }

    int getType() const { return m_type; }
    const std::string& getText1() const { return m_text1; }
    const std::string& getText2() const { return m_text2; }
    // The button: runs the handler, then closes the box.
    void pressButton();

private:
    cMessageBox() = default;
    int m_type = 0;
    int m_newVersionType = 0;
    std::string m_text1;
    std::string m_text2;
    std::function<void()> m_onButton;
};
