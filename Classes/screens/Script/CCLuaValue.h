#pragma once
// A typed value handed to a script function. Kinds: 0 int, 1 int64, 2 float, 3 double,
// 4 boolean, 5 string, 6 dictionary, 7 array, 8 object. Strings, dictionaries and arrays are
// owned and copied with the value; an object is retained while the value holds it and is
// pushed as a typed user object of its class name. Dictionaries and arrays are not pushed to
// scripts (a nil goes in their place).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

class CCLuaValue;
using CCLuaValueDict = std::map<std::string, CCLuaValue>;
using CCLuaValueArray = std::vector<CCLuaValue>;

class CCLuaValue {
public:
    enum Type {
        TypeInt = 0,
        TypeInt64 = 1,
        TypeFloat = 2,
        TypeDouble = 3,
        TypeBoolean = 4,
        TypeString = 5,
        TypeDict = 6,
        TypeArray = 7,
        TypeObject = 8,
    };

    // The scalar values are made inline: a script call's arguments are made on every call.
    static CCLuaValue intValue(int value) { return scalar(TypeInt, &Field::intValue, value); }
    static CCLuaValue int64Value(int64_t value) { return scalar(TypeInt64, &Field::int64Value, value); }
    static CCLuaValue floatValue(float value) { return scalar(TypeFloat, &Field::floatValue, value); }
    static CCLuaValue doubleValue(double value) { return scalar(TypeDouble, &Field::doubleValue, value); }
    static CCLuaValue booleanValue(bool value) { return scalar(TypeBoolean, &Field::booleanValue, value); }
    static CCLuaValue stringValue(const char* value);
    static CCLuaValue stringValue(const std::string& value);
    static CCLuaValue dictValue(const CCLuaValueDict& value);
    static CCLuaValue arrayValue(const CCLuaValueArray& value);
    // The object is retained; className names its script type ("Ref", "Node", …).
    static CCLuaValue refValue(engine::Ref* object, const char* className);

    CCLuaValue() { m_field.intValue = 0; }
    CCLuaValue(const CCLuaValue& other);
    CCLuaValue(CCLuaValue&& other) noexcept;
    CCLuaValue& operator=(const CCLuaValue& other);
    CCLuaValue& operator=(CCLuaValue&& other) noexcept;
    ~CCLuaValue() {
        if (m_type >= TypeString) releaseHeld();
    }

    // Frees the payload; the value is then int 0.
    void clearValue();

    Type getType() const { return m_type; }
    int asInt() const { return m_type == TypeInt ? m_field.intValue : 0; }
    int64_t asInt64() const { return m_type == TypeInt64 ? m_field.int64Value : 0; }
    float asFloat() const { return m_type == TypeFloat ? m_field.floatValue : 0.0f; }
    double asDouble() const { return m_type == TypeDouble ? m_field.doubleValue : 0.0; }
    bool asBoolean() const { return m_type == TypeBoolean && m_field.booleanValue; }
    const std::string& asString() const;
    const CCLuaValueDict* asDict() const { return m_type == TypeDict ? m_field.dictValue : nullptr; }
    const CCLuaValueArray* asArray() const { return m_type == TypeArray ? m_field.arrayValue : nullptr; }
    engine::Ref* asObject() const { return m_type == TypeObject ? m_field.objectValue : nullptr; }
    const std::string& getObjectTypename() const { return m_className; }

private:
    union Field {
        int intValue;
        int64_t int64Value;
        float floatValue;
        double doubleValue;
        bool booleanValue;
        std::string* stringValue;
        CCLuaValueDict* dictValue;
        CCLuaValueArray* arrayValue;
        engine::Ref* objectValue;
    };
    template <typename T>
    static CCLuaValue scalar(Type type, T Field::*member, T value) {
        CCLuaValue v;
        v.m_type = type;
        v.m_field.*member = value;
        return v;
    }
    void copyFrom(const CCLuaValue& other);
    // Frees the string, table or array the value owns, or releases its object.
    void releaseHeld();

    Type m_type = TypeInt;
    Field m_field;
    std::string m_className;
};
