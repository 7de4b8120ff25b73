#pragma once

namespace Rux2App::MachiCon {

/// Told by the talk movie when it has played to its end.
class IMachiConEventHandler {
public:
    virtual ~IMachiConEventHandler() = default;
    virtual void endMovie() = 0;
};

}  // namespace Rux2App::MachiCon
