/*
 * Holds two JSON trees behind one mutex: the defaults, which describe the options, and the current
 * set, which maps option names to numbers. The constructor fills the current set from the saved
 * setting, and setDefaults builds one from the defaults where nothing usable was saved. Options
 * are counted and described from the defaults, while getValue weighs the stored number against
 * them. Each change prints the whole current set under the lock and writes it after the lock is
 * released.
 */
#include "framework/SetupOptions.h"

#include "framework/PlugBaseJSON.h"
#include "platform/os/Files.h"
#include "platform/os/Folders.h"
#include "platform/os/ModuleWide.h"
#include "platform/os/Settings.h"

namespace sonadrift {

namespace {

constexpr std::string_view settingName = "globals";

// A root that is not an object counts as no tree at all, so a damaged setting is handled like a
// missing one and setDefaults builds the values anew.
JSONTree parseObject(std::string_view text) {
    JSONTree tree = parseJSON(text);
    return tree && tree->type == kJSONObject ? std::move(tree) : nullptr;
}

int intValueOr(const JSONNode* node, int fallback) {
    return node ? node->intValue : fallback;
}

} // namespace

SetupOptions::SetupOptions() : currentSet(parseObject(os::readSetting(settingName).value_or(""))) {}

void SetupOptions::setDefaults(std::string_view text) {
    std::unique_lock lock(mutex);
    if (!defaults)
        defaults = parseObject(text);
    // Saved values are left untouched, even when the defaults describe options that they lack;
    // getValue falls back to the default for those.
    if (currentSet || !defaults)
        return;

    currentSet = createJSONObject();
    for (const JSONTree& option : defaults->children) {
        const int value = intValueOr(getJSONObjectItem(option.get(), "value"), 0);
        addJSONObjectItem(*currentSet, option->key, createJSONNumber(value));
    }
    save(std::move(lock));
}

int SetupOptions::getValue(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    if (!currentSet)
        return noCurrentSet;

    const JSONNode* stored = getJSONObjectItem(currentSet.get(), name);
    const JSONNode* option = getJSONObjectItem(defaults.get(), name);
    // A name that the defaults do not describe gets its stored number without a range check. If
    // nothing is stored either, the answer is unknownOption, or 0 as long as no defaults are held.
    if (!option)
        return intValueOr(stored, defaults ? unknownOption : 0);
    // A stored index counts only if "values" has an entry there: with three value names, a stored
    // 5 is passed over and the option's default answered.
    if (stored && getJSONArrayItem(getJSONObjectItem(option, "values"), stored->intValue))
        return stored->intValue;
    return intValueOr(getJSONObjectItem(option, "value"), noDefaultValue);
}

void SetupOptions::setValue(std::string_view name, int value) {
    std::unique_lock lock(mutex);
    if (!currentSet)
        return;

    JSONTree number = createJSONNumber(value);
    if (JSONNode* stored = getJSONObjectItem(currentSet.get(), name)) {
        // The assignment replaces the whole node, so the key is carried over first. The stored
        // spelling survives when the name differs from it in letter case.
        number->key = stored->key;
        *stored = std::move(*number);
    } else {
        addJSONObjectItem(*currentSet, name, std::move(number));
    }
    save(std::move(lock));
}

// Lets go of the lock before writing: an effect reads an option when processing starts, and must not wait for a disk.
void SetupOptions::save(std::unique_lock<std::mutex> lock) const {
    // Printed while the lock is still held, because another thread may change the tree once it is
    // released.
    const std::string text = printJSON(*currentSet, JSONLayout::compact);
    lock.unlock();
    os::writeSetting(settingName, text);
}

int SetupOptions::getCount() const {
    const std::scoped_lock lock(mutex);
    return getJSONArraySize(defaults.get());
}

std::optional<std::string> SetupOptions::getName(int option) const {
    const std::scoped_lock lock(mutex);
    const JSONNode* node = getJSONArrayItem(defaults.get(), option);
    return node ? std::optional(node->key) : std::nullopt;
}

int SetupOptions::getPage(int option) const {
    return intValueOr(optionMember(option, "page"), 0);
}

int SetupOptions::getValueCount(int option) const {
    return getJSONArraySize(optionMember(option, "values"));
}

std::optional<std::string> SetupOptions::getValueName(int option, int value) const {
    const JSONNode* name = getJSONArrayItem(optionMember(option, "values"), value);
    return name ? std::optional(name->text) : std::nullopt;
}

// The defaults never change once they are held, so the node may be read after the lock is gone.
const JSONNode* SetupOptions::optionMember(int option, std::string_view key) const {
    // The mutex is not recursive, so callers must not hold it already.
    const std::scoped_lock lock(mutex);
    return getJSONObjectItem(getJSONArrayItem(defaults.get(), option), key);
}

std::filesystem::path SetupOptions::loadDefaultBank(std::string_view defaultFileName, std::string_view factoryFileName,
                                                    PlugBaseJSON& effect) {
    const std::filesystem::path folder = os::installFolder();
    std::filesystem::path defaultBank = folder / os::pathFromUtf8(defaultFileName);

    auto chunk = os::readFile(defaultBank);
    // Only a failed read leads to the factory bank. If that cannot be read either, the effect is
    // left as it is.
    if (!chunk)
        chunk = os::readFile(folder / os::pathFromUtf8(factoryFileName));
    if (chunk)
        effect.setChunk(*chunk, false);
    return defaultBank;
}

SetupOptions& setupOptions() {
    static os::ModuleWide<SetupOptions> options;
    return *options;
}

} // namespace sonadrift
