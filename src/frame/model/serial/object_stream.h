#pragma once

#include <cstdint>
#include <string_view>

/// The binary object stream (MS-NRBF) that other phones running the app read and write. The names in it are
/// binding: the app library's display name, the records' full type names and their member names.
namespace Rux2App::Lib::Utils::ObjectStream {

/// The library that the app's records belong to, as other clients expect it.
inline constexpr std::string_view kAppLibrary = "Rux2App, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::int32_t kAppLibraryId = 2;

inline constexpr std::string_view kProposeData = "Rux2App.Lib.Model.ProposeData";
inline constexpr std::string_view kStampData = "Rux2App.Lib.Model.StampData";
inline constexpr std::string_view kSaveCharaJson = "Rux2App.Lib.Model.SaveCharaJson";
inline constexpr std::string_view kCharaJson = "Rux2App.Lib.Model.CharaJson";
inline constexpr std::string_view kPetJson = "Rux2App.Lib.Model.PetJson";
inline constexpr std::string_view kToyData = "Rux2App.Lib.Model.ToyData";
inline constexpr std::string_view kToyDataArray = "Rux2App.Lib.Model.ToyData[]";
inline constexpr std::string_view kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kToyDataList =
    "System.Collections.Generic.List`1[[Rux2App.Lib.Model.ToyData, Rux2App, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
/// Other runtimes name their core library differently, so a list is known by what it holds.
inline constexpr std::string_view kIntListPrefix = "System.Collections.Generic.List`1[[System.Int32,";
inline constexpr std::string_view kToyDataListPrefix = "System.Collections.Generic.List`1[[Rux2App.Lib.Model.ToyData,";

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The primitive types of the app's records; a stream with any other fails to read.
enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8 };

}  // namespace Rux2App::Lib::Utils::ObjectStream
