/*
 * Points the XDG folders for settings and data into a scratch folder.
 */
#include "tests/support/FreshUser.h"

#include "tests/support/ScratchFolder.h"
#include "tests/support/linux/ScopedVariable.h"

namespace sonadrift::test {

struct FreshUser::Redirection {
    // Must stay first: the variables need its path, and are restored before it is deleted.
    ScratchFolder folder;
    ScopedVariable config{"XDG_CONFIG_HOME", folder.path() / "config"};
    ScopedVariable data{"XDG_DATA_HOME", folder.path() / "data"};
};

FreshUser::FreshUser() : redirection(std::make_unique<Redirection>()) {}

FreshUser::~FreshUser() = default;

} // namespace sonadrift::test
