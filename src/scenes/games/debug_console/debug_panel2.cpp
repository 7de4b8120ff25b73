/*
 * Runs the commands typed into the debug console and shows their output. OnExec splits the input
 * at spaces and starts mexec, where the first word picks the command; the longer ones go on to
 * call, setChara, setPet or api, and a false from these ends the command without the "command
 * complete." line. The output lives in `logt`, which write replaces and append extends.
 */
#include "scenes/games/debug_console/debug_panel2.h"

#include <optional>

#include "engine/assets/shipped.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/interfaces/debugger.h"
#include "frame/manager_object.h"
#include "frame/model/pet.h"
#include "frame/model/player.h"
#include "frame/model/test_user.h"
#include "net/api_executable.h"
#include "scenes/games/debug_console/visit_dump.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Title {

using namespace engine;
using namespace Lib;
using namespace Lib::Model;

namespace {

constexpr const char* complete = "\ncommand complete.";

/// The word at `index` read as a decimal integer; nothing when it is missing or no number.
std::optional<int> number(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? text::toInt(words[index]) : std::nullopt;
}

/// Every part of the text split at ",", each a decimal integer; nothing when one is not.
std::optional<std::vector<int>> numbers(const std::string& list) {
    std::vector<int> values;
    for (const std::string& part : text::split(list, ',')) {
        const std::optional<int> value = text::toInt(part);
        // One bad part refuses the whole list, so callers never work on a shortened one: "1,x,3"
        // gives nothing, not two values.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

UserPtr npc(int id, int sex, int cid) {
    return TestUser(id, UserKind::NPC, UserType::RUX2, sex, cid);
}

}  // namespace

void DebugPanel2::init() {
    if (inputf) inputf->setText("");
    write("no log");
}

void DebugPanel2::OnExec() {
    if (!inputf) return;
    startRoutine(mexec(text::split(inputf->text(), ' ')));
}

void DebugPanel2::write(std::string text) {
    logt = std::move(text);
    if (view) show(*view, logt);
}

void DebugPanel2::append(const std::string& text) {
    write(logt + text);
}

void DebugPanel2::mcallend(bool, const Value& data) {
    append("\ncall end:" + data.toString());
}

// The words are taken by value because the routine can suspend in `api`, when the caller's
// temporary list is long gone.
Routine<> DebugPanel2::mexec(std::vector<std::string> bls) {
    const std::string command = bls.empty() ? "" : bls[0];
    const auto word = [&](std::size_t index) -> std::optional<std::string> {
        return index < bls.size() ? std::optional(bls[index]) : std::nullopt;
    };
    AppData& app = ManagerObject::app;

    if (command == "dc") {
        write("debug code " + std::to_string(app.debugCode));
    } else if (command == "dcset") {
        if (!word(1)) co_return;
        write("debug code set " + *word(1));
        // Read after the echo, so "dcset x" still shows what was typed, but leaves the code as it
        // was and prints no completion line.
        const std::optional<int> code = number(bls, 1);
        if (!code) co_return;
        app.debugCode = *code;
    } else if (command == "clear") {
        write("clear ");
        if (!word(1)) co_return;
        if (*word(1) == "-p") {
            append("savedPrefs");
            SettingsStore& settings = engine().platform().settings;
            settings.deleteAll();
            settings.save();
        }
    } else if (command == "dcsend") {
        // Takes exactly three words, so the values are joined by commas without spaces: "dcsend
        // name 1,2" hands a receiver "name" and the list "1", "2".
        if (bls.size() == 3) {
            write("debug command send : ");
            if (Scene* scene = engine().scenes().active()) {
                // Goes through the root nodes only, and each root with a receiver gets the
                // command, not just the first.
                for (Node& root : scene->roots()) {
                    auto* receiver = root.get<Utils::IDebugReceiver>();
                    if (!receiver) continue;
                    append(scene->name() + " dreceive " + bls[1] + " " + bls[2]);
                    receiver->dreceive(bls[1], text::split(bls[2], ','));
                }
            }
        }
    } else if (command == "splay") {
        write("sound play ");
        if (!word(2)) co_return;
        const std::string id = text::split(*word(2), ',').front();
        const std::optional<int> sound = text::toInt(id);
        // In range, since a word at 2 means there is one at 1.
        const std::string& kind = bls[1];
        if (kind == "-s" || kind == "-j" || kind == "-b") {
            append((kind == "-s" ? "se " : kind == "-j" ? "jingle " : "bgm ") + id);
            if (!sound) co_return;
            if (kind == "-s") Parts::playSe(*sound);
            if (kind == "-j") Parts::playJingle(*sound);
            if (kind == "-b") Parts::playBgm(*sound, true);
        }
    } else if (command == "sstop") {
        write("soud stop bgm ");
        Parts::stopBgm();
    } else if (command == "call") {
        if (!word(1)) co_return;
        write("game call " + *word(1));
        if (!call(*word(1))) co_return;
    } else if (command == "set") {
        if (!word(1)) co_return;
        write("set " + *word(1));
        if (*word(1) == "chara" && !setChara(bls)) co_return;
        if (*word(1) == "pet" && !setPet(bls)) co_return;
    } else if (command == "api") {
        // Awaited, so the completion line comes after the answer, unlike with `call`.
        if (!co_await api(bls)) co_return;
    }
    append(complete);
}

bool DebugPanel2::call(const std::string& name) {
    // Other names send nothing and still count as complete.
    if (name != "kekkon" && name != "rresult") return true;
    // Both send the player; before a login there is none, and nothing is sent.
    const PlayerPtr player = ManagerObject::player;
    if (!player || !ManagerObject::connect) return false;
    std::string label;
    Values parameter;
    if (name == "kekkon") {
        UserPtr partner = TestUser(1, UserKind::ANOTHER, UserType::RUX2, 1, 17, 17);
        CharaJson chara;
        chara.id = 17;
        chara.sex = 1;
        chara.parts = std::vector<int>{16, 17, 24, 24};
        chara.palettes = std::vector<int>{5, 4, 4};
        partner->chara1->init(chara);
        // Without the shipped visit data the partner keeps its own `binVisit`, and the call is
        // sent all the same.
        if (const TextAssetPtr visit = shippedText("toy/visit_hutago1")) partner->binVisit = visit->bytes;
        label = "BLEKekkon";
        parameter = {0, player, 0, partner, 0};
    } else {
        PartyData party;
        party.roomId = 1;
        // Only the player is real; the others are npcs with the ids 2 to 8. The third value splits
        // the eight into two fours, and the first of each four carries `true`.
        party.members = {PartyMember(player, 0, 0, true, "0"),         PartyMember(npc(2, 0, 17), 0, 0, false, "0"),
                         PartyMember(npc(3, 0, 20), 0, 0, false, "0"), PartyMember(npc(4, 0, 24), 0, 0, false, "0"),
                         PartyMember(npc(5, 1, 18), 0, 1, true, "0"),  PartyMember(npc(6, 1, 19), 0, 1, false, "0"),
                         PartyMember(npc(7, 1, 22), 0, 1, false, "0"), PartyMember(npc(8, 1, 23), 0, 1, false, "0")};
        // These agree with the list above: counted from zero, place 4 holds npc 5 and place 5
        // holds npc 6. Reordering the members means changing these too.
        const std::vector<AskData> asks{{.askIndex = 4, .askUid = 5, .result = 1},
                                        {.askIndex = 5, .askUid = 6, .result = 1}};
        label = "GetRoomResult";
        parameter = {party, asks};
    }
    // Nothing waits for the answer here; mcallend adds it to whatever `logt` holds when it comes,
    // even the output of a later command.
    Parts::send(*this, std::move(label), std::move(parameter),
                [this](bool ok, const Value& data) { mcallend(ok, data); });
    return true;
}

bool DebugPanel2::setChara(const std::vector<std::string>& words) {
    if (words.size() != 4) {
        append("\ncommand failed");
        return false;
    }
    append(" " + words[2]);
    const std::optional<std::vector<int>> values = numbers(words[3]);
    if (!values) return false;
    if (values->size() != 9) {
        append("\nparameter failed");
        return false;
    }
    // The id serves twice, as it is also the first part. "0,17,16,17,18,5,4,4,0" gives sex 0, id
    // 17, parts 17, 16, 17, 18, palettes 5, 4, 4 and accesory 0.
    const std::vector<int>& v = *values;
    CharaJson record;
    record.sex = v[0];
    record.id = v[1];
    record.parts = std::vector<int>{v[1], v[2], v[3], v[4]};
    record.palettes = std::vector<int>{v[5], v[6], v[7]};
    record.accesory = v[8];
    record.name = "ぬぶれっと";
    if (words[2] != "1" && words[2] != "2") return true;
    const PlayerPtr player = ManagerObject::player;
    if (!player) return false;
    auto chara = std::make_shared<NuvChara>(record.id);
    chara->init(record);
    (words[2] == "1" ? player->chara1 : player->chara2) = std::move(chara);
    return true;
}

bool DebugPanel2::setPet(const std::vector<std::string>& words) {
    if (words.size() < 3) return false;
    const std::optional<std::vector<int>> values = numbers(words[2]);
    if (!values || values->size() < 3) return false;
    const PlayerPtr player = ManagerObject::player;
    if (!player) return false;
    // Numbers after the third are ignored: "20,3,5" gives id 20, parts 20 and 3, and palette 5.
    const std::vector<int>& v = *values;
    auto pet = std::make_shared<NuvPet>(v[0]);
    pet->init(
        PetJson{.id = v[0], .name = "", .parts = std::vector<int>{v[0], v[1]}, .palettes = std::vector<int>{v[2]}});
    player->pet = std::move(pet);
    return true;
}

// The result tells mexec whether to add the completion line, not whether the request succeeded: an
// unlisted number, a missing transport and a failed answer all print their own outcome and return
// true.
Routine<bool> DebugPanel2::api(std::vector<std::string> words) {
    if (words.size() < 2) co_return false;
    write("exec api c" + words[1]);
    const std::optional<int> no = number(words, 1);
    if (!no) co_return false;
    const AppData& app = ManagerObject::app;
    Net::SendParam param;
    param.c = *no;
    param.u = app.userId;
    param.z = app.loginCode;
    const std::optional<std::string> arg = words.size() > 2 ? std::optional(words[2]) : std::nullopt;
    switch (*no) {
        case 15: {
            // "api 15 3,7" sets `g` to 3 and `f` to 7; further numbers are ignored, and fewer than
            // two end the command unsent.
            const std::optional<std::vector<int>> pair = arg ? numbers(*arg) : std::nullopt;
            if (!pair || pair->size() < 2) co_return false;
            param.g = (*pair)[0];
            param.f = (*pair)[1];
            break;
        }
        case 16:
        case 18:
        case 46: break;
        case 17:
            if (!arg) co_return false;
            param.d = *arg;
            break;
        case 36:
            if (!arg) co_return false;
            param.w = *arg == "-d" ? samplePass : *arg;
            if (*arg == "-d") write("pass = " + masked(param.w));
            break;
        case 48:
            if (!arg) co_return false;
            // Keeps what stands before the first comma; without one find gives npos, and substr
            // takes the whole word.
            param.m = arg->substr(0, arg->find(','));
            break;
        default: append("\nfailed:"); co_return true;
    }
    // Null both when no node has been named through setConsoleTransport and when the named node
    // carries no transport.
    auto* transport = webapi ? webapi->get<Net::IApiExecutable>() : nullptr;
    if (!transport) {
        append("\nsuccess:False\nno transport");
        co_return true;
    }
    // `param` lives in this routine's frame, so it outlasts the wait even if the transport only
    // refers to it.
    const Net::ApiAnswer answer = co_await transport->exec(param);
    append(std::string("\nsuccess:") + text::fromBool(answer.ok) + "\n" + answer.text);
    co_return true;
}

}  // namespace Rux2App::Title
