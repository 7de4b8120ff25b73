/*
 * Turns a JSON description of tutorial pages into parallel lists and shows one page at a time on
 * the nodes the layout wired. `load` fills the lists so that one index means the same page in all
 * of them, and `setpindro` reads them through `at`, which supplies a default for a page that does
 * not exist. `start`, `next` and `back` move `page` and then call `setpindro`. `load` does not
 * redraw, so its pages appear at the next `setpindro`.
 */
#include "scenes/town/tutorial/tutorial_text.h"

#include "engine/core/log.h"

namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, because an empty pattern matches at every
    // position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <class T>
T at(const std::vector<T>& list, int page, T otherwise = {}) {
    return page >= 0 && page < int(list.size()) ? list[std::size_t(page)] : otherwise;
}

}  // namespace

std::string tutorial_text::noteMarkup(std::string note) {
    note = replaced(std::move(note), "@n", "\n");
    note = replaced(std::move(note), "</c>", "</color>");
    return replaced(std::move(note), "<c=r>", "<color=red>");
}

void tutorial_text::load(const nlohmann::json& pages, const engine::Package* package,
                         const std::vector<engine::SpritePtr>& guide) {
    const auto pictureNamed = [&](const std::string& name) -> engine::SpritePtr {
        for (const engine::SpritePtr& picture : guide)
            if (picture && picture->name == name) return picture;
        return nullptr;
    };
    for (auto* texts : {&Title_st, &Note_st}) texts->clear();
    for (auto* pictures : {&ch_sprite, &Cut_sprite}) pictures->clear();
    for (auto* flags : {&Cutflag, &Nextflag}) flags->clear();
    ap_pos.clear();
    if (!pages.is_array()) return;
    // An entry that is not an object is skipped for all lists alike, which keeps their indexes in
    // step.
    for (const nlohmann::json& one : pages) {
        if (!one.is_object()) continue;
        Title_st.push_back(one.value("title", ""));
        Note_st.push_back(one.value("note", ""));
        ap_pos.push_back(one.value("pos", 1));
        ch_sprite.push_back(pictureNamed(one.value("pindle", "")));
        const std::string cut = one.value("cut", "");
        Cut_sprite.push_back(package && !cut.empty() ? package->sprite(cut) : nullptr);
        // The flag follows the sprite found, not the name given: a "cut" that yields no sprite
        // hides the illustration.
        Cutflag.push_back(Cut_sprite.back() != nullptr);
        Nextflag.push_back(one.value("next", false));
    }
    // This is the last index, not a count: three pages give 2, and an empty array gives 0.
    maxpage = std::max(int(Title_st.size()) - 1, 0);
}

void tutorial_text::start() {
    page = 0;
    setpindro(page);
}

void tutorial_text::setpindro(int shown) {
    if (Titel) Titel->setText(replaced(at(Title_st, shown), "@n", "\n"));
    if (Note) Note->setText(noteMarkup(at(Note_st, shown)));
    const engine::Handle<engine::Node>* places[] = {&ch_l, &ch_c, &ch_r};
    // A position outside 0 to 2 leaves the three places and `ch_img` as the previous page set
    // them.
    if (const int pos = at(ap_pos, shown, -1); pos >= 0 && pos <= 2) {
        for (int i = 0; i < 3; ++i)
            if (*places[i]) (*places[i])->setActive(i == pos);
        if (const engine::Handle<engine::Node>& place = *places[pos]) ch_img = *place->get<engine::Image>();
    }
    if (ch_img)
        if (engine::SpritePtr picture = at(ch_sprite, shown)) ch_img->sprite = std::move(picture);
    const bool cut = at(Cutflag, shown, false);
    if (Cut) Cut->setActive(cut);
    if (cut && Cut_img) Cut_img->sprite = at(Cut_sprite, shown);
    if (Buck) Buck->setActive(shown > 0);
    // A page offers either Next or Close; a missing page counts as the last and offers Close.
    const bool more = at(Nextflag, shown, false);
    if (Next) Next->setActive(more);
    if (Close) Close->setActive(!more);
}

void tutorial_text::next() {
    engine::Log::info("{}//{}", page, maxpage);
    if (page + 1 > maxpage) return;
    engine::Log::info("{}", page);
    setpindro(++page);
}

void tutorial_text::back() {
    if (page <= 0) return;
    setpindro(--page);
}
