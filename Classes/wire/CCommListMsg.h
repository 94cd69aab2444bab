#pragma once
// List messages: a count written as 0 where Set() is called and patched in place by each
// Add, then the records packed without gaps. CCommListMsg<T> counts in uint16 (the common
// shape), CCommListMsg32<T> in uint32 (achievements, jewels, buffs, card-mix safety list).
// Records in a received buffer may sit at any address: read them with GetAt (a copy).
#include <cstdint>
#include <cstring>

#include "CCommMsg.h"
#include "engine/Log.h"

template <typename T, typename CountT>
class CCommListMsgBase : public CCommMsg {
public:
    CCommListMsgBase() = default;
    virtual ~CCommListMsgBase() = default;

    // --- building ---
    // Opens the list at the current write position: a count of 0.
    virtual int Set() {
        m_nCountPos = GetTotalSize();
        CountT zero = 0;
        if (!PushData(&zero, static_cast<int>(sizeof(zero)))) {
            m_nCountPos = -1;
            return 0;
        }
        return 1;
    }
    int Add(const T* record) {
        if (!record || m_nCountPos < 0) return 0;
        if (!PushData(record, static_cast<int>(sizeof(T)))) return 0;
        IncrementCount();
        return 1;
    }

    // --- reading ---
    int GetBody(char* data, int len) override {
        if (!BindBody(data, len)) return 0;
        return _Get();
    }
    // The list from the current read position (after fixed fields already taken).
    int _Get() {
        m_pCount = nullptr;
        m_pRecords = nullptr;
        void* count = nullptr;
        if (!TakeData(&count, static_cast<int>(sizeof(CountT)))) return 0;
        uint64_t n = ReadCount(count);
        if (n > 0) {
            uint64_t bytes = n * sizeof(T);
            if (bytes > static_cast<uint64_t>(GetRemaining())) {
                engine::logError("CCommListMsg: %llu records do not fit the message",
                                 static_cast<unsigned long long>(n));
                return 0;
            }
            void* records = nullptr;
            if (!TakeData(&records, static_cast<int>(bytes))) return 0;
            m_pRecords = static_cast<char*>(records);
        }
        m_pCount = static_cast<char*>(count);
        return 1;
    }
    int GetCount() const { return m_pCount ? static_cast<int>(ReadCount(m_pCount)) : 0; }
    // The i-th record copied out; false outside the list.
    bool GetAt(int i, T* out) const {
        if (!out || !m_pRecords || i < 0 || i >= GetCount()) return false;
        std::memcpy(static_cast<void*>(out), m_pRecords + static_cast<size_t>(i) * sizeof(T), sizeof(T));
        return true;
    }
    const char* GetCountPtr() const { return m_pCount; }

protected:
    // A push may move the buffer, so the count is found again from its position.
    void IncrementCount() {
        char* at = GetBuffer() + m_nCountPos;
        CountT n;
        std::memcpy(&n, at, sizeof(n));
        n = static_cast<CountT>(n + 1);
        std::memcpy(at, &n, sizeof(n));
    }
    bool IsOpen() const { return m_nCountPos >= 0; }

private:
    static uint64_t ReadCount(const void* p) {
        return sizeof(CountT) == 2 ? nethdr::Read16(p) : nethdr::Read32(p);
    }

    char* m_pCount = nullptr;
    char* m_pRecords = nullptr;
    int m_nCountPos = -1;
};

template <typename T>
using CCommListMsg = CCommListMsgBase<T, uint16_t>;
template <typename T>
using CCommListMsg32 = CCommListMsgBase<T, uint32_t>;
