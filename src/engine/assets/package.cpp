/*
 * Turns a set of named byte blocks into a zip file and a zip file into assets. `open` unpacks the
 * whole file into `entries_`, so later lookups don't need the archive. The constructor indexes the
 * entries by lower-case file name; loaders of a single asset go through `find` on that index,
 * while `sprites` and `atlas` walk the entries themselves. Pictures are decoded in `spriteOf`,
 * which shares sprites still in use through the weak pointers in `decoded_`. Packing reports
 * failure by throwing, `open` by returning null.
 */
#include "engine/assets/package.h"

#include <zip.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/draw/png.h"

namespace engine {
namespace {

constexpr zip_uint64_t kMaxUnpackedSize = 64 << 20;
constexpr zip_int64_t kMaxEntries = 20000;
// A DOS date holds the day in its low five bits and the month in the next four, so 0x21 is 1
// January 1980. A fixed date keeps the time of packing out of the bytes.
constexpr zip_uint16_t kFirstDosDate = 0x21;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// When opening fails, libzip leaves the reference with the caller, so the count is raised only on
// success; then `source` and the archive each release their own.
Archive openArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    if (archive) zip_source_keep(source.get());  // the archive took over our reference
    return archive;
}

// Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view fileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Only the last extension goes: "a/b.c.png" gives "b.c".
std::string stemOf(std::string_view path) {
    const std::string_view name = fileNameOf(path);
    return std::string(name.substr(0, name.rfind('.')));
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot write the package");
}

}  // namespace

Bytes Package::pack(const Entries& entries) {
    // libzip leaves no file behind when it closes an archive without entries, so there would be
    // nothing to read back.
    require(!entries.empty());
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    Archive archive = openArchive(memory, ZIP_TRUNCATE);
    require(archive != nullptr);
    for (const auto& [path, content] : entries) {
        // The source points at `content` without copying it, and `zip_close` reads it, so the
        // entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A successful add takes over the source; after a failed one it is still ours and has to
        // be freed before `require` throws.
        if (index < 0) zip_source_free(source);
        require(index >= 0);
        zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0);
        zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, 3);
    }
    // A failed close leaves the archive allocated, so it is released only after success; otherwise
    // its deleter discards it.
    require(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // closing freed it

    zip_stat_t stat;
    require(zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0);
    Bytes file(stat.size);
    require(zip_source_read(memory.get(), file.data(), file.size()) == zip_int64_t(file.size()));
    zip_source_close(memory.get());
    return file;
}

PackagePtr Package::open(ByteView file) {
    if (file.empty()) return nullptr;
    const Source memory(zip_source_buffer_create(file.data(), file.size(), 0, nullptr), &zip_source_free);
    const Archive archive = openArchive(memory, ZIP_RDONLY);
    if (!archive) return nullptr;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMaxEntries) return nullptr;

    Entries entries;
    zip_uint64_t room = kMaxUnpackedSize;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // The stated size is tested before it is subtracted, as `room` is unsigned and would wrap,
        // and before memory is taken for it. After a 40 MiB entry 24 MiB are left, so a 30 MiB one
        // then refuses the whole file.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room) return nullptr;
        room -= stat.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                       &zip_fclose);
        Bytes content(stat.size);
        if (!entry || zip_fread(entry.get(), content.data(), stat.size) != zip_int64_t(stat.size)) return nullptr;
        entries.emplace(stat.name, std::move(content));
    }
    return std::make_shared<const Package>(std::move(entries));
}

// The index points into the nodes of `entries_`, so that map must not change afterwards. When two
// folders hold the same file name, `emplace` keeps the one whose path sorts first.
Package::Package(Entries entries) : entries_(std::move(entries)) {
    for (const Entry& entry : entries_) byFileName_.emplace(text::lower(fileNameOf(entry.first)), &entry);
}

std::vector<std::string> Package::assetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.first);
    return names;
}

// `extension` is appended as it is, so it must be lower case to match the index.
const Package::Entry* Package::find(std::string_view name, std::string_view extension) const {
    const auto found = byFileName_.find(text::lower(name).append(extension));
    return found == byFileName_.end() ? nullptr : found->second;
}

// A picture that fails to decode leaves an empty weak pointer, so the next call tries again.
SpritePtr Package::spriteOf(const Entry& entry) const {
    if (SpritePtr inUse = decoded_[&entry].lock()) return inUse;
    const auto sprite = decodePng(entry.second);
    if (sprite) sprite->name = stemOf(entry.first);
    decoded_[&entry] = sprite;
    return sprite;
}

SpritePtr Package::sprite(std::string_view name) const {
    const Entry* entry = find(name, ".png");
    return entry ? spriteOf(*entry) : nullptr;
}

std::vector<SpritePtr> Package::sprites() const {
    std::vector<SpritePtr> all;
    for (const Entry& entry : entries_) {
        if (!entry.first.ends_with(".png")) continue;
        if (SpritePtr sprite = spriteOf(entry)) all.push_back(std::move(sprite));
    }
    return all;
}

TexturePtr Package::texture(std::string_view name) const {
    const SpritePtr whole = sprite(name);
    // The result points at the texture but shares ownership of the sprite, so holding the texture
    // keeps the sprite in use too.
    return whole ? TexturePtr(whole, whole->texture.get()) : nullptr;
}

bool Package::isTexture(std::string_view name) const {
    const Entry* entry = find(name, ".png");
    return entry && !hasSpriteSettings(entry->second);
}

SpriteAtlasPtr Package::atlas(std::string_view name) const {
    // The leading slash, added to the path as well, anchors the folder's name: "ui" matches
    // "ui.atlas/a.png" and "art/ui.atlas/a.png" but not "gui.atlas/a.png".
    const std::string folder = "/" + text::lower(name) + ".atlas/";
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const Entry& entry : entries_) {
        if (!text::contains("/" + text::lower(entry.first), folder)) continue;
        if (const SpritePtr sprite = spriteOf(entry)) atlas->sprites.emplace(sprite->name, sprite);
    }
    return atlas->sprites.empty() ? nullptr : atlas;
}

AudioClipPtr Package::audioClip(std::string_view name) const {
    const Entry* entry = find(name, ".wav");
    const auto clip = entry ? decodeWav(entry->second) : nullptr;
    if (clip) clip->name = stemOf(entry->first);
    return clip;
}

TextAssetPtr Package::textAsset(std::string_view name) const {
    // The order decides when a name exists with several extensions: .json wins over .txt, and .txt
    // over .bytes.
    for (const char* extension : {".json", ".txt", ".bytes"}) {
        if (const Entry* entry = find(name, extension)) {
            return std::make_shared<const TextAsset>(TextAsset{stemOf(entry->first), entry->second});
        }
    }
    return nullptr;
}

}  // namespace engine
