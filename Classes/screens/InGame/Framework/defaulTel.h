#pragma once
// The in-game telegram: a header naming who posted it, who gets it, what to do and when, then
// the receiving operation's own arguments in one block. The poster allocates it with
// defaulTel::alloc (room for the header and the arguments) and hands it to the messenger, which
// owns it from then on and frees it with defaulTel::free.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

class CStateMachine;

struct defaulTel {
    CStateMachine* sender;
    CStateMachine* receiver;
    int32_t msgId;
    // The delay while the poster fills the header; the absolute due time (ms) once posted.
    int64_t dueTime;
    // Free for the poster (the serialized steps of one board keep their length here).
    int32_t spare;

    // The arguments start here, aligned for any of them (ints, bools, int64, fixed records).
    unsigned char* args() { return reinterpret_cast<unsigned char*>(this) + kHeaderSize; }
    const unsigned char* args() const { return reinterpret_cast<const unsigned char*>(this) + kHeaderSize; }
    size_t argSize() const { return m_argBytes; }

    // A zeroed telegram with room for argBytes of arguments; null when memory runs out.
    static defaulTel* alloc(size_t argBytes) {
        void* block = std::calloc(1, kHeaderSize + argBytes);
        if (!block) return nullptr;
        auto* tel = new (block) defaulTel();
        tel->m_argBytes = argBytes;
        return tel;
    }
    static void free(defaulTel* tel) {
        if (!tel) return;
        tel->~defaulTel();
        std::free(tel);
    }
    // A copy of header and arguments (a serialized step re-posting itself).
    static defaulTel* clone(const defaulTel* tel) {
        if (!tel) return nullptr;
        defaulTel* copy = alloc(tel->m_argBytes);
        if (!copy) return nullptr;
        std::memcpy(static_cast<void*>(copy), static_cast<const void*>(tel), kHeaderSize + tel->m_argBytes);
        return copy;
    }

    // Stores or reads a plain value at a byte offset of the arguments; false (and nothing
    // read or written) when it does not fit.
    template <class T>
    bool put(size_t offset, const T& value) {
        if (offset > m_argBytes || sizeof(T) > m_argBytes - offset) return false;
        std::memcpy(args() + offset, &value, sizeof(T));
        return true;
    }
    template <class T>
    bool get(size_t offset, T* out) const {
        if (!out || offset > m_argBytes || sizeof(T) > m_argBytes - offset) return false;
        std::memcpy(out, args() + offset, sizeof(T));
        return true;
    }

    // The header takes 32 bytes on a 32-bit layout; here it is rounded up to
    // the strictest alignment so every argument keeps its natural alignment.
    static constexpr size_t kHeaderSize = 48;

private:
    size_t m_argBytes = 0;
};
static_assert(sizeof(defaulTel) <= defaulTel::kHeaderSize, "telegram header fits its block");
static_assert(defaulTel::kHeaderSize % alignof(std::max_align_t) == 0, "arguments keep their alignment");
