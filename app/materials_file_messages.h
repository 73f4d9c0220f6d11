#pragma once

#include <QString>

#include "materials/material_table.h"

// The "File error" boxes that tell the user about the materials file at start-up, and their
// words. Each box is shown through ShowMessage (widgets/message_box.h).
namespace kalorium {

// A file that no folder had readable: a warning, after which only the custom entry is left.
void ReportUnreadableFile(const MaterialsFileUnreadable& error);
// A file too large to read: a warning, after which only the custom entry is left.
void ReportTooLargeFile(const MaterialsFileTooLarge& error);
// A corrupt file: an error, after which the program ends.
void ReportCorruptFile(const CorruptMaterialsFile& error);

// Why the file in one folder could not be read, as the warning names it:
//   NotFound -> "not found", PermissionDenied -> "permission denied", Folder -> "a folder,
//   not a file", NotRegularFile -> "not a regular file", ReadError -> "a read error"
QString FileProblemText(FileProblem problem);

// The warning's second paragraph: each folder looked in with the reason, then what is left.
//   {"/home/u", "/usr/share/kalorium"}, {NotFound, PermissionDenied} ->
//   "Looked for in:\n/home/u: not found\n/usr/share/kalorium: permission denied\n\n"
//   "Only \"--custom--\" materials can be used."
QString UnreadableFileDetails(const MaterialsFileUnreadable& error);

// "The materials file \"/home/u/materials.txt\" is too large to read (4,294,967,296 bytes)."
QString TooLargeFileText(const MaterialsFileTooLarge& error);

// What can still be used when no materials were read.
QString OnlyCustomMaterialsText();

// The "File error" box's second paragraph for a corrupt file: where the bad field is, and
// the file's path first when the installed copy was read:
//   "Line 7, column 55:  1.5   "
//   "/usr/share/kalorium/materials.txt\nLine 7, column 55:  1.5   "
QString CorruptFileDetails(const CorruptMaterialsFile& error);

}  // namespace kalorium
