#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/model/records.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/town/town/town_event_handler.h"
#include "scenes/town/town/town_user.h"

namespace Rux2App::Town {

/// The stamp picker: a stamp, the area it is shown to, or erasing the one up now.
class StampDialog : public engine::Component {
public:
    engine::Handle<TownEventHandler> handler;
    /// 0 the "lookall" button, 1 the "lookfriend" one.
    std::vector<engine::Handle<engine::Button>> buttons;
    int marea = 1;

    void tapStamp(int id);
    void tapButton(const std::string& label);

protected:
    void onEnable() override;

private:
    void refresh();
};

/// The town's panel for its four fixed alerts.
class TownAlert : public engine::Component {
public:
    engine::Handle<TownEventHandler> handler;
    std::vector<engine::Handle<engine::Node>> objs;

    void view(int alertId);
    void tapButton(const std::string& label);

protected:
    void onEnable() override;
};

/// The question before moving to a friend's town.
class TownConfirm : public engine::Component {
public:
    engine::Handle<TownEventHandler> handler;
    std::vector<engine::Handle<engine::Node>> objs;
    int mconfirmid = 0;

    void view(int kind);
    void tapButton(const std::string& label);

protected:
    void onEnable() override;
};

/// The answer to another user's proposal: both characters side by side, yes or no.
class ReplyPropose : public engine::Component {
public:
    engine::Handle<Lib::View::CharaBehaviour> c1, c2;
    engine::Handle<engine::Text> text1, text2;
    Model::ProposeData mpdata;

    void init(const engine::Values& parameter);
    void clickButton(const std::string& label);

private:
    /// Kept from `init`: a departure may take the holders away before the answer comes.
    Model::UserPtr mfrom, mto;
};

}  // namespace Rux2App::Town
