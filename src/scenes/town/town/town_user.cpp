/*
 * Keeps one character's holder in step with its walker, its pet and what it shows. A new badge or
 * stamp destroys the one before it, while a count of the likes still running hides the badge at
 * each update.
 */
#include "scenes/town/town/town_user.h"

#include "scenes/town/town/town_effects.h"

namespace Rux2App::Town {

void TownUser::init(const std::string& key, Model::UserPtr user, bool mv) {
    castid = key;
    muser = std::move(user);
    if (charaAct) charaAct->init(muser, mv);
    if (!petAct) return;
    const bool hasPet = muser && muser->pet;
    petAct->node().setActive(hasPet);
    if (hasPet && charaAct) petAct->init(muser, charaAct->node());
}

void TownUser::setpos(float rx, float rz) {
    npos = {rx, kGround, rz};
    if (charaAct) charaAct->node().setPosition(npos);
    if (petAct) petAct->node().setPosition(npos);
}

void TownUser::RankSelifStart(Node& badge) {
    RankSelifDelete();
    mrankselif = badge;
}

void TownUser::RankSelifDelete() {
    if (Node* old = mrankselif.get()) old->destroy();
    mrankselif.reset();
}

void TownUser::OnGetLikeStart() {
    // Each start needs its own OnGetLikeEnd: two starts and one end leave 1, and update keeps the
    // badge hidden.
    ++mgetlike;
    if (!LikeGetPrefab || !charaAct) return;
    Node& effect = LikeGetPrefab(charaAct->node());
    effect.setName("GetLike" + std::to_string(mgetlike));
    effect.setLocalPosition({0, charaAct->caheight() - 0.1f, -0.04f});
    effect.add<GetLikeAct>().init(node());
}

void TownUser::OnStampStart(Node& stamp) {
    // The stamp already held may be handed in again, and must not be destroyed while it is kept.
    if (Node* old = mstamp.get(); old && old != &stamp) old->destroy();
    mstamp = stamp;
}

void TownUser::OnStampDelete() {
    if (Node* old = mstamp.get()) old->destroy();
    mstamp.reset();
}

void TownUser::update() {
    if (Node* badge = mrankselif.get()) badge->setActive(mgetlike <= 0);
}

}  // namespace Rux2App::Town
