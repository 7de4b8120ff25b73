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
#include "scenes/home/marriage/legs.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::MarriageDate {

/// A date for a couple from the party that may not marry: the fair, the beach, a rest in the garden, and a farewell
/// on the field with a line each; then back to the town. Nothing goes to the server or the toy. The date runs as one
/// routine, `sequence`, which writes `jobCount` as it passes each step, one step a frame.
class MarriageDate final : public engine::Component, public Lib::Events::IReceiver, Marriage::DayOut {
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
    /// Where the fair, the beach and the garden draw the couple.
    struct Couples {
        Marriage::Couple park, beach, garden;
    } couples;
    /// The field's figures, their balloons with the stamps in them, and the hearts and the goodbye that float up.
    struct Field {
        engine::Handle<engine::Node> man, woman, manBalloon, womanBalloon, manStamp, womanStamp, hearts, goodbye;
    } field;

    /// The wedding's parameters: [kind, player, player's character index, partner, partner's character index].
    void receive(const engine::Values& parameter) override;
    statusJobCount step() const { return jobCount; }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine<> setup();
    engine::Routine<> sequence();
    /// Writes the step the date has reached and waits for the next frame, where that step is taken.
    engine::Routine<> to(statusJobCount step);
    void showPart(const engine::Handle<engine::Node>& part) override;
    void bothPlay(const char* label) override;
    void move(engine::Routine<> movement) override { startRoutine(std::move(movement)); }
    engine::Handle<engine::Node> veilCover() const override { return EventWhite; }
    void NuvletAnimeRandomChange(Lib::View::CharaBehaviour* figure);
    void EventEndMessageSet();
    bool markersLeft() const;
    engine::Routine<> EventEndCharaIdou();
    engine::Routine<> EventEndFukidashiCheck();
    void copyFigures();

    std::optional<engine::Values> mparam;
    bool startEndFlag = false;
    int waitCount = 1;
    float manXposition = 0, womanXposition = 0;
    bool whileParkFlag = false, whileBeachFlag = false, whileEndFlag = false;
    statusJobCount jobCount = statusJobCount::marriageJobCount000;
    Lib::Model::UserPtr muser1, muser2;
    int mkind1 = 0, mkind2 = 0;
};

}  // namespace Rux2App::MarriageDate
