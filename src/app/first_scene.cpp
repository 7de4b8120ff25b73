/*
 * Holds one replaceable function, made empty on first use, so registering works even during static
 * initialisation.
 */
#include "app/first_scene.h"

namespace Rux2App {
namespace {

FirstScene& registered() {
    static FirstScene scene;
    return scene;
}

}  // namespace

void registerFirstScene(FirstScene scene) {
    registered() = std::move(scene);
}

const FirstScene& firstScene() {
    return registered();
}

}  // namespace Rux2App
