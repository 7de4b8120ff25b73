#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "frame/model/format_error.h"
#include "frame/model/serial/serial_records.h"

namespace Rux2App::Lib::Utils {

/// Turns the app's serialisable records into text and back: the stored toy list (a list of `ToyData`) and the
/// `ProposeData`, `StampData` and `SaveCharaJson` that travel to other phones. The text is base64 of an object
/// stream that other clients read and write too. Reading throws `FormatError` for text that is not base64, a
/// broken stream, or one of another record.
class PrefsUtils {
public:
    PrefsUtils() = delete;

    /// Standard base64, with padding.
    template <class T>
    static std::string Serialize(const T& obj) {
        return engine::toBase64(ObjectStream::write(obj));
    }
    /// Base64url: no padding, "-" and "_" for "+" and "/".
    template <class T>
    static std::string SerializeBase64url(const T& obj) {
        return engine::toBase64Url(ObjectStream::write(obj));
    }
    template <class T>
    static T Deserialize(std::string_view str) {
        const std::optional<engine::Bytes> bytes = engine::fromBase64(str);
        if (!bytes) throw FormatError("serialised record is not base64");
        return ObjectStream::read<T>(*bytes);
    }
    /// Also reads the standard form when it uses neither "+" nor "/".
    template <class T>
    static T DeserializeBase64url(std::string_view b64urlstr) {
        const std::optional<engine::Bytes> bytes = engine::fromBase64Url(b64urlstr);
        if (!bytes) throw FormatError("serialised record is not base64url");
        return ObjectStream::read<T>(*bytes);
    }
};

}  // namespace Rux2App::Lib::Utils
