// The factory programs as a musician would note them down: each parameter by its name in a host, in its own unit.
#pragma once

#include <string>
#include <vector>

namespace sonadrift::bank {

struct Setting {
    std::string title;
    double plain;
};

struct Shape {
    int menuChoice;
    std::string curve;
};

struct Program {
    std::string name;
    std::vector<Setting> settings; // What is not named stays at its default.
    std::vector<Shape> shapes{};   // From LFO 1 on; the others are sines.
    int page = 0;                  // The modulation source that the editor shows, counted from 0.
};

std::vector<Program> factoryPrograms();

} // namespace sonadrift::bank
