// BusyScope: marks a routine as running, so that it is not entered again when the host runs its event loop from inside
// it. The mark is also taken back after an exception, which would otherwise shut the routine down for good.
#pragma once

namespace sonadrift::os {

class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy(busy) { busy = true; }
    ~BusyScope() { busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy;
};

} // namespace sonadrift::os
