#pragma once

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The names of the character motions that callers pass to `gotoAndPlay`. Which of them a view has depends on the
/// view and on how far its character has grown.
struct MotionLabel {
    static constexpr const char* IDLE = "idle";
    static constexpr const char* WALK = "walk";
    static constexpr const char* GLAD1 = "glad1";
    static constexpr const char* GLAD2 = "glad2";
    static constexpr const char* GLAD3 = "glad3";
    static constexpr const char* SHY1 = "shy1";
    static constexpr const char* SHY2 = "shy2";
    static constexpr const char* SHY3 = "shy3";
    static constexpr const char* SHY4 = "shy4";
    static constexpr const char* ANGER = "anger";
    static constexpr const char* SHOCK = "shock";
    static constexpr const char* CRY = "cry";
    static constexpr const char* KISS = "kiss";
    static constexpr const char* SIT = "sit";
    static constexpr const char* SIT2 = "sit2";

    /// All fifteen, in the order the grown-up table lists them.
    static constexpr const char* ALL[] = {IDLE, WALK,  GLAD1, GLAD2, GLAD3, SHY1, SHY2, SHY3,
                                          SHY4, ANGER, SHOCK, CRY,   KISS,  SIT,  SIT2};
};

}  // namespace Rux2App::Lib::Model
