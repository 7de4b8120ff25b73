#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"
#include "scenes/home/marriage/legs.h"
#include "scenes/home/marriage/sets.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::Marriage {

/// The wedding: it asks the player to get the toy ready, writes the marriage to the toy, and meanwhile plays the
/// couple's day out in six sets: a meeting on the grassland with rising hearts, a walk through town, the fair, the
/// beach, a rest in the garden, and the ceremony with the families, the kiss and the egg. Then it waits on the egg
/// screen until the toy has answered. A failure cuts the show short wherever it is and offers a retry.
///
/// The scene runs as one routine, `sequence`: the prompts, the show (`ceremony`, which a failure stops wherever it
/// is) and the toy's answer, round again on a retry. It writes `jobCount` as it passes each step, one step a frame.
class Marriage final : public engine::Component, public Lib::Events::IReceiver, DayOut {
public:
    /// The steps of the show, one taken per frame at most; the numbers show in the log.
    enum class statusJobCount {
        marriageJobCount000,
        marriageJobCount010,
        marriageJobCount011,
        marriageJobCount020,
        marriageJobCount030,
        marriageJobCount040,
        marriageJobCount041,
        marriageJobCount042,
        marriageJobCount050,
        marriageJobCount051,
        marriageJobCount052,
        marriageJobCount060,
        marriageJobCount061,
        marriageJobCount062,
        marriageJobCount070,
        marriageJobCount071,
        marriageJobCount072,
        marriageJobCount080,
        marriageJobCount081,
        marriageJobCount082,
        marriageJobCount090,
        marriageJobCount100,
        marriageJobCount110,
        marriageJobCount120,
        marriageJobCount130,
        marriageJobCount140,
        marriageJobCount150,
    };

    // Wiring, set by the layout.
    engine::Handle<engine::Node> CameraObj, CameraObjMarriage;
    engine::Handle<engine::Node> EventMarriage, EventWait;
    engine::Handle<engine::Node> EventStart, EventTown, EventFinale, EventGarden, EventBeach, EventPark;
    engine::Handle<engine::Node> omedetouPosition;
    /// Where each set draws the couple, as the layout built them.
    struct Couples {
        Couple start, town, park, beach, garden, finale;
    } couples;
    /// The grassland's rising heart, and who else comes to the ceremony.
    struct Extras {
        engine::Handle<engine::Node> heart, manSibling, womanSibling, manPet, womanPet;
    } extras;
    engine::Handle<Lib::View::CharaBehaviour> manChara1, womanChara1, manChara2, womanChara2;
    engine::Handle<Lib::View::PetBehaviour> petChara1, petChara2;
    engine::Handle<engine::Node> PanelWhite, PanelWhite2;
    engine::Handle<engine::Node> EventNet, EventJyunbi, EventJyunbi2, EventSippai, EventSeikou, EventBLESippai;
    engine::Handle<engine::Node> EventEgg1, EventEgg2, EventEggBar;

    /// [kind, player, player's character index, partner, partner's character index].
    void receive(const engine::Values& parameter) override;

    void ButtonJyunbiClick();
    void ButtonSippaiEndClick();
    void ButtonSippaiRetryClick();
    void ButtonSeikouClick();
    void ButtonBLEClick();
    void ButtonEggClick();

    /// The step the show stands at.
    statusJobCount step() const { return jobCount; }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine<> setup();
    engine::Routine<> sequence();
    /// From the ready prompts to the toy's answer: the show, and the egg screen if the toy is slower.
    engine::Routine<> ceremony(bool first);
    /// Writes the step the show has reached and waits for the next frame, where that step is taken.
    engine::Routine<> to(statusJobCount step);
    /// Counts `waitCount` down a frame at a time.
    engine::Routine<> countDown();
    /// The toy's answer to the marriage.
    void mblekekkon(bool success, const engine::Value& data);
    void sendKekkon();
    void showPart(const engine::Handle<engine::Node>& part) override;
    void bothPlay(const char* label) override;
    void move(engine::Routine<> movement) override { run(std::move(movement)); }
    engine::Handle<engine::Node> veilCover() const override { return PanelWhite2; }
    void copyFigures();
    /// Starts one of the movements; they all stop on a retry.
    void run(engine::Routine<> routine);
    void stopMovements();
    void showResult(bool success);

    engine::Routine<> StartCharaIdou();
    engine::Routine<> StartHeartIdou();
    engine::Routine<> StartHeartScaleUp(engine::Node* heart);
    engine::Routine<> FinaleCharaIdou();
    engine::Routine<> FinaleCharaKiss();
    engine::Routine<> WaitMain();
    engine::Routine<> WaitEggBar();
    engine::Routine<> WaitEgg();

    std::optional<engine::Values> mparam;
    int panelWhiteA = 255;
    engine::Vec3 posOmedetou{0, 0, 0};
    bool startEndFlag = false;
    int waitCount = 1;
    bool waitFlag = false;
    bool jyunbiButtonFlag = false;
    bool startFlag = false, townFlag = false, parkFlag = false, beachFlag = false, finaleFlag = false;
    float eggBarScale = 0;
    statusJobCount jobCount = statusJobCount::marriageJobCount000;
    Lib::Model::UserPtr muser1, muser2;
    int mkind = 0, mkind1 = 0, mkind2 = 0;
    int mBleSuccess = 0;
    int mBleErrorCode = 0;
    bool man2AttendFlag = false, woman2AttendFlag = false, manPetAttendFlag = false, womanPetAttendFlag = false;
    bool retryFlag = false;
    engine::Vec3 _posCharaMan{0, 0, 0}, _posCharaWoman{0, 0, 0};
    std::vector<engine::RoutineHandle> movements;
    engine::RoutineHandle eggBar;
    /// The show from the prompts on, which the toy's failure stops.
    engine::RoutineHandle ceremonyRun;
};

}  // namespace Rux2App::Marriage
