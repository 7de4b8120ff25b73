#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "frame/model/characters.h"
#include "toy/data/sheets.h"
#include "toy/data/toy_ver_info.h"

namespace Rux2App {

/// The character reference data: which asset label, colours, layering, special form and accessory anchor each part
/// of each toy generation has. Lookups that take a toy version `ver` use the older line's sheet ("nv16") below 30
/// and the others from 30 on; a part without a row answers false, 0, the default label or (0, 0).
class CharaManagement {
public:
    CharaManagement() = delete;

    /// Rebuilds every index from empty. A key twice within one index is an error of the sheets: `FormatError`.
    static void init(const Entity_CharaInfo& cinfo, const Entity_AccType2List& acclist, const ToyVerInfo& tvinf,
                     const Entity_LineCharas& lineclist);

    /// The default asset label of a toy generation.
    static std::string GetCharaLabel(int ver);
    /// The asset label of part `cid` for toy version `ver` and character toy version `tver`.
    static std::string GetAssetLabel(int ver, int tver, int cid);
    static std::optional<Entity_LineCharas::Param> getLineCharaInfo(int linecid);
    /// 2 for an accessory anchored to the body, 1 for one anchored to the head.
    static int getAccesoryType(std::string_view acode);
    /// Whether the part is drawn behind the body.
    static bool CheckBackBody(int ver, int cid);
    /// Whether the part belongs to a character of that sex.
    static bool CheckPure(int ver, int sex, int cid);
    /// 1 when the head takes the second palette colour, else 0.
    static int getHeadColorId(int ver, int cid);
    static int getGeneId(int ver, int cid);
    /// A character of one part kind, with its sheet colours and sex.
    static NuvCharaPtr GetPureChara(int cid);
    static std::vector<int> GetPureColors(int ver, int cid);
    /// The special character that replaces a mix of parts, or 0. `sex` changes nothing.
    static int GetSpCharaId(int ver, int sex, const std::vector<int>& parts);
    /// Where accessory `acode` sits on a character with parts `body` and `head` in animation frame `baseindex`
    /// (from 1), from the accessory's anchor text in lines. Text that lacks the frame's lines or numbers throws
    /// `FormatError`.
    static engine::Vec2 getAccesoryPoint(int ver, std::string_view acode, int baseindex, int body, int head,
                                         std::span<const std::string> actxt);
};

}  // namespace Rux2App
