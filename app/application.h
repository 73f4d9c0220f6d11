#pragma once

#include <memory>
#include <optional>

class TfKalorium;
class TfHelp;

namespace kalorium {

struct Windows {
    Windows();
    Windows(Windows&&) noexcept;
    Windows& operator=(Windows&&) noexcept;
    // Defined where both window classes are complete. The members go in reverse order: the
    // help window, created last, first.
    ~Windows();
    std::unique_ptr<TfKalorium> main;
    std::unique_ptr<TfHelp> help;
};

// Creates fKalorium (whose FormCreate reads materials.txt) and then the hidden fHelp. A corrupt
// materials file is reported in a "File error" box, with the line, column and field in its
// informative text, before any window is shown; then there are no windows (nullopt) and the
// program ends with status 0.
std::optional<Windows> CreateWindows();

// Runs Kalorium from start to end and returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace kalorium
