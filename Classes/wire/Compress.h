#pragma once
// Compressors for message bodies. Kind 4 is zlib and the only kind; a compressType of 7
// or more on the wire is ten times a kind. Compressors are pooled because a zlib stream
// is costly to set up: a CZIP keeps its streams and resets them between calls, and its
// output is byte for byte what zlib `compress` gives at the default level.
#include <memory>
#include <vector>

#include <zlib.h>

class CCompress {
public:
    virtual ~CCompress() = default;
    // Output length, or -1 when the call fails or the output does not fit dstCapacity.
    virtual long Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                          unsigned long dstCapacity) = 0;
    // Output length, or -1 unless the stream ends cleanly within dstCapacity.
    virtual long Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                            unsigned long dstCapacity) = 0;
};

class CZIP : public CCompress {
public:
    CZIP() = default;
    ~CZIP() override;
    CZIP(const CZIP&) = delete;
    CZIP& operator=(const CZIP&) = delete;

    long Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                  unsigned long dstCapacity) override;
    long Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                    unsigned long dstCapacity) override;

private:
    z_stream m_deflate{};
    z_stream m_inflate{};
    bool m_bDeflateReady = false;
    bool m_bInflateReady = false;
};

// A pool that starts with 2 objects and doubles whenever none is free.
template <typename T>
class CComPressPool {
public:
    CComPressPool() { Grow(2); }

    T* Get() {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (!m_busy[i]) {
                m_busy[i] = true;
                return m_items[i].get();
            }
        }
        size_t first = m_items.size();
        Grow(first == 0 ? 2 : first);
        if (m_items.size() == first) return nullptr;
        m_busy[first] = true;
        return m_items[first].get();
    }

    void Free(T* item) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].get() == item) m_busy[i] = false;
        }
    }

    size_t GetCapacity() const { return m_items.size(); }

private:
    void Grow(size_t more) {
        for (size_t i = 0; i < more; ++i) {
            m_items.emplace_back(new T());
            m_busy.push_back(false);
        }
    }

    std::vector<std::unique_ptr<T>> m_items;
    std::vector<bool> m_busy;
};

enum { COMPRESS_KIND_ZLIB = 4 };

CComPressPool<CZIP>& GetZipPool();

// A pooled compressor for the kind (a value above 6 is taken as ten times the kind);
// null unless the kind is zlib.
CCompress* GetCompress(int kind);
void FreeCompress(int kind, CCompress* compressor);

// Compress srcLen bytes into dst with dstLen as the capacity; dstLen gets the output
// length. 1 on success, 0 on failure or with no compressor for the kind.
int UtilCompress(int kind, unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                 unsigned long srcLen);
// Inflates with zlib whatever the kind; 1 on success, 0 on any zlib status but Z_OK.
int UtilDecompress(int kind, unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                   unsigned long srcLen);

// The same zlib calls without a pool.
class CUtilZip {
public:
    static int Compress(unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                        unsigned long srcLen);
    static int Decompress(unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                          unsigned long srcLen);
};
