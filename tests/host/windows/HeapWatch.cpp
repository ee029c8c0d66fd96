// The module carries its own C++ runtime, which reaches the heap through the module's table of imports. The watch puts
// counting functions into that table.
#include "tests/host/HeapWatch.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace sonadrift::test {

namespace {

int heapCalls = 0;

// Every heap function takes at most three arguments of the size of a pointer, all of them in registers.
using HeapFunction = std::uintptr_t (*)(std::uintptr_t, std::uintptr_t, std::uintptr_t);

// A name's position is its index in originals and counters too, so the three must keep the same
// order and length.
constexpr std::string_view heapFunctions[] = {"malloc", "calloc",          "realloc",
                                              "free",   "_aligned_malloc", "_aligned_free"};
HeapFunction originals[std::size(heapFunctions)];

// A slot in the table holds a bare function pointer with no room for context, so each heap
// function gets an instance that knows its original by index.
template <std::size_t Index>
std::uintptr_t counting(std::uintptr_t first, std::uintptr_t second, std::uintptr_t third) {
    ++heapCalls;
    return originals[Index](first, second, third);
}

constexpr HeapFunction counters[] = {counting<0>, counting<1>, counting<2>, counting<3>, counting<4>, counting<5>};

template <class Visitor>
void forEachHeapImport(Visitor visit) {
    // The module must be loaded by now. The offsets in its headers count from this address.
    auto* const image = reinterpret_cast<char*>(GetModuleHandleW(L"Sonadrift.vst3"));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports); library->Name != 0; ++library) {
        auto* slot = reinterpret_cast<HeapFunction*>(image + library->FirstThunk);
        // Two tables run in parallel: this one keeps the names, while the loader has put the
        // addresses into the other.
        for (auto* entry = reinterpret_cast<ULONGLONG*>(image + library->OriginalFirstThunk); *entry; ++entry, ++slot) {
            // An import by number has no name to compare; the loop still moves both pointers on.
            if (IMAGE_SNAP_BY_ORDINAL(*entry))
                continue;
            const char* name = image + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name);
            if (const auto* found = std::ranges::find(heapFunctions, name); found != std::end(heapFunctions)) {
                DWORD protection = 0;
                VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
                visit(*slot, found - heapFunctions);
                // The call fails without a place for the old protection, so the variable serves
                // for both.
                VirtualProtect(slot, sizeof(*slot), protection, &protection);
            }
        }
    }
}

} // namespace

// Watches must not overlap: a second would store the counters as originals, and they would call
// themselves.
HeapWatch::HeapWatch() : callsBefore(heapCalls) {
    forEachHeapImport([](HeapFunction& slot, auto index) { originals[index] = std::exchange(slot, counters[index]); });
}

// Puts the module's own functions back, so later calls go uncounted.
HeapWatch::~HeapWatch() {
    forEachHeapImport([](HeapFunction& slot, auto index) { slot = originals[index]; });
}

int HeapWatch::calls() const {
    return heapCalls - callsBefore;
}

} // namespace sonadrift::test
