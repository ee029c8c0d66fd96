// The files built into the module. cmake/Resources.cmake puts them there, from one list for both systems.
#pragma once

#include <string_view>

namespace sonadrift::os {

// The bytes of a resource, valid while the module is loaded; empty when there is no such resource.
std::string_view findResource(std::string_view type, std::string_view name);
std::string_view findResource(std::string_view type, int number);

} // namespace sonadrift::os
