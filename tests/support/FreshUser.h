// FreshUser: while one lives, the process has no stored settings, and what it stores is thrown away afterwards.
// They nest, so a test that changes settings makes its own.
#pragma once

#include <memory>

namespace sonadrift::test {

class FreshUser {
public:
    FreshUser();
    ~FreshUser();

private:
    struct Redirection;
    std::unique_ptr<Redirection> redirection;
};

} // namespace sonadrift::test
