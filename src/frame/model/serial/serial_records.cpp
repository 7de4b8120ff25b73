/*
 * Converts the app's records to and from the binary object stream. Reading parses the bytes into a
 * `ParsedStream`, then a `Reader` on one object checks its type and fetches members by name,
 * following object values back into the stream. Writing goes the other way: a `Writer` puts out a
 * class header from a `Layout`, then bare values in that layout's order. Integer lists are only
 * referred to at first and must be written out by `pending` once the object holding them is
 * complete.
 */
#include "frame/model/serial/serial_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "frame/model/format_error.h"
#include "frame/model/serial/stream_reader.h"
#include "frame/model/serial/stream_writer.h"

namespace Rux2App::Lib::Utils::ObjectStream {
namespace {

// ---- Reading: each record from its members by name, each member checked for its kind.

[[noreturn]] void fail(std::string_view what) {
    throw FormatError(fmt::format("object stream: {}", what));
}

// A view of one class object. It keeps references only, so the `ParsedStream` must outlive it.
// Members are found by name, so their order in the stream does not matter and unknown ones are
// ignored.
class Reader {
public:
    Reader(const ParsedStream& stream, const StreamObject& object, std::string_view type)
        : stream_(stream), object_(object) {
        // The kind comes first because the layout is consulted for class objects only.
        if (object.kind != StreamObject::Kind::Class || !matches(object.layout->name, type))
            fail(fmt::format("not a {}", type));
    }

    std::int32_t number(std::string_view name) const { return expect(name, StreamValue::Kind::Int32).number; }
    bool flag(std::string_view name) const { return expect(name, StreamValue::Kind::Boolean).number != 0; }

    // A null member becomes `nullopt`, while an empty string stays an empty string.
    NullableText text(std::string_view name) const {
        const StreamValue value = member(name);
        if (value.kind == StreamValue::Kind::Null) return std::nullopt;
        const StreamObject& string = objectOf(value);
        if (string.kind != StreamObject::Kind::String) fail(fmt::format("{} is not a string", name));
        return string.text;
    }

    // A null member becomes `nullopt` and a list of size 0 an empty vector. One element that is
    // not an Int32 refuses the whole record.
    NullableInts numbers(std::string_view name) const {
        const StreamValue value = member(name);
        if (value.kind == StreamValue::Kind::Null) return std::nullopt;
        std::vector<int> numbers;
        for (const StreamValue& item : listItems(objectOf(value), kIntListPrefix)) {
            if (item.kind != StreamValue::Kind::Int32) fail(fmt::format("{} holds a non-number", name));
            numbers.push_back(item.number);
        }
        return numbers;
    }

    // Going through `expect` means that a null nested record is refused, unlike a null text or
    // list.
    Reader nested(std::string_view name, std::string_view type) const {
        return {stream_, objectOf(expect(name, StreamValue::Kind::Object)), type};
    }

    /// The items of a generic list in use: `_size` of them, which its `_items` array must hold.
    std::vector<StreamValue> listItems(const StreamObject& list, std::string_view type) const {
        // Building this reader checks the list's type before its members are touched.
        const Reader reader(stream_, list, type);
        const StreamObject& items = reader.objectOf(reader.expect("_items", StreamValue::Kind::Object));
        const std::int32_t size = reader.number("_size");
        // The array is usually longer than the list, as it has spare capacity. With `_size` 3 and
        // four array values, the first three are returned and the fourth is dropped; with `_size`
        // 5 the same array is refused.
        if (items.kind != StreamObject::Kind::Array || size < 0 || std::size_t(size) > items.values.size())
            fail("a list whose size its items do not hold");
        return {items.values.begin(), items.values.begin() + size};
    }

    // For an object value, `number` is the id under which the stream knows the object.
    const StreamObject& objectOf(const StreamValue& value) const {
        if (value.kind != StreamValue::Kind::Object) fail("a value where an object belongs");
        return stream_.object(value.number);
    }

private:
    // A type ending in a comma is a prefix, which lets a list match whatever core library follows
    // its element type. The comma also keeps a longer element name from matching. Other names must
    // be equal.
    static bool matches(std::string_view name, std::string_view type) {
        return type.ends_with(",") ? name.starts_with(type) : name == type;
    }

