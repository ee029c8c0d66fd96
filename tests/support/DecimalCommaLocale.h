// DecimalCommaLocale: while one lives, the C library writes and reads a half as "0,5", as it does inside many hosts.
#pragma once

#include <string>

namespace sonadrift::test {

class DecimalCommaLocale {
public:
    DecimalCommaLocale(); // Throws when there is no such locale; tools/isolated provides one.
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    std::string previous;
};

} // namespace sonadrift::test
