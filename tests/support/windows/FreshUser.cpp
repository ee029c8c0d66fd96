/*
 * Redirects HKEY_CURRENT_USER to a scratch key for as long as a FreshUser lives. Redirections
 * nest: each one keeps the key that it replaced, taken from currentOverride, and puts it back at
 * its end. So the objects have to be destroyed in the reverse order of their construction.
 */
#include "tests/support/FreshUser.h"

#include "tests/support/ScratchFolder.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace sonadrift::test {

namespace {

HKEY currentOverride = nullptr;

} // namespace

// Puts an empty key in the place of HKEY_CURRENT_USER, for this process only.
struct FreshUser::Redirection {
    Redirection() {
        const std::wstring name = L"SOFTWARE\\" + uniqueName.path().filename().wstring();
        if (RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr) != ERROR_SUCCESS)
            throw std::runtime_error("cannot create a scratch registry key");
        RegOverridePredefKey(HKEY_CURRENT_USER, key);
        previous = std::exchange(currentOverride, key);
    }

    ~Redirection() {
        currentOverride = previous;
        // A null previous gives HKEY_CURRENT_USER its usual meaning back.
        RegOverridePredefKey(HKEY_CURRENT_USER, previous);
        RegDeleteTreeW(key, nullptr);
        // RegDeleteKeyW refuses a key that still has subkeys, so the tree below it goes first.
        RegDeleteKeyW(key, L"");
        RegCloseKey(key);
    }

    ScratchFolder uniqueName;
    HKEY key = nullptr;
    HKEY previous = nullptr;
};

FreshUser::FreshUser() : redirection(std::make_unique<Redirection>()) {}

FreshUser::~FreshUser() = default;

} // namespace sonadrift::test