    // Names and values run in parallel, so the position of the name picks the value. A record
    // without the member is refused, not filled with a default.
    StreamValue member(std::string_view name) const {
        const std::vector<std::string>& members = object_.layout->members;
        const auto found = std::ranges::find(members, name);
        if (found == members.end()) fail(fmt::format("{} lacks {}", object_.layout->name, name));
        return object_.values[std::size_t(found - members.begin())];
    }

    StreamValue expect(std::string_view name, StreamValue::Kind kind) const {
        const StreamValue value = member(name);
        if (value.kind != kind) fail(fmt::format("{} has the wrong type", name));
        return value;
    }

    const ParsedStream& stream_;
    const StreamObject& object_;
};

// The names must be those of `kCharaLayout`, the spelling `accesory` included, or `member` finds
// nothing.
CharaJson readChara(const Reader& chara) {
    return {.version = chara.number("version"),
            .id = chara.number("id"),
            .gest = chara.flag("gest"),
            .kind = chara.number("kind"),
            .sex = chara.number("sex"),
            .grow = chara.number("grow"),
            .age = chara.number("age"),
            .we = chara.text("we"),
            .ws = chara.text("ws"),
            .bm = chara.number("bm"),
            .bd = chara.number("bd"),
            .gene = chara.number("gene"),
            .twins = chara.flag("twins"),
            .name = chara.text("name"),
            .parts = chara.numbers("parts"),
            .palettes = chara.numbers("palettes"),
            .accesory = chara.number("accesory"),
            .toyver = chara.number("toyver"),
            .pver = chara.number("pver")};
}

PetJson readPet(const Reader& pet) {
    return {.id = pet.number("id"),
            .name = pet.text("name"),
            .parts = pet.numbers("parts"),
            .palettes = pet.numbers("palettes")};
}

// ---- Writing: class records with member names and types, a value record's layout written once.

enum class Member : std::uint8_t { Int32, Boolean, String, IntList, Chara, Pet };

// The order of `members` governs the names, the types and the values of a record. The code that
// writes the values repeats that order by hand, so a change here needs the same change there and
// in the matching read function.
struct Layout {
    std::string_view type;
    std::vector<std::pair<std::string_view, Member>> members;
};

// This layout and the stamp's go through `writeFlat`, which writes each value as an Int32, so they
// can hold no other member type.
const Layout kProposeLayout{kProposeData,
                            {{"pid", Member::Int32},
                             {"fromuid", Member::Int32},
                             {"fromcindex", Member::Int32},
                             {"touid", Member::Int32},
                             {"tocindex", Member::Int32},
                             {"result", Member::Int32}}};
const Layout kStampLayout{kStampData, {{"sId", Member::Int32}, {"time", Member::Int32}, {"area", Member::Int32}}};
const Layout kSaveCharaLayout{kSaveCharaJson,
                              {{"enabledChara1", Member::Boolean},
                               {"enabledChara2", Member::Boolean},
                               {"enabledPet", Member::Boolean},
                               {"chara1", Member::Chara},
                               {"chara2", Member::Chara},
                               {"pet", Member::Pet},
                               {"nickname", Member::String}}};
const Layout kCharaLayout{kCharaJson,
                          {{"version", Member::Int32},
                           {"id", Member::Int32},
                           {"gest", Member::Boolean},
                           {"kind", Member::Int32},
                           {"sex", Member::Int32},
                           {"grow", Member::Int32},
                           {"age", Member::Int32},
                           {"we", Member::String},
                           {"ws", Member::String},
                           {"bm", Member::Int32},
                           {"bd", Member::Int32},
                           {"gene", Member::Int32},
                           {"twins", Member::Boolean},
                           {"name", Member::String},
                           {"parts", Member::IntList},
                           {"palettes", Member::IntList},
                           {"accesory", Member::Int32},
                           {"toyver", Member::Int32},
                           {"pver", Member::Int32}}};
const Layout kPetLayout{
    kPetJson,
    {{"id", Member::Int32}, {"name", Member::String}, {"parts", Member::IntList}, {"palettes", Member::IntList}}};
const Layout kToyLayout{kToyData, {{"id", Member::Int32}, {"uuid", Member::String}, {"title", Member::String}}};

// The platform's list: an array of its capacity, grown as items are added one by one, and a change counter.
std::int32_t capacityFor(std::size_t count) {
    // Starts at 4 and doubles: no items give 0, one to four give 4, five give 8 and nine give 16.
    std::size_t capacity = 0;
    while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;
    return std::int32_t(capacity);
}

// State for a single stream: the layouts written so far and the lists still owed. The lists are
// held as pointers into the record being written, which must stay alive and unchanged until
// `pending` has run.
class Writer : public StreamWriter {
public:
    /// A class record with its layout, or a reference to the layout when it was written before.
    void classHeader(const Layout& layout, std::int32_t id) {
        // The second character of a `SaveCharaJson` takes this path: its header is just its own id
        // and the id of the first character, whose layout it shares.
        if (const auto found = layouts_.find(layout.type); found != layouts_.end()) {
            record(Record::ClassWithId);
            i32(id);
            i32(found->second);
            return;
        }
        layouts_.emplace(layout.type, id);
        record(Record::ClassWithMembersAndTypes);
        i32(id);
        text(layout.type);
        i32(std::int32_t(layout.members.size()));
        // The format wants three separate runs: all names, then all type bytes, then the extra
        // details of those types that have any. Merging the loops would interleave them and make
        // the stream unreadable.
        for (const auto& [name, member] : layout.members) text(name);
        for (const auto& [name, member] : layout.members) u8(std::uint8_t(binaryType(member)));
        for (const auto& [name, member] : layout.members) {
            switch (member) {
                case Member::Int32:
                case Member::Boolean:
                    u8(std::uint8_t(member == Member::Int32 ? Primitive::Int32 : Primitive::Boolean));
                    break;
                // A core library type is given by name alone; the app's own types below also need
                // their library's id.
                case Member::IntList: text(kIntList); break;
                case Member::Chara:
                case Member::Pet:
                    text(member == Member::Chara ? kCharaJson : kPetJson);
                    i32(kAppLibraryId);
                    break;
                // A string has no extra detail, so nothing may be written for it.
                case Member::String: break;
            }
        }
        // The library id closes the header, and the member values must follow directly.
        i32(kAppLibraryId);
    }

