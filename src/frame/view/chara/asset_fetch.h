#pragma once

#include <string>

#include "engine/assets/package.h"
#include "engine/routine/routine.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// One picture from the asset packages, through the connector ("GetTexture2D"); null when it is missing or there
/// is no connector.
engine::Routine<engine::TexturePtr> fetchTexture(std::string package, std::string key);
/// One text asset, through the connector ("GetTextAsset"); null when it is missing.
engine::Routine<engine::TextAssetPtr> fetchText(std::string package, std::string name);

}  // namespace Rux2App::Lib::View
