// Runs a command under the rule for personality() of the default seccomp profiles of container engines: it may only
// read the persona or set one of a few, and anything else, such as turning off the placing of addresses at random,
// fails with EPERM. The command starts with the plain persona, whatever this program was started with, so it finds
// addresses at random as a fresh container does.
//
//   personality_filter COMMAND...
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "personality_filter knows no other architecture"
#endif

// What such a profile lets through: the plain persona, PER_LINUX32, UNAME26 with either of them, and the query.
constexpr std::array<std::uint32_t, 5> allowedPersonas{0x0, 0x8, 0x20000, 0x20008, 0xffffffff};

constexpr sock_filter load(std::uint32_t offset) {
    return {BPF_LD | BPF_W | BPF_ABS, 0, 0, offset};
}
constexpr sock_filter answer(std::uint32_t action) {
    return {BPF_RET | BPF_K, 0, 0, action};
}
constexpr sock_filter jumpIfEqual(std::uint32_t value, std::uint8_t ifEqual, std::uint8_t ifNot) {
    return {BPF_JMP | BPF_JEQ | BPF_K, ifEqual, ifNot, value};
}

// Calls of another architecture, and every call but personality(), pass, and so does a persona of the list. Only the
// low word of the persona is compared, as the kernel reads no more of it. A jump skips as many of the instructions
// that follow it as it says; each jump that lets the call pass lands on the last one.
constexpr auto makeFilter() {
    constexpr auto personas = static_cast<std::uint8_t>(allowedPersonas.size());
    std::array<sock_filter, 7 + personas> filter{
        load(offsetof(seccomp_data, arch)),               // 0
        jumpIfEqual(nativeArchitecture, 0, personas + 4), // 1
        load(offsetof(seccomp_data, nr)),                 // 2
        jumpIfEqual(__NR_personality, 0, personas + 2),   // 3
        load(offsetof(seccomp_data, args[0])),            // 4
    };
    for (std::uint8_t i = 0; i < personas; ++i) // 5 to 4 + personas
        filter[5 + i] = jumpIfEqual(allowedPersonas[i], personas - i, 0);
    filter[5 + personas] = answer(SECCOMP_RET_ERRNO | EPERM);
    filter[6 + personas] = answer(SECCOMP_RET_ALLOW);
    return filter;
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        std::fputs("usage: personality_filter COMMAND...\n", stderr);
        return 2;
    }
    auto filter = makeFilter();
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (personality(PER_LINUX) == -1 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::fprintf(stderr, "personality_filter: %s\n", std::strerror(errno));
        return 1;
    }
    execvp(arguments[1], &arguments[1]);
    std::fprintf(stderr, "personality_filter: %s: %s\n", arguments[1], std::strerror(errno));
    return 127;
}
