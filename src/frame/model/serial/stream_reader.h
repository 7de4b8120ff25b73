#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/bytes.h"

namespace Rux2App::Lib::Utils::ObjectStream {

/// A member or element value: nothing, a number, a flag, or another object of the stream by its id.
struct StreamValue {
    enum class Kind : std::uint8_t { Null, Int32, Boolean, Object };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  ///< The number, the flag (0 or 1) or the object's id.
};

/// The members of a class, as the stream names them.
struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
};

struct StreamObject {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    const ClassLayout* layout = nullptr;  ///< Of a class.
    std::vector<StreamValue> values;      ///< A class's members in layout order, or an array's elements.
    std::string text;                     ///< Of a string.
};

/// One message read into objects by id, ready to be bound to the app's records. Only the app's six records, the
/// two list types and their arrays are accepted; anything else, and every length, count, depth or id that the
/// input cannot back, throws `FormatError`. Bytes after the message end are ignored.
class ParsedStream {
public:
    explicit ParsedStream(engine::ByteView bytes);

    const StreamObject& root() const { return object(rootId_); }
    /// The object a value refers to; throws `FormatError` for a value of another kind or an unknown id.
    const StreamObject& object(std::int32_t id) const;

private:
    friend class StreamParser;

    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, StreamObject> objects_;
    std::deque<ClassLayout> layouts_;
};

}  // namespace Rux2App::Lib::Utils::ObjectStream
