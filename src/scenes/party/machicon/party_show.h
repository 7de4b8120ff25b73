#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/interfaces/debugger.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/motion_label.h"
#include "scenes/party/machicon/kokuhaku_count.h"
#include "scenes/party/machicon/party_confession.h"
#include "scenes/party/machicon/party_consultation.h"
#include "scenes/party/machicon/party_curtain.h"
#include "scenes/party/machicon/party_floor.h"
#include "scenes/party/machicon/party_host.h"

namespace Rux2App::MachiCon {

/// The owner of a party's main sequence: a component of its own, so that stopping the show's staging routines (a
/// developer's skip) leaves the sequence where it stands.
class PartySequence final : public engine::Component {};

/// The show that every matchmaking party stages. A party scene's controller derives from it, plays its own main
/// sequence as one routine over the show's moments, and changes what its variant says or shows through the hooks
/// below. The show holds its parts, each with the moments it offers:
///
/// - `floor` (party_floor.*): the eight characters, their places, motions and bubbles, the tables and the free walk;
/// - `curtain` (party_curtain.*): the curtain, the countdown over the title, the round banner and the end card;
/// - `consultation` (party_consultation.*): the consultation window, its question, answer and time limit;
/// - `confession` (party_confession.*, its walks and heart in party_confession_moves.cpp): the confession round.
///
/// The show itself: its members, buttons, commands and hooks (party_show.cpp), the sequencing steps and the moments
/// that join its parts (party_sequence.cpp), and the introductions' walks and the host's timers (party_staging.cpp).
class PartyShow : public engine::Component, public IReceiver, public IDebugReceiver {
    // The show's parts play their moments with its sequencing steps.
    friend class PartyCurtain;
    friend class PartyConfession;
    friend class PartyConsultation;

public:
    static constexpr int memberCount = PartyFloor::memberCount;
    static constexpr float APPEAL_LIMIT_TIME = 5;

    // ---- Scene objects, set by the layout.
    engine::Handle<PartyHost> MesDisp;
    engine::Handle<engine::Node> MainCamera;
    engine::Handle<engine::Node> EventEndMarriage, EventKakunin;
    /// The pictures of the player's character and its partner in the marriage confirmation.
    engine::Handle<engine::Node> EventKakuninCouple;
    engine::Handle<engine::Node> EventFutago;
    std::array<engine::Handle<engine::Node>, 2> EventFutagoButton, CharaFutago, CharaFutagoImage, CharaFutagoName;

    // ---- What the show reaches below those objects, as the layout built it.
    /// The marriage announcement's panel.
    engine::Handle<engine::Node> EventEndMarriagePanel;

    // ---- The show's parts.
    PartyFloor floor;
    PartyCurtain curtain{*this};
    PartyConsultation consultation{*this};
    PartyConfession confession{*this};

    // ---- Buttons.
    void ButtneYesClick();
    void ButtonNoClick();
    void ButtonFutagoChara1();
    void ButtonFutagoChara2();
    void ButtonKakuninYesClick();
    void ButtonKakuninNoClick();

    /// "fk" with four integers forces the two answers; anything else is ignored.
    void dreceive(const std::string& command, const std::vector<std::string>& parameter) override;

    // ---- What a test or a developer can read of the show.
    const PartyData& room() const { return mpdata; }
    const PartyResultData& result() const { return prdata; }
    const std::array<AskData, 3>& answers() const { return maskdatas; }
    bool paired() const { return playerResultFlag; }
    int partnerSlot() const { return mpartner; }
    engine::Vec3 floorPosition(int slot) const { return floor.posNuvego[std::size_t(slot)]; }
    statusKokuhakuCount confessionStep() const { return confession.kokuhakuTimeLoopCount; }

protected:
    // ---- Hooks of the variants.
    /// Moves the main sequence on to `state`, for the routines that end a step.
    virtual void setJob(int state) = 0;
    /// Whether `forcekokuhaku` may act now.
    virtual bool mayForce() const = 0;
    /// What `forcekokuhaku` does once the answers are written: jump to the confession and ask for the result.
    virtual void forcedJump() = 0;
    /// The answer to "GetRoomInfo": the room, or why there is none.
    virtual void mgetroominf(bool success, const engine::Value& data) = 0;
    /// Picks the character the player is asked about this round.
    virtual void TargetRandomSet();
    /// The names in the consultation window.
    virtual void EventSoudanNameSet();
    /// Fills the introduction bubble of member `posNumber`.
    virtual void FukidashiMessageSet();
    /// How a character calls out to `targetNum` in the confession round.
    virtual std::string kokuhakuCall(int targetNum) const;
    /// A man's confession line, picked before the round.
    virtual std::string confessionLine(int man);
    /// The woman's reply bubble.
    virtual std::string replyLine(int woman, bool accepted);
    /// The heart that flies for this couple, and its full size.
    virtual engine::Node* heartOf(int man, int woman, float& fullSize) const;

    // ---- Members.
    NuvCharaPtr charaOf(int slot) const;
    const UserPtr& userOf(int slot) const;
    /// "My Nuvlet" for the player's slot, otherwise the name and the slot counted from 1.
    std::string cnameIndexAdd(const std::string& baseStr, int indexnum) const;
    /// The character's name, "Nuvlet" when it has none.
    std::string charaName(int slot) const;

