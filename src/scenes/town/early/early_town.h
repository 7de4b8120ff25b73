#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/town/town/camera_behaviour.h"

namespace Rux2App::Town {

/// The first town's table of ten test players, kept for the life of the app. Its buttons do nothing.
class Uicont final : public engine::Component {
public:
    static inline bool bluetoothflag = false;
    static inline std::array<std::string, 10> username, nvltname, address, objfilname, objfilname_p;
    static inline std::array<int, 10> usercount{}, chnumber{}, osumesu{}, futago{};
    static inline std::array<int, 30> playerflag{};
    int accesscount = 0;

    void blesetting() {}
    void toppush() {}
    void butpush() {}
    void homepush() {}

protected:
    void start() override;
};

/// The party gate's mask: it shrinks in two steps, and then the town camera stops panning for the change of scene.
class town_objpush final : public engine::Component {
public:
    engine::Handle<engine::Node> Mask;
    engine::Handle<CameraBehaviour> mcamb;

    void nuvmatikonpush();
    void chpush(int number);
    void nuvmatikonmaskend();

protected:
    void awake() override;
};

}  // namespace Rux2App::Town

/// The first town's stand-alone scripts, older than the town scene and kept apart from it.
namespace Rux2App::EarlyTown {

/// The party gate's mask, as the first town had it: the same two steps, then only log lines.
class town_objpush final : public engine::Component {
public:
    engine::Handle<engine::Node> Mask;

    void nuvmatikonpush();
    void chpush(int number);
    void nuvmatikonmaskend();
};

/// A camera that the pointer drags sideways and that springs back inside its band.
class MainCamera_town final : public engine::Component {
public:
    engine::Handle<engine::Node> mainCamera;
    float deltaX = 0;

protected:
    void update() override;

private:
    engine::Vec2 start{}, end{};
    bool pushflag = false;
};

/// A banner window that opens by doubling its width each frame, then shows its text.
class Notification final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> window;
    engine::Handle<engine::Node> textobj;
    engine::Handle<engine::Image> img;
    engine::SpritePtr _on, _off;

    /// Opens it again from its narrowest.
    void windowopen();
    float width() const { return x; }
    bool open() const { return openflag; }

protected:
    void start() override;
    void update() override;

private:
    bool openflag = false;
    float x = 2, y = 0, max_x = 0;
};

}  // namespace Rux2App::EarlyTown
