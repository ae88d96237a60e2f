#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: what the XML property-list reader returns. Reading a value as another
// type converts the way the property-list readers of the game expect (a string "12" reads as 12,
// a number reads as its decimal text, anything else gives the type's zero).
class Value {
public:
    enum class Type { None, Boolean, Integer, Double, String, Vector, Map };

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::None; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Empty when the value is not a vector / map.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    Type _type = Type::None;
    bool _bool = false;
    long long _int = 0;
    double _double = 0.0;
    std::string _string;
    ValueVector _vector;
    ValueMap _map;
};

} // namespace engine
