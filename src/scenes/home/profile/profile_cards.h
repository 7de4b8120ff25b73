#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/theme/kit.h"
#include "frame/view/ui/ui_window.h"
#include "scenes/home/profile/profile_window.h"
#include "scenes/home/profile/user_info_element.h"

/// The pieces every profile window is laid out from, here and in the town.
namespace Rux2App::Profile::Cards {

/// Every profile window's size: it fits the narrowest screen.
inline constexpr engine::Vec2 kWindowSize{1300, 880};

/// A window's dialog under its template's node, with its title; the panel is returned, its content placed from its
/// centre.
engine::Node& window(engine::Node& node, const std::string& title, theme::Tone tone = theme::Tone::Sky,
                     engine::Vec2 size = kWindowSize);
/// The round way back in the panel's top right corner.
engine::Button& closeButton(engine::Node& panel);
/// A character view drawn into the interface, crisp at `size`.
View::CharaBehaviour& charaView(engine::Node& parent, std::string name, engine::Vec2 at, float size = 176);
/// The profile card across the upper part of a profile window: avatar, characters, birthplace and likes. The
/// like button works in `ProfileMode` "Town" only.
UserInfoElement& userInfo(engine::Node& panel, const std::string& mode);
/// The user's code balloon at the panel's top left, closed, its tag reading `tag`; the open balloon's button calls
/// `click`, the closed one's is left for the window to hook.
void userCode(engine::Node& panel, UserIDBalloons& balloons, const std::string& tag,
              const std::function<void()>& click);
/// A row of the window's buttons along its bottom edge, `count` of them, the `index`th.
engine::Vec2 bottomRow(int index, int count);

/// A yes-or-no question over whatever is below.
UI::WindowTemplate confirmTemplate(std::string name, std::string title, std::string question, std::string icon,
                                   std::string yes, std::string yesIcon);
/// The family tree and the window shown in its place when there is no tree.
UI::WindowTemplate familyTreeTemplate();
UI::WindowTemplate familyTreeExceptionTemplate();

}  // namespace Rux2App::Profile::Cards
