// The table that cmake/Resources.cmake generates for a program's resources.
#pragma once

namespace sonadrift::os {

struct ResourceEntry {
    const char* type; // Null in the entry that ends the table.
    const char* name;
    const char* begin;
    const char* end;
};

// Weak, so that a program without resources links too. Hidden, so that a module never sees its host's.
extern "C" [[gnu::weak, gnu::visibility("hidden")]] const ResourceEntry sonadriftResources[];

} // namespace sonadrift::os
