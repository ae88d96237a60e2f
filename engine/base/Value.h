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
//
// In detail:
// - asInt: a double truncates toward zero and saturates at the int range (NaN gives 0); a 64-bit
//   integer saturates; a boolean is 0 or 1; a string reads its leading decimal number as atoi and
//   atof do ("12" and "12.7" give 12, " 7 apples" gives 7, "abc" gives 0).
// - asDouble / asFloat: the same, without truncation ("1.5e3" gives 1500).
// - asBool: a number is true when not 0 (NaN is false); a string "true" / "false" is that,
//   another string is true when its leading number is not 0.
// - asString: integers in decimal, doubles as the shortest text that reads back the same
//   ("0.1", "3"), booleans "true" / "false"; vectors, maps and None give "".
// Numbers are read and written without regard to the C library's locale.
class Value {
public:
    enum class Type { None, Boolean, Integer, Double, String, Vector, Map };

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    // Property-list integers are 64-bit; asInt saturates them.
    explicit Value(long long v);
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
