/*
 * Packs and unpacks message bodies with zlib, through pooled compressors or through zlib's
 * one-call functions. The Util calls borrow a CZIP, run it and give it back before they look at
 * the result, so a failed call keeps no pool slot. Their dstLen goes in as the capacity and is
 * overwritten with the output length only on success.
 */
#include "Compress.h"

#include <climits>

#include "engine/Log.h"

namespace {

// zlib counts in uInt; a larger block is refused rather than cut.
bool FitsZlib(unsigned long n) { return n <= UINT_MAX; }

}  // namespace

CZIP::~CZIP() {
    // A stream is ended only if its init succeeded; one that was never used has nothing to free.
    if (m_bDeflateReady) deflateEnd(&m_deflate);
    if (m_bInflateReady) inflateEnd(&m_inflate);
}

long CZIP::Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                    unsigned long dstCapacity) {
    if (!dst || (!src && srcLen > 0) || !FitsZlib(srcLen) || !FitsZlib(dstCapacity)) return -1;
    if (!m_bDeflateReady) {
        if (deflateInit(&m_deflate, Z_DEFAULT_COMPRESSION) != Z_OK) return -1;
        // Set only after a successful init, so a failed one is tried again on the next call.
        m_bDeflateReady = true;
    } else if (deflateReset(&m_deflate) != Z_OK) {
        return -1;
    }
    m_deflate.next_in = src;
    m_deflate.avail_in = static_cast<uInt>(srcLen);
    m_deflate.next_out = dst;
    m_deflate.avail_out = static_cast<uInt>(dstCapacity);
    int status = deflate(&m_deflate, Z_FINISH);
    // All input goes in with one Z_FINISH call, so Z_OK here means dst filled up first: the result
    // is -1, not a partial block. The next call's reset clears the unfinished stream.
    if (status != Z_STREAM_END) return -1;
    return static_cast<long>(m_deflate.total_out);
}

long CZIP::Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                      unsigned long dstCapacity) {
    if (!dst || !src || !FitsZlib(srcLen) || !FitsZlib(dstCapacity)) return -1;
    if (!m_bInflateReady) {
        if (inflateInit(&m_inflate) != Z_OK) return -1;
        m_bInflateReady = true;
    } else if (inflateReset(&m_inflate) != Z_OK) {
        return -1;
    }
    m_inflate.next_in = src;
    m_inflate.avail_in = static_cast<uInt>(srcLen);
    m_inflate.next_out = dst;
    m_inflate.avail_out = static_cast<uInt>(dstCapacity);
    // Only a stream that ends cleanly counts: a truncated one stops with Z_BUF_ERROR
    // even when the output happens to be full.
    int status = inflate(&m_inflate, Z_FINISH);
    if (status != Z_STREAM_END) return -1;
    return static_cast<long>(m_inflate.total_out);
}

CComPressPool<CZIP>& GetZipPool() {
    static CComPressPool<CZIP> pool;
    return pool;
}

CCompress* GetCompress(int kind) {
    // For example 40 becomes 4 and is accepted, while 7 becomes 0 and is refused. The division
    // drops the remainder, so 45 also passes as 4.
    if (kind > 6) kind /= 10;
    if (kind != COMPRESS_KIND_ZLIB) return nullptr;
    return GetZipPool().Get();
}

void FreeCompress(int, CCompress* compressor) {
    // The downcast holds because GetCompress hands out only CZIP objects of this pool.
    if (compressor) GetZipPool().Free(static_cast<CZIP*>(compressor));
}

int UtilCompress(int kind, unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                 unsigned long srcLen) {
    CCompress* zip = GetCompress(kind);
    if (!zip) return 0;
    long out = zip->Compress(src, srcLen, dst, dstLen);
    FreeCompress(kind, zip);
    if (out < 0) return 0;
    dstLen = static_cast<unsigned long>(out);
    return 1;
}

int UtilDecompress(int, unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                   unsigned long srcLen) {
    CCompress* zip = GetZipPool().Get();
    if (!zip) return 0;
    long out = zip->Decompress(src, srcLen, dst, dstLen);
    GetZipPool().Free(static_cast<CZIP*>(zip));
    if (out < 0) return 0;
    dstLen = static_cast<unsigned long>(out);
    return 1;
}

int CUtilZip::Compress(unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                       unsigned long srcLen) {
    // zlib may change the length even when it fails; the local copy keeps the caller's dstLen
    // intact then.
    uLongf out = dstLen;
    if (compress(dst, &out, src, srcLen) != Z_OK) return 0;
    dstLen = out;
    return 1;
}

int CUtilZip::Decompress(unsigned char* dst, unsigned long& dstLen, unsigned char* src,
                         unsigned long srcLen) {
    uLongf out = dstLen;
    if (uncompress(dst, &out, src, srcLen) != Z_OK) return 0;
    dstLen = out;
    return 1;
}
