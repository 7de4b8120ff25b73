#pragma once

#include <string>

#include "net/api_executable.h"
#include "net/busy_view.h"
#include "net/command.h"
#include "net/connect_manager_driver.h"
#include "net/reply.h"

namespace Rux2App::Lib::Net {

/// The live game-server connector: one routine per command label, each written from the common steps below, and
/// split into files by topic.
class ConnectManager : public ConnectManagerDriver {
public:
    ConnectManager();

    /// The transport and the view service's covers; set when the services object wakes.
    void setApi(IApiExecutable* api) { iapi = api; }
    void setView(BusyView* view) { viewm = view; }

protected:
    // The common steps of a server routine.

    /// A cleared request of the command with the user id and login code.
    SendParam request(Command command) const;
    /// Sends the request and reads the reply as a map; a failed exchange, a body that is no reply, and a refusal
    /// (by the reply's own command number) all throw the fault that ends the routine.
    engine::Routine<Reply> exchange(SendParam param);
    /// The same for a reply read as a typed record: a refusal reports the command that was sent.
    engine::Routine<Reply> exchangeRecord(SendParam param);
    /// The small busy overlay, and the full cover for routines that end in a scene change.
    engine::Routine<> showBusy();
    engine::Routine<> hideBusy();
    engine::Routine<> showCover();
    void hideBusyNow() override;

    IApiExecutable* iapi = nullptr;
    BusyView* viewm = nullptr;
    /// The news and event page addresses of the last login.
    std::string mihtml, meihtml;
    /// Set by a login whose reply asks for a second one.
    bool mvflag = false;

private:
    engine::Routine<Reply> transact(SendParam param, bool byReply);
};

}  // namespace Rux2App::Lib::Net
