#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The reference sheets that come in the asset packages. Each is stored as JSON text of the same shape,
/// {"sheets": [{"name": ..., "list": [row, ...]}, ...]}, whose rows carry the members named below; numbers are
/// doubles, as the sheets hold them. `fromJson` throws `FormatError` for text of another shape, and absent members
/// read as zero or empty.
namespace Rux2App {

template <class Row>
struct SheetOf {
    std::string name;
    std::vector<Row> list;
};

/// The character parts, one sheet per toy line ("nv16" for the older one).
struct Entity_CharaInfo {
    struct Param {
        double id = 0;  ///< Part id.
        std::string name;
        double sex = 0;
        double headcolor = 0;  ///< 1: the head takes the second palette colour.
        double accbase = 0;    ///< Accessory anchor section of a body part: 0, 1 or 2.
        double acchead = 0;    ///< The same of a head part.
        double bodyindex = 0;  ///< 1: drawn behind the body.
        double geneid = 0;     ///< The part's gene class.
        std::string colors;    ///< Two palette numbers, "a,b".
    };
    using Sheet = SheetOf<Param>;
    std::vector<Sheet> sheets;

    static Entity_CharaInfo fromJson(std::string_view text);
    std::string toJson() const;
};

/// The accessories anchored to the body.
struct Entity_AccType2List {
    struct Param {
        double ItemNo = 0;
        std::string FileName;
        std::string EventFileName;
        double Type = 0;
        std::string ItemName;
    };
    using Sheet = SheetOf<Param>;
    std::vector<Sheet> sheets;

    static Entity_AccType2List fromJson(std::string_view text);
    std::string toJson() const;
};

/// The characters of messaging-service users.
struct Entity_LineCharas {
    struct Param {
        double linecid = 0;
        double toyver = 0;
        double charaid = 0;
        double accid = 0;
        double basecolor = 0;
        double headcolor = 0;
        double bodycolor = 0;
    };
    using Sheet = SheetOf<Param>;
    std::vector<Sheet> sheets;

    static Entity_LineCharas fromJson(std::string_view text);
    std::string toJson() const;
};

/// The palette rows: row index = palette version × 16 + palette number.
struct Entity_ColorPallete {
    struct Param {
        double id = 0;
        /// The members "color1" to "color13": "#RRGGBB" or empty. Only the first eight are used.
        std::array<std::string, 13> colors;
    };
    using Sheet = SheetOf<Param>;
    std::vector<Sheet> sheets;

    static Entity_ColorPallete fromJson(std::string_view text);
    std::string toJson() const;
};

/// The computer-run users: row n - 1 of the first sheet is user n.
struct Entity_NpcList2 {
    struct Param {
        double uid = 0;
        double marriage = 0;
        std::string wend;
        std::string c1name;
        double c1sex = 0, c1base = 0, c1face = 0, c1head = 0, c1body = 0;
        double c1color1 = 0, c1color2 = 0, c1color3 = 0;
        std::string c2name;
        double c2sex = 0, c2base = 0, c2face = 0, c2head = 0, c2body = 0;
        double c2color1 = 0, c2color2 = 0, c2color3 = 0;
        double pid = 0, pcolor = 0;
        std::string uname;
        double asex = 0, abase = 0, aface = 0, ahair = 0, atops = 0, abottoms = 0;
        double birthplace = 0, spot = 0, acc = 0, toyflag = 0;
    };
    using Sheet = SheetOf<Param>;
    std::vector<Sheet> sheets;

    static Entity_NpcList2 fromJson(std::string_view text);
    std::string toJson() const;
};

}  // namespace Rux2App
