/*
 * Answers HTTP requests from a local folder: address() builds a file URL, and send() accepts only
 * a GET below that same prefix, then posts a 200 with the file's bytes or a 404 to the engine.
 */
#include "net/content_folder_http.h"

#include "engine/core/files.h"

namespace Rux2App::Lib::Net {

ContentFolderHttp::ContentFolderHttp(engine::Engine& engine, std::string folder)
    : engine_(engine), folder_(std::move(folder)) {}

std::string ContentFolderHttp::address(std::string_view below) const {
    return "file://" + folder_ + "/" + std::string(below);
}

void ContentFolderHttp::send(engine::HttpRequest request, Done done) {
    engine::HttpResponse response{.status = 404, .error = "no such file in the content folder", .body = {}};
    std::string path = request.url;
    // A query is cut off before the lookup, so "a.bin?v=2" reads a.bin.
    path = path.substr(0, path.find('?'));
    const std::string root = "file://" + folder_ + "/";
    // Keys are checked before they get here, but a path must never climb out of the folder.
    if (request.method == engine::HttpRequest::Method::Get && path.starts_with(root) &&
        path.find("..") == std::string::npos) {
        if (const auto bytes = engine::files::read(path.substr(std::string("file://").size())))
            response = {.status = 200, .error = {}, .body = std::string(engine::asText(*bytes))};
    }
    engine_.post([done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
}

}  // namespace Rux2App::Lib::Net
