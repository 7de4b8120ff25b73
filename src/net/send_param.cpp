#include "net/send_param.h"

#include <nlohmann/json.hpp>

namespace Rux2App::Lib::Net {

std::string SendParam::toJson() const {
    nlohmann::ordered_json json;
    json["c"] = c;
    json["u"] = u;
    json["z"] = z;
    json["v"] = v;
    json["t"] = t;
    json["k"] = k;
    json["d"] = d;
    json["a"] = a;
    json["i"] = i;
    json["o"] = o;
    json["b"] = b;
    json["n"] = n;
    json["w"] = w;
    json["m"] = m;
    json["q"] = q;
    json["p"] = p;
    json["g"] = g;
    json["x"] = x;
    json["y"] = y;
    json["e"] = e;
    json["f"] = f;
    json["s"] = s;
    // Texts from other users pass through here: replace what is not UTF-8 rather than fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Rux2App::Lib::Net
