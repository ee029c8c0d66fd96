/*
 * Gets the wanted program into an instance before it plays. A bank file goes in whole as a state;
 * a preset file is unpacked if need be and wrapped into a bank of one; any other choice is looked
 * up among the programs already there. Whatever cannot be read, loaded or found ends in an
 * exception that names it.
 */
#include "tools/host/demo/Presets.h"

#include "platform/os/Files.h"

#include <zlib.h>

#include <charconv>

namespace sonadrift::host {

namespace {

std::string readFile(const std::filesystem::path& file) {
    if (auto bytes = os::readFile(file))
        return std::move(*bytes);
    throw std::runtime_error("cannot read " + file.string());
}

// Empty when the file is damaged.
std::string presetText(std::string bytes) {
    constexpr std::string_view header = "ZIP ";
    if (bytes.starts_with(header)) {
        // Room for 1 MiB of text. uncompress fails if the text needs more, and the result is then
        // empty, as for damaged data.
        uLongf size = 1 << 20;
        std::string text(size, '\0');
        const int status =
            uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                       reinterpret_cast<const Bytef*>(&bytes[header.size()]), bytes.size() - header.size());
        bytes = status == Z_OK ? text : "";
    }
    // After unpacking, the string still has its full size, with zeros behind the text; this cuts
    // them off. Without a zero, find answers npos and everything stays.
    return bytes.substr(0, bytes.find('\0'));
}

// A host can hand over only banks, so the preset goes in as the first program of one.
void loadPreset(Instance& instance, const std::filesystem::path& file) {
    const std::string text = presetText(readFile(file));
    // A whole bank has "presets" and is refused here, as is the empty text of a damaged file.
    const bool isOneProgram = text.find("\"parameters\"") != text.npos && text.find("\"presets\"") == text.npos;
    if (!isOneProgram || !instance.loadState("{\"presets\": [" + text + "]}"))
        throw std::runtime_error(file.string() + " is not a preset");
    instance.set(instance.parameterTitled("Preset Sequence").id, 0);
}

// Names come before numbers, so a program called "3" wins over the third one.
int findProgram(const std::vector<std::u16string>& names, const std::string& choice) {
    vst3::Text wanted{};
    vst3::copyText(choice, wanted);
    if (const auto named = std::ranges::find(names, wanted); named != names.end())
        return static_cast<int>(named - names.begin());

    int number = 0;
    const char* end = choice.data() + choice.size();
    // The number must fill the whole choice: "12" gives index 11, but "12a" is refused. Empty or
    // overflowing input leaves number at 0, which fails the lower bound.
    if (std::from_chars(choice.data(), end, number).ptr == end && number >= 1 && number <= std::ssize(names))
        return number - 1;

    std::string complaint = "\"" + choice + "\" is neither a preset file nor one of the programs";
    for (std::size_t program = 0; program < names.size(); ++program) {
        // Programs named "-" are left out of the list but still counted, so the numbers shown
        // remain valid choices.
        if (names[program] != u"-")
            complaint += "\n  " + std::to_string(program + 1) + "\t" + vst3::asciiFromText(names[program].c_str());
    }
    throw std::runtime_error(complaint);
}

} // namespace

void loadBank(const Instance& instance, const std::filesystem::path& file) {
    if (!instance.loadState(readFile(file)))
        throw std::runtime_error(file.string() + " is not a bank");
}

std::string choosePreset(Instance& instance, const std::string& choice) {
    // Stays 0 for a preset file, which becomes the first program of its bank. An existing file
    // wins over a program of the same name.
    int program = 0;
    if (std::filesystem::is_regular_file(choice))
        loadPreset(instance, choice);
    else
        program = findProgram(instance.programNames(), choice);

    instance.selectProgram(program);
    return vst3::asciiFromText(instance.programNames()[program].c_str());
}

} // namespace sonadrift::host
