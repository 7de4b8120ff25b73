// Feeds any bytes to the reply readers as a server's reply: each reader gives a value or the fault that ends its
// routine on the error panel, and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/reply.h"
#include "net/system_fault.h"

using namespace Rux2App::Lib::Net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        const Reply reply = Reply::parse(12, body);
        checkResult(reply);
        putjsonlog(reply, 0);
        for (const auto& [key, value] : reply.json().items()) {
            try {
                (void)reply.GetIntFJ(key);
            } catch (const SystemFault&) {
            }
            try {
                (void)reply.GetIntArrayFJ(key);
            } catch (const SystemFault&) {
            }
            (void)reply.text(key);
            for (const Json& entry : reply.list(key))
                for (const auto& [name, member] : entry.items()) {
                    try {
                        (void)GetIntFJ(entry, name);
                    } catch (const SystemFault&) {
                    }
                    (void)GetTextFJ(entry, name);
                }
        }
    } catch (const SystemFault&) {
    }
    return 0;
}
