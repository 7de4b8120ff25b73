#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ports/painter.h"

namespace engine {

/// Reads a colour as markup writes it: a name ("red", "white", ...) or "#RRGGBB" / "#RRGGBBAA".
std::optional<Color> parseColor(std::string_view text);

/// Splits text that the app wrote with "<color=NAME>...</color>" into runs of their own colour; tags nest. Anything
/// that is not a well-formed colour tag stays as it stands, so a stray "<" shows rather than vanishing.
std::vector<TextRun> parseMarkup(std::string_view text, Color base);

/// The whole text as one run, tags and all: for text that came from a user.
std::vector<TextRun> plainRuns(std::string_view text, Color base);

}  // namespace engine