    void chara(const CharaJson& c) {
        // Value records sit inline and take negative ids.
        classHeader(kCharaLayout, -newId());
        // The values carry no names, so they must keep the order of `kCharaLayout`; two swapped
        // numbers would be read back under each other's names.
        i32(c.version);
        i32(c.id);
        boolean(c.gest);
        i32(c.kind);
        i32(c.sex);
        i32(c.grow);
        i32(c.age);
        string(c.we);
        string(c.ws);
        i32(c.bm);
        i32(c.bd);
        i32(c.gene);
        boolean(c.twins);
        string(c.name);
        list(c.parts);
        list(c.palettes);
        i32(c.accesory);
        i32(c.toyver);
        i32(c.pver);
    }

    void pet(const PetJson& p) {
        // The negative id marks an inline value record here too, and the values follow
        // `kPetLayout`.
        classHeader(kPetLayout, -newId());
        i32(p.id);
        string(p.name);
        list(p.parts);
        list(p.palettes);
    }

    void toy(const ToyData& toy) {
        classHeader(kToyLayout, -newId());
        i32(toy.id);
        string(toy.uuid);
        string(toy.title);
    }

    /// A list member refers to the list, which follows the object that holds it.
    void list(const NullableInts& numbers) {
        // A missing list is written as null. An empty one still gets an id and a list of size 0,
        // so the reader can tell them apart.
        if (!numbers) return null();
        const std::int32_t id = newId();
        reference(id);
        lists_.push_back({id, &*numbers});
    }

