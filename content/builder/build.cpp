/*
 * Brings a directory into line with a plan, remaking just the outputs whose hash changed. Each
 * output is hashed, compared with the hash that the manifest kept from the previous build, and
 * made on a worker thread if needed; a worker writes only the vector slots of its own index. Once
 * the workers have ended, the list files are written from the packages on disk, stale files are
 * removed, and the manifest is written last. A build that throws earlier therefore leaves the old
 * manifest in place, and outputs whose hashes still differ from it are made again.
 */
#include "content/builder/build.h"
#include <algorithm>

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "content/builder/source.h"
#include "engine/core/files.h"

namespace content {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kManifest = ".sources";

// The output's path is hashed too, and inputs count in their listed order. An output without
// inputs gets a new hash only when its path or the fingerprint changes.
std::string hashOf(const Output& output, const std::string& fingerprint) {
    std::string all = fingerprint + '\n' + output.path + '\n';
    for (const fs::path& input : output.inputs) all += input.string() + '\n' + readText(input) + '\n';
    return engine::toHex(engine::sha256(engine::asBytes(all)));
}

// A missing manifest reads as an empty map, so a first build makes everything. Pairs are split at
// whitespace, so an output path must not contain any.
std::map<std::string, std::string> readManifest(const fs::path& file) {
    std::map<std::string, std::string> hashes;
    std::ifstream stream(file);
    for (std::string path, hash; stream >> path >> hash;) hashes[path] = hash;
    return hashes;
}

void write(const fs::path& file, engine::ByteView bytes) {
    if (!engine::files::replace(file.string(), bytes, engine::files::Access::Everyone,
                                engine::files::Durability::Lazy)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// Runs `work(i)` for 0 <= i < count on a few threads; the first exception stops the rest and is thrown again.
template <class Work>
void inParallel(std::size_t count, int workers, Work work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex guard;
    auto worker = [&] {
        // Each index goes to one thread: with three items and two workers, 0, 1 and 2 are handed
        // out, and the next two draws, 3 and 4, end the loops.
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(guard);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::jthread> threads;
    // Starts at 1 because the calling thread works too; with `workers` at 1 or below no thread is
    // started.
    for (int i = 1; i < workers; ++i) threads.emplace_back(worker);
    worker();
    // Clearing joins the threads, which must happen before `failure` is read without the lock.
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}

void writeLists(const Plan& plan, const fs::path& output) {
    std::map<std::string, std::vector<std::string>> lines;
    // An entry for each folder up front, so that a folder without packages still gets a list, an
    // empty one.
    for (const std::string_view folder : kListFolders) lines[std::string(folder)];
    const std::string root = std::string(kAssetRoot) + "/";
    for (const Output& file : plan.outputs()) {
        if (!file.path.starts_with(root)) continue;
        const std::string key = file.path.substr(root.size());
        const std::string folder = key.substr(0, key.find('/'));
        if (!lines.contains(folder)) throw std::runtime_error("a package outside the ten folders: " + key);
        const auto bytes = engine::files::read((output / file.path).string());
        if (!bytes) throw std::runtime_error("cannot read " + file.path);
        lines[folder].push_back(listLine(key, *bytes));
    }
    for (auto& [folder, list] : lines) {
        std::sort(list.begin(), list.end());
        std::string text;
        for (const std::string& line : list) text += line + "\n";
        write(output / kAssetRoot / folder / (folder + ".csv"), engine::asBytes(text));
    }
}

std::size_t removeStale(const Plan& plan, const fs::path& output) {
    std::set<fs::path> wanted{output / kManifest};
    for (const Output& file : plan.outputs()) wanted.insert(output / file.path);
    for (const std::string_view folder : kListFolders) {
        wanted.insert(output / kAssetRoot / folder / (std::string(folder) + ".csv"));
    }
    // Collected first, so that no file is removed while the directory iterator is still walking.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) fs::remove(file);
    return stale.size();
}

}  // namespace

std::string listLine(const std::string& key, engine::ByteView package) {
    std::string hash = engine::toHex(engine::ByteView(engine::sha256(package)).first(16));
    std::transform(hash.begin(), hash.end(), hash.begin(), [](char c) { return char(std::tolower(c)); });
    return fmt::format("{},{},{},{}", key, engine::crc32(package), hash, package.size());
}

BuildReport build(const Plan& plan, const fs::path& output, const std::string& fingerprint, int workers) {
    fs::create_directories(output);
    const auto before = readManifest(output / kManifest);
    const auto& outputs = plan.outputs();
    std::vector<std::string> hashes(outputs.size());
    // Not bool: vector<bool> packs its flags into shared bytes, which threads could not set
    // independently.
    std::vector<char> made(outputs.size(), 0);
    std::set<std::string> paths;
    for (const Output& file : outputs) {
        if (!paths.insert(file.path).second) throw std::runtime_error("two sources make " + file.path);
    }

    inParallel(outputs.size(), workers, [&](std::size_t i) {
        const Output& file = outputs[i];
        // Stored for kept files as well, because the manifest is written anew from all the hashes.
        hashes[i] = hashOf(file, fingerprint);
        const auto last = before.find(file.path);
        if (last != before.end() && last->second == hashes[i] && fs::exists(output / file.path)) return;
        write(output / file.path, file.make());
        made[i] = 1;
    });

    std::ostringstream manifest;
    for (std::size_t i = 0; i < outputs.size(); ++i) manifest << outputs[i].path << ' ' << hashes[i] << '\n';
    writeLists(plan, output);
    BuildReport report;
    report.removed = int(removeStale(plan, output));
    write(output / kManifest, engine::asBytes(manifest.str()));
    for (const char wasMade : made) (wasMade ? report.made : report.kept)++;
    return report;
}

}  // namespace content
