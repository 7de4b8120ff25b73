#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::MarriageDate {

/// A date for a couple from the party that may not marry: the fair, the beach, a rest in the garden, and a farewell
/// on the field with a line each; then back to the town. Nothing goes to the server or the toy.
class MarriageDate final : public engine::Component, public Lib::Events::IReceiver {
public:
    /// The steps of the date, one taken per frame at most.
    enum class statusJobCount {
        marriageJobCount000,
        marriageJobCount010,
        marriageJobCount020,
        marriageJobCount030,
        marriageJobCount040,
        marriageJobCount050,
        marriageJobCount060,
        marriageJobCount070,
        marriageJobCount080,
        marriageJobCount090,
        marriageJobCount100,
        marriageJobCount110,
        marriageJobCount120,
        marriageJobCount130,
        marriageJobCount140,
        marriageJobCount150,
    };

    // Wiring, set by the layout.
    engine::Handle<engine::Node> EventDate, EventEnd, EventGarden, EventBeach, EventPark;
    engine::Handle<engine::Node> man_walk3, woman_walk3, man_text, woman_text;
    engine::Handle<Lib::View::CharaBehaviour> manChara1, womanChara1;
    engine::Handle<engine::Node> EventWhite;
    std::vector<engine::SpritePtr> StampImage;

    /// The wedding's parameters: [kind, player, player's character index, partner, partner's character index].
    void receive(const engine::Values& parameter) override;
    statusJobCount step() const { return jobCount; }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine<> setup();
    void job();
    void bothPlay(const char* label);
    void NuvletAnimeRandomChange(Lib::View::CharaBehaviour* figure);
    void EventEndMessageSet();
    bool markersLeft() const;
    engine::Routine<> StripIdou(engine::Handle<engine::Node> part, float perFrame, const bool& flag);
    engine::Routine<> EventEndCharaIdou();
    engine::Routine<> EventEndFukidashiCheck();
    void copyFigures();

    std::optional<engine::Values> mparam;
    Marriage::WhiteVeil panelWhite;
    bool startEndFlag = false;
    int waitCount = 1;
    float manXposition = 0, womanXposition = 0;
    bool whileParkFlag = false, whileBeachFlag = false, whileEndFlag = false;
    statusJobCount jobCount = statusJobCount::marriageJobCount000;
    Lib::Model::UserPtr muser1, muser2;
    int mkind1 = 0, mkind2 = 0;
};

}  // namespace Rux2App::MarriageDate
