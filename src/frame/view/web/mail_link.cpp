/*
 * Rebuilds a mail link from its parts: mailLink writes the scheme anew, copies the addresses and
 * then adds just those query fields that kept accepts.
 */
#include "frame/view/web/mail_link.h"

#include "engine/core/text.h"

namespace Rux2App::Lib::View {
namespace {

bool kept(std::string_view field) {
    const std::size_t equals = field.find('=');
    // A field without "=" is compared whole, and lower case lets "Subject" match too.
    const std::string name = engine::text::lower(field.substr(0, equals));
    return name == "subject" || name == "body";
}

}  // namespace

std::string mailLink(std::string_view link) {
    constexpr std::string_view scheme = "mailto:";
    if (link.starts_with(scheme))
        link.remove_prefix(scheme.size());
    else if (link.starts_with("mailto"))
        link.remove_prefix(6);
    const std::size_t question = link.find('?');
    std::string made = std::string(scheme) + std::string(link.substr(0, question));
    if (question == std::string_view::npos) return made;
    // The joint turns to "&" only once a field has been kept, so "?cc=x&Subject=Hi&body=Yo"
    // becomes "?Subject=Hi&body=Yo", and no "?" is written when nothing is kept.
    char joint = '?';
    std::string_view fields = link.substr(question + 1);
    while (!fields.empty()) {
        const std::size_t amp = fields.find('&');
        const std::string_view field = fields.substr(0, amp);
        if (kept(field)) {
            made += joint;
            made += field;
            joint = '&';
        }
        if (amp == std::string_view::npos) break;
        fields.remove_prefix(amp + 1);
    }
    return made;
}

}  // namespace Rux2App::Lib::View
