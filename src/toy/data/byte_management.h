#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/draw/texture.h"
#include "frame/model/user_json.h"

namespace Rux2App {

/// The toy's codec: the packets the app writes to a toy, the readers of the toy user records that toys, the server
/// and the asset packages give, toy text, the toy bitmap, and a few conversions and dumps. Every reader of outside
/// data checks each read against the data's end and throws `FormatError`, so a caller can fall back.
class ByteManagement {
public:
    ByteManagement() = delete;

    using Bytes = engine::Bytes;
    using ByteView = engine::ByteView;
    using Code8 = std::array<std::uint8_t, 8>;

    /// "NUVEGO", at the start of every packet and record.
    static constexpr std::array<std::uint8_t, 6> NuvegoCode{'N', 'U', 'V', 'E', 'G', 'O'};
    /// The format version byte of start packets; data packets carry `DataVersionCode`.
    static constexpr std::uint8_t VersionCode = 0x29;
    static constexpr std::uint8_t DataVersionCode = 0x22;
    /// Closes every header. Bit 1 of its fourth byte marks an English toy.
    static constexpr Code8 FormatCode{0x00, 0x00, 0x00, 0x02, 0x10, 0x00, 0x01, 0x04};

    /// The two 8-byte codes the toys check: the first marks every packet to a toy, the second every genuine toy
    /// record. They are configuration; the simulated toy reads the same ones.
    struct SecurityCodes {
        Code8 one{'N', 'V', 'L', 'T', '-', 'A', 'P', 'P'};
        Code8 two{'N', 'V', 'L', 'T', '-', 'T', 'O', 'Y'};
    };
    static const SecurityCodes& securityCodes();
    static void setSecurityCodes(const SecurityCodes& codes);

    // ---- Packets to the toy. Each returns a whole packet with its checksum; an argument that does not fit the
    // ---- format throws `FormatError` and builds nothing.

    /// The 258-byte start packets of a visit, a return home and a gift.
    static Bytes GetVisitStartBytes();
    static Bytes GetBackStartBytes();
    static Bytes GetOmiyaStartBytes();
    /// The start packet of a marriage: `bkind` is the own character that marries (0 first, 1 second), `pkind` the
    /// match kind.
    static Bytes GetProposeStartBytes(int bkind, int pkind);
    /// The data packet of a visit. `toyver`, the version byte of the toy's first answer, changes nothing.
    static Bytes GetVisitBytes(int toyver);
    /// The data packet of a return home with `getpp` points and, when given, the avatar as a toy bitmap.
    static Bytes GetBackBytes(int toyver, int getpp, const engine::Texture* avt);
    /// The data packet of a gift with `getpp` points and, when given, one item's data file.
    static Bytes GetOmiyaBytes(int toyver, int getpp, std::optional<ByteView> item);
    /// The data packet of a marriage. `pdata` is the partner's toy user record, `cdata1` the partner character's
    /// 32,768-byte image; `bkind2` which of the partner's characters marries, `bkind` which of ours, `sex` our
    /// character's sex. `toyver` and `cdata2` change nothing.
    static Bytes GetProposeBytes(int toyver, int bkind2, int bkind, int pkind, int sex, int getpp, ByteView pdata,
                                 ByteView cdata1, std::optional<ByteView> cdata2, const engine::Texture* avt);
    /// Writes the avatar block (kind 3) at `offset` and its offset at 216; returns the offset after it.
    static int SetAvatar(int offset, Bytes& data, ByteView avatar);
    /// The header fields of a start packet (version 0x29) and of a data packet (0x22). `version` changes nothing.
    static Bytes& GetBytes1(int opinfo, int command, Bytes& data);
    static Bytes& GetBytes2(int opinfo, int version, int command, Bytes& data);
    /// The 16-bit sum of all the bytes.
    static std::uint16_t GetCheckSum(ByteView data);
    /// Whether the 16-bit value at `offset` is the sum of the bytes before it; false when it lies outside.
    static bool GetCheckSumResult(ByteView data, std::uint32_t offset);

    // ---- Toy user records.

    /// Reads a toy user record. `toyKey` is left for the caller; `binData` keeps the bytes.
    static ToyUserJson GetToyUserJson(ByteView data);
    /// The same from base64url text; text that is not base64, or decodes to 256 bytes or fewer, throws.
    static ToyUserJson GetToyUserJson(std::string_view base64url);
    /// The first character (`kind` 1) or the second (any other kind).
    static CharaJson GetCharaJson(ByteView data, int kind);
    static PetJson GetPetJson(ByteView data);
    /// 2 for an English toy, else 1.
    static int GetToyLang(ByteView data);
    /// Random id 3 for `kind` 3, else random id 1.
    static int GetRandomId(ByteView data, int kind);
    static Code8 GetNuvegoFormatId(ByteView data);
    /// The growth stage of a base part id: below 2 → 1, to 5 → 2, to 11 → 3, beyond → 4.
    static int GetCharaGrow(int baseId);
    /// The name in an item's data file (at least 336 bytes).
    static std::string GetItemName(ByteView data);
    /// Whether a record looks genuine: magic, security code two and growth stages. Nothing calls it.
    static bool GetVisitDataCheckResult(ByteView data);

    // ---- Toy text: pairs of (table, code); table 4 is Japanese, 8 English, 0 ends the text.

    static std::string GetNuvegoMoji(ByteView buffer);
    static std::string GetNuvegoMoji(std::string_view base64url);
    /// Two bytes a character; `lang` "ja" or "en" picks the table. A character the table lacks gets code 0.
    static Bytes getNuvegoMojiBytes(std::string_view mes, std::string_view lang);
    static const std::array<std::u32string_view, 16>& mojis();
    static const std::array<std::u32string_view, 16>& enmojis();

    // ---- The toy bitmap: a palette of 16-bit colours and the rows top first. Throws `FormatError` for a picture
    // ---- wider or higher than 255, of odd width, or of more than 255 colours.

    static Bytes GetNuvegoBmpBytes(const engine::Texture& texture);

    // ---- Conversions and dumps.

    static std::string Bin2Base64url(ByteView data);
    /// Throws `FormatError` for text that is not base64.
    static Bytes Base64url2Bin(std::string_view b64urlstr);
    static std::string String2Base64url(std::string_view str);
    /// Upper-case hex pairs, `partition` after every `setindex`-th byte (-1: after each, 0: never).
    static std::string listput(ByteView data, int setindex, std::string_view partition);
    /// Each value and a blank: 16-bit values as four hex digits, 32-bit ones as eight.
    static std::string listput(const std::vector<std::uint16_t>& data);
    static std::string listput(const std::vector<std::uint32_t>& data);
    /// Writes `data` to `folder`/`fname`.bin.
    static void binput(const std::string& folder, const std::string& fname, ByteView data);
    /// Reads pairs of upper-case hex digits; throws `FormatError` for an odd count.
    static Bytes StringToByteArray(std::string_view hex);
    static int GetHexVal(char hex);
};

}  // namespace Rux2App
