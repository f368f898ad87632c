#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

/// Rows and columns count from 1, and the text is never empty.
struct OdsCell {
    int row;
    int column;
    std::string text;
};

struct OdsTable {
    std::string name;
    /// In reading order.
    std::vector<OdsCell> cells;
};

/// Reads an OpenDocument spreadsheet, zipped or as its bare content XML. What cannot be read gives no tables.
///
/// A repeated row or cell counts once; the sheets on the servers are laid out for that.
class KORVO_OdsReader {
public:
    /// Reads that download of the writable directory, when it is as it was kept.
    explicit KORVO_OdsReader(const std::string& fileName);
    KORVO_OdsReader(const void* bytes, size_t size) { readOdsContent(bytes, size); }
    KORVO_OdsReader(const KORVO_OdsReader&) = delete;
    KORVO_OdsReader& operator=(const KORVO_OdsReader&) = delete;

    /// Replaces everything read before.
    void readOdsContent(const void* bytes, size_t size);
    /// Adds the document's tables, and returns whether it had any.
    bool loadXml(const pugi::xml_document& document);
    /// Keeps the content XML as a download of the writable directory.
    bool saveOdsToFile(const std::string& fileName) const;

    /// Table names are compared without regard to ASCII case. These three choose the current table.
    void setCurrentTable(const std::string& name);
    bool ExistTable(const std::string& name);
    std::string GetCellValue(const std::string& table, int row, int column);

    const OdsTable* getCurrentTable() const { return currentTable_; }
    std::vector<std::string> GetTablesList() const;

private:
    std::string content_;
    std::vector<OdsTable> tables_;
    const OdsTable* currentTable_ = nullptr;
};
