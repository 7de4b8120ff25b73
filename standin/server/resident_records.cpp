#include "standin/server/resident_records.h"

#include "standin/server/residents.h"

namespace standin {

engine::Bytes residentRecord(const Resident&) {
    return {};
}

}  // namespace standin
