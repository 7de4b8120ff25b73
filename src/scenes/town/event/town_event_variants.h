#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the six named event scenes of the town do differently. They share one controller (`TownEventMain`), which
/// reads everything that tells them apart from one of these entries.
namespace Rux2App::TownEvent {

/// One entry of a sound schedule: wait `time` seconds, then play effect `number`.
struct TownEventSETable {
    float time = 0;
    int number = 0;
};

/// An object of the story's template and the object of the stage that shows it.
struct MirrorPair {
    enum class Copy {
        /// Position, rotation, scale and the object's own active flag.
        Pose,
        /// Only the picture of the source's image.
        Picture,
        /// The image's colour, then the pose.
        ColourAndPose,
    };
    std::string from;  ///< Below the template.
    std::string to;    ///< Below the stage.
    Copy copy = Copy::Pose;
};

/// A speech bubble of the stage: it shows while its marker parent in the template is on, with the text of the last
/// of its markers that is on.
struct BubbleSpec {
    std::string markerParent;  ///< Below the template.
    std::string shown;         ///< The bubble, below the stage.
    std::string text;          ///< Its text field, below the stage.
    std::vector<std::string> markers;
    /// The texts by marker; empty when each marker carries its own text.
    std::vector<std::string> messages;
    /// Whether the marker's alignment goes along with its text.
    bool alignment = false;
};

struct EventVariant {
    /// The event's name: the scene is "TownEvent_" + name, its package "townevent_" + name.
    std::string name;
    /// Mirrored before the bubbles and the chests.
    std::vector<MirrorPair> mirrors;
    std::vector<BubbleSpec> bubbles;
    /// Mirrored after the chests.
    std::vector<MirrorPair> afterChests;
    int closedChestSound = 22;
    int openChestSound = 18;
    /// The closed chest makes its sound only once it has dropped to this local height, when set.
    std::optional<float> closedChestLanding;
    /// Played from the moment the story starts.
    std::vector<TownEventSETable> sounds;
};

/// The six named events.
const std::vector<EventVariant>& eventVariants();
/// The named event, or null.
const EventVariant* findVariant(std::string_view name);

}  // namespace Rux2App::TownEvent
