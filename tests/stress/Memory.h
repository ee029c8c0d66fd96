// How much memory this process occupies.
#pragma once

namespace sonadrift::test {

double residentMegabytes();

} // namespace sonadrift::test
