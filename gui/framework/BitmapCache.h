// The module's pictures, each decoded once and shared by every view of every editor, so nobody draws into them.
#pragma once

#include "gui/framework/CDIB.h"

#include <memory>

namespace sonadrift {

// [any thread] Null for the number 0, and a bitmap of size 0 for a number without a picture.
std::shared_ptr<CDIB> getCachedBitmap(int resourceNumber);

// [any thread] A bitmap that a view still holds lives on until the view lets go.
void releaseBitmapCache();

} // namespace sonadrift
