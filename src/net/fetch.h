#pragma once

#include "engine/ports/http.h"
#include "engine/routine/routine.h"

namespace Rux2App::Lib::Net {

/// One HTTP exchange, awaited by a routine. Stopping the routine drops the answer when it comes.
engine::Routine<engine::HttpResponse> fetch(engine::Http& http, engine::HttpRequest request);

}  // namespace Rux2App::Lib::Net
