#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/records.h"

/// The town's small effects in the world: the heart that flies to the player, the like effect, stamps and the
/// like-rank badges, each with the template that builds it.
namespace Rux2App::Town {

/// A heart flying to a character's holder; on arrival the holder starts its like effect.
class MoveLikeAct : public engine::Component {
public:
    float m_speed = 1;
    engine::Handle<engine::Node> mcallbacktarget;
    engine::Handle<engine::Node> mendtarget;
    bool endflag = false;

    void init(engine::Node& target);

protected:
    void update() override;
};

/// The like effect above a holder's character: its sound, then it tells the holder that it is over.
class GetLikeAct : public engine::Component {
public:
    engine::Handle<engine::Node> mtarget;
    void init(engine::Node& target);

private:
    engine::Routine<> play();
};

/// A stamp shown above a character for 5 s.
class StampAct : public engine::Component {
public:
    std::vector<engine::SpritePtr> stampsps;
    engine::Handle<engine::SpriteRenderer> stamprender;
    engine::Handle<engine::Node> mtarget;

    void init(engine::Node& target, const Model::StampData& stamp);

private:
    engine::Routine<> life();
};

/// A like-rank badge: its face for rank 1, 2 or any other, and the count of likes.
class LikeRankAct : public engine::Component {
public:
    engine::Handle<engine::Node> pointc;
    engine::Handle<engine::Node> window1, window2, window3;

    void init(int rank, int point);
    /// What the counter shows.
    const std::string& counter() const { return mcounter; }

private:
    std::string mcounter;
};

/// The number of stamp pictures.
int stampCount();

engine::Node& makeMoveLike(engine::Node& parent);
engine::Node& makeGetLike(engine::Node& parent);
engine::Node& makeStamp(engine::Node& parent);
engine::Node& makeLikeRank(engine::Node& parent, int rank);

}  // namespace Rux2App::Town
