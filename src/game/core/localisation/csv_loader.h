#pragma once

#include <map>
#include <string>

/// Reads one language out of a localisation table: a header line, then one line for each key.
/// Cells may be quoted to hold commas. Nothing is unescaped, and no cell spans lines.
struct CSVLoader {
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    std::string fileName;
    std::string csvFile;  ///< The table's text.

    void LoadCSV();
    /// The column whose heading contains `attributeId`, by key. The first line with a key wins.
    /// A table without that column is an error and gives nothing.
    Dictionary GetDictionaryValues(std::string_view attributeId) const;
};
