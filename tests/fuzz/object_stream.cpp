// Other users' object streams reach the app through the server: any bytes must read as a record or fail cleanly,
// and whatever reads must write and read back the same.
#include <cstdlib>

#include "frame/model/format_error.h"
#include "frame/model/serial/serial_records.h"

namespace {

using namespace Rux2App;
namespace Stream = Lib::Utils::ObjectStream;

template <class T>
void roundTrip(engine::ByteView bytes) {
    try {
        const T record = Stream::read<T>(bytes);
        if (!(Stream::read<T>(Stream::write(record)) == record)) std::abort();
    } catch (const FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ByteView bytes(data, size);
    roundTrip<SaveCharaJson>(bytes);
    roundTrip<std::vector<ToyData>>(bytes);
    roundTrip<StampData>(bytes);
    roundTrip<ProposeData>(bytes);
    return 0;
}
