/*
 * Fills a toy record from a resident's fixed fields and has buildToyRecord turn it into bytes;
 * nothing here is drawn at random.
 */
#include "standin/server/resident_records.h"

#include "standin/server/residents.h"
#include "toy/data/toy_record_builder.h"

namespace standin {

engine::Bytes residentRecord(const Resident& resident) {
    Rux2App::ToyRecord record;
    record.english = true;
    record.nickname = resident.name;
    // Derived from the id and cut to 16 bits: 100000 gives 34464 here and 6250 in random3.
    record.random1 = resident.id & 0xffff;
    record.random3 = (resident.id >> 4) & 0xffff;
    record.sex = resident.sex;
    record.age = 3;
    record.gene = 2;
    record.chara1.parts = {resident.parts[0], resident.parts[1], resident.parts[2], resident.parts[3]};
    record.chara1.palettes = {resident.palette, resident.palette, resident.palette};
    record.chara1.name = resident.name;
    return Rux2App::buildToyRecord(record);
}

}  // namespace standin
