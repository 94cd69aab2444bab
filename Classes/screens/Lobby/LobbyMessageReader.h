#pragma once
// The body of a lobby message read field by field: any read past the end fails the whole read,
// and a list count is checked against the bytes left before its entries are read.
#include <cstdint>
#include <cstring>
#include <string>

#include "wire/AnswerReaders.h"
#include "wire/CCommMsg.h"
#include "wire/MessageRoutes.h"

class LobbyMessageReader {
public:
    LobbyMessageReader(char* data, int length) { m_ok = data && m_msg.BindBody(data, length) != 0; }
    bool ok() const { return m_ok; }
    int remaining() const { return m_ok ? m_msg.GetRemaining() : 0; }
    template <class T>
    T take() {
        T value{};
        void* p = nullptr;
        if (m_ok && m_msg.TakeData(&p, sizeof(T)) && p) std::memcpy(&value, p, sizeof(T));
        else m_ok = false;
        return value;
    }
    const char* bytes(int n) {
        void* p = nullptr;
        if (!m_ok || n < 0 || !m_msg.TakeData(&p, n) || !p) {
            m_ok = false;
            return nullptr;
        }
        return static_cast<const char*>(p);
    }
    // n bytes copied into out (nothing copied when they are not all there).
    void bytes(void* out, int n) {
        if (n == 0 && m_ok) return;
        const char* p = bytes(n);
        if (p) std::memcpy(out, p, static_cast<size_t>(n));
    }
    void skip(int n) {
        if (n != 0 || !m_ok) bytes(n);
    }
    CCommMsg& msg() { return m_msg; }
    // n entries of entrySize fit in what is left.
    bool fits(int64_t n, int entrySize) const {
        return m_ok && n >= 0 && n * static_cast<int64_t>(entrySize) <= m_msg.GetRemaining();
    }
    // A text field of width bytes, copied up to its first NUL (never past the field).
    static std::string text(const char* field, size_t width) {
        return field ? std::string(field, strnlen(field, width)) : std::string();
    }

private:
    CCommMsg m_msg;
    bool m_ok = false;
};

// An answer's body read through its reader class (Answer::GetBody, bounds-checked, fails
// closed); a body the reader refuses gets the message's one refusal line and the handler does
// nothing.
template <class Answer>
bool readAnswer(Answer& answer, char* data, int length) {
    if (data && answer.GetBody(data, length)) return true;
    netroute::LogRefusal("lobby: answer %d of %d body bytes cannot be read whole; dropped",
                         static_cast<int>(Answer::ID), length);
    return false;
}

// The block of a data-block answer holds n records of recordSize bytes (none needs no block).
inline bool blockHolds(const CSC_DataBlockAnswer& answer, uint64_t n, size_t recordSize) {
    return n == 0 || (answer.pData && n * recordSize <= answer.nDataSize);
}
