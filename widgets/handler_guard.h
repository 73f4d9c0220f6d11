#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "widgets/error_report.h"

// Qt does not promise to survive an exception thrown through its event loop, so every handler
// is connected through Guarded, which stops the exception at the handler's edge and hands it
// to the general error report:
//   connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfKalorium::btCalcClick));
//   connect(action, &QAction::triggered, this, Guarded([this] { ... }));
// The guarded handler takes no arguments: Qt drops the arguments of the signal.
namespace kalorium {

template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            std::invoke(handler);
        } catch (const std::exception& error) {
            ReportError(error);
        }
    };
}

template <typename Object, typename Method>
auto Guarded(Object* object, Method method) {
    return Guarded([object, method] { std::invoke(method, object); });
}

}  // namespace kalorium
