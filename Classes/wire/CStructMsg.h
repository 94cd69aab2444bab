#pragma once
// A message whose body is one fixed-size record: Set frames the record under its id; Get
// opens a received message and copies the record out (fails when the body is shorter).
#include <cstring>

#include "CCommMsg.h"

template <typename T, int ID>
class CStructMsg_B : public CCommMsg {
public:
    enum { MSG_ID = ID, RECORD_SIZE = static_cast<int>(sizeof(T)) };

    int Set(const T* record) {
        if (!record || !SetHeader(ID)) return 0;
        return PushData(record, RECORD_SIZE);
    }

    int GetBody(char* data, int len) override {
        if (!BindBody(data, len)) return 0;
        void* body = nullptr;
        if (!TakeData(&body, RECORD_SIZE)) return 0;
        std::memcpy(static_cast<void*>(&m_record), body, sizeof(T));
        return 1;
    }

    const T& GetRecord() const { return m_record; }

private:
    T m_record{};
};
