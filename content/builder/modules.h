#pragma once

#include "content/builder/plan.h"

/// The content modules: each reads its own sources below the plan's folder and adds the files it makes.
namespace content {

/// Pet characters, companion pets, accessories, palettes, the reference sheets and the egg (content/chara/).
void planCharacters(Plan& plan);
/// Avatar part sprites and thumbnails (content/avatar/).
void planAvatars(Plan& plan);
/// Items: icons and toy records (content/items/).
void planItems(Plan& plan);
/// Computer-run users: their sheet and toy records (content/npc/).
void planComputerUsers(Plan& plan);
/// Effects, music and jingles from scores (content/sound/); a few also ship with the app.
void planSound(Plan& plan);
/// The web pages (content/page/).
void planPages(Plan& plan);
/// The town's street, its seasons, months, stamps and tutorials (content/town/).
void planTown(Plan& plan);
/// The arcade games and the event point shop: their pictures, seasons, events and the default event's settings.
void planGames(Plan& plan);
/// The stand-alone party's countdown pictures.
void planParty(Plan& plan);
/// The seasonal events: their settings, scene pictures and the town's cards of their characters.
void planEvents(Plan& plan);
/// The achievements' step icons (content/achieve/).
void planAchieveRewards(Plan& plan);
/// The birthplaces' pictures and names (content/profile/).
void planBirthplaces(Plan& plan);
/// Pictures that ship with the app, from SVG (content/art/).
void planShippedArt(Plan& plan);
/// The fonts package and the fonts' licence note (content/fonts/).
void planFonts(Plan& plan);
/// The toy records that the developers' offline toy link and console read.
void planDeveloperToys(Plan& plan);

}  // namespace content
