#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/handle.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The page viewer of one set of tutorial pages: a title, a note with red words, the guide at one of three places,
/// an illustration, and the buttons to turn the pages and to close.
class tutorial_text : public engine::Component {
public:
    // Wiring, set by the layout.
    engine::Handle<engine::Text> Titel, Note;
    /// The guide at the left, in the middle and at the right.
    engine::Handle<engine::Node> ch_c, ch_l, ch_r;
    engine::Handle<engine::Node> Cut, Next, Buck, Close;
    engine::Handle<engine::Image> Cut_img;

    // One entry per page, from the page set's package.
    std::vector<std::string> Title_st, Note_st;
    std::vector<int> ap_pos;
    std::vector<engine::SpritePtr> ch_sprite, Cut_sprite;
    std::vector<bool> Cutflag, Nextflag;

    /// The picture of the guide that shows now.
    engine::Handle<engine::Image> ch_img;
    int page = 0;
    int maxpage = 0;

    /// Fills the pages from their description in the package ("title", "note", "pos", "pindle", "cut", "next" per
    /// page); the guide's pictures are found by name among `guide`.
    void load(const nlohmann::json& pages, const engine::Package* package, const std::vector<engine::SpritePtr>& guide);
    /// Shows that page.
    void setpindro(int shown);
    void next();
    void back();

    /// The note as the text field shows it: "@n" breaks the line, "<c=r>" and "</c>" colour words red.
    static std::string noteMarkup(std::string note);

protected:
    void start() override;
};
