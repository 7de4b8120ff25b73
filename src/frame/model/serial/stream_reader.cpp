/*
 * Turns one serialised message into a table of objects keyed by id, in a single forward pass.
 * After the header, `parse` hands each top-level record to `recordValue`, which recurses through
 * classes and arrays and returns a number, a flag, a null or the id of an object. Objects enter
 * the table through `define` once their contents are read, while references stay bare ids until
 * `ParsedStream::object` looks them up, so a reference may precede its object. Libraries and class
 * shapes are collected on the way and must appear before the records that name them. A failed
 * check throws and ends the pass.
 */
#include "frame/model/serial/stream_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "frame/model/format_error.h"
#include "frame/model/serial/object_stream.h"

namespace Rux2App::Lib::Utils::ObjectStream {
namespace {

// Inline objects nest no deeper than this in any stream of the app's records.
constexpr int kMaxDepth = 16;

[[noreturn]] void fail(std::string_view what) {
    throw FormatError(fmt::format("object stream: {}", what));
}

bool knownClass(std::string_view name) {
    for (const std::string_view known : {kProposeData, kStampData, kSaveCharaJson, kCharaJson, kPetJson, kToyData})
        if (name == known) return true;
    // List types match by prefix alone, so the rest of their name may vary; the other six must
    // match exactly.
    return name.starts_with(kIntListPrefix) || name.starts_with(kToyDataListPrefix);
}

// `primitive` counts only when `binary` is Primitive or PrimitiveArray. The Object default makes a
// member without type information read as a full record.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::Int32;
};

}  // namespace

/// Reads records from the input, each bounds-checked.
class StreamParser {
public:
    StreamParser(ParsedStream& stream, engine::ByteView bytes) : stream_(stream), bytes_(bytes) {}

    void parse() {
        if (record() != Record::SerializedStreamHeader) fail("no header");
        // The root's id comes before the root itself, so it is only stored here and checked once
        // all objects are in.
        stream_.rootId_ = i32();
        i32();  // header id
        if (i32() != 1 || i32() != 0) fail("not version 1.0");
        for (;;) {
            const Record type = record();
            if (type == Record::MessageEnd) break;
            if (type == Record::MemberReference || type == Record::MemberPrimitiveTyped)
                fail("a value outside any object");
            const StreamValue value = recordValue(type, 0);
            // A null record passes the test above but comes back with kind Null, so it is refused
            // here.
            if (value.kind != StreamValue::Kind::Object) fail("a value outside any object");
        }
        if (!stream_.objects_.contains(stream_.rootId_)) fail("no root object");
    }

private:
    // ---- Plain reads.

    std::size_t remaining() const { return bytes_.size() - at_; }

