// SetupOptions: the user's preferences, which hold for every instance and survive restarts. The defaults resource says
// which options exist; their values live in the setting "globals", and every change is written there at once.
#pragma once

#include "framework/JSON.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace sonadrift {

class PlugBaseJSON;

// [any thread] Options are counted in the order of the defaults, and their names match in any letter case.
class SetupOptions {
public:
    // What getValue answers in place of a value.
    enum Failure : int { noCurrentSet = -1, unknownOption = -2, noDefaultValue = -3 };

    SetupOptions(); // Reads the saved values; from then on the setting is only written.

    // The first text that parses stays. Without saved values, the defaults become the values and are saved.
    void setDefaults(std::string_view text);

    int getValue(std::string_view name) const; // An index into the option's value names.
    void setValue(std::string_view name, int value);

    int getCount() const;
    std::optional<std::string> getName(int option) const;
    int getPage(int option) const;
    int getValueCount(int option) const;
    std::optional<std::string> getValueName(int option, int value) const;

    // Loads the user's default bank from the install folder or, without one, the factory bank. Answers where the
    // default bank belongs, whether or not it is there.
    static std::filesystem::path loadDefaultBank(std::string_view defaultFileName, std::string_view factoryFileName,
                                                 PlugBaseJSON& effect);

private:
    const JSONNode* optionMember(int option, std::string_view key) const;
    void save(std::unique_lock<std::mutex> lock) const;

    mutable std::mutex mutex;
    JSONTree currentSet;
    JSONTree defaults;
};

// The store that all instances share.
SetupOptions& setupOptions();

} // namespace sonadrift
