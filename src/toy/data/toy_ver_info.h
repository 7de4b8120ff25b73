#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Rux2App {

/// Which asset label each toy generation's characters are drawn from. Stored as JSON text with these members.
struct ToyVerInfo {
    struct VerInfo {
        std::string label;
        std::vector<int> verCodes;  ///< Toy versions that use this label.
        int tidCode = 0;            ///< Above 0: a character toy version that uses it.
        int limitCid = 0;           ///< The highest part id it holds.
    };

    int rux2ver = 0;  ///< The first version of the newer generation.
    std::string ruxlabel;
    std::string rux2label;
    std::vector<VerInfo> ruxinfos;
    std::vector<VerInfo> rux2infos;

    /// Throws `FormatError` for text of another shape.
    static ToyVerInfo fromJson(std::string_view text);
    std::string toJson() const;
};

}  // namespace Rux2App