    /// The lists referred to so far, then their arrays, in the order they were referred to.
    void pending() {
        std::vector<std::pair<std::int32_t, const std::vector<int>*>> arrays;
        // 0 stands for no list yet. The first list carries the full layout, and later ones name
        // its id.
        std::int32_t firstList = 0;
        for (const auto& [id, numbers] : lists_) {
            if (firstList == 0) {
                firstList = id;
                record(Record::SystemClassWithMembersAndTypes);
                i32(id);
                text(kIntList);
                i32(3);
                for (const std::string_view name : {"_items", "_size", "_version"}) text(name);
                for (const BinaryType type : {BinaryType::PrimitiveArray, BinaryType::Primitive, BinaryType::Primitive})
                    u8(std::uint8_t(type));
                // The first byte is the element type of the `_items` array; the other two are the
                // types of `_size` and `_version`.
                for (int i = 0; i < 3; ++i) u8(std::uint8_t(Primitive::Int32));
            } else {
                record(Record::ClassWithId);
                i32(id);
                i32(firstList);
            }
            // The array's id is handed out now and its contents come after all the lists. Two
            // lists thus go out as list, list, array, array.
            const std::int32_t array = newId();
            reference(array);
            // First `_size`, then `_version`, the change counter, which equals the count when
            // items are added one by one.
            i32(std::int32_t(numbers->size()));
            i32(std::int32_t(numbers->size()));
            arrays.push_back({array, numbers});
        }
        for (const auto& [id, numbers] : arrays) {
            record(Record::ArraySinglePrimitive);
            i32(id);
            const std::int32_t capacity = capacityFor(numbers->size());
            i32(capacity);
            u8(std::uint8_t(Primitive::Int32));
            for (const int number : *numbers) i32(number);
            // The array must hold as many values as the length announced: five numbers have a
            // capacity of 8, so three zeros follow. `_size` keeps readers from taking them for
            // items.
            for (std::size_t i = numbers->size(); i < std::size_t(capacity); ++i) i32(0);
        }
    }

private:
    // The integer list belongs to the core library and is a system class; the character and the
    // pet fall to the default as classes of the app.
    static BinaryType binaryType(Member member) {
        switch (member) {
            case Member::Int32:
            case Member::Boolean: return BinaryType::Primitive;
            case Member::String: return BinaryType::String;
            case Member::IntList: return BinaryType::SystemClass;
            default: return BinaryType::Class;
        }
    }

