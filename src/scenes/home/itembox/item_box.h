#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/widgets/reward_widgets.h"

namespace Rux2App::ItemBox {

/// The item box: the presents waiting on the server and the player's points, sent to the toy over Bluetooth (one
/// present, some points, or both) once the player has said yes and a toy is linked. The box on screen is always the
/// one the server last answered with, so a present shows until the toy and the server both have it.
class ItemBox final : public engine::Component, public IReceiver, public IReadyable {
public:
    static constexpr int TILES_MAX = 100, POINTS_MAX = 9999;
    /// `sendMode` bits.
    static constexpr int SEND_PRESENT = 1, SEND_POINTS = 2, ANSWERED = 16;

    /// Builds one present tile under the node given, and hands back the view of its item; a tap on it calls back with
    /// its index.
    using TileTemplate = std::function<Model::ItemBehaviour&(engine::Node& tile, int index)>;

    // Wiring, set by the layout.
    engine::Handle<engine::Node> EventItemBoxMenu, EventPresent, ItemContainer, EventPresentPoint, ButtonPointBack,
        EventTushinPoint, EventDialogKakunin, ToyKakunin, EventDialogError, EventTushinTime, EventTushinOk,
        EventTushinNot;
    engine::Handle<engine::Node> ButtonTushinSend, ButtonTushinSendAll;
    TileTemplate WakuRUX2Prefab;
    /// What the panels hold that the box fills in: the count's digits (hundreds, tens, ones), the amount's digits
    /// (thousands down to ones), the points there are, the confirmation's four pages with the present and the points
    /// on them, and the error's page for a phone without a toy.
    struct BoxParts {
        std::array<engine::Handle<engine::Text>, 3> count;
        std::array<engine::Handle<engine::Text>, 4> amount;
        engine::Handle<Model::NuvliBehaviour> points;
        std::array<engine::Handle<engine::Node>, 4> pages;
        engine::Handle<Model::ItemBehaviour> pagePresent;
        engine::Handle<Model::NuvliBehaviour> pagePoints;
        engine::Handle<engine::Node> noToy;
    } parts;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    void ButtonPresentClick();
    void ButtonPointClick();
    void ButtonTojiruClick();
    void ButtonGPSClick();
    void ButtonPresentBackClick();
    void ButtonPointBackClick();
    void ButtonBackOKClick();
    void ButtonBackNotClick();
    void ButtonRetryClick();
    void ButtonWakuClick(int num);
    void ButtonTushinSendClick();
    void ButtonTushinSendAllClick();
    void ButtonTushinBackClick();
    /// The stepper's buttons, 0 to 3 for the thousands down to the ones.
    void ButtonTushinUp(int place);
    void ButtonTushinDown(int place);
    /// The amount to send, one step up or down, kept between 0 and the points there are, at most 9999.
    void pointNowAdd(int step);
    void pointNowSub(int step);
    void ButtonKakuninYesClick();
    void ButtonKakuninNoClick();
    void ButtonErrorTojiruClick();
    void ButtonToyKakuninYesClick();
    /// The toy confirmation's "No": the whole choice is dropped.
    void ButtonToyKakuninNoClick();

    int pointNow() const { return gPointNow; }
    int pointMax() const { return gPointMax; }
    int mode() const { return sendMode; }
    int tiles() const { return itemCountNow; }

protected:
    void awake() override { mready = false; }

private:
    void mstart();
    /// Shows the present box given, or asks the server for it.
    void mPresentDataExpansion(const std::optional<Model::PresentData>& box);
    /// The amount in the points question.
    void pointKakuninSet();
    void mGetPresents(const Model::PresentData& box);
    void mBleSendGift(bool success, const engine::Value& data);
    /// Sizes the tiles to the grid's width, `ratio` high for each unit of width, and logs the size.
    void SetupWdth(engine::Node* container, float ratio);
    void PresentItemBoxSet();
    void ViewSwitch(bool shown);
    /// Every change of the chosen amount goes through here, so that the stepper always shows it.
    void setPointNow(int points);
    void pointSet();
    void pointSendSet();
    void countSet();
    void kakuninMenuOFF();
    /// Shows the confirmation with its page `page`, 1 to 4.
    void showPage(int page);
    void PresentSendJob();
    void PresentSendJob2();
    void clearmenu();
    void startCheck();
    engine::Routine<> BtnTushinCheck();

    Model::PresentData mPresentData;
    bool mready = false;
    int gPointMax = 0, gPointNow = 0;
    int itemCountMax = 0, itemCountNow = 0, itemNumberNow = -1;
    int sendMode = 0;
    bool _btnTushinCheckFlag = false;
    engine::Values lastSend;
};

}  // namespace Rux2App::ItemBox
