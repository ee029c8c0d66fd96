// HeapWatch: counts the calls that the loaded module, or anything it calls, makes to the heap while the watch lives.
#pragma once

namespace sonadrift::test {

// One at a time, and while no other thread runs.
class HeapWatch {
public:
    HeapWatch();
    ~HeapWatch(); // NOLINT(performance-trivially-destructible): on Windows it has something to undo.
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    int calls() const;

private:
    int callsBefore = 0;
};

} // namespace sonadrift::test
