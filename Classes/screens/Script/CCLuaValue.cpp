/*
 * Makes, copies, moves and frees script values held as a type tag plus a union. Strings,
 * dictionaries and arrays sit in heap objects owned by one value, so a copy allocates its own,
 * while an engine object is shared through its reference count. Moves hand the payload over and
 * leave the source as int 0, so a payload is freed once.
 */
#include "CCLuaValue.h"

#include "engine/Ref.h"

namespace {
// asString answers by reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
}

CCLuaValue CCLuaValue::stringValue(const char* value) {
    return stringValue(std::string(value ? value : ""));
}

CCLuaValue CCLuaValue::stringValue(const std::string& value) {
    CCLuaValue v;
    v.m_type = TypeString;
    v.m_field.stringValue = new std::string(value);
    return v;
}

CCLuaValue CCLuaValue::dictValue(const CCLuaValueDict& value) {
    CCLuaValue v;
    v.m_type = TypeDict;
    v.m_field.dictValue = new CCLuaValueDict(value);
    return v;
}

CCLuaValue CCLuaValue::arrayValue(const CCLuaValueArray& value) {
    CCLuaValue v;
    v.m_type = TypeArray;
    v.m_field.arrayValue = new CCLuaValueArray(value);
    return v;
}

CCLuaValue CCLuaValue::refValue(engine::Ref* object, const char* className) {
    CCLuaValue v;
    v.m_type = TypeObject;
    v.m_field.objectValue = object;
    // Pairs with the release in releaseHeld. A null object is allowed and reaches scripts as nil.
    if (object) object->retain();
    v.m_className = className ? className : "Ref";
    return v;
}

CCLuaValue::CCLuaValue(const CCLuaValue& other) {
    m_field.intValue = 0;
    copyFrom(other);
}

CCLuaValue::CCLuaValue(CCLuaValue&& other) noexcept
    : m_type(other.m_type), m_field(other.m_field), m_className(std::move(other.m_className)) {
    // Without this reset both values would free the same pointer. Int 0 owns nothing, so the
    // source's destructor has nothing to release.
    other.m_type = TypeInt;
    other.m_field.intValue = 0;
}

CCLuaValue& CCLuaValue::operator=(const CCLuaValue& other) {
    if (this != &other) {
        // The copy is finished before the old payload is freed, so a dictionary value can be
        // assigned one of its own elements.
        CCLuaValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CCLuaValue& CCLuaValue::operator=(CCLuaValue&& other) noexcept {
    if (this != &other) {
        clearValue();
        m_type = other.m_type;
        m_field = other.m_field;
        m_className = std::move(other.m_className);
        other.m_type = TypeInt;
        other.m_field.intValue = 0;
    }
    return *this;
}

void CCLuaValue::clearValue() {
    // Comes first, while m_type still tells which union member is live.
    releaseHeld();
    m_type = TypeInt;
    m_field.intValue = 0;
    m_className.clear();
}

void CCLuaValue::releaseHeld() {
    switch (m_type) {
        case TypeString:
            delete m_field.stringValue;
            break;
        case TypeDict:
            delete m_field.dictValue;
            break;
        case TypeArray:
            delete m_field.arrayValue;
            break;
        case TypeObject:
            if (m_field.objectValue) m_field.objectValue->release();
            break;
        default:
            break;
    }
}

const std::string& CCLuaValue::asString() const {
    return m_type == TypeString && m_field.stringValue ? *m_field.stringValue : kEmpty;
}

void CCLuaValue::copyFrom(const CCLuaValue& other) {
    m_type = other.m_type;
    m_className = other.m_className;
    switch (other.m_type) {
        case TypeString:
            m_field.stringValue = new std::string(*other.m_field.stringValue);
            break;
        case TypeDict:
            m_field.dictValue = new CCLuaValueDict(*other.m_field.dictValue);
            break;
        case TypeArray:
            m_field.arrayValue = new CCLuaValueArray(*other.m_field.arrayValue);
            break;
        case TypeObject:
            m_field.objectValue = other.m_field.objectValue;
            // Both values now hold the object, and each will release it once.
            if (m_field.objectValue) m_field.objectValue->retain();
            break;
        default:
            m_field = other.m_field;
            break;
    }
}
