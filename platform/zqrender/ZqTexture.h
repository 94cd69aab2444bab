#pragma once
// A picture of a sprite file and its GL texture. The picture is decoded when the file loads
// (on any thread); the texture is made on the GL thread, at load or at first use (lazy mode).
// Image retain modes: 0 the pixels are freed once the texture exists (a lost texture reads
// the file again); 1 the file's bytes are kept and decoded again when the texture must be
// remade; 2 the decoded pixels are kept.
#include <cstdint>
#include <string>
#include <vector>

class ZqTexture {
public:
    // Decodes a PNG file (or fills a plain picture); false on failure, which the caller
    // reports. A picture of more than maxPixels is refused before it is decoded.
    bool LoadFile(const std::string& path, bool quarter, uint64_t maxPixels = uint64_t(8192) * 8192);
    bool LoadFill(int width, int height, const uint8_t rgba[4], bool quarter);

    // The GL name, made now when it does not exist yet; 0 when it cannot be made.
    unsigned GetName();
    unsigned PeekName() const { return m_name; }
    // Frees the texture when the picture can make it again; true when freed.
    bool ReleaseRetained();
    void OnLost() { m_name = 0; }
    bool Restore();
    void Destroy();

    // The picture's size as the file gives it (before quarter sizing).
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetPixelWidth() const { return m_pixelWidth; }
    int GetPixelHeight() const { return m_pixelHeight; }
    bool HasPixels() const { return !m_pixels.empty(); }
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }

private:
    bool Decode(const std::vector<uint8_t>& bytes, uint64_t maxPixels = uint64_t(8192) * 8192);
    void Quarter();
    bool MakePixels();

    std::string m_path;  // empty for a plain picture
    bool m_quarter = false;
    bool m_fill = false;
    uint8_t m_fillColor[4] = {0, 0, 0, 0};
    int m_width = 0, m_height = 0;            // logical size
    int m_pixelWidth = 0, m_pixelHeight = 0;  // stored size
    std::vector<uint8_t> m_pixels;            // RGBA8, top row first
    std::vector<uint8_t> m_fileBytes;         // retain mode 1
    unsigned m_name = 0;
};
