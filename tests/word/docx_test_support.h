#pragma once
// Helpers of the Word report tests: a small valid PNG, reading a part back
// out of the .docx with libzip, and a light reading of the body's paragraphs
// and tables (the document is written by the program, so its markup is regular).
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/document_text.h"
#include "support/temp_dir.h"

namespace kambrel::test {

// A valid RGB PNG of w x h light grey pixels (uncompressed deflate blocks).
std::string TinyPng(int w, int h);

// Figure stub with the aspect ratios of the real pictures (1400x1000, 1800x640);
// records the requested figure indices.
struct TFigureStub {
  std::vector<int> Requested;
  std::string operator()(int index);
};

// The bytes of one part of the .docx at path; empty with `found` false if absent.
std::string ReadZipEntry(const std::filesystem::path& docx, const std::string& name,
                         bool* found = nullptr);
std::vector<std::string> ZipEntryNames(const std::filesystem::path& docx);

struct TParagraph {
  std::string Xml;    // the whole <w:p>...</w:p>
  std::string Text;   // the <w:t> contents joined, with entities decoded
  std::string Style;  // pStyle value, empty for Normal
  bool InTable = false;
  bool HasPicture = false;
  bool Red() const {
    return Xml.find("<w:color ") != std::string::npos && Xml.find("FF0000") != std::string::npos;
  }
  bool HasColour() const { return Xml.find("<w:color ") != std::string::npos; }
  bool Italic() const { return Xml.find("<w:i/>") != std::string::npos; }
  bool Bold() const { return Xml.find("<w:b/>") != std::string::npos; }
  bool Centred() const { return Xml.find("<w:jc w:val=\"center\"/>") != std::string::npos; }
  // The run font size in half-points (w:sz of the first run), 0 when not set.
  int HalfPoints() const;
};

struct TTable {
  std::string Xml;
  std::vector<std::vector<std::string>> Cells;  // texts per row
};

std::vector<TParagraph> Paragraphs(const std::string& documentXml);
std::vector<TTable> Tables(const std::string& documentXml);
// Paragraphs outside tables, in document order.
std::vector<TParagraph> BodyParagraphs(const std::string& documentXml);

using testing_support::CountOf;
// The value of attribute `attr` in the first element starting with `elementStart` after `from`.
std::string AttributeAfter(const std::string& xml, const std::string& elementStart,
                           const std::string& attr, std::size_t from = 0);

using testing_support::TTempDir;

}  // namespace kambrel::test
