#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "frame/model/family_tree.h"
#include "frame/model/records.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {

/// The profile scenes on the stage: the avatar's pictures come from the built content, as the connector would serve
/// them, and the scenes that the profiles open or return to stand by as stubs.
class ProfileStage : public StageTest {
protected:
    ProfileStage();

    /// The text of the object, or "(none)".
    std::string textOf(std::string_view path);
    /// Taps and lets the answer or animation of the tap play out a little.
    bool press(std::string_view path, int frames = 6);
    /// The cells of the list in the open window, in order.
    std::vector<engine::Node*> cells(const std::string& window, std::string_view name);
    /// Taps the middle of a cell, which shares its name with the list's others.
    bool pressCell(engine::Node* cell, int frames = 6);

    std::vector<std::string> removed;
    /// What the awards' overlay and the proposal were opened with, each time, by label.
    std::map<std::string, std::vector<engine::Values>> opened;
};

/// A grown-up character of the content with a name, generation and growth stage of the test's choosing.
Model::NuvCharaPtr charaOf(int id, int sex, const std::string& name, int generation = 1, int grow = 4);
/// A generation of a family tree.
Model::FamilyTreePtr generation(int number, Model::NuvCharaPtr chara, Model::NuvCharaPtr spouse = nullptr,
                                Model::NuvCharaPtr twin = nullptr);

}  // namespace Rux2App::testing
