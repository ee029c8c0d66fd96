// One 10 ms timer for all instances of the module, calling each one's onTimer in the order they registered.
// It runs exactly while an instance is registered: on Windows on the thread that last changed the list, on Linux in
// the host's run loop.
#pragma once

namespace sonadrift {

class PlugBase;

// [any thread but the audio thread] Once unregisterPlug returns, no other thread is inside the instance's onTimer.
void registerPlug(PlugBase& instance);
void unregisterPlug(PlugBase& instance);

} // namespace sonadrift
