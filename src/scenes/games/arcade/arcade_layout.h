#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/view/theme/kit.h"
#include "scenes/games/arcade/arcade_game.h"

/// The pieces that both arcade games are built of: the scene's camera and canvas, the off-screen character views,
/// the pictures they are copied into, the score board, and the panels of the show around the play (start, end,
/// result with its chest, reward).
namespace Rux2App::Arcade {

/// The scene's camera at depth 0 and the canvas it draws, named "Canvas".
struct Stage {
    engine::Node& canvas;
    engine::Node& camera;
};
Stage stage(engine::Scene& scene);

/// A full-screen picture with the scene's own sprite; the season or event may replace it.
engine::Node& picture(engine::Node& parent, std::string name, engine::SpritePtr sprite, engine::Vec2 at,
                      engine::Vec2 size, engine::Vec2 anchor = theme::anchor::centre);

/// A nine-sliced face from the theme's skin on the node, which lets taps through.
void skinned(engine::Node& node, engine::SpritePtr face);

/// The character views that the panels copy from: the player's two and the four visitors, far off screen.
void charaViews(engine::Node& root, ArcadeGame& game, float size);
/// A group at `at` holding a "CharaImg" that a view is copied into, on a soft shadow.
engine::Node& charaPicture(engine::Node& parent, std::string name, engine::Vec2 at, float size);

/// "points" and "timer", each a badge with its "Text", at the top corners of the play panel.
void scoreBoard(engine::Node& panel);

/// What a game's title panel says and does: its three buttons' names and the way back's words.
struct TitleLook {
    std::string start, help, close;
    std::string hint, closeText, closeIcon;
    float top = 250, buttons = -110, foot = -300;
};
/// The title panel: the game's `title` picture, pulsing, a hint, and the buttons play, help and back, wired to the
/// game. The caller adds its own dressing and hands the panel on.
engine::Node& titlePanel(engine::Node& root, const TitleLook& look, engine::SpritePtr title, engine::Vec2 titleSize,
                         ArcadeGame& game);

/// The game's own help panel "help": its how-to page at `url` in a frame, and the way back "Button_help_modoru".
/// It starts hidden; the game's rules button shows it.
engine::Node& helpPanel(engine::Node& root, const std::string& url, ArcadeGame& game);
/// A round button that opens the help panel.
void rulesButton(engine::Node& panel, engine::Vec2 at, engine::Vec2 anchor, ArcadeGame& game);

/// The start panel: "Ready?" then "Go!", over `seconds`, played by its animator each time it is shown.
engine::Node& startPanel(engine::Node& root, std::string name, float seconds);
/// The end panel: "Time's up!" and the rank looks under "gameend"; the game shows the rank's one.
engine::Node& endPanel(engine::Node& root, std::string name, ArcadeGame& game);
/// The result panel: "result_text", "point_text", "points/Text", the chest ("treasure", "treasure_open") and the back
/// button "Button_blue_modoru"; the character pictures are the game's to add.
engine::Node& resultPanel(engine::Node& root, std::string name, ArcadeGame& game);
/// The reward panel: the notes "getitem_text", "getpoints_text" and "getcolabo_text", the "RewardView", and the buttons
/// "Button_red_takuhai" (to the item box) and "Button_blue_tojiru".
engine::Node& rewardPanel(engine::Node& root, std::string name, ArcadeGame& game);

}  // namespace Rux2App::Arcade
