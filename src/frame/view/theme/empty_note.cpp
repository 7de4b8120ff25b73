/*
 * Compares the rows' own active flags with the note on each update; a list whose rows are all
 * switched off counts as empty, like one without rows.
 */
#include "frame/view/theme/empty_note.h"

namespace Rux2App::theme {

void EmptyNote::update() {
    if (!list || !note) return;
    bool empty = true;
    for (const engine::Node& row : list->children()) empty = empty && !row.activeSelf();
    if (note->activeSelf() != empty) note->setActive(empty);
}

}  // namespace Rux2App::theme
