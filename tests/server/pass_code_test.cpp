#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "harness.h"
#include "standin/server/pass_codes.h"
#include "toy/data/byte_management.h"

namespace standin::testing {
namespace {

using Rux2App::ByteManagement;

TEST(PassCode, EveryCharacterKeepsItsNameThroughTheToysText) {
    Harness h;
    Phone phone = h.join();
    ASSERT_FALSE(passCodes().empty());
    for (const auto& [code, character] : passCodes()) {
        const Json chara = h.send(phone, 36, {{"w", code}})["RuxChara"];
        const std::string sent = chara["chara_name"];
        const std::string name = ByteManagement::GetNuvegoMoji(std::string_view(sent));
        EXPECT_EQ(name, character.name) << code;
        // Nothing may be lost to a blank: the English toys' alphabet writes it back byte for byte.
        EXPECT_EQ(engine::text::decode(name).find(U'\u3000'), std::u32string::npos) << code;
        EXPECT_EQ(ByteManagement::Bin2Base64url(ByteManagement::getNuvegoMojiBytes(name, "en")), sent) << code;
    }
    EXPECT_EQ(h.send(phone, 36, {{"w", "ＸＸＸＸ"}})["ResultDetail"], 1);
}

}  // namespace
}  // namespace standin::testing
