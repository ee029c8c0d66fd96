// A Windows host dispatches the module's messages unasked, so a lent loop has nothing to do.
#include "platform/os/RunLoop.h"

namespace sonadrift::os {

RunLoopLoan::RunLoopLoan(RunLoop& loop) : loop(loop) {}

RunLoopLoan::~RunLoopLoan() = default;

} // namespace sonadrift::os
