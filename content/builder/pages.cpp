#include <algorithm>
#include <filesystem>

#include "content/builder/modules.h"
#include "content/builder/source.h"

namespace content {

void planPages(Plan& plan) {
    // the pages are written by hand; the build copies them as they are
    const auto folder = plan.source("page");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        plan.file("page/" + file.filename().string(), {file}, [file] { return engine::toBytes(readText(file)); });
    }
}

}  // namespace content
