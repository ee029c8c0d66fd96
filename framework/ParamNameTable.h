// ParamNameTable: the names of the ParamId enumerators, read from the enumeration's own text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonadrift {

class ParamNameTable {
public:
    // Appends the items of a list such as "kFirst=4, kSecond". An item without a number counts on from the last.
    void parse(std::string_view enumeration);

    // Several names may share an identifier; the first entry that matches answers.
    int idOf(std::string_view name) const; // -1 for an unknown name. Letter case matters.
    std::string_view nameOf(int id) const; // Empty for an unknown identifier.

private:
    struct Entry {
        std::string name;
        int id;
    };

    std::vector<Entry> entries;
};

// [any thread] The table of ParamId. It is filled once, on first use, and only read from then on.
const ParamNameTable& paramNameTable();

inline void parseParamEnum() {
    paramNameTable();
}

inline std::string_view paramName(int id) {
    return paramNameTable().nameOf(id);
}

inline int paramId(std::string_view name) {
    return paramNameTable().idOf(name);
}

} // namespace sonadrift
