// ScopedVariable: sets an environment variable and puts the old state back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace sonadrift::test {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // The old value is copied, since setenv() may invalidate the pointer that getenv()
        // returned.
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }

    ~ScopedVariable() {
        // A variable that did not exist is removed again, not left empty.
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> previous;
};

} // namespace sonadrift::test
