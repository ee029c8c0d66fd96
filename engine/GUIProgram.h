// GUIProgram: what a program holds besides its parameters: the editor's values and the shapes of the three LFOs.
#pragma once

#include "engine/dsp/BezierCurve.h"
#include "framework/ParamId.h"
#include "platform/effect/Relaxed.h"

#include <array>
#include <string>

namespace sonadrift {

constexpr int numLFOs = 3;

enum LfoShape : int {
    kShapeSquare,
    kShapeTriangle,
    kShapeSaw,
    kShapeRevSaw,
    kShapeSine,
    kShapeRandom,      // A random curve, made once.
    kShapeCycleRandom, // A new random curve in every cycle.
    kShapeCycleLevel,  // A new random level in every cycle.
    kShapeCustom,
};

struct GUIProgram {
    GUIProgram() {
        for (int lfo = 0; lfo < numLFOs; ++lfo) {
            value(kGUILFOShape1 + lfo) = kShapeSine;
            lfoCurve[lfo] = sineCurveText;
        }
    }

    Relaxed<float>& value(int id) { return guiParams[id - kGUISavedParams]; }
    float value(int id) const { return guiParams[id - kGUISavedParams]; }

    // Plain numbers such as a page or a shape. They are finite, but a file may have put any number here.
    std::array<Relaxed<float>, kGUIEndOfSavedParams - kGUISavedParams> guiParams;
    std::array<std::string, numLFOs> lfoCurve;
};

} // namespace sonadrift
