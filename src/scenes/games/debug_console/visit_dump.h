#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace Rux2App::Title {

/// The lines of a field-by-field dump of a toy's visit answer: its header, then the character, profile, family tree,
/// parents' and friends sections where the header's offsets point. A header or a section that does not lie inside
/// the data is left out, with a line that says so.
std::vector<std::string> visitDump(engine::ByteView data);

/// The text with every character but the last four replaced by an asterisk, for showing a credential; one of four
/// characters or fewer becomes all asterisks.
std::string masked(std::string_view secret);

}  // namespace Rux2App::Title
