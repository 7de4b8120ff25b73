#pragma once

#include <QImage>
#include <string>
#include <vector>

/// The arcade's pictures, drawn in code: the backdrops, titles and prizes of the catch game's seasons, the café of
/// the order game, the point shop's stall, and the pieces both games share (the treasure chest, the order bubbles,
/// the marks of a right and a wrong answer). Everything is outlined in plum ink on the app's pastel colours.
namespace content::games {

/// 0 is the plain look that ships with the app; 1 to 4 spring, summer, autumn and winter.
struct CatchSeason {
    const char* name;
    unsigned sky, hill, ground;
    /// What falls in the season, by kind: five prizes and, last, the bad one.
    std::vector<std::string> items;
    /// What the garland in the corner is made of.
    std::string garland;
};
const CatchSeason& catchSeason(int season);

/// A sky with soft hills and a meadow to walk on, the size of the screen.
QImage catchBackdrop(int season);
/// The game's name on a glossy sign, with the season's word beneath.
QImage catchTitle(int season);
/// A garland for the panels' corners.
QImage garland(int season);
QImage cloud();
/// A falling prize: the emoji on a soft glowing disc; the bad one sits on a storm-grey disc.
QImage prize(const std::string& emoji, bool bad = false);

/// A café with a counter and bunting, in the event's colour.
QImage cafeBackdrop(unsigned tone);
/// A sign with the café's name.
QImage cafeTitle(const std::string& text, unsigned tone);
/// The event's banner across the top of the town's title panel.
QImage banner(const std::string& text, const std::string& emojis, unsigned tone);
/// A treat of the menu: the emoji on a round plate.
QImage treat(const std::string& emoji);
/// A speech bubble that points down to the guest, in one of four shapes.
QImage orderBubble(int shape);
/// The round mark on a right answer (true) or a wrong one.
QImage answerMark(bool right);

/// The chest of a rewarded game, shut or open with its glow.
QImage chest(bool open);

/// The shop's stall: an awning over a shelf, with the event's name on its sign.
QImage shopStall(const std::string& text, unsigned tone);

}  // namespace content::games
