#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/interfaces/viewer.h"

/// The system dialogs that the view service opens by label, each answering once.
namespace Rux2App::Title {

/// What the "image" dialog shows: a template that builds the picture under the node it is given.
using PictureTemplate = std::function<void(engine::Node&)>;

/// The text of an "alert" by kind and code; a pair without one shows the kind, ":" and the code.
std::string alertText(const std::string& kind, int code);

/// "alert" [kind, code]: a message with the title "Error"; answers 0 when closed.
class TitleAlert final : public engine::Component, public View::IDialogInitiarizable {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> message;

    void init(const engine::Values& parameter, View::DialogCallback callback) override;
    void clickBack();

protected:
    void onEnable() override;

private:
    int mresult_ = 0;
    View::DialogCallback mcallback_;
};

/// "image" [template]: a picture; answers 0 when closed.
class SpriteViewBehaviour final : public engine::Component, public View::IDialogInitiarizable {
public:
    engine::Handle<engine::Node> imageroot;

    void init(const engine::Values& parameter, View::DialogCallback callback) override;
    void clickBack();

protected:
    void onEnable() override;

private:
    View::DialogCallback mcallback_;
};

/// "openurl" [address, explanation]: asks before an address leaves the app; answers 1 for OK, 0 for cancel.
class OpenURLBehaviour final : public engine::Component, public View::IDialogInitiarizable {
public:
    engine::Handle<engine::Text> UrlText;
    /// One explanation each; the dialog shows the one asked for, or the first.
    std::vector<engine::Handle<engine::Node>> InfoTexts;

    void init(const engine::Values& parameter, View::DialogCallback callback) override;
    void clickCancel();
    void clickOkay();
    const std::string& url() const { return murl_; }

protected:
    void onEnable() override;

private:
    View::DialogCallback mcallback_;
    std::string murl_ = "none";
    int mindex_ = 0;
};

}  // namespace Rux2App::Title
