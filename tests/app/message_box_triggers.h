#pragma once

#include <functional>
#include <vector>

#include "tests/app/window_fixture.h"

namespace kalorium::testing {

// Brings up each message box of the program as a user would meet it; each leaves one request
// in boxes.
class MessageBoxTriggers : public WindowTest {
protected:
    struct BoxTrigger {
        const char* name;
        std::function<void()> bringUp;
        const char* part;  // of the English text, which tells the boxes apart
    };
    std::vector<BoxTrigger> EveryBox();
};

}  // namespace kalorium::testing
