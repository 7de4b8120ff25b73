/*
 * Reads the effect and music scores and plans the WAV files made from them. The effects share one
 * package, each piece of music gets its own, and the names in `kShipped` are planned as app files
 * as well. Names are checked across both lists before any output is planned.
 */
#include <fmt/format.h>

#include <set>

#include "content/builder/modules.h"
#include "content/builder/score.h"
#include "content/builder/source.h"

namespace content {
namespace {

/// Sounds heard before the asset service has started.
const std::set<std::string> kShipped{"bgm01", "se11", "se17"};

}  // namespace

void planSound(Plan& plan) {
    const auto effectsFile = plan.source("sound/effects.txt");
    const auto musicFile = plan.source("sound/music.txt");
    // Shared, so that the package callback below can hold the list without copying it and does not
    // depend on this function's locals.
    const auto effects = std::make_shared<const std::vector<Score>>(readScores(effectsFile));
    const auto music = readScores(musicFile);
    std::set<std::string> names;
    for (const auto& scores : {*effects, music}) {
        for (const Score& score : scores) {
            // One set serves both lists, so an effect and a piece of music cannot have the same
            // name either.
            if (!names.insert(clipName(score)).second)
                throw SourceError(effectsFile, 0, clipName(score) + " is scored twice");
        }
    }
    plan.package("audio/se", {effectsFile}, [effects] {
        engine::Package::Entries entries;
        for (const Score& score : *effects)
            entries.emplace(clipName(score) + ".wav", engine::encodeWav(synthesise(score)));
        return entries;
    });
    for (const Score& score : music) {
        const std::string name = clipName(score);
        plan.package("audio/bgm/" + name, {musicFile}, [score, name] {
            return engine::Package::Entries{{name + ".wav", engine::encodeWav(synthesise(score))}};
        });
    }
    for (const auto& scores : {*effects, music}) {
        for (const Score& score : scores) {
            const std::string name = clipName(score);
            // A shipped name that no score has is passed over silently, since the loop runs over
            // the scores and not over `kShipped`.
            if (!kShipped.contains(name)) continue;
            plan.file("app/audio/" + name + ".wav", {score.kind == "effect" ? effectsFile : musicFile},
                      [score] { return engine::encodeWav(synthesise(score)); });
        }
    }
}

}  // namespace content
