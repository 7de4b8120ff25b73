/*
 * Holds the picture numbers of the character motions as constant arrays and picks the set that
 * fits a growth stage. Frames are gathered into rows, and rows into one table per kind of
 * character. The links are spans, which own nothing but point into arrays that last as long as the
 * program, so a returned table stays valid.
 */
#include "frame/view/chara/motion_tables.h"

#include "frame/view/chara/motion_label.h"

namespace Rux2App::Lib::View {

namespace {

using M = MotionLabel;
using F = MotionFrame;

// Babies show their base alone, toddlers add the head piece, children the clothes; grown-ups have all five parts.
constexpr F kBabyIdle[]{{1, 0, 0, 0, 0}};
constexpr F kBabyWalk[]{{5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}};
constexpr F kBabyGlad[]{{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
// The three young stages have rows for idle, walk and the first glad motion only, so a search for
// another label, such as ANGER, finds nothing in them.
constexpr MotionRow kBaby[]{{M::IDLE, kBabyIdle}, {M::WALK, kBabyWalk}, {M::GLAD1, kBabyGlad}};

constexpr F kToddlerIdle[]{{1, 0, 1, 0, 0}};
constexpr F kToddlerWalk[]{{5, 0, 1, 0, 0}, {6, 0, 1, 0, 0}};
constexpr F kToddlerGlad[]{{2, 0, 2, 0, 0}, {1, 0, 1, 0, 0}};
constexpr MotionRow kToddler[]{{M::IDLE, kToddlerIdle}, {M::WALK, kToddlerWalk}, {M::GLAD1, kToddlerGlad}};

constexpr F kChildIdle[]{{1, 0, 1, 1, 0}};
constexpr F kChildWalk[]{{5, 0, 5, 3, 0}, {6, 0, 6, 3, 0}};
constexpr F kChildGlad[]{{2, 0, 2, 1, 0}, {1, 0, 1, 1, 0}};
constexpr MotionRow kChild[]{{M::IDLE, kChildIdle}, {M::WALK, kChildWalk}, {M::GLAD1, kChildGlad}};

// Only the face changes here, from 1 to 2; the other four layers hold still.
constexpr F kIdle[]{{1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}};
constexpr F kWalk[]{{5, 12, 5, 3, 2}, {6, 13, 6, 3, 2}};
constexpr F kGlad1[]{{2, 4, 2, 1, 1}, {1, 1, 1, 1, 1}};
constexpr F kGlad2[]{{1, 4, 2, 1, 1}};
constexpr F kGlad3[]{{2, 3, 2, 1, 1}};
constexpr F kShy1[]{{1, 3, 2, 1, 1}};
constexpr F kShy2[]{{3, 3, 2, 2, 1}};
constexpr F kShy3[]{{2, 7, 2, 1, 1}};
constexpr F kShy4[]{{5, 13, 5, 3, 2}, {6, 13, 6, 3, 2}};
constexpr F kAnger[]{{4, 7, 4, 1, 1}};
constexpr F kShock[]{{3, 8, 4, 2, 1}};
constexpr F kCry[]{{3, 5, 3, 2, 1}};
constexpr F kKiss[]{{9, 15, 7, 4, 3}, {1, 3, 2, 1, 1}};
constexpr F kSit[]{{7, 12, 6, 3, 2}, {8, 13, 5, 3, 2}};
constexpr F kSit2[]{{8, 13, 5, 3, 2}, {8, 12, 5, 3, 2}};
constexpr MotionRow kAdult[]{
    {M::IDLE, kIdle},   {M::WALK, kWalk}, {M::GLAD1, kGlad1}, {M::GLAD2, kGlad2}, {M::GLAD3, kGlad3},
    {M::SHY1, kShy1},   {M::SHY2, kShy2}, {M::SHY3, kShy3},   {M::SHY4, kShy4},   {M::ANGER, kAnger},
    {M::SHOCK, kShock}, {M::CRY, kCry},   {M::KISS, kKiss},   {M::SIT, kSit},     {M::SIT2, kSit2},
};

// Both frames are equal because the grown-up idle differs only in its face, which is 0 here; two
// frames keep the count the same as in kIdle. Each row of this table repeats the base numbers of
// its grown-up counterpart, so a new base number there has to be entered here too.
constexpr F kWholeIdle[]{{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
constexpr F kWholeWalk[]{{5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}};
constexpr F kWholeGlad1[]{{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
constexpr F kWholeGlad2[]{{1, 0, 0, 0, 0}};
constexpr F kWholeGlad3[]{{2, 0, 0, 0, 0}};
constexpr F kWholeShy1[]{{1, 0, 0, 0, 0}};
constexpr F kWholeShy2[]{{3, 0, 0, 0, 0}};
constexpr F kWholeShy3[]{{2, 0, 0, 0, 0}};
constexpr F kWholeShy4[]{{5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}};
constexpr F kWholeAnger[]{{4, 0, 0, 0, 0}};
constexpr F kWholeShock[]{{3, 0, 0, 0, 0}};
constexpr F kWholeCry[]{{3, 0, 0, 0, 0}};
constexpr F kWholeKiss[]{{9, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
constexpr F kWholeSit[]{{7, 0, 0, 0, 0}, {8, 0, 0, 0, 0}};
constexpr F kWholeSit2[]{{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}};
constexpr MotionRow kWhole[]{
    {M::IDLE, kWholeIdle},   {M::WALK, kWholeWalk},   {M::GLAD1, kWholeGlad1}, {M::GLAD2, kWholeGlad2},
    {M::GLAD3, kWholeGlad3}, {M::SHY1, kWholeShy1},   {M::SHY2, kWholeShy2},   {M::SHY3, kWholeShy3},
    {M::SHY4, kWholeShy4},   {M::ANGER, kWholeAnger}, {M::SHOCK, kWholeShock}, {M::CRY, kWholeCry},
    {M::KISS, kWholeKiss},   {M::SIT, kWholeSit},     {M::SIT2, kWholeSit2},
};

}  // namespace

std::span<const MotionRow> motionTable(int grow, bool whole) {
    switch (grow) {
        case 1: return kBaby;
        case 2: return kToddler;
        case 3: return kChild;
        // `whole` counts only here; the young stages ignore it. Values below 1 land here as well,
        // so 0 gives a grown-up table.
        default: return whole ? std::span<const MotionRow>(kWhole) : std::span<const MotionRow>(kAdult);
    }
}

}  // namespace Rux2App::Lib::View
