#include "content/builder/modules.h"
#include "toy/data/toy_record_builder.h"

namespace content {

void planDeveloperToys(Plan& plan) {
    // The toy that the offline toy link reads: a boy and his twin with a pet.
    plan.file("app/toy/visit_hutago.bytes", {}, [] {
        Rux2App::ToyRecord toy;
        toy.english = true;
        toy.nickname = "TESTER";
        toy.random1 = 4660;
        toy.random3 = 22136;
        toy.chara1 = {.parts = {16, 16, 16, 16}, .palettes = {0, 3, 0}, .name = "PIKO"};
        toy.chara2 = Rux2App::ToyRecordCharacter{.parts = {18, 18, 18, 18}, .palettes = {1, 1, 1}, .name = "RAN"};
        toy.petParts = {701, 2};
        toy.petPalette = 6;
        return Rux2App::buildToyRecord(toy);
    });
    // The partner whom the debug console's wedding test marries.
    plan.file("app/toy/visit_hutago1.bytes", {}, [] {
        Rux2App::ToyRecord toy;
        toy.english = true;
        toy.nickname = "PARTNER";
        toy.random1 = 4097;
        toy.random3 = 8194;
        toy.sex = 1;
        toy.chara1 = {.parts = {17, 17, 24, 24}, .palettes = {5, 4, 4}, .name = "MIMI"};
        return Rux2App::buildToyRecord(toy);
    });
}

}  // namespace content
