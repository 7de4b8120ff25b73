#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/widgets/reward_widgets.h"

/// The event's point shop: the event's offers in a grid with their prices in event points, picked with a tap and
/// bought with the buy button. After a purchase the shown balance counts down to the new one and the bought item
/// comes in on a panel of its own. Pindle, the guide, stands by the grid and says what happens.
namespace Rux2App::PointShop {

/// The guide's moods.
enum class PindleAnimeTable { NORMAL = 0, GUIDE = 1, HAPPY = 2, SMILE = 3, SURPRISE = 4, CRY = 5, TROUBLE = 6 };
/// The guide's lines.
enum class MessageTypeTable { MESS1 = 0, MESS2 = 1, MESS3 = 2, MESS4 = 3, MESS5 = 4, MESS_OFF = 5 };

class PointShop final : public engine::Component, public IReceiver, public IReadyable {
public:
    static constexpr int ITEM_MAX = 100;

    engine::Handle<engine::Node> ItemContainer, PindleChara, FukidashiChara, PointNumber, ButtonHai, ItemSelectEvent,
        ItemGetEvent;
    /// The guide's lines, by `MessageTypeTable`.
    std::vector<engine::Handle<engine::Node>> FukidashiMessage;
    /// The guide's pictures; 2 to 9 are shown.
    std::vector<engine::SpritePtr> PindleImage;
    /// One offer's panel as built: the button over the picked look, the item and the price on each, and the tap.
    struct OfferParts {
        engine::Handle<engine::Node> button, selected;
        std::array<engine::Handle<Model::ItemBehaviour>, 2> views;
        std::array<engine::Handle<engine::Text>, 2> prices;
        engine::Handle<engine::Button> tap;
    };
    /// Builds one offer's panel, with "Button_item" over "Item_selected", each holding an "ItemView" and an
    /// "item_num", and hands back its parts.
    std::function<OfferParts(engine::Node&)> PrefabItem;
    /// The balance's text, the stall's "Pick a prize!" line and the item on the got-item panel.
    engine::Handle<engine::Text> balanceText;
    engine::Handle<engine::Node> comment;
    engine::Handle<Model::ItemBehaviour> gotItem;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    void ButtonClick(int num);
    void ButtonClickHai();
    void ButtonClickModoru();
    void ButtonClickClose();

    const Model::ShopInfoData& shown() const { return dataShop; }
    /// The balance on show.
    int balance() const { return maxPoint; }
    /// The parts of the panel built for offer `index`.
    const OfferParts& offer(int index) const { return offers[std::size_t(index)]; }
    PindleAnimeTable mood() const { return animeFlag; }

protected:
    void onDestroy() override;

private:
    void mGetShopInfo(bool success, const engine::Value& data);
    void mBuyShopItem(bool success, const engine::Value& data);
    void eventOver();
    engine::Routine<> InitMain();
    void EventSpriteSet();
    void SetupWdth(engine::Node* container, float GridRatio);
    void PrefabItemDataSet();
    void ButtonClickHaiSub(int num);
    engine::Routine<> ShoppingPointJob();
    void MessageJob(MessageTypeTable num);
    void PindleAnime(PindleAnimeTable num);
    engine::Routine<> PindleAnimeFlip(int first, int second);
    engine::Routine<> PindleAnimeCRY();
    engine::Routine<> PindleAnimeTROUBLE();
    engine::Routine<> PindleAnimeSURPRISE();
    void showPindle(int picture);
    void showBalance();
    int panels() const;

    engine::Values mparam;
    Model::ShopInfoData dataShop;
    Model::ShopInfoData dataShopTemp;
    int mMinigameID = 0;
    std::array<engine::Handle<engine::Node>, ITEM_MAX> prefabObj;
    std::array<OfferParts, ITEM_MAX> offers;
    int itemNumber = 0;
    bool buttonSelectFlag = true;
    PindleAnimeTable animeFlag = PindleAnimeTable::NORMAL;
    engine::RoutineHandle retPindle;
    bool mready = false;
    int maxPoint = 0;
};

}  // namespace Rux2App::PointShop
