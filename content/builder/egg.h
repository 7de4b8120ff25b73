#pragma once

#include <QImage>

/// The egg a character is before it hatches: a picture of the same size and ink as the parts, in its own colours,
/// standing on its bottom edge like a base.
namespace content {

QImage drawEgg();

}  // namespace content
