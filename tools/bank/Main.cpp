// Dials the factory programs into the built module and saves its state, so that the bank is in the module's own format.
#include "engine/Plug.h"
#include "platform/os/Files.h"
#include "tools/bank/Programs.h"
#include "tools/host/Instance.h"
#include "tools/host/Module.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace sonadrift::bank {
namespace {

// Names, pages and shapes are no parameters, so they go in as a state.
std::string namesAndShapes(const std::vector<Program>& programs) {
    std::ostringstream bank;
    for (const Program& program : programs) {
        std::ostringstream editorValues;
        editorValues << R"("kGUISavedParams": )" << program.page;
        bank << (&program == programs.data() ? R"({"presets": [)" : ", ") << R"({"name": ")" << program.name << '"';
        for (std::size_t lfo = 0; lfo < program.shapes.size(); ++lfo) {
            bank << R"(, "LFO)" << lfo << R"(": ")" << program.shapes[lfo].curve << '"';
            editorValues << R"(, "kGUILFOShape)" << lfo + 1 << R"(": )" << program.shapes[lfo].menuChoice;
        }
        bank << R"(, "gui_parameters": {)" << editorValues.str() << "}}";
    }
    return bank.str() + "]}";
}

std::string makeBank() {
    // Otherwise the instance would start from the bank of whoever runs this.
    setenv("XDG_CONFIG_HOME", "/dev/null", 1);
    setenv("XDG_DATA_HOME", "/dev/null", 1);

    const host::Module module(SONADRIFT_BUNDLE);
    host::Instance instance(module.createComponent());
    const std::vector<Program> programs = factoryPrograms();
    if (!instance.loadState(namesAndShapes(programs)))
        throw std::runtime_error("the module refuses the names and shapes");

    // A host is told a menu's entries at its own steps, which are not the values that the effect keeps. So the effect
    // turns each plain value into its own, as its editor does, and the bank holds what it always held.
    const Plug effect([](AEffect&, AudioMasterOpcode, int, std::intptr_t, void*, float) -> std::intptr_t { return 0; });
    instance.start();
    for (int program = 0; program < std::ssize(programs); ++program) {
        instance.selectProgram(program);
        for (const auto& [title, plain] : programs[program].settings) {
            const vst3::ParamID id = instance.parameterTitled(title).id;
            instance.set(id, effect.plainToNormalized(static_cast<int>(id), static_cast<float>(plain)));
        }
        instance.process({});
    }
    instance.selectProgram(0);
    return instance.saveState();
}

} // namespace
} // namespace sonadrift::bank

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("give the file to write");
    if (!sonadrift::os::writeFile(argv[1], sonadrift::bank::makeBank()))
        throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bank: " << error.what() << '\n';
    return EXIT_FAILURE;
}
