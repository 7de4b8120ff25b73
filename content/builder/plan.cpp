/*
 * Collects the output files of all modules into one list, in the order the modules are called.
 * Nothing is generated here: each output keeps a function that produces its bytes later.
 */
#include "content/builder/plan.h"

#include "content/builder/modules.h"

namespace content {

void Plan::file(std::string path, std::vector<std::filesystem::path> inputs, std::function<engine::Bytes()> make) {
    outputs_.push_back(Output{std::move(path), std::move(inputs), std::move(make)});
}

void Plan::package(const std::string& key, std::vector<std::filesystem::path> inputs,
                   std::function<engine::Package::Entries()> make) {
    // The key is captured by value because the function runs after this call has returned. An
    // entry "a.png" under key "pet/x" is packed as "pet/x/a.png".
    file(std::string(kAssetRoot) + "/" + key, std::move(inputs), [key, make = std::move(make)] {
        engine::Package::Entries entries;
        for (auto& [path, bytes] : make()) entries.emplace(key + "/" + path, std::move(bytes));
        return engine::Package::pack(entries);
    });
}

Plan planContent(const std::filesystem::path& sources) {
    Plan plan(sources);
    planCharacters(plan);
    planAvatars(plan);
    planItems(plan);
    planComputerUsers(plan);
    planSound(plan);
    planPages(plan);
    planTown(plan);
    planGames(plan);
    planParty(plan);
    planEvents(plan);
    planAchieveRewards(plan);
    planBirthplaces(plan);
    planShippedArt(plan);
    planFonts(plan);
    planDeveloperToys(plan);
    return plan;
}

}  // namespace content
