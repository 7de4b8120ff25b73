#pragma once

#include "engine/scene/component.h"

/// Small scripts that scene layouts put on their objects: taps that follow what is seen, objects that outlive their
/// scene, and cameras fitted to the screen.

/// Takes part (in taps, say) only while its object's renderer is seen by some camera.
class ColliderBehaviour final : public engine::Component {
protected:
    void awake() override;
};

/// Keeps its object when the scenes change.
class DontDestroyed final : public engine::Component {
protected:
    void awake() override;
};

/// Fits the main camera to the screen's shape: its height is kept in step with the design's width over height. Its
/// own camera draws what shares a layer and order from the top of the picture down.
class MainCamera final : public engine::Component {
public:
    /// The design screen; 0 takes the screen's size when the component comes to life.
    float width = 0, height = 0;

protected:
    void awake() override;
};

/// Sizes a figure and the main camera so that one picture pixel is one screen pixel, for a screen `screenHeight`
/// high. Its settings are tuned while the scene is made, never while the app runs.
class ResizeByPixel final : public engine::Component {
public:
    int pixelSize = 0;
    float defaultSize = 1;
    int screenHeight = 1920;

    /// Applies the settings; a scene editor calls it when they change.
    void OnValidate();
};
