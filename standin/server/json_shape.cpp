#include "standin/server/json_shape.h"

namespace standin {

bool jsonWithin(std::string_view text, int maxDepth, std::size_t maxValues) {
    int depth = 0;
    // Every value but the outermost follows an opening bracket or a comma, so counting those counts the values.
    std::size_t values = 0;
    bool quoted = false, escaped = false;
    for (const char c : text) {
        if (quoted) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                quoted = false;
            continue;
        }
        switch (c) {
            case '"': quoted = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return false;
                [[fallthrough]];
            case ',':
                if (++values > maxValues) return false;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return true;
}

}  // namespace standin
