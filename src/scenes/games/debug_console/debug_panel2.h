#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "scenes/games/debug_console/debug_panel.h"

namespace Rux2App::Title {

/// The command panel: a line of words split at spaces, the first naming the command (see the developers' guide).
/// A word missing or not a number where one is needed abandons the command where it stands, without the closing
/// "command complete.".
class DebugPanel2 final : public DebugPanel {
public:
    engine::Handle<engine::Text> view;
    engine::Handle<engine::InputField> inputf;
    /// The object whose transport the "api" command sends through.
    engine::Handle<engine::Node> webapi;
    /// The pass code that "api 36 -d" sends: a setting of the console.
    std::string samplePass = "２３４５６７８９ＡＢＣＤＥＦＧＨ";

    void init() override;
    std::string getLog() const override { return logt; }

    /// Runs the line in the input field.
    void OnExec();
    /// Runs one command line, split at every space.
    engine::Routine<> mexec(std::vector<std::string> bls);

private:
    void write(std::string text);
    void append(const std::string& text);
    void mcallend(bool ret, const engine::Value& data);
    /// The parts of a command that may stop part-way; false means abandoned.
    bool setChara(const std::vector<std::string>& words);
    bool setPet(const std::vector<std::string>& words);
    bool call(const std::string& name);
    engine::Routine<bool> api(std::vector<std::string> words);

    std::string logt;
};

}  // namespace Rux2App::Title
