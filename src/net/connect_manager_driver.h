#pragma once

#include "engine/scene/node.h"
#include "frame/interfaces/connector.h"
#include "frame/model/records.h"
#include "frame/model/user_json.h"
#include "net/resource_manager.h"

namespace Rux2App::Lib::Net {

/// The dispatcher: a label starts the routine of that name, the most derived layer's first. Its own label routines
/// are the few that the live app serves without the server.
class ConnectManagerDriver : public ResourceManager, public IConnector {
public:
    /// The alphabet of user codes.
    static constexpr const char* inputCodeText = "234678ABCEHKLMNRTVWXYZ";
    /// The alphabet of pass codes: full-width digits and capitals without I and O, then kana.
    static constexpr const char* inputPassText =
        "２３４５６７８９ＡＢＣＤＥＦＧＨＪＫＬＭＮＰＱＲＳＴＵＶＷＸＹＺあいうえおかきくけこさしすせそたちつてとなにぬ"
        "ねのはひ"
        "ふほまみむめもやゆよらるれろわをんアイウエオカキクケコサスセタチテトナニヌネノハヒフホマミムメモヤユヨラルレロ"
        "ワヲ"
        "ガギグゲゴザズゼダドバビ";

    ConnectManagerDriver();

    /// Starts the label's routine, which runs to its first wait before this returns; a label without a routine is
    /// answered with failure one frame later.
    engine::RoutineHandle send(Events::CallPtr call) override;

    /// The toy user that stands in for a toy record that does not decode: one egg, nothing else.
    static Model::ToyUserJson testtujson();
    /// The saved characters that stand in for a record that does not decode.
    static Model::SaveCharaJson testscjson();

    /// Writes the stored toy list to the settings and saves them.
    void savetoy();
    /// 1 when a stored toy has this address; else 0 while fewer than 3 toys are stored, 2 when 3 are.
    static int checksametoy(const std::string& uuid);
    /// How many toys may be stored.
    static constexpr int maxToys = 3;

protected:
    /// Makes `label` run the member routine `routine` of the derived layer `T`.
    template <class T>
    void serve(const std::string& label, engine::Routine<> (T::*routine)(Events::CallPtr)) {
        T* self = static_cast<T*>(this);
        ResourceManager::serve(label, [self, routine](Events::CallPtr call) { return (self->*routine)(call); });
    }

    engine::Routine<> DeleteToy(Events::CallPtr call);
    engine::Routine<> GetEventFlag(Events::CallPtr call);
    engine::Routine<> GetUser(Events::CallPtr call);
    engine::Routine<> ViewTownTalk(Events::CallPtr call);
    engine::Routine<> SetAvatarParts(Events::CallPtr call);
    engine::Routine<> GetPropose(Events::CallPtr call);

    /// The open town's root object, to which town events go; empty while no town is open.
    engine::Handle<engine::Node> mTownEventTarget;
};

}  // namespace Rux2App::Lib::Net
