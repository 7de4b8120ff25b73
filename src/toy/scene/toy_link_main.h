#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "toy/scene/toy_link_views.h"

namespace Rux2App::ToyLink {

/// The toy-link scene: links a toy or takes a pass code, sends the characters home, unlinks them, and forgets stored
/// toys. It shows one numbered view at a time, with up to three overlays, and sends the toy commands to the
/// connector.
class ToyLinkMain final : public engine::Component, public IReceiver, public IReadyable {
public:
    static constexpr int kViewCount = 13;

    /// View n is views[n - 1].
    std::array<engine::Handle<engine::Node>, kViewCount> views;
    /// [0] the confirmation, [1] the error, [2] the help overlay.
    std::array<engine::Handle<engine::Node>, 3> adds;
    engine::Handle<View5> view5, view6;
    engine::Handle<View8> view8;
    engine::Handle<View11> view11;
    engine::Handle<View12> view12;
    engine::Handle<View13> view13;
    engine::Handle<View14> view14;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mstate != 0; }

    /// The menu buttons, by label.
    void clickbutton(const std::string& label);
    void clickClose();
    void clickRetry();
    void clickBack();
    void addhelpview();
    /// Closes the help overlay over the view it was opened on.
    void removehelpview();
    void OnToyListAction(const std::string& cmd, const Model::ToyData& data);
    void OnRemoveScene(const std::string& label);

    int state() const { return mstate; }
    int kstate() const { return mkstate; }
    int estate() const { return mestate; }
    /// Whether a toy command is on its way.
    bool pending() const { return mpending; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void mstart();
    void closehelp(int result);
    int topView() const;
    void changeview(int number, const engine::Values& option = {});
    void addview(int kind);
    void removeview();
    void adderr(int kind);
    void removeerr();
    void selectcommand(const std::string& command);
    void sendcommand(const char* label, engine::Values parameter,
                     void (ToyLinkMain::*result)(bool, const engine::Value&));

    void mgettoy(bool success, const engine::Value& data);
    void mgetchara(bool success, const engine::Value& data);
    void mpassin(bool success, const engine::Value& data);
    void mreturntoy(bool success, const engine::Value& data);
    void mresettoy(bool success, const engine::Value& data);
    void mdeltoy(bool success, const engine::Value& data);
    /// A command the connector refused because the toy is still at work on another.
    void refusedBusy();

    Model::PeripheralJson mperijson;
    int mtstep = 0;
    int mstate = 0;
    int mkstate = 0;
    int mestate = 0;
    std::optional<std::string> retrycmd;
    std::string mpass;
    std::vector<Model::AchieveData> machieves;
    /// One toy command at a time: they share the connector's toy fields and the toy's one connection.
    bool mpending = false;
    engine::Event<std::string, Model::ToyData>::Subscription toyList_;
    engine::Event<std::string>::Subscription removeScene_;
};

}  // namespace Rux2App::ToyLink