    // ---- Shared steps of the main sequences.
    void showNode(const engine::Handle<engine::Node>& node, bool shown) const;
    void sendRoomResult();
    void mgetroomres(bool success, const engine::Value& data);
    /// The party cannot go on: tell the player why, then back to the town.
    void alert(int code);
    /// Where the party leaves for, and with what.
    std::pair<std::string, engine::Values> handOff() const;
    void forcekokuhaku(int t1, int a1, int t2, int a2);

    // ---- Sequencing. A party's main sequence is one routine on the show's `PartySequence`; it names each step it
    // enters (`setJob`) and waits on the moments below. A step's first frame is the one after it is entered, and a
    // moment that lasts frames runs its first frame at once and ends in the frame it is done, so that every state
    // lasts as many frames as it always has.
    /// Starts `sequence` as the party's main sequence, in place of any before it, with the floor following it after
    /// each of its frames; `now` puts the floor in place in this frame already.
    void runSequence(engine::Routine<> sequence, bool now);
    /// Whether the main sequence takes a step in this frame.
    virtual bool stepsThisFrame() const { return true; }
    /// Puts the members where the sequence left them, once a frame after it.
    virtual void followFloor() = 0;
    /// Waits for the next frame that steps.
    engine::Routine<> nextStep();
    /// Moves the main sequence on to `state`; its first step comes in the next frame that steps.
    engine::Routine<> to(int state);
    /// Runs `step` in each frame that steps, this one first, until it answers true.
    engine::Routine<> each(std::function<bool()> step);
    /// Plays `moment` as a routine of its own and waits for it to end or be stopped. It ends after the sequence's
    /// turn in the frame, so the sequence goes on in the next frame that steps.
    engine::Routine<> play(engine::Routine<> moment);
    /// The party's names for the steps of its way out.
    struct EndSteps {
        int ask, answer, announce, rise, leave, gone;
    };
    /// The marriage question when the couple may marry, its announcement after a yes, and the way out.
    engine::Routine<> ending(EndSteps steps);

    // ---- The moments of the main sequence, in order.
    /// Paints the two twins into their buttons of the chooser.
    void copyTwins();
    /// Asks for the room and starts the countdown over the title.
    void beginMatching(int eventId);
    /// The countdown over the title, until it has reached 0.
    engine::Routine<> countDown();
    /// The curtain rises on the empty stage.
    engine::Routine<> raiseCurtainOnStage();
    /// The host's line for the member walking in now.
    void FlameInMessageDisp();
    /// The curtain falls, and the round banner and this round's consultation target come.
    engine::Routine<> startRound();
    /// The curtain rises on the floor.
    engine::Routine<> openFloor();
    void startFreeWalk();
    /// One frame of the free walk.
    void walkFloor();
    /// The free walk is over; true when it was the second round's.
    bool endFreeWalk();
    engine::Routine<> closeFloor();
    void prepareConfession();
    /// The curtain rises on the confession round, and its line-up starts.
    engine::Routine<> openConfession();
    /// The curtain falls and the end card comes.
    engine::Routine<> showEnd();
    /// Whether the player was paired with a partner who may marry: both characters came from toys.
    bool mayMarry() const;
    void askMarriage();
    /// Until the marriage question is answered; a "not yet" takes the end card down.
    engine::Routine<> marriageAnswered();
    engine::Routine<> riseMarriage();
    /// Off to the wedding, the date or the town.
    void leave();
    /// Paints the couple into the marriage confirmation.
    void showCouple();

    // ---- Consultation.
    /// Shows or hides the consultation window's question, buttons, names and partner.
    virtual void EventSoudanPartsDisp(bool flag);

    // ---- Staging routines.
    engine::Routine<> NuvletWalkSEPlay();
    engine::Routine<> OpenningNuvegoIdou();
    engine::Routine<> OpenningNuvegoSort();
    engine::Routine<> MessageDispOff(float time);
    void host(JikkyouMesTable line);

    void onDestroy() override;

    // ---- State.
    bool mready = false;
    PartyData mpdata;
    std::array<AskData, 3> maskdatas{};
    bool mresultinit = false;
    bool mresult = false;
    /// "GetRoomResult" has been sent; the result cannot be asked for twice.
    bool mresultRequested = false;
    PartyResultData prdata;
    int playerNumber = 0;
    std::array<int, memberCount> mkindTable{};
    std::array<engine::Handle<CharaBehaviour>, 2> cbFutagoChara;
    UserPtr muser1, muser2;
    int mkind1 = 0, mkind2 = 0, mkind = 0;
    PartyMember mpMember1, mpMember2;
    int mpartner = -1;
    bool playerResultFlag = false;
    int sceneNumber = 0;
    bool startEndFutagoFlag = false, buttonFutagoFlag = false;
    int buttonFutagoNumber = 0;
    bool eventKakuninFlag = false;
    bool stampFlag = false;
    int posNumber = 0;
    /// The free walk's pace of the host's lines, in 1/60 s.
    float applealWaitTime = 0;

    /// Where the main sequence runs.
    engine::Handle<PartySequence> sequencer;

    // Routine signals.
    bool _nuvletWalkSEFlag = false;
    bool _eventAppealSetActiveFlag = false;
    bool _openningNuvegoIdouFlag = false;
};

}  // namespace Rux2App::MachiCon
