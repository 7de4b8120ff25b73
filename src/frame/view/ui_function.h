#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"

namespace Rux2App::UI {

/// Small services of the interface panels: copies of a character or pet view into the panel's own pictures, two
/// ways of fitting a user's name, and the achievements that setting up a profile earned, kept until the profile
/// window shows them.
class UIFunction {
public:
    UIFunction() = delete;

    /// Copies what the character view `fromObj` (in the interface) shows now, layer by layer, with its places and
    /// drawing order, into the pictures `toStr` + "CharaImg" under `toObj`. A snapshot: repeat it to follow a
    /// moving view. Missing objects are skipped.
    static void NuvletImageMove(engine::Node& toObj, const engine::Node& fromObj, const std::string& toStr = "");
    /// The same for a pet view, into `toStr` + "PetImg".
    static void NuvletPetImageMove(engine::Node& toObj, const engine::Node& fromObj, const std::string& toStr = "");

    /// Up to 20 characters as they are; a longer name is cut to 18 and ends in "……".
    static std::string UserNicknameChange(const std::string* baseStr);
    /// A name of 13 characters or more breaks into a second line after its tenth.
    static std::string UserNicknameRetInsert(const std::string* baseStr);

    static bool ProfileAchieveFlagGet() { return _AchieveFlag; }
    static void ProfileAchieveFlagSet(bool flag) { _AchieveFlag = flag; }
    /// Forgets the stored achievements and lowers the flag.
    static void ProfileAchieveClear();
    /// Keeps what a change of avatar earned, and raises the flag unless there was nothing.
    static void ProfileAchieveAvaterDataSet(const std::vector<Model::AchieveData>& data);
    /// Keeps what setting the birthplace earned, likewise.
    static void ProfileAchieveBplaceDataSet(const std::vector<Model::AchieveData>& data);
    /// The birthplace achievements followed by the avatar ones; the store itself stays as it is.
    static std::vector<Model::AchieveData> ProfileAchieveMargeDataGet();

private:
    static inline std::vector<Model::AchieveData> _AchievesMargeData;
    static inline std::vector<Model::AchieveData> _AchievesAvaterData;
    static inline std::vector<Model::AchieveData> _AchievesBplaceData;
    static inline bool _AchieveFlag = false;
};

}  // namespace Rux2App::UI
