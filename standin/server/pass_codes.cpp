#include "standin/server/pass_codes.h"

namespace standin {

// Pass codes that the toys of the older line print for a character. The names are written in the toy's own
// alphabet, whose Latin letters are the full-width ones.
const std::map<std::string, PassCharacter>& passCodes() {
    static const std::map<std::string, PassCharacter> codes = {
        {"ＡＢＣＤあいうえアイウエ２３４５", {12, 12, 12, 12, 3, 5, 0, 4, "ＰＩＰＰＯ"}},
        {"かきくけカキクケＥＦＧＨ６７８９", {13, 13, 13, 13, 6, 2, 1, 4, "ＭＩＭＩ"}},
        {"さしすせサスセタＪＫＬＭ２４６８", {14, 14, 14, 14, 1, 7, 0, 2, "ＴＯＴＯ"}},
        {"たちつてチテトナＮＰＱＲ３５７９", {15, 15, 15, 15, 4, 4, 1, 2, "ＬＵＬＵ"}},
    };
    return codes;
}

}  // namespace standin
