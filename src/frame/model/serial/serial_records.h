#pragma once

#include <vector>

#include "engine/core/bytes.h"
#include "frame/model/app_data.h"
#include "frame/model/records.h"

/// The app's records as object streams. The writers give the serialiser's whole working buffer (the message, then
/// zeros up to 256, 512, 1024 ... bytes); the readers stop at the message end and throw `FormatError` for a stream
/// that is broken, holds anything but the app's records, or whose root is another record.
namespace Rux2App::Lib::Utils::ObjectStream {

engine::Bytes write(const ProposeData& record);
engine::Bytes write(const StampData& record);
engine::Bytes write(const SaveCharaJson& record);
engine::Bytes write(const std::vector<ToyData>& toys);

template <class T>
T read(engine::ByteView bytes);
template <>
ProposeData read<ProposeData>(engine::ByteView bytes);
template <>
StampData read<StampData>(engine::ByteView bytes);
template <>
SaveCharaJson read<SaveCharaJson>(engine::ByteView bytes);
template <>
std::vector<ToyData> read<std::vector<ToyData>>(engine::ByteView bytes);

}  // namespace Rux2App::Lib::Utils::ObjectStream
