#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace standin {

/// The content folder that the content builder fills: asset lists and packages below "asset/", pages below "page/".
/// The server serves its files and reads two things from its packages: which items exist, and of which sex the
/// computer-run characters are, so that what it hands out always matches what the app can show.
class Content {
public:
    explicit Content(std::string root);

    /// The file's bytes for a request path such as "/asset/v7/Android/common/common.csv"; nothing when the path
    /// would leave the content folder or names no file.
    std::optional<engine::Bytes> file(std::string_view requestPath) const;
    /// Item codes found in the item packages, sorted; a fallback code when there are none.
    const std::vector<std::string>& items() const { return items_; }
    /// The computer-run character n (1 to 40): 0 male, 1 female.
    int npcSex(int n) const;

private:
    std::string root_;
    std::vector<std::string> items_;
    std::map<int, int> npcSexes_;
};

/// The path is made of plain names: no empty, "." or ".." segment, no backslash or control character.
bool safeRelativePath(std::string_view path);

}  // namespace standin