    engine::ByteView take(std::size_t count) {
        // Comparing with what remains, rather than adding to `at_`, cannot overflow for a huge
        // count. All reads go through here, so this one check bounds them.
        if (count > remaining()) fail("ends early");
        const engine::ByteView part = bytes_.subspan(at_, count);
        at_ += count;
        return part;
    }
    std::uint8_t u8() { return take(1)[0]; }
    std::int32_t i32() {
        const engine::ByteView b = take(4);
        // Lowest byte first: 01 02 00 00 gives 1 + 512 = 513. The bytes are widened to unsigned
        // before shifting so that the top one never shifts into a sign bit.
        return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                            std::uint32_t(b[3]) << 24);
    }
    Record record() { return Record(u8()); }

    // A count that each unit of which needs at least `unit` bytes of the input.
    std::size_t count(std::int32_t value, std::size_t unit) {
        // The sign is tested before the cast, which would turn -1 into a huge size. With 10 bytes
        // left and a unit of 4, the largest count accepted is 2.
        if (value < 0 || std::size_t(value) > remaining() / unit) fail("a count the input cannot hold");
        return std::size_t(value);
    }

    std::string text() {
        // The length in seven-bit groups, at most five of them.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail("a string length too long");
            const std::uint8_t byte = u8();
            // The low group comes first: AC 02 gives 44 + (2 << 7) = 300. A clear top bit marks
            // the last group.
            length |= std::uint32_t(byte & 0x7F) << shift;
            if (!(byte & 0x80)) break;
        }
        const engine::ByteView chars = take(length);
        return std::string(engine::asText(chars));
    }

    // ---- Types.

    Primitive primitive() {
        const std::uint8_t type = u8();
        // `primitiveValue` knows the width of these two types only; any other would put every
        // later read at the wrong position.
        if (type != std::uint8_t(Primitive::Boolean) && type != std::uint8_t(Primitive::Int32))
            fail(fmt::format("primitive type {}", type));
        return Primitive(type);
    }

    StreamValue primitiveValue(Primitive type) {
        if (type == Primitive::Boolean) return {StreamValue::Kind::Boolean, u8() != 0};
        return {StreamValue::Kind::Int32, i32()};
    }

    std::vector<MemberType> memberTypes(std::size_t members) {
        std::vector<MemberType> types(members);
        for (MemberType& type : types) {
            type.binary = BinaryType(u8());
            if (std::uint8_t(type.binary) > std::uint8_t(BinaryType::PrimitiveArray)) fail("unknown member type");
        }
        // All the type bytes stand together ahead of the extra information for any of them, so
        // this needs a second pass.
        for (MemberType& type : types) typeInfo(type);
        return types;
    }

    void typeInfo(MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = primitive(); break;
            // The name is read only to move past it. The class of the actual value is checked when
            // its own record arrives.
            case BinaryType::SystemClass: text(); break;
            case BinaryType::Class:
                text();
                library(i32());
                break;
            default: break;
        }
    }

    void library(std::int32_t id) {
        if (!libraries_.contains(id)) fail("an unknown library");
    }

    // ---- Objects.

    void define(std::int32_t id, StreamObject object) {
        if (!stream_.objects_.emplace(id, std::move(object)).second) fail(fmt::format("object {} twice", id));
    }

    const ClassLayout* layout(std::string name, std::size_t members) {
        if (!knownClass(name)) fail(fmt::format("a class the app does not know: {}", name));
        // Objects and metadata keep pointers to the layouts, and appending to a deque leaves the
        // addresses of its elements unchanged.
        ClassLayout& layout = stream_.layouts_.emplace_back();
        layout.name = std::move(name);
        for (std::size_t i = 0; i < members; ++i) layout.members.push_back(text());
        return &layout;
    }

    StreamValue classRecord(Record type, int depth) {
        const std::int32_t id = i32();
        const Metadata* shape;
        if (type == Record::ClassWithId) {
            // The record names an earlier object of the same class, whose member names and types
            // are reused instead of being repeated.
            const auto found = metadata_.find(i32());
            if (found == metadata_.end()) fail("a class id without its class");
            shape = &found->second;
        } else {
            std::string name = text();
            // A member name takes at least its length byte, hence the unit of 1.
            const ClassLayout* members = layout(std::move(name), count(i32(), 1));
            const bool typed =
                type == Record::ClassWithMembersAndTypes || type == Record::SystemClassWithMembersAndTypes;
            // Without types each value is a record of its own.
            std::vector<MemberType> types =
                typed ? memberTypes(members->members.size()) : std::vector<MemberType>(members->members.size());
            if (type == Record::ClassWithMembersAndTypes || type == Record::ClassWithMembers) library(i32());
            // The shape is registered before the values are read, so a nested object of the same
            // class can already refer to it. Nested classes may grow the map meanwhile, but
            // `shape` stays valid because an unordered map does not move its elements.
            const auto [entry, added] = metadata_.try_emplace(id, Metadata{members, std::move(types)});
            if (!added) fail(fmt::format("class {} twice", id));
            shape = &entry->second;
        }
        StreamObject object{.kind = StreamObject::Kind::Class, .layout = shape->layout};
        for (const MemberType& member : shape->types)
            object.values.push_back(member.binary == BinaryType::Primitive ? primitiveValue(member.primitive)
                                                                           : value(depth + 1));
        define(id, std::move(object));
        return {StreamValue::Kind::Object, id};
    }

    StreamValue arrayRecord(std::int32_t id, std::int32_t length, std::optional<Primitive> primitives, int depth) {
        // An empty `primitives` compares unequal to Int32, so arrays of records use the one-byte
        // unit, as flags do.
        const std::size_t size = count(length, primitives == Primitive::Int32 ? 4 : 1);
        // Runs of nulls cost a few bytes however long, so all arrays together may hold no more elements than the
        // input has bytes.
        if (size > elementBudget_) fail("more elements than the input can back");
        // Nothing is given back, so nested and later arrays share the budget: in a 1000-byte
        // input, an array of 600 leaves 400 and a following one of 500 is refused.
        elementBudget_ -= size;
        StreamObject array{.kind = StreamObject::Kind::Array};
        array.values.reserve(size);
        while (array.values.size() < size) {
            if (primitives) {
                array.values.push_back(primitiveValue(*primitives));
                continue;
            }
            const Record type = record();
            if (type == Record::ObjectNullMultiple256 || type == Record::ObjectNullMultiple) {
                const std::int32_t nulls = type == Record::ObjectNullMultiple256 ? u8() : i32();
                // With 3 of 8 elements read, a run may cover at most 5 more.
                if (nulls < 0 || std::size_t(nulls) > size - array.values.size()) fail("nulls past the array's end");
                // The added elements are default values, whose kind is Null.
                array.values.resize(array.values.size() + std::size_t(nulls));
            } else {
                array.values.push_back(recordValue(type, depth + 1));
            }
        }
        define(id, std::move(array));
        return {StreamValue::Kind::Object, id};
    }

    StreamValue binaryArray(int depth) {
        const std::int32_t id = i32();
        const std::uint8_t shape = u8();
        // The number of dimensions is read only if the shape byte passed; otherwise the throw
        // makes the position irrelevant.
        if (shape != 0 || i32() != 1) fail("an array of more than one dimension");
        const std::int32_t length = i32();
        MemberType element;
        element.binary = BinaryType(u8());
        if (std::uint8_t(element.binary) > std::uint8_t(BinaryType::PrimitiveArray)) fail("unknown element type");
        typeInfo(element);
        // Only plain primitives are stored without record bytes. For an element type of
        // PrimitiveArray this stays empty, and each element is read as an array record of its own.
        const std::optional<Primitive> primitives =
            element.binary == BinaryType::Primitive ? std::optional(element.primitive) : std::nullopt;
        return arrayRecord(id, length, primitives, depth);
    }

    // A value in member or element place: a record, with any libraries it needs in front.
    StreamValue value(int depth) { return recordValue(record(), depth); }

    StreamValue recordValue(Record type, int depth) {
        // Top-level records start at 0 and each member or element adds one, so depth 16 is still
        // read and 17 throws. This bounds the recursion on hostile nesting.
        if (depth > kMaxDepth) fail("nested too deep");
        while (type == Record::BinaryLibrary) {
            const std::int32_t id = i32();
            text();
            if (!libraries_.insert(id).second) fail("a library twice");
            type = record();
        }
        switch (type) {
            case Record::ClassWithId:
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: return classRecord(type, depth);
            case Record::BinaryObjectString: {
                // The id is read in its own statement because the order in which function
                // arguments are evaluated is not fixed.
                const std::int32_t id = i32();
                define(id, {.kind = StreamObject::Kind::String, .text = text()});
                return {StreamValue::Kind::Object, id};
            }
            case Record::BinaryArray: return binaryArray(depth);
            case Record::ArraySinglePrimitive: {
                const std::int32_t id = i32(), length = i32();
                return arrayRecord(id, length, primitive(), depth);
            }
            case Record::ArraySingleObject:
            case Record::ArraySingleString: {
                const std::int32_t id = i32(), length = i32();
                return arrayRecord(id, length, std::nullopt, depth);
            }
            case Record::MemberPrimitiveTyped: return primitiveValue(primitive());
            // The id is not looked up here, since its object may still follow.
            case Record::MemberReference: return {StreamValue::Kind::Object, i32()};
            case Record::ObjectNull: return {};
            default: fail(fmt::format("record type {} out of place", int(type)));
        }
    }

    ParsedStream& stream_;
    engine::ByteView bytes_;
    std::size_t at_ = 0;
    std::unordered_set<std::int32_t> libraries_;
    struct Metadata {
        const ClassLayout* layout;
        std::vector<MemberType> types;
    };
    // Keyed by the id of the object whose record first spelled the class out.
    std::unordered_map<std::int32_t, Metadata> metadata_;
    // Initialised from `bytes_`, so it must stay declared after it.
    std::size_t elementBudget_ = bytes_.size();
};

ParsedStream::ParsedStream(engine::ByteView bytes) {
    StreamParser(*this, bytes).parse();
}

const StreamObject& ParsedStream::object(std::int32_t id) const {
    const auto found = objects_.find(id);
    if (found == objects_.end()) fail(fmt::format("no object {}", id));
    return found->second;
}

}  // namespace Rux2App::Lib::Utils::ObjectStream
