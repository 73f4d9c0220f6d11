#pragma once

#include <QString>
#include <string>
#include <string_view>

// The texts below the window are UTF-8 std::strings; the window's are QStrings.
namespace kalorium {

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string S(const QString& text) {
    return text.toStdString();
}

}  // namespace kalorium
