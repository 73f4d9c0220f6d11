#pragma once

#include <QString>

// The texts of the About box, which the main window shows as an information box; both are
// translated.
namespace kalorium {

// AboutTitle() == "About \"Kalorium\""
QString AboutTitle();

// Three parts: "Physics:" and a line break, the program's heading line and an empty line, then
// the version, the date and the maker:
//   "Physics:\nSome simple calculations, concerning temperature and heat.\n\nVersion 1.0, ..."
QString AboutText();

}  // namespace kalorium
