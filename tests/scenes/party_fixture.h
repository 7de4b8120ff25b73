#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "frame/model/player.h"
#include "net/party_pairing.h"
#include "scenes/party/machicon/machicon.h"
#include "scenes/party/machicon/machicon_layout.h"
#include "tests/frame/frame_fixture.h"

namespace Rux2App::testing {

/// The party scene on the headless frame, with a connector that serves a room and a pairing from the test's own
/// counts. The members' pictures never come, so every view stays without motions, as a member's may.
class PartyTest : public FrameTest {
protected:
    PartyTest() {
        for (const char* label : {"Marriage", "MarriageDate"}) defineScene(label);
        scenes().define("MachiCon", MachiCon::machiconLayout);
        settle();
        connector->serves["GetRoomInfo"] = {2.5f, [this](GameCall& call) {
                                                if (closed) return call.answer(false, 1);
                                                call.answer(true, room);
                                            }};
        connector->serves["GetRoomResult"] = {1.5f, [this](GameCall& call) {
                                                  if (timedOut) return call.answer(false, 2);
                                                  PartyResultData result;
                                                  result.roomId = room.roomId;
                                                  result.members = room.members;
                                                  result.ansList = Net::pairParty(loves, room.playerIndex, 0);
                                                  call.answer(true, result);
                                              }};
    }

    /// A player of the given type at `seat`, and seven computer-run members; everyone's counts are zero.
    void makeRoom(int seat, UserType type = UserType::RUX2, bool twins = false) {
        auto player = std::make_shared<Player>(100);
        player->utype = type;
        player->chara1 = std::make_shared<NuvChara>(20, std::string("Momo"));
        player->chara1->sex = seat < 4 ? 0 : 1;
        if (twins) {
            player->chara2 = std::make_shared<NuvChara>(21, std::string("Kiki"));
            player->chara2->sex = player->chara1->sex;
        }
        player->toyFlag = 2;
        ManagerObject::player = player;
        ManagerObject::app.userId = 100;
        room = {};
        room.roomId = 1;
        room.playerIndex = seat;
        for (int i = 0; i < 8; ++i) {
            UserPtr user = player;
            if (i != seat) {
                user = std::make_shared<User>(92000 + i);
                user->utype = UserType::RUX2;
                user->chara1 = std::make_shared<NuvChara>(30 + i, i == 6 ? std::string() : "Guest" + std::to_string(i));
                user->chara1->sex = i < 4 ? 0 : 1;
            }
            room.members.emplace_back(user, 0, i < 4 ? 0 : 1, user->utype == UserType::RUX2, "");
        }
        loves.assign(8, std::vector<int>(8, 0));
    }
    /// `from` counts `to` as its favourite.
    void likes(int from, int to) { loves[std::size_t(from)][std::size_t(to)] = 5; }

    void enter(Values parameter = {0}) {
        view->change("MachiCon", std::move(parameter));
        settle();
    }
    MachiCon::MachiCon* show() {
        Scene* scene = scenes().find("MachiCon");
        Node* canvas = scene ? scene->find("Canvas") : nullptr;
        return canvas ? canvas->get<MachiCon::MachiCon>() : nullptr;
    }
    Node* part(const std::string& path) {
        Scene* scene = scenes().find("MachiCon");
        return scene ? scene->find(path) : nullptr;
    }
    bool shown(const std::string& path) {
        Node* node = part(path);
        return node && node->activeInHierarchy();
    }
    /// Whether a part the layout handed the show is there and shows.
    static bool showing(const engine::Handle<Node>& node) { return node && node->activeInHierarchy(); }
    /// The first object of that name that shows, in any scene.
    Node* visible(const std::string& name) {
        Node* found = nullptr;
        const std::function<void(Node&)> walk = [&](Node& node) {
            if (found || !node.activeInHierarchy()) return;
            if (node.name() == name) found = &node;
            for (Node& child : node.children()) walk(child);
        };
        for (int i = 0; i < scenes().count(); ++i)
            for (Node& node : scenes().at(i).roots()) walk(node);
        // The dialogs live on the services object, outside every scene.
        if (reg) walk(reg->node());
        return found;
    }
    /// Steps until the state, within a generous bound of game time.
    bool reach(MachiCon::statusJobCount state, int maxFrames = 60 * 200) {
        return host.stepUntil([&] { return show() && show()->jobCount == state; }, maxFrames);
    }
    bool reachScene(const std::string& label, int maxFrames = 60 * 260) {
        return host.stepUntil([&] { return scenes().find(label) != nullptr && !scenes().find("MachiCon"); }, maxFrames);
    }
    /// Answers the consultation of this round with a tap, as soon as its buttons show.
    void answer(bool yes, const std::string& shotName = "") {
        const std::string button = yes ? "EventSoudanYesNew" : "EventSoudanNoNew";
        ASSERT_TRUE(host.stepUntil([&] { return visible(button) != nullptr; }, 60 * 120)) << button;
        if (!shotName.empty()) shot(shotName);
        tap(*visible(button));
    }

    PartyData room;
    std::vector<std::vector<int>> loves;
    bool closed = false, timedOut = false;
};

}  // namespace Rux2App::testing
