/*
 * Sets up the stage on which the profile scenes are tested and offers the helpers that read and
 * tap them. The constructor defines the real profile scenes, puts stubs and spies in place of
 * their neighbours, and lets the connector answer with avatar pictures read from the built
 * content. Tests then open a scene, tap by path or by cell, and look at the shown texts, the
 * removed scenes and the parameters that the spies heard. The free functions build characters and
 * family tree rows for the connector's answers.
 */
#include "tests/scenes/profile_fixture.h"

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "net/resource_manager.h"
#include "scenes/home/profile/profile_exchange_layout.h"
#include "scenes/home/profile/profile_layout.h"
#include "scenes/home/profile/profile_setup.h"
#include "scenes/town/profile/town_profile_layout.h"

namespace Rux2App::testing {

using namespace engine;
using namespace Lib::Model;

namespace {

// Gives null when the file cannot be read. The callers then still list every id, but with a null
// sprite.
PackagePtr avatarPackage(const std::string& key) {
    const auto bytes = files::read(std::string(BuildInfo::contentDir) + "/asset/v7/Android/avatar/" + key);
    return bytes ? Package::open(*bytes) : nullptr;
}

/// What the connector answers for the avatar's thumbnails and parts, read from the built content.
AvatarInfoData avatarInfo() {
    AvatarInfoData info;
    info.idlist = Lib::Net::avatarIds();
    const PackagePtr thumbs = avatarPackage("thumbnails");
    for (const auto& sex : info.idlist)
        for (const auto& group : sex)
            for (const int id : group)
                info.thumbs[std::to_string(id)] = thumbs ? thumbs->sprite(std::to_string(id)) : nullptr;
    return info;
}

AvatarResourceData avatarParts() {
    AvatarResourceData parts;
    parts.idlist = Lib::Net::avatarIds();
    parts.tlevels = Lib::Net::avatarTopsLevels();
    parts.blevels = Lib::Net::avatarBottomsLevels();
    const PackagePtr sprites = avatarPackage("sprites");
    for (const auto& sex : parts.idlist)
        for (std::size_t group = 0; group < sex.size(); ++group)
            for (const int id : sex[group]) {
                // Group 2 has two pictures for each id: an id 25 there asks for 25_1 and 25_2,
                // while in any other group it asks for 25 alone.
                const std::vector<std::string> names =
                    group == 2 ? std::vector<std::string>{std::to_string(id) + "_1", std::to_string(id) + "_2"}
                               : std::vector<std::string>{std::to_string(id)};
                for (const std::string& name : names) parts.parts[name] = sprites ? sprites->sprite(name) : nullptr;
            }
    return parts;
}

/// Hears the parameters its scene was opened with.
class ParameterSpy final : public Component, public Lib::Events::IReceiver {
public:
    // Not owned. It points at a list in the fixture, which must outlive the scene; while it is
    // null, parameters are ignored.
    std::vector<Values>* heard = nullptr;
    void receive(const Values& parameter) override {
        if (heard) heard->push_back(parameter);
    }
};

}  // namespace

ProfileStage::ProfileStage() {
    Scenes& scenes = play.engine().scenes();
    scenes.define("Profile", Profile::buildProfile);
    scenes.define("Profile_town", Profile::Town::buildTownProfile);
    scenes.define("Profile_exchange", Profile::buildProfileExchange);
    for (const char* stub : {"Home", "Town"}) defineStub(stub);
    for (const char* spied : {"Achieve_Clear", "Propose"})
        scenes.define(spied, [this, label = std::string(spied)](Scene& scene) {
            // The lookup creates the label's list as soon as the scene is built. A std::map never
            // moves its elements, so the pointer stays good when other labels are added.
            scene.create(label).add<ParameterSpy>().heard = &opened[label];
        });
    // The avatar's caches are static and would carry over from one test to the next, so they are
    // emptied before any scene is opened.
    View::AvatarBehaviour::reset();
    Profile::AvatarElementSelectWindow::thumbnails.clear();
    Profile::AvatarElementSelectWindow::idlist.clear();
    connector->serves["GetAvatarInfo"] = {0, [info = avatarInfo()](GameCall& call) { call.answer(true, info); }};
    connector->serves["GetAvatarResource"] = {0, [parts = avatarParts()](GameCall& call) { call.answer(true, parts); }};
    GameEventHandler::OnRemoveSceneEvent.add(*connector,
                                             [this](const std::string& label) { removed.push_back(label); });
    player->code = "MIA777";
    player->bplace = 112;
    player->like = 12;
    player->likeTotal = 345;
    player->chara1->wstyle = "Lovely day~";
}

// A missing object and an object without a text both give "(none)", so a wrong path fails a
// comparison readably instead of dereferencing null.
std::string ProfileStage::textOf(std::string_view path) {
    const Node* node = play.find(path);
    const auto* text = node ? node->get<Text>() : nullptr;
    return text ? text->text() : "(none)";
}

bool ProfileStage::press(std::string_view path, int frames) {
    const bool tapped = play.tap(path);
    play.step(frames);
    return tapped;
}

std::vector<Node*> ProfileStage::cells(const std::string& window, std::string_view name) {
    std::vector<Node*> found;
    Node* grid = play.find("Canvas/" + window + "/Window/Panel/List/Content");
    if (!grid) return found;
    // Cells marked for destruction can still be children of the grid. Skipping them gives the
    // right count just after a removal.
    for (Node& child : grid->children())
        if (child.name() == name && !child.destroying()) found.push_back(&child);
    return found;
}

bool ProfileStage::pressCell(Node* cell, int frames) {
    if (!cell || !cell->activeInHierarchy()) {
        ADD_FAILURE() << "no cell to tap";
        return false;
    }
    InterfaceFrame frame;
    frame.build(play.engine());
    const auto* rect = cell->get<RectTransform>();
    // The cell's centre is taken in its own space and mapped to the screen, because a path could
    // not tell cells of the same name apart.
    play.tapAt(rect->toScreen()(rect->rect().centre()));
    play.step(frames);
    return true;
}

NuvCharaPtr charaOf(int id, int sex, const std::string& name, int generation, int grow) {
    NuvCharaPtr chara = grownUp(id, sex, name);
    chara->generation = generation;
    chara->SetGrow(grow);
    return chara;
}

FamilyTreePtr generation(int number, NuvCharaPtr chara, NuvCharaPtr spouse, NuvCharaPtr twin) {
    auto row = std::make_shared<FamilyTree>();
    row->generation = number;
    row->chara1 = std::move(chara);
    // The flags are taken from the pointers before these are moved. After the move a pointer is
    // null, and the row would say unmarried despite its spouse.
    row->marriage = spouse != nullptr;
    row->chara3 = std::move(spouse);
    row->twins = twin != nullptr;
    row->chara2 = std::move(twin);
    return row;
}

}  // namespace Rux2App::testing
