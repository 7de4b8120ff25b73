#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/model/nullable.h"
#include "frame/model/records.h"

/// What a user gets or owns, as the item box, the shop, the achievements and the games' results show it.
namespace Rux2App::Lib::Model {

/// An item: its icon, fetched from its package, and its name.
class ItemBehaviour final : public engine::Component {
public:
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Text> itemName;

    /// No icon and no name.
    void reset();
    /// Shows the item's name at once and its icon once it has come; only the latest item's icon is shown.
    void init(const ItemData& item);
    /// The text with "!" to "~" in their full-width forms: every UTF-16 unit moved up by 0xFEE0, wrapping at 16 bits.
    /// Nothing for an empty text.
    static NullableText ConvertToFullWidth(std::string_view basetext);

protected:
    void awake() override { reset(); }

private:
    void showIcon(engine::SpritePtr icon);

    int mrequest_ = 0;
};

/// A point count in digit pictures, without leading zeros, up to 99999.
class NuvliBehaviour final : public engine::Component {
public:
    /// Five images, the ones first.
    std::array<engine::Handle<engine::Image>, 5> numImages;
    /// The ten digit pictures; index = digit.
    std::vector<engine::SpritePtr> numSprites;

    void init(int nuvli);
};

/// An event point count as text, up to 99999.
class CPBehaviour final : public engine::Component {
public:
    engine::Handle<engine::Text> cptext;

    void init(int cp);
};

}  // namespace Rux2App::Lib::Model

namespace Rux2App::Lib::View {

/// A reward: an item, points or event points, each in its own view, of which only the reward's kind shows.
class RewardBehaviour final : public engine::Component {
public:
    engine::Handle<engine::Node> itemView, nuvliView, cpView;

    /// A kind it does not know leaves the views as they were.
    void init(const Model::RewardData& reward);

protected:
    void awake() override;
};

}  // namespace Rux2App::Lib::View
