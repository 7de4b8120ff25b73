#pragma once

#include <string>
#include <string_view>

namespace Rux2App::Lib::View {

/// A mail link from a page as the mail program may see it: the addresses and the subject and body fields only. The
/// other fields a mail program knows (attachments, copies to others) could send a file of the user's or a copy of the
/// mail somewhere the user never chose.
std::string mailLink(std::string_view link);

}  // namespace Rux2App::Lib::View
