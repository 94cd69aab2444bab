#pragma once
// A loaded sprite-animation file (".zqspr", see FORMAT.md). Sprite(path) shares one object per
// path through ZqResManager; each user releases its share. Loading may run on a worker thread;
// GL textures are made on the GL thread (at once, or at first use in lazy mode).
// The texture modes and the lighten strength are process-wide, set once at start-up.
#include <string>
#include <vector>

#include "zqrender/ZqMath.h"
#include "zqrender/ZqResManager.h"
#include "zqrender/ZqXSprAni.h"

class ZqTexture;

// Told to bind a cell's texture instead of the library binding it (one listener per sprite).
class ZqTextureListener {
public:
    virtual ~ZqTextureListener() = default;
    virtual void bindTexture(bool useAlpha, unsigned texture, unsigned alphaTexture) = 0;
};

class ZqSprite : public ZqResObj {
public:
    // The shared sprite of path, loaded on first use; null (and one log line) on failure.
    static ZqSprite* Sprite(const char* path);
    // Parses a sprite from text; baseDir resolves its picture files. Not shared.
    static ZqSprite* FromText(const char* text, size_t size, const char* name, const char* baseDir);

    const char* GetFileName() const { return m_fileName.c_str(); }
    ZqXSprAni* GetXSprAni() { return &m_ani; }
    ZqSheet* GetSheetBySprNo(int n) { return m_ani.GetSheet(n); }
    int GetImageCount() const { return int(m_textures.size()); }
    ZqTexture* GetTexture(int n) { return n >= 0 && n < GetImageCount() ? m_textures[n] : nullptr; }
    ZqTexture* GetAlphaTexture(int n) { return n >= 0 && n < int(m_alphaTextures.size()) ? m_alphaTextures[n] : nullptr; }

    void SetZqTextureListener(ZqTextureListener* listener) { m_listener = listener; }
    ZqTextureListener* GetZqTextureListener() const { return m_listener; }

    // Drawing is clipped to every quad on this stack (lower left, lower right, upper left,
    // upper right, in the space the cells are drawn in). Main thread.
    static void PushClipper(const ZqVector2 quad[4]);
    static void PopClipper();
    static int GetClipperDepth();

    // ---- process-wide modes ----
    static void SetLazyCreateTextureMode(bool lazy);
    static bool GetLazyCreateTextureMode();
    static void SetImageRetainMode(int mode);  // 0, 1 or 2 (see ZqTexture.h)
    static int GetImageRetainMode();
    static void SetQuarterSizedTextureMode(bool quarter);
    static bool GetQuarterSizedTextureMode();
    static void SetStrongOfLightenEffect(float strength);
    static float GetStrongOfLightenEffect();

    // ZqResObj
    void OnLost() override;
    bool OnRestore() override;
    int OnReleaseRetainedTextures() override;

protected:
    ~ZqSprite() override;

private:
    friend class ZqSprLoader;
    ZqSprite();

    std::string m_fileName;
    ZqXSprAni m_ani;
    std::vector<ZqTexture*> m_textures;
    std::vector<ZqTexture*> m_alphaTextures;  // null where a picture has no alpha picture
    ZqTextureListener* m_listener = nullptr;
};
