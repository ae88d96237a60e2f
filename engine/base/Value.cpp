/*
 * Stores one value under a type tag and converts it on reading. Each constructor sets the tag and
 * the one field that goes with it; the readers switch on the tag and look at no other field, so
 * tag and field must be set together. Numbers held as text go through stringNumber first, and
 * narrowing to int goes through saturatingInt.
 */
#include "engine/base/Value.h"

#include <cmath>

#include "engine/base/NumberText.h"

namespace engine {

namespace {

// Shared empties that let asValueVector and asValueMap return a reference even when the type does
// not match.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

double stringNumber(const std::string& text)
{
    double value = 0.0;
    return parseNumberPrefix(text, value) ? value : 0.0;
}

} // namespace

Value::Value(bool v) : _type(Type::Boolean), _bool(v) {}
Value::Value(int v) : _type(Type::Integer), _int(v) {}
Value::Value(long long v) : _type(Type::Integer), _int(v) {}
Value::Value(double v) : _type(Type::Double), _double(v) {}
// A null pointer gives an empty String, not None; std::string must not be built from null.
Value::Value(const char* v) : _type(Type::String), _string(v != nullptr ? v : "") {}
Value::Value(std::string v) : _type(Type::String), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::Vector), _vector(std::move(v)) {}
Value::Value(ValueMap v) : _type(Type::Map), _map(std::move(v)) {}

bool Value::asBool() const
{
    switch (_type) {
    case Type::Boolean:
        return _bool;
    case Type::Integer:
        return _int != 0;
    case Type::Double:
        // NaN compares unequal to 0.0, so without the second test it would read as true.
        return _double != 0.0 && !std::isnan(_double);
    case Type::String:
        if (_string == "true") {
            return true;
        }
        if (_string == "false") {
            return false;
        }
        // The test is on the untruncated number: "0.5" is true although asInt gives 0 for it.
        return stringNumber(_string) != 0.0;
    default:
        return false;
    }
}

int Value::asInt() const
{
    switch (_type) {
    case Type::Boolean:
        return _bool ? 1 : 0;
    case Type::Integer:
        return saturatingInt(_int);
    case Type::Double:
        return saturatingInt(_double);
    case Type::String:
        return saturatingInt(stringNumber(_string));
    default:
        return 0;
    }
}

float Value::asFloat() const
{
    // A float holds whole numbers exactly only up to 2^24: 16777217 comes back as 16777216.
    return static_cast<float>(asDouble());
}

double Value::asDouble() const
{
    switch (_type) {
    case Type::Boolean:
        return _bool ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(_int);
    case Type::Double:
        return _double;
    case Type::String:
        return stringNumber(_string);
    default:
        return 0.0;
    }
}

std::string Value::asString() const
{
    switch (_type) {
    case Type::Boolean:
        return _bool ? "true" : "false";
    case Type::Integer:
        return std::to_string(_int);
    case Type::Double:
        return numberText(_double);
    case Type::String:
        return _string;
    default:
        return std::string();
    }
}

const ValueVector& Value::asValueVector() const
{
    return _type == Type::Vector ? _vector : kEmptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return _type == Type::Map ? _map : kEmptyMap;
}

bool Value::operator==(const Value& other) const
{
    // No conversion takes place here: Integer 1 and Double 1.0 are unequal, as are Integer 1 and
    // String "1".
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::None:
        return true;
    case Type::Boolean:
        return _bool == other._bool;
    case Type::Integer:
        return _int == other._int;
    case Type::Double:
        // A NaN is unequal even to itself, and so is a vector or map that contains one.
        return _double == other._double;
    case Type::String:
        return _string == other._string;
    case Type::Vector:
        return _vector == other._vector;
    case Type::Map:
        return _map == other._map;
    }
    return false;
}

} // namespace engine
