/*
 * Turns a quoted comma-separated table into a map from key to text for one language. LoadCSV must
 * run first, because GetDictionaryValues works on the text held in csvFile. The header is cut at
 * quote-comma-quote to find the column's index, and that index then picks a cell from each line.
 * Pieces are views into csvFile until they are copied into the map.
 */
#include "game/core/localisation/csv_loader.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {

constexpr char lineSeperator = '\n';
constexpr char surround = '"';
constexpr std::string_view fieldSeperator = "\",\"";

std::vector<std::string_view> Cut(std::string_view text, auto separator) {
    std::vector<std::string_view> pieces;
    for (auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::string_view Unquoted(std::string_view cell) {
    while (cell.starts_with(' ') || cell.starts_with(surround)) cell.remove_prefix(1);
    while (cell.ends_with(surround)) cell.remove_suffix(1);
    return cell;
}

/// A comma separates when an even number of quotes follows it.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    // Counting down the quotes still ahead tells inside from outside in one pass. In "a","b,c" the
    // first comma has 2 quotes after it and separates; the second has 1 and stays in its cell.
    auto quotesAhead = std::ranges::count(line, surround);
    size_t start = 0;
    // Running one step past the end closes the last cell, so an empty line still gives one empty
    // cell.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (line[i] == ',' && quotesAhead % 2 == 0)) {
            cells.push_back(Unquoted(line.substr(start, i - start)));
            start = i + 1;
        } else if (line[i] == surround) {
            --quotesAhead;
        }
    }
    return cells;
}

}  // namespace

void CSVLoader::LoadCSV() {
    const auto path = Service<AssetFolders>().Find("TextAsset/" + fileName);
    const auto text = path ? Disk().Read(*path) : std::nullopt;
    if (!text) Fail("cannot read TextAsset/{}", fileName);
    csvFile = *text;
}

CSVLoader::Dictionary CSVLoader::GetDictionaryValues(std::string_view attributeId) const {
    const auto headings = Cut(std::string_view(csvFile).substr(0, csvFile.find(lineSeperator)), fieldSeperator);
    // A heading only has to contain the id, since the first and last pieces keep their outer
    // quotes after the cut.
    const auto heading =
        std::ranges::find_if(headings, [&](std::string_view cell) { return Contains(cell, attributeId); });
    if (heading == headings.end()) {
        LogError("{}:1: expected a column \"{}\"", fileName, attributeId);
        return {};
    }
    const size_t column = heading - headings.begin();
    Dictionary texts;
    for (std::string_view line : Cut(csvFile, lineSeperator))
        if (const auto cells = Cells(line); cells.size() > column) texts.emplace(cells[0], cells[column]);
    return texts;
}
