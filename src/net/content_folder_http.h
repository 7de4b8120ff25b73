#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ports/http.h"

namespace Rux2App::Lib::Net {

/// An asset server in a folder of this machine, for the test scenes: a GET of "file://" followed by a path inside the
/// folder reads that file; anything else fails. Answers arrive between frames, as from the web.
class ContentFolderHttp final : public engine::Http {
public:
    ContentFolderHttp(engine::Engine& engine, std::string folder);

    /// The address of a path below the folder.
    std::string address(std::string_view below) const;
    void send(engine::HttpRequest request, Done done) override;

private:
    engine::Engine& engine_;
    std::string folder_;
};

}  // namespace Rux2App::Lib::Net
