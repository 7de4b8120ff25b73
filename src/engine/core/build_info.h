#pragma once

/// Facts that only the build knows.
namespace engine::BuildInfo {

extern const char* const version;
extern const char* const sourceDir;
/// The content builder's output: app/ ships with the app, asset/ and page/ belong to the server.
extern const char* const contentDir;
extern const char* const programDir;

}  // namespace engine::BuildInfo
