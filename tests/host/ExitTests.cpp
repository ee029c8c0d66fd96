// A host that ends its process with the editor still open, and lets go of the effect from its own exit handler or, on
// Windows, from a library of its own that is detached after the module. By then the process has begun to tear down
// what the module made, and the module must not care.
#include "tests/support/Desktop.h"
#include "tools/host/EditorSession.h"
#include "tools/host/Module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(_WIN32)
#include <windows.h>
#endif

namespace sonadrift::test {
namespace {

// All that the host holds when it exits. The loop and the module are left as they are, as a dying host leaves them.
struct DyingHost {
    explicit DyingHost(host::Module::Entry entry) : module(SONADRIFT_BUNDLE, entry) {}

    host::EventLoop loop;
    host::Module module;
    std::optional<host::Instance> instance{std::in_place, module.createComponent(), &loop};
    std::optional<host::EditorSession> session{std::in_place, *instance, loop};
};

constinit DyingHost* dyingHost = nullptr;

// As a host that gives up: it closes the editor, saves what it can and lets go. Saying so at the end shows that the
// handler ran to its end, and did not merely fail to crash.
void letGoOfTheEffect() {
    dyingHost->session.reset(); // Removes the view and releases it.
    const bool saved = !dyingHost->instance->saveState().empty();
    dyingHost->instance.reset(); // Terminates the effect and releases it.
    std::fputs(saved ? "saved and let go\n" : "saved nothing\n", stderr);
}

[[noreturn]] void exitWithTheEditorOpen(bool anotherHandleCameAndWent,
                                        host::Module::Entry entry = host::Module::Entry::called) {
#if defined(__GLIBC__)
    mallopt(M_PERTURB, 0xA5); // What is read after it was freed is then garbage, not what it used to be.
#endif
    dyingHost = new DyingHost(entry);
    dyingHost->instance->start();
    if (anotherHandleCameAndWent) {
        // Entered and exited once more, as a second part of the host would; the module stays loaded for the first.
        const host::Module another(SONADRIFT_BUNDLE);
    }

    const Desktop user(dyingHost->session->window);
    const vst3::ViewRect size = dyingHost->session->size();
    if (!dyingHost->loop.runUntil([&] { return user.pixel(size.width() / 2, size.height() / 2) != 0; }))
        std::exit(2); // Nothing was drawn.
    std::exit(0);
}

TEST(ExitDeathTest, LetsAHostReleaseTheOpenEditorFromItsExitHandler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A child of its own, which has never loaded the module.
    for (const bool anotherHandleCameAndWent : {false, true}) {
        SCOPED_TRACE(anotherHandleCameAndWent ? "after a second handle came and went" : "with one handle");
        EXPECT_EXIT(
            {
                // Registered before the module is loaded, the handler runs after whatever the module left for the
                // exit to do.
                std::atexit(letGoOfTheEffect);
                exitWithTheEditorOpen(anotherHandleCameAndWent);
            },
            testing::ExitedWithCode(0), "saved and let go");
    }
}

#if defined(_WIN32)
// On Windows a host's exit handlers run before the system detaches the module, but a library of the host's own that
// was loaded first is detached after it, and may let go of the effect then, whether or not the host called the entry.
TEST(ExitDeathTest, LetsAHostsOwnLibraryReleaseTheOpenEditorAfterTheModuleIsDetached) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto entry : {host::Module::Entry::called, host::Module::Entry::skipped}) {
        SCOPED_TRACE(entry == host::Module::Entry::called ? "entry called" : "entry skipped");
        EXPECT_EXIT(
            {
                const auto library = std::filesystem::absolute(SONADRIFT_HOST_LIBRARY).make_preferred();
                using DoAtDetach = void(void (*)());
                auto* const doAtDetach = reinterpret_cast<DoAtDetach*>(
                    reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(library.c_str()), "doAtDetach")));
                if (!doAtDetach)
                    std::exit(3);
                doAtDetach(letGoOfTheEffect);
                exitWithTheEditorOpen(false, entry);
            },
            testing::ExitedWithCode(0), "saved and let go");
    }
}
#endif

} // namespace
} // namespace sonadrift::test
