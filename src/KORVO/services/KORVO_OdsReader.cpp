/*
 * Turns a spreadsheet's XML into tables of non-empty cells, and looks texts up by table name, row
 * and column. Both constructors go through readOdsContent, which unpacks the XML where needed,
 * keeps it for saveOdsToFile and hands the parsed document to loadXml. The look-ups share
 * currentTable_, a pointer into tables_, so even GetCellValue changes the reader's state.
 */
#include "KORVO/services/KORVO_OdsReader.h"

#include <algorithm>
#include <pugixml.hpp>

#include "KORVO/services/Downloaded.h"
#include "KORVO/services/KORVO_Network.h"
#include "engine/core/Text.h"
#include "engine/platform/Zip.h"

using namespace engine;

namespace {

// Joins the paragraphs with line breaks: "a" and "b" give "a", a break, then "b". The separator
// starts out empty, so a single paragraph gets no break.
std::string textOf(pugi::xml_node cell) {
    std::string text;
    const char* separator = "";
    for (const pugi::xml_node paragraph : cell.children("text:p")) {
        text.append(separator).append(paragraph.first_child().value());
        separator = "\n";
    }
    return text;
}

OdsTable readTable(pugi::xml_node element) {
    OdsTable table{element.attribute("table:name").value()};
    int row = 0;
    for (const pugi::xml_node rowElement : element.children("table:table-row")) {
        ++row;
        int column = 0;
        for (const pugi::xml_node cell : rowElement.children("table:table-cell")) {
            // Counted before the text is read, so an empty cell still takes up its column: "a", an
            // empty cell and "c" are stored as columns 1 and 3.
            ++column;
            if (std::string text = textOf(cell); !text.empty()) table.cells.push_back({row, column, std::move(text)});
        }
    }
    return table;
}

}  // namespace

KORVO_OdsReader::KORVO_OdsReader(const std::string& fileName) {
    const std::string bytes = downloaded::read(fileName).value_or("");
    readOdsContent(bytes.data(), bytes.size());
}

void KORVO_OdsReader::readOdsContent(const void* bytes, size_t size) {
    tables_.clear();
    currentTable_ = nullptr;
    const std::string_view file(static_cast<const char*>(bytes), size);
    // Holds the XML rather than the archive, so a file written by saveOdsToFile comes back through
    // the unzipped branch.
    content_ = isZipArchive(file) ? readZipMember(file, "content.xml", KORVO_Network::MAX_BYTES).value_or("") : file;
    pugi::xml_document document;
    if (document.load_buffer(content_.data(), content_.size())) loadXml(document);
}

bool KORVO_OdsReader::loadXml(const pugi::xml_document& document) {
    // Adding to tables_ can move its elements, which would leave an earlier pointer dangling.
    currentTable_ = nullptr;
    const auto found = document.select_nodes("office:document-content/office:body/office:spreadsheet/table:table");
    for (const pugi::xpath_node& table : found) tables_.push_back(readTable(table.node()));
    return !found.empty();
}

bool KORVO_OdsReader::saveOdsToFile(const std::string& fileName) const {
    return downloaded::keep(fileName, content_);
}

void KORVO_OdsReader::setCurrentTable(const std::string& name) {
    const std::string wanted = toLowerAscii(name);
    if (currentTable_ && currentTable_->name == wanted) return;
    // The first match in document order wins when names differ only in case. An unknown name
    // clears the choice instead of keeping the previous table.
    const auto found =
        std::ranges::find(tables_, wanted, [](const OdsTable& table) { return toLowerAscii(table.name); });
    currentTable_ = found == tables_.end() ? nullptr : &*found;
}

bool KORVO_OdsReader::ExistTable(const std::string& name) {
    setCurrentTable(name);
    return currentTable_ != nullptr;
}

std::string KORVO_OdsReader::GetCellValue(const std::string& table, int row, int column) {
    if (!ExistTable(table)) return "";
    // ExistTable has just set the pointer used here. Empty cells are not stored, so an empty cell
    // and one outside the table both end in the empty text below.
    for (const OdsCell& cell : currentTable_->cells) {
        if (cell.row == row && cell.column == column) return cell.text;
    }
    return "";
}

std::vector<std::string> KORVO_OdsReader::GetTablesList() const {
    std::vector<std::string> names;
    for (const OdsTable& table : tables_) names.push_back(table.name);
    return names;
}
