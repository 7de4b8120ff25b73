#pragma once

#include "engine/core/bytes.h"

namespace standin {

struct Resident;

/// The toy user record of a resident's toy, as the toy would send it.
engine::Bytes residentRecord(const Resident& resident);

}  // namespace standin
