#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/bytes.h"

/// What a content build writes, and how each file is made. The modules add their files to one plan; the runner
/// (build.h) makes only those whose sources changed.
namespace content {

/// The asset server's folders, one package list each.
inline constexpr std::string_view kListFolders[] = {"common",   "audio",   "accessory", "avatar", "chara",
                                                    "infos_en", "item_en", "npc",       "pet",    "scenes_en"};
/// Below the output folder: the asset server's root.
inline constexpr std::string_view kAssetRoot = "asset/v7/Android";

/// One file of the output.
struct Output {
    /// Below the output folder, with "/" between folders.
    std::string path;
    /// The sources it is made from: when none of them changed, nor the builder, the file is kept.
    std::vector<std::filesystem::path> inputs;
    /// Runs on a worker thread, so it must only read what the plan's modules prepared.
    std::function<engine::Bytes()> make;
};

class Plan {
public:
    /// The folder of the sources, such as the repository's content/.
    explicit Plan(std::filesystem::path sources) : sources_(std::move(sources)) {}

    const std::filesystem::path& sources() const { return sources_; }
    /// A path below the sources.
    std::filesystem::path source(const std::string& relative) const { return sources_ / relative; }

    void file(std::string path, std::vector<std::filesystem::path> inputs, std::function<engine::Bytes()> make);
    /// An asset package with this key ("chara/nv18/c0012"); each entry's path is put below the key, so that its
    /// entries read "chara/nv18/c0012/nv18_b0012_01.png".
    void package(const std::string& key, std::vector<std::filesystem::path> inputs,
                 std::function<engine::Package::Entries()> make);

    const std::vector<Output>& outputs() const { return outputs_; }

private:
    std::filesystem::path sources_;
    std::vector<Output> outputs_;
};

/// Every module's files, from the sources. A bad source throws `SourceError`.
Plan planContent(const std::filesystem::path& sources);

}  // namespace content
