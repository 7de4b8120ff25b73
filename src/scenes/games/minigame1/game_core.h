#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Rux2App::MiniGame1 {

/// One kind of falling prize.
struct GameItem {
    /// A negative score marks the bad one.
    int Score = 0;
    /// The kind's own picture; a falling prize takes the play panel's picture of its kind instead, which the season
    /// may have replaced.
    engine::SpritePtr ItemImage;
};

/// An event that carries a number: a score, or the seconds left.
using StageIntEvent = engine::Event<int>;

/// The kinds of prizes, by kind 0 to 5, and the events through which a game's progress can be followed. The play
/// reads only the kinds; the events and the controls are there for whoever drives a game from outside.
class GameCore final : public engine::Component {
public:
    StageIntEvent GetScoreEvent;
    StageIntEvent TimeChangeEvent;
    engine::Event<> GameFailEvent;
    engine::Event<> GameFinishEvent;
    std::vector<GameItem> GameItems;

    const GameItem& GameItemGet(int number) const { return GameItems.at(std::size_t(number)); }

    void AddGetScoreAction(StageIntEvent::Listener listener) { GetScoreEvent.add(std::move(listener)); }
    void AddTimeChangeAction(StageIntEvent::Listener listener) { TimeChangeEvent.add(std::move(listener)); }
    void AddGameFailAction(engine::Event<>::Listener listener) { GameFailEvent.add(std::move(listener)); }
    void AddGameFinishAction(engine::Event<>::Listener listener) { GameFinishEvent.add(std::move(listener)); }

    void CharacterGetScore(int score) { GetScoreEvent.raise(score); }
    void GameScoreSet(int score) { GetScoreEvent.raise(score); }
    void ChangeRemainTime(int remain_time) { TimeChangeEvent.raise(remain_time); }
    void GameFail() { GameFailEvent.raise(); }
    void GaimFinish() { GameFinishEvent.raise(); }

    // The game runs on its scene's own clock; these controls have nothing to do.
    void Config(const engine::Values&) {}
    void GameStart() {}
    void GamePause() {}
    void GameResume() {}
    void GameAbort() {}
    void GetBoxAnimation() {}
    void GameStartAnimation() {}
};

}  // namespace Rux2App::MiniGame1
