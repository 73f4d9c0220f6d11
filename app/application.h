#pragma once

namespace kalorium {

// Runs Kalorium from start to end and returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace kalorium
