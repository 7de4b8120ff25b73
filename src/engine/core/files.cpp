/*
 * Reads whole files and replaces them atomically. New content goes to a draft beside the target,
 * is flushed if asked, and is then renamed over it, so a reader sees the old file or the new one.
 * Failures are reported through the return value, and a failed replacement deletes its draft.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

bool writeAll(int file, ByteView content) {
    while (!content.empty()) {
        // A write may take only part of the content or be interrupted by a signal, so the loop
        // carries on with what is left.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.subspan(written);
    }
    return true;
}

/// A rename is only on the disk once its folder is: without this a power cut may bring back the old file.
void syncFolder(const std::string& path) {
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::optional<Bytes> read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    // An empty file gives empty content, not nothing. A file that shrank since its size was taken
    // fails here.
    if (!file.read(reinterpret_cast<char*>(content.data()), std::streamsize(size))) return std::nullopt;
    return content;
}

bool replace(const std::string& path, ByteView content, Access access, Durability durability) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The draft shares the target's folder because a rename cannot cross file systems. The process
    // id keeps processes apart: "save.json" in process 812 gives "save.json.812.part". A leftover
    // of that name must go first, or O_EXCL would refuse to open it.
    const std::string draft = path + "." + std::to_string(::getpid()) + ".part";
    ::unlink(draft.c_str());
    const int file =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0644);
    if (file < 0) return false;
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    const bool written = writeAll(file, content) && (durability == Durability::Lazy || ::fsync(file) == 0);
    // The close comes first in the condition so that it also runs after a failed write.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) {
        if (durability == Durability::Synced) syncFolder(path);
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

void removeDrafts(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".part")) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace engine::files
