#pragma once

namespace Rux2App::Title {

/// Told by the title's download bar that it has finished.
class ITitleEventHandler {
public:
    virtual ~ITitleEventHandler() = default;
    virtual void OnCompleteLoad() = 0;
};

}  // namespace Rux2App::Title
