// PlugEditor: what Plug asks of its editor beyond AEffEditor. Declared here, so that the engine needs no graphics.
#pragma once

#include "framework/JSON.h"

namespace sonadrift {

// Off the window's thread these only note what is to be shown, and the editor's next idle call shows it.
class PlugEditor {
public:
    virtual ~PlugEditor() = default;

    // [the thread that saves or loads] The editor's own member of a state. The root is null after a failed load.
    virtual void writeSettings(JSONNode& root, bool isPreset) = 0;
    virtual void readSettings(const JSONNode* root, bool isPreset) = 0;

    // [any thread] Neither waits nor allocates off the window's thread.
    virtual void applySetupOptions() = 0;
    virtual void refreshProgram(int program) = 0;
};

} // namespace sonadrift
