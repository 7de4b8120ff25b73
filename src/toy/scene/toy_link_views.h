#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frame/model/app_data.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::ToyLink {

/// The toy list's event: a command ("delete") about one stored toy; and a toy command's result by its number, which
/// the scene keeps for a listener of its own.
class ToyLinkEventHandler final : public engine::Component {
public:
    static inline engine::Event<std::string, Model::ToyData> OnToyListActionEvent;
    static inline engine::Event<int> OnBLEResultEvent;

    void OnToyListAction(const std::string& cmd, const Model::ToyData& data) { OnToyListActionEvent.raise(cmd, data); }
    void OnBLEResult(int cmd) { OnBLEResultEvent.raise(cmd); }
};

/// The top view's pass-code button: `btn1` for a user linked by pass code (say goodbye), else `btn2` (type one).
class View1 final : public engine::Component {
public:
    engine::Handle<engine::Node> btn1, btn2;

protected:
    void onEnable() override;
};

/// Shows one or two characters: the player's after a link, or the two that went home.
class View5 final : public engine::Component {
public:
    std::array<engine::Handle<View::CharaBehaviour>, 2> charas;
    /// Each character's name plate.
    std::array<engine::Handle<engine::Text>, 2> names;

    void init(const Model::User& user);
    void init(Model::NuvCharaPtr first, Model::NuvCharaPtr second);

protected:
    void onEnable() override;

private:
    void show(int place, const Model::NuvCharaPtr& chara);
};

/// The animation events of a view's two characters: a cheer and a glad pose as they appear, then idling.
class ToyLinkEventController final : public engine::Component {
public:
    /// The two character views' objects; the second may be hidden.
    engine::Handle<engine::Node> ch1_1, ch1_2;

    /// "idle" sets them idling; "glad" cheers and holds them in their first glad pose; any other name is only logged.
    void PrintEvent(const std::string& s);
};

/// The error view: one of its texts, chosen by the option.
class View8 final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> texts;

    /// Shows texts[option[0] - 1].
    void init(const engine::Values& option);
};

/// The stored toys, one row each, and an empty place where there is none.
class View11 final : public engine::Component {
public:
    engine::Handle<ToyLinkEventHandler> handler;
    std::vector<engine::Handle<engine::Node>> toys;
    /// Each row's title, in the order of `toys`.
    std::vector<engine::Handle<engine::Text>> titles;
    std::vector<engine::Handle<engine::Node>> spaces;

    void touchToy(int index);
    int GetDeleteIndex() const { return mdeleindex; }
    /// A command's answer about the stored toys: the list is drawn again on success; a failure is only logged.
    void mgettoylist(bool success, const engine::Value& data);

protected:
    void onEnable() override;

private:
    void redraw();

    bool mready = false;
    int mdeleindex = 0;
};

/// The pass-code fields: four of four characters each.
class View12 final : public engine::Component {
public:
    std::vector<engine::Handle<engine::InputField>> inputs;
    /// [0] clears, [1] registers.
    std::array<engine::Handle<engine::Button>, 2> btns;

    /// Empties every field and focuses the first.
    void touchFirst();
    void touchInput();
    /// Runs on every change of a field.
    void InputUpdate();
    const std::string& getPass() const { return minputpass; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string minputpass;
    bool mupdating = false;
};

/// An overlay that shows one text of its kind, with one of two sets of buttons.
class Overlay final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> texts;
    std::array<engine::Handle<engine::Node>, 2> btns;
    /// The kinds that show the second set of buttons.
    std::vector<int> secondSet;

    void init(int kind);

protected:
    void onEnable() override;

private:
    void hideAll();
};

/// The confirmation overlay and the error overlay differ only in which kinds take the second set of buttons.
using View13 = Overlay;
using View14 = Overlay;

}  // namespace Rux2App::ToyLink
