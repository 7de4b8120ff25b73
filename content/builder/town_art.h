#pragma once

#include <QImage>
#include <string>

/// The town's scenery and its small pictures, drawn in code: every house, tree and prop of the street in each
/// season, the stamps, hearts, rank badges and the tutorials' pictures. Pictures are drawn at `kTownPixelsPerUnit`,
/// outlined in plum ink, and stand on their bottom edge.
namespace content::town {

inline constexpr float kTownPixelsPerUnit = 80;

/// 0 is the plain look; 1 to 4 spring, summer, autumn and winter.
using Season = int;

/// A piece of scenery by its picture name ("house3", "tree_big", "sky"); false for a name it does not know.
bool knowsPicture(const std::string& name);
QImage scenery(const std::string& name, Season season);
/// Whether the season draws the picture differently from the plain look.
bool seasonal(const std::string& name, Season season);

/// A stamp: a speech balloon holding its emoji.
QImage stamp(const std::string& emoji);
QImage heart();
/// The like effect: a heart with sparkles.
QImage likeBurst();
/// The like-rank badge's face: 1 gold with a crown, 2 silver, anything else a rosette.
QImage rankBadge(int rank);
/// A digit (or "+") of the badge's counter.
QImage digit(char c);
/// The arrow at the screen's edge that points to the player's character, pointing right.
QImage edgeArrow();

/// A month's bunting across the street, and the ornament that hangs on its lamps.
QImage bunting(int month);
QImage ornament(const std::string& emoji);
/// A soft round flake or petal for the months' falling effects.
QImage flake(unsigned color);

/// A tutorial page's picture: a cream card with the emoji drawn large, left to right.
QImage tutorialCut(const std::string& emojis, unsigned tone);

}  // namespace content::town
