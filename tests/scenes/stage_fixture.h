#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/package.h"
#include "engine/scene/component.h"
#include "frame/interfaces/connector.h"
#include "frame/model/player.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_manager.h"
#include "tests/support/harness.h"

namespace Rux2App::testing {

/// The connector as a scene meets it: pictures and texts come from the built content's asset packages, and every
/// other label is answered by the test's script after its wait. Calls without a script are kept unanswered, as a
/// toy that never replies would leave them.
class StageConnector final : public engine::Component, public Lib::Net::IConnector {
public:
    struct Serve {
        float wait = 0;
        std::function<void(Lib::Events::GameCall&)> answer;
    };
    std::map<std::string, Serve> serves;
    /// Each call but the asset ones, as "label:parameters".
    std::vector<std::string> sent;
    /// The same calls themselves.
    std::vector<Lib::Events::CallPtr> calls;
    /// The calls that no script answers.
    std::vector<Lib::Events::CallPtr> pending;

    engine::RoutineHandle send(Lib::Events::CallPtr call) override;
    /// How often the label was sent.
    int count(const std::string& label) const;
    /// The last call of the label; null when there was none.
    Lib::Events::CallPtr last(const std::string& label) const;

private:
    engine::Routine<> serve(Lib::Events::CallPtr call);
    engine::PackagePtr package(const std::string& key);
    std::map<std::string, engine::PackagePtr> opened_;
};

/// A headless app with the real view and sound services, the character sheets of the built content, a player with
/// two grown-up characters and a pet, and the scene labels that the test defines.
class StageTest : public ::testing::Test {
protected:
    StageTest();
    ~StageTest() override;

    /// A scene that only says which it is, for the places the scenes under test leave to.
    void defineStub(const std::string& label);
    /// Changes to the scene through the view service and waits until its cover has gone.
    void open(const std::string& label, engine::Values parameter);
    /// Steps until the view service is idle.
    void settle();
    /// The scenes loaded now, bottom up.
    std::vector<std::string> loaded();
    /// Saves the screen as it is now on a 1280x720 window, a 4:3 and a 21:9 one, as NAME_720p, NAME_4x3 and
    /// NAME_21x9, and goes back to the usual shape; the show does not move meanwhile.
    void shotsOfEveryShape(std::string_view name);
    /// Whether the object by that path or name exists and shows.
    bool shows(std::string_view path);

    /// The screen the scenes are played on.
    static constexpr int kWidth = 1820, kHeight = 1024;
    nuvlet::testing::Harness play;
    engine::Handle<Lib::View::ViewManager> view;
    engine::Handle<StageConnector> connector;
    std::shared_ptr<Lib::Model::Player> player;
};

/// A grown-up character of the built content.
Lib::Model::NuvCharaPtr grownUp(int id, int sex, const std::string& name, const std::string& ending = "");

/// Another user with one or two grown-up characters.
Lib::Model::UserPtr townUser(int id, int chara1, int sex, int chara2 = 0, bool pet = false);

}  // namespace Rux2App::testing