    // Keyed by type name; the value is the id of the first object written with that layout.
    std::map<std::string_view, std::int32_t> layouts_;
    std::vector<std::pair<std::int32_t, const std::vector<int>*>> lists_;
};

// For records of numbers only. The record is the root with id 1, and with no lists in it `pending`
// is not needed.
template <std::size_t N>
engine::Bytes writeFlat(const Layout& layout, const std::array<int, N>& values) {
    Writer writer;
    writer.classHeader(layout, 1);
    for (const int value : values) writer.i32(value);
    return writer.finish();
}

}  // namespace

engine::Bytes write(const ProposeData& r) {
    return writeFlat(kProposeLayout, std::array{r.pid, r.fromuid, r.fromcindex, r.touid, r.tocindex, r.result});
}

engine::Bytes write(const StampData& r) {
    return writeFlat(kStampLayout, std::array{r.sId, r.time, r.area});
}

engine::Bytes write(const SaveCharaJson& r) {
    Writer writer;
    writer.classHeader(kSaveCharaLayout, 1);
    writer.boolean(r.enabledChara1);
    writer.boolean(r.enabledChara2);
    writer.boolean(r.enabledPet);
    // Both characters and the pet are written even when their flags are false, since the layout
    // promises them.
    writer.chara(r.chara1);
    writer.chara(r.chara2);
    writer.pet(r.pet);
    writer.string(r.nickname);
    // Must come after the last member: any earlier, the list records would land among the member
    // values.
    writer.pending();
    return writer.finish();
}

engine::Bytes write(const std::vector<ToyData>& toys) {
    Writer writer;
    // Here the list itself is the root, with id 1, and its header is written by hand because
    // `classHeader` serves only the app's own classes.
    writer.record(Record::SystemClassWithMembersAndTypes);
    writer.i32(1);
    writer.text(kToyDataList);
    writer.i32(3);
    for (const std::string_view name : {"_items", "_size", "_version"}) writer.text(name);
    for (const BinaryType type : {BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive})
        writer.u8(std::uint8_t(type));
    // Details of the three members: the array's type name with its library, then Int32 for `_size`
    // and for `_version`.
    writer.text(kToyDataArray);
    writer.i32(kAppLibraryId);
    writer.u8(std::uint8_t(Primitive::Int32));
    writer.u8(std::uint8_t(Primitive::Int32));
    const std::int32_t array = writer.newId();
    writer.reference(array);
    writer.i32(std::int32_t(toys.size()));
    writer.i32(std::int32_t(toys.size()));

    // The general array record is needed because the elements are value records of a class; the
    // short array forms cover primitives, objects and strings.
    writer.record(Record::BinaryArray);
    writer.i32(array);
    writer.u8(0);  // one dimension
    writer.i32(1);
    // Five toys give a `_size` of 5 but eight records, the last three empty. The first record
    // carries the layout of `ToyData` and the other seven refer to it. No toys give an array of
    // length 0.
    const std::int32_t capacity = capacityFor(toys.size());
    writer.i32(capacity);
    writer.u8(std::uint8_t(BinaryType::Class));
    writer.text(kToyData);
    writer.i32(kAppLibraryId);
    // The slots beyond the list's size hold empty records, as the list's array does.
    for (std::size_t i = 0; i < std::size_t(capacity); ++i) writer.toy(i < toys.size() ? toys[i] : ToyData());
    return writer.finish();
}

template <>
ProposeData read<ProposeData>(engine::ByteView bytes) {
    // The parsed stream stays in a local because the reader only refers to it; the returned record
    // owns its values.
    const ParsedStream stream(bytes);
    const Reader r(stream, stream.root(), kProposeData);
    return {r.number("pid"),   r.number("fromuid"),  r.number("fromcindex"),
            r.number("touid"), r.number("tocindex"), r.number("result")};
}

template <>
StampData read<StampData>(engine::ByteView bytes) {
    const ParsedStream stream(bytes);
    const Reader r(stream, stream.root(), kStampData);
    return {r.number("sId"), r.number("time"), r.number("area")};
}

template <>
SaveCharaJson read<SaveCharaJson>(engine::ByteView bytes) {
    const ParsedStream stream(bytes);
    const Reader r(stream, stream.root(), kSaveCharaJson);
    // All three nested records must be present and complete, even those whose flag is false.
    return {.enabledChara1 = r.flag("enabledChara1"),
            .enabledChara2 = r.flag("enabledChara2"),
            .enabledPet = r.flag("enabledPet"),
            .chara1 = readChara(r.nested("chara1", kCharaJson)),
            .chara2 = readChara(r.nested("chara2", kCharaJson)),
            .pet = readPet(r.nested("pet", kPetJson)),
            .nickname = r.text("nickname")};
}

template <>
std::vector<ToyData> read<std::vector<ToyData>>(engine::ByteView bytes) {
    const ParsedStream stream(bytes);
    const Reader root(stream, stream.root(), kToyDataListPrefix);
    std::vector<ToyData> toys;
    // Only the first `_size` slots are visited, so the empty records that fill the array never
    // become toys.
    for (const StreamValue& item : root.listItems(stream.root(), kToyDataListPrefix)) {
        // A null slot within the size is refused by `objectOf`, and a toy's null texts stay null.
        const Reader toy(stream, root.objectOf(item), kToyData);
        toys.push_back({toy.number("id"), toy.text("uuid"), toy.text("title")});
    }
    return toys;
}

}  // namespace Rux2App::Lib::Utils::ObjectStream
