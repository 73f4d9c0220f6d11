#include "materials/material_table.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

#include "materials/file_chars.h"
#include "materials/material_columns.h"

namespace kalorium {
namespace {

// Multiplying a value given in millionths by this double (not dividing by a million) is what
// users of the file expect: the two differ in the last bit.
constexpr double kMillionth = 1.0E-6;

// Byte offset at which each column begins, indexed by column (1 to kLastReadColumn + 1);
// a column past the end of the line begins at the line's end. Only the columns that are read
// are scanned, so a very long line costs no more than a short one.
class ColumnStarts {
public:
    explicit ColumnStarts(std::string_view line) : line_(line) {
        // Where the columns read are plain ASCII, as in nearly every line, a column is a byte.
        const std::string_view read = line.substr(0, kLastReadColumn);
        ascii_ = std::all_of(read.begin(), read.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii_) {
            return;
        }
        std::size_t at = 0;
        starts_[0] = 0;
        for (std::size_t column = 1; column < starts_.size(); ++column) {
            starts_[column] = at;
            if (at < line.size()) {
                at += FileCharLength(line, at);
            }
        }
    }

    // The text of columns first to last, shorter or empty where the line ends.
    std::string_view Columns(int first, int last) const {
        if (ascii_) {
            const auto begin = std::min(static_cast<std::size_t>(first - 1), line_.size());
            const auto end = std::min(static_cast<std::size_t>(last), line_.size());
            return line_.substr(begin, end - begin);
        }
        return line_.substr(starts_[first], starts_[last + 1] - starts_[first]);
    }

private:
    std::string_view line_;
    bool ascii_ = false;
    std::array<std::size_t, kLastReadColumn + 2> starts_;
};

// Characters a name loses at either end: blanks and control characters, and the invisible or
// filler characters that word processors and spreadsheets leave around a copied name.
bool IsTrimmedFromName(std::string_view character) {
    static constexpr std::string_view kInvisible[] = {
        "\xC2\xA0",      // U+00A0 no-break space
        "\xE2\x80\x87",  // U+2007 figure space
        "\xE2\x80\x8E",  // U+200E left-to-right mark
        "\xE2\x80\x8F",  // U+200F right-to-left mark
        "\xE2\x80\xA6",  // U+2026 horizontal ellipsis
        "\xEF\xBB\xBF",  // U+FEFF zero-width no-break space (byte-order mark)
    };
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first <= 0x20 || first == 0x7F;
    }
    const bool isC1Control =
        character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
    return isC1Control || std::find(std::begin(kInvisible), std::end(kInvisible), character) !=
                              std::end(kInvisible);
}

std::string TrimmedName(std::string_view name) {
    std::array<std::string_view, kNameLastColumn> characters;
    std::size_t count = 0;
    for (std::size_t at = 0; at < name.size(); at += characters[count++].size()) {
        characters[count] = name.substr(at, FileCharLength(name, at));
    }
    std::size_t first = 0;
    while (first < count && IsTrimmedFromName(characters[first])) {
        ++first;
    }
    std::size_t last = count;
    while (last > first && IsTrimmedFromName(characters[last - 1])) {
        --last;
    }
    if (first == last) {
        return {};
    }
    const char* begin = characters[first].data();
    const char* end = characters[last - 1].data() + characters[last - 1].size();
    return std::string(begin, end);
}

TMaterial ParseMaterialLine(std::string_view line, long long lineNumber) {
    const ColumnStarts columns(line);
    TMaterial material;
    material.Name = TrimmedName(columns.Columns(1, kNameLastColumn));
    const std::string_view state = columns.Columns(kStateColumn, kStateColumn);
    material.StateCode = state.empty() ? ' ' : state[0];
    for (int i = 0; i < kFieldCount; ++i) {
        const int firstColumn = FieldFirstColumn(i);
        const std::string_view field = columns.Columns(firstColumn, firstColumn + kFieldWidth - 1);
        const MaterialColumn& column = kMaterialColumns[i];
        try {
            material.*column.field = FileNumber(field);
        } catch (const CorruptMaterialsFile& error) {
            // Everything in a field in front of the failing character is ASCII, so the
            // position inside the field counts characters too.
            const int shownLine = static_cast<int>(std::min<long long>(lineNumber, INT_MAX));
            throw CorruptMaterialsFile(shownLine, firstColumn + error.column - 1,
                                       std::string(field));
        }
        if (column.inMillionths) {
            material.*column.field *= kMillionth;
        }
    }
    return material;
}

// Finds where each line ends. The next line feed and the next carriage return are each
// searched for only once the reading has passed them, so a file is read in one pass whatever
// its line ends, also one with carriage returns alone.
class LineEnds {
public:
    explicit LineEnds(std::string_view bytes)
        : bytes_(bytes), lineFeed_(Find('\n', 0)), carriageReturn_(Find('\r', 0)) {}

    std::size_t OfLineAt(std::size_t begin) {
        if (lineFeed_ < begin) {
            lineFeed_ = Find('\n', begin);
        }
        if (carriageReturn_ < begin) {
            carriageReturn_ = Find('\r', begin);
        }
        return std::min(lineFeed_, carriageReturn_);
    }

private:
    std::size_t Find(char wanted, std::size_t from) const {
        if (from >= bytes_.size()) {
            return bytes_.size();
        }
        const void* found = std::memchr(bytes_.data() + from, wanted, bytes_.size() - from);
        return found != nullptr
                   ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data())
                   : bytes_.size();
    }

    std::string_view bytes_;
    std::size_t lineFeed_;
    std::size_t carriageReturn_;
};

// The line end after a line: CR, LF, or CR LF taken as one.
std::size_t LineEndLength(std::string_view bytes, std::size_t end) {
    if (end == bytes.size()) {
        return 0;
    }
    return bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
}

}  // namespace

CorruptMaterialsFile::CorruptMaterialsFile(int line, int column, std::string field)
    : std::runtime_error("Invalid or corrupted materials file!"),
      line(line),
      column(column),
      field(std::move(field)) {}

MaterialsFileUnreadable::MaterialsFileUnreadable(std::vector<std::filesystem::path> folders,
                                                 std::vector<FileProblem> problems)
    : std::runtime_error("The materials file cannot be read"),
      folders(std::move(folders)),
      problems(std::move(problems)) {}

MaterialsFileTooLarge::MaterialsFileTooLarge(std::filesystem::path file, std::uintmax_t size)
    : std::runtime_error("The materials file is too large to read"),
      file(std::move(file)),
      size(size) {}

TMaterials ParseMaterials(std::string_view fileBytes) {
    // Ctrl-Z marks the end of the text in files from old editors.
    const std::string_view bytes = fileBytes.substr(0, fileBytes.find('\x1A'));
    TMaterials table;
    long long lineNumber = 0;
    LineEnds lineEnds(bytes);
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t end = lineEnds.OfLineAt(begin);
        const std::string_view line = bytes.substr(begin, end - begin);
        ++lineNumber;
        begin = end + LineEndLength(bytes, end);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        table.push_back(ParseMaterialLine(line, lineNumber));
    }
    return table;
}

}  // namespace kalorium
