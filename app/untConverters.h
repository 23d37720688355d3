// SPDX-License-Identifier: GPL-3.0-or-later
// Document text converters: libraries that turn a foreign document into RTF
// and RTF into a foreign document, registered under
// HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Shared Tools\Text Converters\"
// "Import" / "Export", one subkey per converter with the values "Name",
// "Path" and "Extensions". This layer lists them, builds the file-dialog
// filters, loads one converter library at a time and drives its entry
// points; the editor loads or gives the RTF.
//
// A converter library for this system exports, with C linkage:
//   long  InitConverter32(void* window, const char* moduleName);
//   short IsFormatCorrect32(TConverterBlock* fileName, TConverterBlock* className);
//   short ForeignToRtf32(TConverterBlock* fileName, void* storage, TConverterBlock* buffer,
//                        TConverterBlock* className, TConverterBlock* subset, TConverterCallback output);
//   short RtfToForeign32(TConverterBlock* fileName, void* storage, TConverterBlock* buffer,
//                        TConverterBlock* className, TConverterCallback input);
// Strings travel as zero-filled blocks of 2 * length + 1 bytes. Import: the
// converter fills the buffer and calls output(count, percent), which takes
// the bytes and returns 0 to go on. Export: input(0, percent) fills the
// buffer with the next piece of RTF (at most 4096 bytes) and returns its
// length, 0 at the end. Success is 0 from the transfers, non-zero from the
// two tests.
//
// Where LibreOffice is installed (soffice on the path, or $PRAMIK2_SOFFICE;
// an empty $PRAMIK2_SOFFICE means none), its filters follow the registered
// converters under names ending in "(LibreOffice)": Word (.doc, .docx),
// OpenDocument (.odt) and HTML. They run a headless office with a profile of
// this process's own and a time limit of 120 s; a failure keeps its reason
// (LastConverterError) and never touches the file being saved.
//
// Process-wide state, unguarded: main thread only, one transfer at a time.
// Every failure gives false or an empty result, never an exception.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

class Editor;

extern "C" {
struct TConverterBlock {
    std::size_t Size;
    char* Data;
};
typedef long (*TConverterCallback)(long count, long percent);
}

inline constexpr int kConverterExport = 0;
inline constexpr int kConverterImport = 1;
inline constexpr int kConverterChunk = 4096;

// The key of a direction's converters.
std::string ConverterKey(int direction);

bool ListConverterNames(int direction, std::vector<std::string>& list);
// The registered converters of a direction as (name, extensions) in key order.
std::vector<std::pair<std::string, std::string>> ListConverters(int direction);
std::string ConverterFilter(int direction);
std::string ConverterExtensions(int direction);
std::string ConverterNameAt(int index, int direction);
// The default import converter of a file name: HTML files the first whose
// name contains "html", Word documents the first of the newer Word
// converters, else the first of the older ones.
std::string ConverterForFile(std::string_view fileName);
// The same over a given list of import converter names.
std::string ConverterForFile(std::string_view fileName, const std::vector<std::string>& importNames);

// Loads the converter (a name not registered may still be one of the
// fallback converters of the WordPad folder); true when a library is loaded.
bool LoadConverter(std::string_view name, int direction);
bool IsFormatCorrect(const std::string& fileName);
bool ImportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor);
bool ExportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor);
void UnloadConverter();
// Why the last load or office conversion failed, as the system said it
// (empty when it did not).
std::string LastConverterError();
// What the document of the last ImportThroughConverter held that the
// editor cannot (pictures, headers, footers...), named in Polish for the
// user; empty when nothing was left out.
std::string LastImportDropped();

// Import transfer without an editor: the RTF the converter produced.
bool ImportToRtf(const std::string& fileName, std::string_view converterName, std::string& rtf);
// Export transfer of given RTF; trailing zero bytes are not fed.
bool ExportFromRtf(const std::string& fileName, std::string_view converterName, std::string rtf);

// The office program the office converters run (a full path), or empty when
// none is installed.
std::string OfficeConverterProgram();
// Writes the RTF into fileName through the office, in the format its
// extension names (doc, docx, odt, html); the file is replaced whole or not
// at all. False with the reason, for the user, in error.
bool ExportRtfThroughOffice(const std::string& fileName, std::string rtf, std::string& error);

} // namespace pramik2
