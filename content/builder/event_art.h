#pragma once

#include <QImage>
#include <string>

/// The pictures of the seasonal events: their characters in each pose, props, chests, backdrops and the cards the
/// town shows of an event character once its present has been given.
namespace content::events {

/// One of the events' characters in one pose, such as "quil_sa" or "purrl_yo"; false when there is none.
bool knowsFigure(const std::string& name);
QImage figure(const std::string& name);
/// A prop: "takara", "takara_op", "egg_cluster", "egg_big", "star", "kemuri", "coach".
QImage prop(const std::string& name);
/// The backdrop of an event's scene, 2400 by 1024.
QImage backdrop(const std::string& event);
/// A card with the character's happy face and its name.
QImage profileCard(const std::string& figureName, const std::string& name, unsigned tone);

}  // namespace content::events
