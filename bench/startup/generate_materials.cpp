// Writes a generated materials file to standard output:
//   kalorium_generate_materials 10000 > materials.txt
#include <charconv>
#include <cstdio>
#include <string_view>

#include "bench/startup/generated_materials.h"

int main(int argc, char** argv) {
    int count = 0;
    // An argument count other than one becomes the empty text, which the check below answers with
    // the usage message.
    const std::string_view argument = argc == 2 ? argv[1] : "";
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), count);
    // from_chars stops at the first character it cannot use, so comparing end rejects "10x"
    // although its 10 was read.
    if (argument.empty() || error != std::errc{} || end != argument.data() + argument.size() ||
        count < 0) {
        std::fprintf(stderr, "usage: %s COUNT\n", argv[0]);
        return 2;
    }
    const std::string text = kalorium::GeneratedMaterialsText(count);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
